// Flat polygons and terrain.
#include <corvane/view3d/solids/solids.h>
#include <tests/view3d/scene.h>

using namespace Corvane::Testing;

using Flat = SceneTest;

// Captures polygons and terrain and checks them by their signed area, which shows gaps, overlaps
// and wrong turning alike. Shapes that lie on the ground are first turned to face the viewer.
TEST_F(Flat, APolygonWithAHoleIsAFrameThatFacesItsOutline) {
    // The second corner is straight.
    const float xs[] = {0, 2, 4, 4, 0}, ys[] = {0, 0, 0, 4, 4}, zs[5] = {};
    const float holeX[] = {1, 3, 3, 1}, holeY[] = {1, 1, 3, 3};
    CPolygon_Ex polygon;
    polygon.FormPolygonEx(5, xs, ys, zs);
    polygon.AddHole(4, holeX, holeY, zs);
    polygon.m_bColorMode = 1;
    polygon.SetFacesColor(RGB(0, 200, 0), 1);

    // The copy keeps the hole, 16 - 4 = 12, while forming the original again drops it.
    CPolygon_Ex copy = polygon;
    polygon.FormPolygonEx(5, xs, ys, zs);
    const Scene frame = Capture([&] { copy.Draw_Object(); });
    EXPECT_NEAR(frame.Area(), 12, 1e-3);
    EXPECT_EQ(frame.triangles.at(0)[0].colour, RGB(0, 240, 0));
    EXPECT_NEAR(Capture([&] { polygon.Draw_Object(); }).Area(), 16, 1e-3);

    // This hole reaches past the outline at x = 4, and then nothing is drawn.
    const float crossingX[] = {3, 5, 5, 3};
    polygon.AddHole(4, crossingX, holeY, zs);
    EXPECT_THAT(Capture([&] { polygon.Draw_Object(); }).triangles, testing::IsEmpty());
}

TEST_F(Flat, ASimplePolygonCoversItsOutlineDespiteARepeatedPoint) {
    const float xs[] = {0, 2, 2, 2, 1, 1, 0}, ys[7] = {}, zs[] = {0, 0, 0, 1, 1, 2, 2};
    CPolygonSimple polygon(7, xs, ys, zs);
    // Without the repeated (2, 0) six corners are left, which make 6 - 2 triangles.
    EXPECT_EQ(polygon.m_nFaceNum, 4);
    const Scene fromAbove = Capture([&] {
        glRotatef(90, 1, 0, 0);
        polygon.Draw_Object();
        // Capture converts with the matrix left behind, so this keeps the turn in the coordinates.
        // Otherwise the polygon would be seen edge-on.
        glLoadIdentity();
    });
    EXPECT_NEAR(fromAbove.Area(), 3, 1e-3);
    polygon.FormPolygonSimple(2, xs, ys, zs);
    EXPECT_EQ(polygon.m_nFaceNum, 0);
}

TEST_F(Flat, BothGridsCoverTheGroundOnceAndOnlyByTheirOwnCall) {
    CTerrain terrain(3, 6, 1, 2);
    terrain.SetTexture(0);
    const auto drawn = [&](void (CTerrain::*draw)()) {
        return Capture([&] {
            glRotatef(90, 1, 0, 0);
            (terrain.*draw)();
            glLoadIdentity();
        });
    };
    const auto expectGround = [&](const Scene& scene) {
        // Three cells along z and one along x: 4 * 2 points.
        EXPECT_EQ(terrain.m_nPointNum, 8);
        EXPECT_EQ(terrain.m_nLineNum, 10);
        EXPECT_NEAR(scene.Area(), 12, 1e-3);
        const auto textured = [](const Vertex& v) {
            // The texture stretches once over the whole ground.
            return std::abs(v.s - (1 + v.x) / 2) + std::abs(v.t - (3 - v.y) / 6) < 1e-4;
        };
        EXPECT_EQ(scene.Where(textured).triangles.size(), 6);
    };

    expectGround(drawn(&CTerrain::Draw_Object));
    terrain.FormTerrain_Quads(3, 6, 1, 2);
    expectGround(drawn(&CTerrain::Draw_Object_Quads));
    // Forming quads leaves nothing for the other call to draw.
    EXPECT_EQ(drawn(&CTerrain::Draw_Object).Area(), 0);

    const float xs[] = {-1, -1, 1, 1}, ys[4] = {}, zs[] = {-3, 3, 3, -3};
    terrain.FormTerrain_Quads_One(xs, ys, zs);
    const auto onItsCorner = [](const Vertex& v) { return v.s == (v.x > 0) && v.t == (v.y < 0); };
    EXPECT_NEAR(drawn(&CTerrain::Draw_Object_Quads).Where(onItsCorner).Area(), 12, 1e-3);

    terrain.FormTerrain(0, 4, -5, 2);
    // Counts below 1 become a single cell.
    EXPECT_EQ(terrain.m_nFaceNum, 2);
    EXPECT_EQ(drawn(&CTerrain::Draw_Object_Quads).Area(), 0);
    // The number of points would overflow, so the terrain stays empty.
    terrain.FormTerrain(INT_MAX, 1, INT_MAX, 1);
    EXPECT_EQ(terrain.m_nPointNum, 0);
}
