// Building a field, its file and its point queries.
#include <corvane/geometry/shapes/coor.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>
#include <tests/view3d/field/grid_field.h>

#include <limits>

using namespace Corvane::Testing;

namespace {

// Builds fields from triangles, sends them through files and queries them at points. The expected
// values come from a linear function, which interpolation inside a triangle must give back
// exactly, whichever triangle holds the point. Nodes are numbered from 1 and shared between
// triangles, so a test can tell from the array sizes whether a corner or a triangle was reused.
// Several tests edit the public arrays directly, because lookups and queries must follow such
// edits.
float Plane(float x, float y) {
    return 2 * x + 3 * y + 1;
}

TEST(Field, InterpolatesWithAndWithoutTheQuadtreeAndAfterLoading) {
    const WorkFolder folder;
    CChang field, loaded;
    AddGrid(field, 0, 10, Plane);
    ASSERT_EQ(field.SaveData(folder.Path(L"a.chg").c_str()), 1);
    ASSERT_EQ(loaded.LoadData(folder.Path(L"a.chg").c_str()), 1);
    for (CChang* each : {&field, &loaded}) {
        // The 10 by 10 cells share their corners: 11 * 11 nodes and 10 * 10 * 2 triangles.
        EXPECT_EQ(each->m_arrayNode.GetSize(), 121);
        EXPECT_EQ(each->m_arrayTri.GetSize(), 200);
        // 2 * 2.25 + 3 * 3.5 + 1 = 16.
        EXPECT_FLOAT_EQ(each->Get_Value(2.25f, 3.5f), 16);
        // Outside the mesh the answer depends on the quadtree: without it the node (0, 3) gives
        // 10, with it the border point (0, 3.25) gives 10.75.
        EXPECT_FLOAT_EQ(each->Get_Value(-5, 3.25f), Plane(0, 3)) << "the nearest node";
        each->CreateQuadTree();
        EXPECT_FLOAT_EQ(each->Get_Value(2.25f, 3.5f), 16);
        EXPECT_FLOAT_EQ(each->Get_Value(-5, 3.25f), Plane(0, 3.25f)) << "the clamped point";
        // The border belongs to the field.
        EXPECT_EQ(each->PointInChang(10, 10), 1);
        EXPECT_EQ(each->PointInChang(10.01f, 10), 0);
    }
}

TEST(Field, ReusesTheFirstNearNodeAlsoAfterAHostsEdit) {
    CChang field;
    const auto add = [&](CFPoint point) { return field.AddNode(&point); };
    // The first two points lie 0.00016 apart, one on each side of this border, and stay two nodes.
    // The third is 0.00009 from the first and 0.00007 from the second, yet it gets the first:
    // order decides, not distance.
    const float cellBorder = 1 / 256.0f;
    EXPECT_EQ(add({cellBorder - 0.00008f, 0, 1}), 1);
    EXPECT_EQ(add({cellBorder + 0.00008f, 0, 2}), 2);
    EXPECT_EQ(add({cellBorder + 0.00001f, 0, 3}), 1);
    field.m_arrayNode[0].x = 50;
    EXPECT_EQ(add({50, 0, 4}), 1);
    EXPECT_EQ(add({cellBorder + 0.00001f, 0, 5}), 2);
    // Reusing a node keeps its value; the 3 and the 4 that came later are dropped.
    EXPECT_EQ(field.m_arrayNode[0].m_fValue[0], 1);
}

TEST(Field, ATriangleIsTheSameOnlyInTheSameTurningOrder) {
    CChang field;
    const CFPoint ring[] = {{0, 0}, {1, 0}, {0, 1}, {0, 0}, {1, 0}}, reversed[] = {{0, 0}, {0, 1}, {1, 0}};
    field.AddTri(ring);
    // Starts at the third corner but turns the same way, so the existing triangle comes back.
    CChangTri* same = field.AddTri(ring + 2);
    EXPECT_EQ(field.m_arrayTri.GetSize(), 1);
    // Turns the nodes 1, 2, 3 into 1, 2, 1, so the ring no longer matches and is added anew. With
    // the reversed ring that makes three.
    same->m_nNode[2] = 1;
    field.AddTri(ring);
    field.AddTri(reversed);
    EXPECT_EQ(field.m_arrayTri.GetSize(), 3);
}

TEST(Field, QueriesSurviveFlatTrianglesAndAChangedMesh) {
    CChang field;
    const CFPoint flat[] = {{0, 0}, {1, 1}, {2, 2}}, collapsed[] = {{5, 0}, {5, 0}, {5, 0}};
    field.AddTri(flat);
    field.AddTri(collapsed);
    // On the line through the flat triangle but beyond its end, so a test by areas alone would
    // take it as inside.
    EXPECT_EQ(field.PointInChang(7, 7), 0);
    field.CreateQuadTree();
    // These triangles come after the quadtree was built, and the query must find them all the
    // same.
    AddGrid(field, 20, 30, Plane);
    EXPECT_EQ(field.PointInChang(25.5f, 25.2f), 1);
    field.CreateQuadTree();
    // Here the quadtree was built for triangles that are gone.
    field.m_arrayTri.RemoveAll();
    EXPECT_EQ(field.PointInChang(25.5f, 25.2f), 0);
}

TEST(Field, WritesItsFileAndRefusesADamagedOne) {
    const WorkFolder folder;
    CChang field;
    const CFPoint corners[] = {{0, 0, 1.5f}, {1, 0, 3e38f}, {0, 1, 0}};
    field.AddTri(corners);
    std::ranges::fill(field.m_arrayNode[1].m_fValue, 3e38f);  // A line of some 480 characters.
    ASSERT_EQ(field.SaveData(folder.Path(L"a.chg").c_str()), 1);
    const std::string bytes = folder.Read(L"a.chg");
    EXPECT_TRUE(bytes.starts_with("3,1\r\n0.000000,0.000000,1.500000,0.000000,"));
    EXPECT_TRUE(bytes.ends_with("0.000000\r\n1,2,3\r\n"));
    ASSERT_EQ(field.LoadData(folder.Path(L"a.chg").c_str()), 1);
    EXPECT_EQ(field.m_arrayNode[1].m_fValue[9], 3e38f);

    // The first text loses its third node number and the second ends within a node's line. Others
    // have impossible counts, or a triangle that names node 2 of 1.
    for (const std::string& damaged :
         {bytes.substr(0, bytes.size() - 4), bytes.substr(0, 200), std::string(), std::string("2000000000,1\n"),
          std::string("-1,0\n"), std::string("1,1\n0,0,0\n1,1,2\n"), std::string("a, b\n"),
          // Numbers that a float can't hold.
          std::string("3,1\n0,0,1e39\n1,0\n0,1\n1,2,3\n"), std::string("3,1\n0,0\n-4e38,0\n0,1\n1,2,3\n"),
          std::string("3,1\n0,0\n1,0,0,0,0,0,0,0,0,0,0,-1e300\n0,1\n1,2,3\n"),
          // Texts for values that are no number, as the run-time and other programs write them.
          std::string("3,1\n0,0,1.#INF00\n1,0\n0,1\n1,2,3\n"), std::string("3,1\n0,0\n1,0,2,-1.#IND00\n0,1\n1,2,3\n"),
          std::string("3,1\n0,0\n1,0\n0,1, NaN\n1,2,3\n"), std::string("3,1\n-inf,0\n1,0\n0,1\n1,2,3\n")}) {
        EXPECT_EQ(field.LoadData(folder.Write(L"b.chg", damaged).c_str()), 0) << damaged;
        // A refused file leaves the three nodes of the field.
        EXPECT_EQ(field.m_arrayNode.GetSize(), 3);
    }
    // The answer is prepared before the save into a folder that doesn't exist.
    Modals().AnswerBox();
    EXPECT_EQ(field.SaveData(folder.Path(L"missing\\a.chg").c_str()), 0);

    // A field that a host gave a value of no number doesn't come back with another value in its place.
    for (const float value : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        CChang saved;
        saved.AddTri(corners);
        saved.m_arrayNode[2].m_fValue[4] = value;
        ASSERT_EQ(saved.SaveData(folder.Path(L"c.chg").c_str()), 1);
        EXPECT_EQ(field.LoadData(folder.Path(L"c.chg").c_str()), 0) << value;
    }

    // A missing value is 0; a missing node number is too, and names no node.
    ASSERT_EQ(field.LoadData(folder.Write(L"c.chg", "3,1\n0,0\n1,0,5\n0,1,x\n1,2,3\n").c_str()), 1);
    EXPECT_THAT(field.m_arrayNode[1].m_fValue, testing::ElementsAre(5, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(field.m_arrayNode[2].m_fValue[0], 0);
    EXPECT_EQ(field.LoadData(folder.Write(L"c.chg", "3,1\n0,0\n1,0\n0,1\n1,2\n").c_str()), 0);
}

TEST(Field, SortsFromFarToNearAndKeepsTies) {
    CChang field;
    AddGrid(field, 0, 2, Plane);
    const CFCoor fromTheSouth({}, 1, 1);
    CPtrArray sorted;
    field.SortTriByDeep(sorted, &fromTheSouth);
    std::vector<int> order;
    for (void* triangle : sorted) order.push_back(static_cast<CChangTri*>(triangle) - field.m_arrayTri.GetData());
    // The mean y decides. Triangles 5 and 7 lie farthest north at 5/3, then 4 and 6 at 4/3, 1 and
    // 3 at 2/3, 0 and 2 at 1/3.
    EXPECT_EQ(order, std::vector({5, 7, 4, 6, 1, 3, 0, 2}));
}

}  // namespace
