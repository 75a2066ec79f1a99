// Linking, unlinking and splicing rings.
#include <corvane/geometry/mesh/ring_node.h>
#include <gtest/gtest.h>

#include <string>

// Checks rings of linked nodes by walking from a start until it comes round again, testing each
// link backwards too.
TEST(RingNode, InsertSpliceAndRemoveKeepBothDirections) {
    Node nodes[4];
    auto& [a, b, c, d] = nodes;
    const auto ring = [&](Node* start) {
        std::string names;
        for (Node* node = start; names.empty() || node != start; node = node->next()) {
            EXPECT_EQ(node->next()->prev(), node);
            names += "abcd"[node - nodes];
        }
        return names;
    };
    EXPECT_EQ(a.insert(&b), &b);
    c.insert(&d);
    // Splicing nodes of two rings joins them; the same call within one ring cuts it in two.
    a.splice(&c);
    a.splice(&a);
    EXPECT_EQ(ring(&a), "adcb");
    a.splice(&c);
    EXPECT_EQ(ring(&a) + " " + ring(&c), "ab cd");
    a.insert(d.remove());
    EXPECT_EQ(c.remove(), &c);
    EXPECT_EQ(ring(&a) + " " + ring(&c), "adb c");
}
