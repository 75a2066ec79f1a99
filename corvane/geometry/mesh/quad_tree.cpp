// The loose quadtree, its cells and their boxes.
#include <corvane/geometry/mesh/quad_tree.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Bounds every recursion, also where a ratio of 1 or more keeps the cells from shrinking.
constexpr int DeepestLevel = 64;

// Unlike CQvQuadBox::IsInside, this accepts shared borders, so a box equal to the outer one
// passes.
bool IsInsideOrTouching(const CQvQuadBox& box, const CQvQuadBox& outer) {
    return box.m_dMinX >= outer.m_dMinX && box.m_dMaxX <= outer.m_dMaxX && box.m_dMinY >= outer.m_dMinY &&
           box.m_dMaxY <= outer.m_dMaxY;
}

}  // namespace

CQvQuadBox::CQvQuadBox(double minX, double minY, double maxX, double maxY)
    : m_dMinX(minX), m_dMinY(minY), m_dMaxX(maxX), m_dMaxY(maxY) {}

void CQvQuadBox::SetBox(double minX, double minY, double maxX, double maxY) {
    *this = {minX, minY, maxX, maxY};
}

int CQvQuadBox::IsValid() const {
    // A point or an axis-parallel line has no width or no height and is not valid, though the tree
    // still files such boxes.
    return m_dMaxX > m_dMinX && m_dMaxY > m_dMinY;
}

void CQvQuadBox::Inflate(double dx, double dy) {
    // Half of the amount goes to each side: with dx = 2, the range 0 to 10 becomes -1 to 11.
    // Negative amounts shrink the box and can reverse it.
    SetBox(m_dMinX - dx / 2, m_dMinY - dy / 2, m_dMaxX + dx / 2, m_dMaxY + dy / 2);
}

void CQvQuadBox::Split(CQvQuadBox& upperRight, CQvQuadBox& upperLeft, CQvQuadBox& lowerRight, CQvQuadBox& lowerLeft,
                       float ratio) const {
    // For a width of 100 and a ratio of 0.2 each quarter is 60 wide: 0 to 60 on the left and 40 to
    // 100 on the right, sharing a strip of 20.
    const double width = Width() * (ratio + 1.0) * 0.5;
    const double height = Height() * (ratio + 1.0) * 0.5;
    // The bounds are copied before the first output is written, so an output may be this very box.
    const auto [left, bottom, right, top] = *this;
    upperRight.SetBox(right - width, top - height, right, top);
    upperLeft.SetBox(left, top - height, left + width, top);
    lowerRight.SetBox(right - width, bottom, right, bottom + height);
    lowerLeft.SetBox(left, bottom, left + width, bottom + height);
}

int CQvQuadBox::IsInside(const CQvQuadBox& outer) const {
    return m_dMinX > outer.m_dMinX && m_dMaxX < outer.m_dMaxX && m_dMinY > outer.m_dMinY && m_dMaxY < outer.m_dMaxY;
}

int CQvQuadBox::IsOverlaped(const CQvQuadBox& other) const {
    // The boxes miss each other only if one ends before the other begins along x or y. The strict
    // comparisons make touching count as overlap.
    return !(m_dMinX > other.m_dMaxX || other.m_dMinX > m_dMaxX || m_dMinY > other.m_dMaxY || other.m_dMinY > m_dMaxY);
}

CQvQuadNode::~CQvQuadNode() {
    // Deleting a child deletes its subtree in turn. A leaf has four null pointers here, which
    // delete ignores.
    for (CQvQuadNode* child : m_pChild) delete child;
}

CQvQuadNode* CQvQuadNode::CreateNode(const CQvQuadBox& box) {
    auto* node = new CQvQuadNode;
    node->m_box = box;
    return node;
}

void CQvQuadNode::CreateSubNode(float ratio, int /*level*/) {
    if (HasChild()) return;
    // The children stay in local owners until all four exist. If an allocation throws, the node is
    // still a leaf and nothing leaks.
    std::unique_ptr<CQvQuadNode> children[4];
    for (auto& child : children) child = std::make_unique<CQvQuadNode>();
    // Split writes the lower right before the lower left, so indices 3 and 2 are swapped here to
    // keep m_pChild counter-clockwise.
    m_box.Split(children[0]->m_box, children[1]->m_box, children[3]->m_box, children[2]->m_box, ratio);
    std::ranges::transform(children, m_pChild, [](auto& child) { return child.release(); });
}

void CQvQuadNode::AddData(void* item) {
    m_arrData.Add(item);
}

CQvQuadTree::~CQvQuadTree() {
    delete m_pRoot;
}

void CQvQuadTree::Create(float minX, float minY, float maxX, float maxY, int depth, float ratio) {
    m_nDepth = depth;
    m_dRatio = ratio;
    CQvQuadBox extent(minX, minY, maxX, maxY);
    extent.Inflate(extent.Width() * m_dRatio, extent.Height() * m_dRatio);
    // The new root is made before the old one is deleted, so a failed allocation leaves the old
    // cells in place. Nodes obtained from earlier calls of Insert or Search are gone after this.
    delete std::exchange(m_pRoot, CQvQuadNode::CreateNode(extent));
}

CQvQuadNode* CQvQuadTree::Insert(void* item, float minX, float minY, float maxX, float maxY) {
    // InsertNode raises the level before using it, so starting at -1 makes the root level 0.
    int level = -1;
    return InsertNode(m_pRoot, item, {minX, minY, maxX, maxY}, level);
}

void CQvQuadTree::Search(float minX, float minY, float maxX, float maxY, CPtrArray& nodes) const {
    SearchNodes(m_pRoot, {minX, minY, maxX, maxY}, nodes);
}

void CQvQuadTree::GetBox(CArray<CQvQuadBox, CQvQuadBox&>& boxes) const {
    GetBox(m_pRoot, boxes);
}

CQvQuadNode* CQvQuadTree::InsertNode(CQvQuadNode* node, void* item, const CQvQuadBox& box, int& level) {
    if (!node) return nullptr;
    // The root takes what touches its border: inflating does not widen the extent of items that all lie on one line.
    if (node == m_pRoot ? !IsInsideOrTouching(box, node->m_box) : !box.IsInside(node->m_box)) return nullptr;
    // A depth of 0 or less keeps all items at the root.
    if (++level < std::min(m_nDepth, DeepestLevel)) {
        node->CreateSubNode(static_cast<float>(m_dRatio), level);
        // Where cells overlap, the first child that fits takes the item, starting from the upper
        // right. A box that fits in none stays at this node, whose children remain even if empty.
        for (CQvQuadNode* child : node->m_pChild)
            if (box.IsInside(child->m_box)) return InsertNode(child, item, box, level);
    }
    node->AddData(item);
    return node;
}

void CQvQuadTree::SearchNodes(CQvQuadNode* node, const CQvQuadBox& box, CPtrArray& nodes) const {
    // An item lies within the box of every cell above it, so skipping a cell that misses the
    // search box skips no item that meets it.
    if (!node || !node->m_box.IsOverlaped(box)) return;
    if (node->HasData()) nodes.Add(node);
    for (CQvQuadNode* child : node->m_pChild) SearchNodes(child, box, nodes);
}

void CQvQuadTree::GetBox(CQvQuadNode* node, CArray<CQvQuadBox, CQvQuadBox&>& boxes) const {
    if (!node) return;
    // Before the first subdivision the root is itself a leaf, and its box is the one added.
    if (!node->HasChild()) boxes.Add(node->m_box);
    for (CQvQuadNode* child : node->m_pChild) GetBox(child, boxes);
}
