// The quadtree against a plain scan, and the shape of its cells.
#include <corvane/geometry/mesh/quad_tree.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

// Compares what the quadtree finds with a plain overlap test of every item, then pins the layout
// of a small tree. Search yields nodes, not items, so ItemsNear gathers the items of the nodes and
// expects none twice. The tree is given pointers to the caller's objects, which must stay in place
// while results are compared by address.
struct Box {
    float minX, minY, maxX, maxY;
};

std::set<void*> ItemsNear(const CQvQuadTree& tree, const Box& box) {
    CPtrArray nodes;
    tree.Search(box.minX, box.minY, box.maxX, box.maxY, nodes);
    std::set<void*> items;
    for (void* node : nodes)
        for (void* item : static_cast<CQvQuadNode*>(node)->m_arrData) EXPECT_TRUE(items.insert(item).second);
    return items;
}

}  // namespace

TEST(QuadTree, FindsAllThatAScanFinds) {
    const struct {
        float width, height, ratio;
        int depth;
        // False where cells cannot separate the items: no width or height, a negative depth, or a
        // ratio of 1, at which a child is as large as its parent.
        bool culls;
    } cases[] = {
        {100, 60, 0.2f, 10, true}, {100, 60, 0, 10, true},     {100, 0, 0.2f, 10, false},    {0, 60, 0.2f, 10, false},
        {0, 0, 0.2f, 10, false},   {100, 60, 0.2f, -1, false}, {100, 60, 1, INT_MAX, false},
    };
    std::mt19937 random(3);
    for (const auto& test : cases) {
        const auto randomBox = [&] {
            // Steps of 1/64 are exact in a float, so boxes often touch exactly; 60 + 4 steps reach
            // the tree's far edge and no further.
            const auto share = [&](int most) { return static_cast<float>(random() % (most + 1)) / 64; };
            const float x = share(60), y = share(60);
            return Box{x * test.width, y * test.height, (x + share(4)) * test.width, (y + share(4)) * test.height};
        };
        std::vector<Box> items(500);
        std::ranges::generate(items, randomBox);
        CQvQuadTree tree;
        tree.Create(0, 0, test.width, test.height, test.depth, test.ratio);
        for (Box& item : items) ASSERT_TRUE(tree.Insert(&item, item.minX, item.minY, item.maxX, item.maxY));

        for (int i = 0; i < 30; ++i) {
            const Box query = randomBox();
            const std::set<void*> found = ItemsNear(tree, query);
            for (Box& item : items) {
                const bool meets = item.minX <= query.maxX && query.minX <= item.maxX && item.minY <= query.maxY &&
                                   query.minY <= item.maxY;
                // Extra items are allowed, since a node is returned whole; missing ones are not.
                EXPECT_TRUE(!meets || found.contains(&item));
            }
            EXPECT_TRUE(!test.culls || found.size() < items.size() / 2);
        }
    }
}

TEST(QuadTree, CellsOverlapAndRunCounterClockwise) {
    CQvQuadTree tree;
    int item = 0;
    EXPECT_EQ(tree.Insert(&item, 0, 0, 1, 1), nullptr);
    // Ratio 0.25 widens the root from 16 to 20, so -10 to 10, and a child from 10 to 12.5.
    tree.Create(-8, -8, 8, 8, 1, 0.25f);
    EXPECT_EQ(tree.Insert(&item, 0, 0, 10.5f, 1), nullptr);
    CQvQuadNode* root = tree.GetRootNode();
    // The children end at 2.5 or start at -2.5 in x, so none holds -5 to 5 and the root keeps the
    // item.
    EXPECT_EQ(tree.Insert(&item, -5, 0, 5, 1), root);
    EXPECT_EQ(tree.Insert(&item, -2, -5, 2, -4), root->m_pChild[2]);
    // Fits all four children, and the first one takes it.
    EXPECT_EQ(tree.Insert(&item, -2, -2, 2, 2), root->m_pChild[0]);

    CPtrArray nodes{&item};
    // Search appends, and touching counts as meeting. Children 1 and 3 meet the query too, but are
    // empty and left out.
    tree.Search(2.5f, -2.5f, 3, -2.5f, nodes);
    EXPECT_EQ(std::vector(nodes.begin(), nodes.end()),
              (std::vector<void*>{&item, root, root->m_pChild[0], root->m_pChild[2]}));

    CArray<CQvQuadBox, CQvQuadBox&> leaves;
    tree.GetBox(leaves);
    std::vector<std::array<double, 3>> seen;
    for (const CQvQuadBox& leaf : leaves) seen.push_back({leaf.m_dMinX, leaf.m_dMinY, leaf.Width()});
    EXPECT_EQ(seen, (decltype(seen){{-2.5, -2.5, 12.5}, {-10, -2.5, 12.5}, {-10, -10, 12.5}, {-2.5, -10, 12.5}}));

    // Creating the tree again empties it.
    tree.Create(-8, -8, 8, 8, 1, 0.25f);
    EXPECT_TRUE(ItemsNear(tree, {-8, -8, 8, 8}).empty());
}
