// Where entities read from other programs' files lie: the values that a record leaves out, and the plane that its
// extrusion direction puts it in.
#include <corvane/drawing/entities/entity_kinds.h>
#include <tests/drawing/entities/entity_testing.h>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Facing down, as a mirror in 3D leaves an entity drawn in the plan.
const std::string Down = "210|0|220|0|230|-1|";

template <class Kind>
std::unique_ptr<Kind> ReadAs(const std::string& record) {
    auto entity = std::make_unique<Kind>();
    EXPECT_EQ(entity->Read(Source(record)), 1) << record;
    return entity;
}

std::vector<double> Values(const CArray<double, double>& array) {
    return {array.begin(), array.end()};
}

std::vector<DxfPoint> Positions(ACAD_POLYLINE& polyline) {
    std::vector<DxfPoint> positions;
    for (const ACAD_POLYLINE::ACAD_VERTEX& vertex : polyline.Vertices()) positions.push_back(vertex.m_ptPosition);
    return positions;
}

std::vector<double> Bulges(ACAD_POLYLINE& polyline) {
    std::vector<double> bulges;
    for (const ACAD_POLYLINE::ACAD_VERTEX& vertex : polyline.Vertices()) bulges.push_back(vertex.m_dBulge);
    return bulges;
}

TEST(Reading, AGroupThatARecordLeavesOutHasItsDxfDefault) {
    const auto line = ReadAs<ACAD_LINE>("  0|LINE| 10|1| 20|2| 11|10| 21|5|");
    EXPECT_EQ(line->m_ptEnd, (DxfPoint{10, 5, 0}));
    EXPECT_THAT(Record(*line, DxfForm::R12), HasSubstr("| 31|0.|"));

    EXPECT_EQ(ReadAs<ACAD_ARC>("  0|ARC| 40|2| 50|30|")->m_dEndAngle, 360);
    EXPECT_EQ(ReadAs<ACAD_TEXT>("  0|TEXT|  1|a|")->m_dWidthFactor, 1);
    EXPECT_EQ(ReadAs<ACAD_HATCH>("  0|HATCH| 10|0| 20|0|")->m_ptElevation, (DxfPoint{0, 0, 0}));
    EXPECT_EQ(ReadAs<ACAD_DIMENSION>("  0|DIMENSION| 70|4|")->m_dLeaderLength, 0);
    // A triangle's fourth corner is its third, also in the plane of a mirrored SOLID.
    for (const std::string& mirror : {std::string(), Down}) {
        const std::string corners = " 10|1| 20|1| 30|0| 11|4| 21|1| 31|0| 12|1| 22|3| 32|0|" + mirror;
        const auto solid = ReadAs<ACAD_SOLID>("  0|SOLID|" + corners);
        const auto face = ReadAs<ACAD_3DFACE>("  0|3DFACE|" + corners);
        EXPECT_EQ(solid->m_ptCorner[3], solid->m_ptCorner[2]);
        EXPECT_EQ(face->m_ptCorner[3], (DxfPoint{1, 3, 0}));
        EXPECT_EQ(solid->GetFRect().minX, mirror.empty() ? 1 : -4) << "the origin is no corner";
    }
    EXPECT_EQ(ReadAs<ACAD_SOLID>("  0|SOLID| 12|1| 22|3| 13|5|")->m_ptCorner[3], (DxfPoint{5, 0, 0}))
        << "a corner that is given is read as given";

    // What the library makes itself keeps the defaults that its callers know.
    EXPECT_EQ(ACAD_LINE().m_ptEnd, (DxfPoint{1, 1, 1}));
    EXPECT_EQ(ACAD_ARC().m_dEndAngle, 90);
    EXPECT_EQ(ACAD_TEXT().m_dWidthFactor, 0.75);
    EXPECT_EQ(ACAD_HATCH().m_ptElevation, (DxfPoint{0, 0, 1}));
}

TEST(Reading, AnEntityFacingDownIsMirroredIntoThePlan) {
    EXPECT_EQ(ReadAs<ACAD_CIRCLE>("  0|CIRCLE| 10|30| 20|5| 30|2| 40|1|" + Down)->m_ptCentre, (DxfPoint{-30, 5, -2}));

    // Counter-clockwise about a downward axis from 0 to 90 degrees is clockwise in the plan from 180 to 90.
    const struct {
        double start, end, worldStart, worldEnd;
    } arcs[] = {{0, 90, 90, 180},     {350, 10, 170, 190},       {0, 360, 180, 540},  {45, 45, 135, 135},
                {-70, 359, 181, 250}, {400, 10, 170, 500},       {10, 730, 170, 530}, {-360, 0, 180, 540},
                {-30, -60, 240, 570}, {720.5, 0.5, 179.5, 539.5}};
    for (const auto& [start, end, worldStart, worldEnd] : arcs) {
        const auto arc = ReadAs<ACAD_ARC>("  0|ARC| 10|10| 20|0| 40|2| 50|" + std::to_string(start) + "| 51|" +
                                          std::to_string(end) + "|" + Down);
        EXPECT_EQ(arc->m_ptCentre, (DxfPoint{-10, 0, 0}));
        EXPECT_NEAR(arc->m_dStartAngle, worldStart, 1e-12) << start;
        EXPECT_NEAR(arc->m_dEndAngle, worldEnd, 1e-12) << start;
    }

    const auto text = ReadAs<ACAD_TEXT>("  0|TEXT| 10|1| 20|2| 30|3| 11|4| 21|5| 50|30|  1|a|" + Down);
    EXPECT_EQ(text->m_ptInsert, (DxfPoint{-1, 2, -3}));
    EXPECT_EQ(text->m_ptAlign, (DxfPoint{-4, 5, 0}));
    EXPECT_NEAR(text->m_dRotation, 150, 1e-12);

    // Turned by 150 degrees and mirrored across its own x axis, a block is the mirror of the one turned by 30.
    const auto insert = ReadAs<ACAD_INSERT>("  0|INSERT|  2|B| 10|4| 20|5| 41|2| 42|3| 50|30|" + Down);
    EXPECT_EQ(insert->m_ptInsert, (DxfPoint{-4, 5, 0}));
    EXPECT_NEAR(insert->m_dRotation, 150, 1e-12);
    EXPECT_EQ(insert->m_dScaleX, 2);
    EXPECT_EQ(insert->m_dScaleY, -3);

    const auto solid = ReadAs<ACAD_SOLID>("  0|SOLID| 10|1| 20|1| 11|2| 21|1| 12|1| 22|2| 13|2| 23|2|" + Down);
    EXPECT_THAT(solid->m_ptCorner,
                ElementsAre(DxfPoint{-1, 1, 0}, DxfPoint{-2, 1, 0}, DxfPoint{-1, 2, 0}, DxfPoint{-2, 2, 0}));
    EXPECT_EQ(ReadAs<ACAD_3DFACE>("  0|3DFACE| 10|1| 20|1|" + Down)->m_ptCorner[0], (DxfPoint{1, 1, 0}))
        << "a face is given in the world";

    const auto light = ReadAs<ACAD_POLYLINE>("  0|LWPOLYLINE| 38|4| 10|1| 20|2| 42|0.5| 10|3| 20|4|" + Down);
    EXPECT_THAT(Positions(*light), ElementsAre(DxfPoint{-1, 2, -4}, DxfPoint{-3, 4, -4}));
    EXPECT_THAT(Bulges(*light), ElementsAre(-0.5, 0));
    EXPECT_THAT(light->GetFRect(),
                RectNear(ReadAs<ACAD_POLYLINE>("  0|LWPOLYLINE| 10|-1| 20|2| 42|-0.5| 10|-3| 20|4|")->GetFRect()));
    const std::string vertices = "  0|VERTEX| 10|1| 20|2| 42|1|  0|VERTEX| 10|3| 20|4|  0|SEQEND|";
    const auto flat = ReadAs<ACAD_POLYLINE>("  0|POLYLINE| 66|1|" + Down + vertices);
    EXPECT_THAT(Positions(*flat), ElementsAre(DxfPoint{-1, 2, 0}, DxfPoint{-3, 4, 0}));
    EXPECT_THAT(Bulges(*flat), ElementsAre(-1, 0));
    const auto spatial = ReadAs<ACAD_POLYLINE>("  0|POLYLINE| 66|1| 70|8|" + Down + vertices);
    EXPECT_THAT(Positions(*spatial), ElementsAre(DxfPoint{1, 2, 0}, DxfPoint{3, 4, 0})) << "given in the world";
    const auto raised = ReadAs<ACAD_POLYLINE>("  0|POLYLINE| 66|1| 10|0| 20|0| 30|6|" + Down + vertices);
    EXPECT_THAT(Positions(*raised), ElementsAre(DxfPoint{-1, 2, -6}, DxfPoint{-3, 4, -6}));

    const auto hatch = ReadAs<ACAD_HATCH>("  0|HATCH| 10|0| 20|0| 30|2|" + Down +
                                          "  2|ANSI31| 70|0| 91|1| 92|2| 72|1| 73|1| 93|2| 10|1| 20|2| 42|0.5|"
                                          " 10|3| 20|4| 42|0| 75|0| 76|1| 52|30| 41|1| 78|1| 53|30| 43|1| 44|0|"
                                          " 45|-1| 46|2| 79|0| 98|1| 10|5| 20|6|");
    EXPECT_THAT(Values(hatch->m_Boundary.m_Polyline.m_arrX), ElementsAre(-1, -3));
    EXPECT_THAT(Values(hatch->m_Boundary.m_Polyline.m_arrY), ElementsAre(2, 4));
    EXPECT_THAT(Values(hatch->m_Boundary.m_Polyline.m_arrBulge), ElementsAre(-0.5, 0));
    EXPECT_EQ(hatch->m_ptElevation, (DxfPoint{0, 0, -2}));
    EXPECT_EQ(hatch->m_ptNormal, (DxfPoint{0, 0, 1})) << "it is written where it now lies";
    EXPECT_NEAR(hatch->m_dPatternAngle, 150, 1e-12);
    const auto& family = *static_cast<ACAD_HATCH::HATCH_PATTERN_DATA*>(hatch->m_PatternList.GetHead());
    EXPECT_NEAR(family.m_dAngle, 150, 1e-12);
    EXPECT_EQ(family.m_dBaseX, -1);
    EXPECT_EQ(family.m_dOffsetX, 1);
    EXPECT_EQ(family.m_dOffsetY, 2);
    EXPECT_THAT(Values(hatch->m_arrSeedX), ElementsAre(-5));
}

TEST(Reading, AnArcKeepsItsSweepWhateverItsAngles) {
    // Each pair of angles and the pair within a turn that gives the same ends: the same arc, facing up.
    const struct {
        double start, end, plainStart, plainEnd;
    } arcs[] = {{-70, 359, 290, 359}, {400, 10, 40, 10}, {10, 730, 10, 370}, {-360, 0, 0, 360}, {-30, -60, 330, 300}};
    const auto read = [](double start, double end) {
        return ReadAs<ACAD_ARC>("  0|ARC| 10|1| 20|2| 40|3| 50|" + std::to_string(start) + "| 51|" +
                                std::to_string(end) + "|");
    };
    const double quarterTurn[] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    for (const auto& [start, end, plainStart, plainEnd] : arcs) {
        const auto arc = read(start, end);
        const auto plain = read(plainStart, plainEnd);
        EXPECT_THAT(arc->GetFRect(), RectNear(plain->GetFRect())) << start << " to " << end;
        arc->Transfer(quarterTurn, nullptr, nullptr);
        plain->Transfer(quarterTurn, nullptr, nullptr);
        EXPECT_THAT(arc->GetFRect(), RectNear(plain->GetFRect())) << start << " to " << end << ", turned";
    }
}

TEST(Reading, ATiltedPlaneFollowsTheArbitraryAxisRule) {
    // For the direction +x the plane's x axis is the world's y and its y axis the world's z.
    const std::string east = "210|1|220|0|230|0|";
    EXPECT_EQ(ReadAs<ACAD_CIRCLE>("  0|CIRCLE| 10|1| 20|2| 30|3|" + east)->m_ptCentre, (DxfPoint{3, 1, 2}));
    EXPECT_NEAR(ReadAs<ACAD_TEXT>("  0|TEXT| 50|0|" + east)->m_dRotation, 90, 1e-12);
    // Near the z axis the x axis is taken square to the world's y axis: for (0, 0.01, 1) it is about +x.
    const auto nearUp = ReadAs<ACAD_CIRCLE>("  0|CIRCLE| 10|1|210|0|220|0.01|230|1|");
    EXPECT_NEAR(nearUp->m_ptCentre.x, 1, 1e-4);
    EXPECT_NEAR(nearUp->m_ptCentre.y, 0, 1e-9);
    // Any finite direction that is not 0 gives its plane, however long or short.
    for (const std::string length : {"1", "1e155", "1e300", "1e-170", "1e-300"}) {
        const std::string down = "210|0|220|0|230|-" + length + "|";
        EXPECT_EQ(ReadAs<ACAD_CIRCLE>("  0|CIRCLE| 10|5| 20|7| 30|2|" + down)->m_ptCentre, (DxfPoint{-5, 7, -2}))
            << length;
        const std::string tilted = "210|" + length + "|220|0|230|0|";
        EXPECT_EQ(ReadAs<ACAD_CIRCLE>("  0|CIRCLE| 10|1| 20|2| 30|3|" + tilted)->m_ptCentre, (DxfPoint{3, 1, 2}))
            << length;
    }
    for (const char* unusable : {"210|0|220|0|230|0|", "210|0|220|1e999|230|1|", "210|nan|220|0|230|1|"})
        EXPECT_EQ(ReadAs<ACAD_CIRCLE>("  0|CIRCLE| 10|1|" + std::string(unusable))->m_ptCentre, (DxfPoint{1, 0, 0}))
            << unusable << " is taken for the world's direction";

    // A hatch that the plan can't show keeps its own coordinates and writes them back as they were.
    const auto hatch =
        ReadAs<ACAD_HATCH>("  0|HATCH| 10|0| 20|0|" + east + " 91|1| 92|2| 72|0| 73|1| 93|1| 10|1| 20|2|");
    EXPECT_EQ(hatch->m_ptNormal, (DxfPoint{1, 0, 0}));
    EXPECT_THAT(Values(hatch->m_Boundary.m_Polyline.m_arrX), ElementsAre(1));
}

}  // namespace
}  // namespace Corvane::Testing
