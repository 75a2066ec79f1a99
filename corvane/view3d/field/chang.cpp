// A field's mesh, its file and the point queries.
#include <corvane/drawing/entities/render/options.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/foundation/numerics/interpolation.h>
#include <corvane/foundation/text/scanner.h>
#include <corvane/foundation/text/text_stream.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/view3d/field/mesh_access.h>
#include <corvane/view3d/field/mesh_index.h>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <string>
#include <string_view>

using namespace Corvane;

namespace {

constexpr float AreaTolerance = 1e-5f, SearchMargin = 0.001f;

/// A triangle's corners in plan.
struct Plan {
    // `corners` holds indices into m_arrayNode, from 0, whereas the triangle's own m_nNode counts
    // from 1.
    Plan(const CChang& field, const CChangTri& triangle) : corners(CornersOf(field, triangle)) {
        for (int k = 0; k < 3; ++k) {
            x[k] = field.m_arrayNode[corners[k]].x;
            y[k] = field.m_arrayNode[corners[k]].y;
        }
    }

    CFRect Box() const { return {std::ranges::min(x), std::ranges::min(y), std::ranges::max(x), std::ranges::max(y)}; }

    bool Contains(float px, float py) const {
        // A flat triangle passes the test of the sides all along its line.
        const CFRect box = Box();
        // The comparisons are negated as a whole, so that a point with a NaN fails them and lies
        // in no triangle.
        if (!(px >= box.minX - SearchMargin && px <= box.maxX + SearchMargin && py >= box.minY - SearchMargin &&
              py <= box.maxY + SearchMargin))
            return false;
        // Evens out the turning order: whichever way the corners run, an inside point then gives
        // no side a value below the tolerance.
        const float sense = det_tri(x[0], y[0], x[1], y[1], x[2], y[2]) > AreaTolerance ? 1 : -1;
        for (int k = 0; k < 3; ++k)
            if (!(sense * det_tri(x[k], y[k], x[(k + 1) % 3], y[(k + 1) % 3], px, py) >= -AreaTolerance)) return false;
        return true;
    }

    CornerIndices corners;
    float x[3] = {};
    float y[3] = {};
};

float NearestNodeValue(const CChang& field, float x, float y) {
    // Without nodes the result is 0. Of equally near nodes the first counts, and one at a distance
    // of 1e10 or more is not taken.
    float nearest = 1e10f, value = 0;
    for (const CChangNode& node : field.m_arrayNode)
        if (const float distance = get_dist(node.x, node.y, x, y); distance < nearest) {
            nearest = distance;
            value = node.Value(field.m_nCurValue);
        }
    return value;
}

// The list grows with the lines that are really there, whatever the count says.
template <class Record>
bool LoadRecords(FILE* stream, int count, CArray<Record>& records) {
    // Stops at the count or at the first line that fails. A negative count reads nothing and then
    // differs from the size 0, so it is refused; a count of 0 succeeds.
    for (Record record; records.GetSize() < count && record.LoadData(stream);) records.Add(record);
    return records.GetSize() == count;
}

/// Whether a line holds a text for a value that is no number: the run-time writes infinity as "1.#INF00" and NaN as
/// "-1.#IND00", other programs as "inf" and "nan". Read as numbers they would give 1, -1 or 0.
bool NamesANonNumber(std::wstring_view line) {
    if (line.find(L'#') != std::wstring_view::npos) return true;
    for (std::wstring_view rest = line;;) {
        const std::size_t comma = rest.find(L',');
        const std::wstring_view field = rest.substr(0, comma);
        // Blanks and signs are skipped and three characters are enough: " -Infinity" gives "inf".
        // In a field of blanks alone the search finds nothing, and the minimum keeps `substr` from
        // throwing over a start beyond the end.
        std::wstring word(field.substr(std::min(field.find_first_not_of(L" \t+-"), field.size()), 3));
        for (wchar_t& c : word) c = static_cast<wchar_t>(std::towlower(c));
        if (word == L"inf" || word == L"nan") return true;
        if (comma == std::wstring_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace

int CChangNode::SaveData(FILE* stream) const {
    const float* v = m_fValue;
    return PrintText(stream, L"%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", x, y, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                     v[7], v[8], v[9]);
}

int CChangNode::LoadData(FILE* stream) {
    CString line;
    if (!ReadLine(stream, line) || NamesANonNumber(line.GetString())) return 0;
    float* v = m_fValue;
    YDVsscanf::vsscanf(line, L"%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", &x, &y, v, v + 1, v + 2, v + 3, v + 4, v + 5,
                       v + 6, v + 7, v + 8, v + 9);
    // A number beyond the float range reads as infinity, which no interpolation or later save would keep.
    return std::isfinite(x) && std::isfinite(y) &&
           std::ranges::all_of(m_fValue, [](float value) { return std::isfinite(value); });
}

int CChangTri::SaveData(FILE* stream) const {
    return PrintText(stream, L"%I64d,%I64d,%I64d\n", m_nNode[0], m_nNode[1], m_nNode[2]);
}

int CChangTri::LoadData(FILE* stream) {
    CString line;
    if (!ReadLine(stream, line)) return 0;
    // A missing or unreadable number is 0, which names no node, so the field's reader refuses it.
    int numbers[3] = {};
    YDVsscanf::vsscanf(line, L"%d,%d,%d\n", &numbers[0], &numbers[1], &numbers[2]);
    // SaveData prints these members as 64-bit numbers, while %d writes plain ints, so the numbers
    // are read apart and widened here.
    std::ranges::copy(numbers, m_nNode);
    return 1;
}

CChang::CChang() : m_pMeshIndex(std::make_unique<MeshIndex>()) {}

CChang::~CChang() {
    // The array holds plain pointers, which do not free the lines by themselves.
    Clear_m_arrayDGX();
}

void CChang::Clear() {
    // The tree's items point into m_arrayTri, so it must not outlive the triangles.
    m_pQuadTree.reset();
    m_arrayNode.RemoveAll();
    m_arrayTri.RemoveAll();
    Clear_m_arrayDGX();
}

int CChang::AddNode(const CFPoint* point) {
    // FindOrAdd gives an index from 0 and node numbers start at 1, which leaves 0 for a null
    // point.
    return point ? m_pMeshIndex->FindOrAdd(m_arrayNode, *point) + 1 : 0;
}

CChangTri* CChang::AddTri(const CFPoint* corners) {
    if (!corners) return nullptr;
    const int count = m_arrayTri.GetSize();
    // Braces are evaluated from left to right, so new nodes get their numbers in the order of the
    // corners.
    CChangTri& stored = m_pMeshIndex->FindOrAdd(
        m_arrayTri, {.m_nNode = {AddNode(corners), AddNode(corners + 1), AddNode(corners + 2)}});
    // Adding may move the array and leave the tree with dangling pointers. A triangle that was
    // already there changes nothing, so the tree stays.
    if (m_arrayTri.GetSize() != count) m_pQuadTree.reset();
    return &stored;
}

CFRect CChang::GetFRect() {
    const CArray<CChangNode>& nodes = m_arrayNode;
    if (nodes.IsEmpty()) return m_rcExtent;
    const auto [left, right] = std::ranges::minmax(nodes, {}, &CChangNode::x);
    const auto [bottom, top] = std::ranges::minmax(nodes, {}, &CChangNode::y);
    return m_rcExtent = CFRect(left.x, bottom.y, right.x, top.y);
}

int CChang::GetMinMaxZ(float& min, float& max) const {
    // Without nodes the minimum lies above the maximum, which tells an empty field from one with a
    // single value throughout.
    const ValueRange range = m_arrayNode.IsEmpty() ? ValueRange{1e20f, -1e20f} : RangeOf(*this, ValueInUse());
    min = range.min;
    max = range.max;
    return 1;
}

int CChang::SaveData(FILE* stream) const {
    const auto save = [&](const auto& record) { return record.SaveData(stream) != 0; };
    // The counts come first because LoadData needs them to tell nodes from triangles. The chain
    // stops at the first failed write, and the flush comes last, since buffered text may fail only
    // on its way to the disk.
    return PrintText(stream, L"%d,%d\n", m_arrayNode.GetSize(), m_arrayTri.GetSize()) &&
           std::ranges::all_of(m_arrayNode, save) && std::ranges::all_of(m_arrayTri, save) && FlushFile(stream);
}

int CChang::SaveData(const wchar_t* path) const {
    ReplacingFile file(path, L"wt");
    return SaveData(file.Stream()) ? file.Commit() : file.Fail();
}

int CChang::LoadData(FILE* stream) {
    CString header;
    int nodeCount = 0, triangleCount = 0;
    if (!ReadLine(stream, header) || header.FindOneOf(L"0123456789") < 0) return 0;
    if (YDVsscanf::vsscanf(header, L"%d,%d\n", &nodeCount, &triangleCount) != 2) return 0;
    // Both lists are read into locals and moved in after the last check, so every early return
    // leaves the field as it was.
    CArray<CChangNode> nodes;
    CArray<CChangTri> triangles;
    if (!LoadRecords(stream, nodeCount, nodes) || !LoadRecords(stream, triangleCount, triangles)) return 0;
    // With four nodes, a 0 or a 5 in a single triangle refuses the whole file.
    for (const CChangTri& triangle : triangles)
        if (std::ranges::min(triangle.m_nNode) < 1 || std::ranges::max(triangle.m_nNode) > nodeCount) return 0;
    m_pQuadTree.reset();
    m_arrayNode = std::move(nodes);
    m_arrayTri = std::move(triangles);
    return 1;
}

int CChang::LoadData(const wchar_t* path) {
    // The temporary that owns the stream lives to the end of the statement, so the file stays open
    // while it is read and is closed afterwards.
    return LoadData(OpenFile(path, L"rt").get());
}

void CChang::CreateQuadTree() {
    // The old tree goes first and the new one moves in only when complete. If a triangle throws in
    // between, there is no tree and the queries search the list.
    m_pQuadTree.reset();
    // Also refreshes m_rcExtent, to which Get_Value limits its points.
    const CFRect extent = GetFRect();
    auto tree = std::make_unique<CQvQuadTree>();
    tree->Create(extent.minX, extent.minY, extent.maxX, extent.maxY, G_cCADPlatOption.m_nQuadTreeDepth,
                 G_cCADPlatOption.m_fQuadTreeInflate);
    for (CChangTri& triangle : m_arrayTri) {
        const CFRect box = Plan(*this, triangle).Box();
        tree->Insert(&triangle, box.minX, box.minY, box.maxX, box.maxY);
    }
    m_pQuadTree = std::move(tree);
    m_pFiledTriangles = m_arrayTri.GetData();
    m_nFiledTriangles = m_arrayTri.GetSize();
}

bool CChang::HasQuadTree() const {
    // The arrays are public, so a change of the list is noticed by its address and size. Moving a
    // node or editing a triangle in place alters neither; CreateQuadTree has to be called again
    // after that.
    return m_pQuadTree && m_pFiledTriangles == m_arrayTri.GetData() && m_nFiledTriangles == m_arrayTri.GetSize();
}

const CChangTri* CChang::TriangleAt(float x, float y) const {
    if (!HasQuadTree()) {
        const auto found = std::ranges::find_if(
            m_arrayTri, [&](const CChangTri& triangle) { return Plan(*this, triangle).Contains(x, y); });
        return found == m_arrayTri.end() ? nullptr : found;
    }
    CPtrArray cells;
    // The margin is that of Contains, so a triangle that would accept a point just outside its box
    // is looked up too. Cells hold triangles by their boxes, hence the exact test below.
    m_pQuadTree->Search(x - SearchMargin, y - SearchMargin, x + SearchMargin, y + SearchMargin, cells);
    for (const void* cell : cells)
        for (const void* item : static_cast<const CQvQuadNode*>(cell)->m_arrData)
            if (const auto* triangle = static_cast<const CChangTri*>(item); Plan(*this, *triangle).Contains(x, y))
                return triangle;
    return nullptr;
}

float CChang::Get_Value(float x, float y) const {
    if (HasQuadTree()) {
        // With an extent from 0 to 10, an x of 12 becomes 10. The mesh need not fill its extent,
        // so TriangleAt may still find nothing.
        x = std::min(std::max(x, m_rcExtent.minX), m_rcExtent.maxX);
        y = std::min(std::max(y, m_rcExtent.minY), m_rcExtent.maxY);
    }
    const CChangTri* triangle = TriangleAt(x, y);
    if (!triangle) return HasQuadTree() ? 0 : NearestNodeValue(*this, x, y);
    Plan plan(*this, *triangle);
    float values[3];
    // The point queries use m_nCurValue even in surface mode, unlike GetMinMaxZ, which goes by
    // ValueInUse.
    for (int k = 0; k < 3; ++k) values[k] = m_arrayNode[plan.corners[k]].Value(m_nCurValue);
    return PinMianChaZhi(plan.x, plan.y, values, x, y);
}

int CChang::PointInChang(float x, float y) const {
    return TriangleAt(x, y) != nullptr;
}

void CChang::SortTriByDeep(CPtrArray& triangles, const CFCoor* pCoor) {
    if (!pCoor) AfxThrowInvalidArgException();
    const ViewDepth depthOf(*pCoor);
    CPtrArray sorted;
    for (CChangTri& triangle : m_arrayTri) {
        CFPoint sum;
        for (const int corner : CornersOf(*this, triangle)) {
            const CChangNode& node = std::as_const(m_arrayNode)[corner];
            sum += CFPoint(node.x, node.y, node.Value(m_nCurValue));
        }
        triangle.m_fDeep = depthOf(sum) / 3;
        // These pointers lead into m_arrayTri, so the list is valid only until the triangles
        // change.
        sorted.Add(&triangle);
    }
    // Ascending, so the smallest depth is the farthest. Triangles of equal depth keep their order
    // in the mesh.
    std::ranges::stable_sort(sorted, {}, [](void* triangle) { return static_cast<CChangTri*>(triangle)->m_fDeep; });
    // The caller's list is replaced only here. When a triangle throws earlier the list is
    // unchanged, but the depths set so far remain.
    triangles = std::move(sorted);
}
