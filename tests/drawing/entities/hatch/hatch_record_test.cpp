// Building, reading, writing, copying and transforming hatches.
#include <corvane/drawing/entities/hatch/hatch.h>
#include <corvane/drawing/entities/pointer_list_view.h>
#include <corvane/geometry/shapes/region.h>
#include <tests/drawing/entities/entity_testing.h>
#include <tests/support/modal_driver.h>

using namespace Corvane;
using namespace Corvane::Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Reals = CArray<double, double>;
using Family = ACAD_HATCH::HATCH_PATTERN_DATA;

// The fragments are spelled exactly as the writer spells them, so that a round trip can be
// compared as text. The head announces one path (91|1).
const std::string Head =
    "100|AcDbEntity|  8|wall| 62|3|100|AcDbHatch| 10|0.| 20|0.| 30|2.|210|0.|220|0.|230|1.|  2|BRICK| 70|0| 71|1| 91|1|";
// Two vertices, (0, 0) and (2, 0), both with bulge 1, make a full circle of radius 1 about (1, 0).
const std::string PolylinePath = " 92|7| 72|1| 73|1| 93|2| 10|0.| 20|0.| 42|1.| 10|2.| 20|0.| 42|1.| 97|1|330|2A|";
// One edge of each kind: line, arc, ellipse, spline. The arc is clockwise (73|0), and such angles
// are stored mirrored: 270 to 360 means from 90 down to 0, so it starts at (0, 5), where the line
// ends.
const std::string EdgePath =
    " 92|1| 93|4| 72|1| 10|0.| 20|0.| 11|0.| 21|5.| 72|2| 10|0.| 20|0.| 40|5.| 50|270.| 51|360.| 73|0|"
    " 72|3| 10|1.| 20|2.| 11|3.| 21|0.| 40|0.5| 50|0.| 51|90.| 73|1|"
    " 72|4| 94|1| 73|1| 74|0| 95|4| 96|2| 40|0.| 40|0.| 40|1.| 40|1.| 10|5.| 20|0.| 42|1.| 10|0.| 20|0.| 42|2.| 97|0|";
// Two families, one with dashes and one without, then a seed point and extended data, which has to
// survive the round trip too.
const std::string Tail =
    " 75|0| 76|1| 52|30.| 41|2.| 77|0| 78|2| 53|30.| 43|1.| 44|2.| 45|3.| 46|4.| 79|2| 49|5.| 49|-1.|"
    " 53|120.| 43|0.| 44|0.| 45|0.| 46|6.| 79|0| 98|1| 10|7.| 20|8.|1001|DOZODE|1000|QVEX|1002|{|1071|9|1002|}|";

std::vector<double> Values(const Reals& array) {
    return {array.begin(), array.end()};
}

std::string RecordWith(const std::string& path) {
    return "  0|HATCH|  5|1F|" + Head + path + Tail;
}

// The entity appended after the record shows that reading stops at the next group 0 and leaves it
// for the next reader.
void Read(ACAD_HATCH& hatch, const std::string& record) {
    const Source source(record + "  0|MTEXT|  8|other|");
    EXPECT_EQ(hatch.Read(source), 1);
    EXPECT_EQ(source.Rest(), "  0|MTEXT|  8|other|");
}

TEST(Hatch, RecordsSurviveReadingAndCopyingIntoUsedHatches) {
    ACAD_HATCH read, copy;
    // Both hatches are used again for each path, so edges or vertices left from the one before
    // would show up in the written text.
    for (const std::string& path : {PolylinePath, EdgePath, PolylinePath}) {
        Read(read, RecordWith(path));
        EXPECT_EQ(read.m_Boundary.m_Polyline.m_nVertexNum, path == EdgePath ? 0 : 2);
        copy = read;
        // Copying a hatch onto itself must not empty its lists before they are read.
        copy.Copy(&copy);
        EXPECT_EQ(Record(read, DxfForm::R12), RecordWith(path));
        // Writing for R2000 takes two numbers from m_nHandle, A0 for the hatch and A1 for group
        // 330, and leaves it at the next free one, A2.
        copy.m_nHandle = 0xA0;
        EXPECT_EQ(Record(copy, DxfForm::R2000), "  0|HATCH|  5|A0|  330|A1|" + Head + path + Tail);
        EXPECT_EQ(copy.m_nHandle, 0xA2);
    }
    read.m_bWriteR12 = 0;
    EXPECT_EQ(Record(read, DxfForm::R12), "");
    EXPECT_EQ(read.Write2000(nullptr), 0);
}

TEST(Hatch, CountsThatAreWrittenAreThoseOfWhatFollows) {
    // The path put in front is dropped: a hatch keeps the last polyline path it reads.
    std::string record = RecordWith(" 92|2| 72|0| 73|1| 93|1| 10|9.| 20|9.| 97|1|330|1|" + PolylinePath);
    // Digits go in front of each count, so 1 becomes 200000001. Reading must go by the groups that
    // are there and not reserve or loop by the count.
    for (const char* code : {" 91|", " 78|", " 79|", " 98|", " 97|", " 93|"})
        for (size_t at = 0; (at = record.find(code, at)) != record.npos; at += 4) record.insert(at + 4, "20000000");
    ACAD_HATCH hatch;
    Read(hatch, record);
    // The count fields are put out of step with the arrays, and the arrays have to decide what is
    // written.
    hatch.m_nSeedNum = hatch.m_Boundary.m_nSourceNum = hatch.m_Boundary.m_Polyline.m_nVertexNum = 1000;
    EXPECT_EQ(Record(hatch, DxfForm::R12), RecordWith(PolylinePath));
}

TEST(Hatch, BulgesLeftOutOfARecordAreStraightSides) {
    ACAD_HATCH hatch;
    Read(hatch, RecordWith(" 92|2| 72|1| 73|1| 93|3| 10|0| 20|0| 10|2| 20|0| 42|0.5| 10|2| 20|2| 97|0|"));
    // A bulge belongs to its vertex by index; without the zero for the first vertex, 0.5 would
    // move to the wrong side.
    EXPECT_THAT(Values(hatch.m_Boundary.m_Polyline.m_arrBulge), ElementsAre(0, 0.5, 0));
}

TEST(Hatch, RecordCutAnywhereLeavesAUsableHatch) {
    const std::string record = RecordWith(PolylinePath + EdgePath);
    ACAD_HATCH hatch;
    // Length 10 ends just after the entity's name. Steps of 7 then cut inside codes, values and
    // both kinds of path; the calls below only have to get through whatever was read.
    for (size_t length = 10; length < record.size(); length += 7) {
        EXPECT_EQ(hatch.Read(Source(record.substr(0, length))), 1);
        Transfer(hatch, Diagonal(-1, 1));
        hatch.GetFRect();
        Record(hatch, DxfForm::R2000);
    }
}

TEST(Hatch, PatternLinesAreScaledAndTurnedIntoWorldTerms) {
    ACAD_HATCH hatch;
    hatch.setParttern(1, Fixture(L"patterns.pat").c_str(), L"brick", 90, 2, false);
    EXPECT_EQ(hatch.m_nPatternLineNum, 2);
    const WorkFolder folder;
    // Names match whatever their case, and a run of blanks and commas separates once: angle 45,
    // base (1, 0), offset (0, 0.125). The family joins the two already there.
    hatch.setParttern(1, folder.Write(L"a.pat", "*x\n45  1,,0 , 0,.125").c_str(), L"X", 90, 2, false);
    EXPECT_THAT(Record(hatch, DxfForm::R12), HasSubstr(" 78|3| 53|90.|"));

    const Family& joints = *static_cast<Family*>(hatch.m_PatternList.GetAt(hatch.m_PatternList.FindIndex(1)));
    EXPECT_EQ(joints.m_dAngle, 180);
    // An offset is given along and across its line. Turned to 180 degrees, the line's own +x
    // points to the world's -x, and scale 2 doubles the length.
    EXPECT_NEAR(joints.m_dOffsetX, -20, 1e-9);
    EXPECT_THAT(Values(joints.m_arrDash), ElementsAre(20, -20));
    const Family& last = *static_cast<Family*>(hatch.m_PatternList.GetTail());
    EXPECT_NEAR(last.m_dBaseY, 2, 1e-9);
    // The line runs at 45 + 90 = 135 degrees, so across it is 225 degrees: 0.125 * 2 * sin 225.
    EXPECT_NEAR(last.m_dOffsetY, -0.25 * std::sqrt(0.5), 1e-9);

    Modals().AnswerBox();
    hatch.setPartternItem(folder.Path(L"none.pat").c_str());
    EXPECT_THAT(Modals().Last().text, HasSubstr(L"打不开指定的填充文件"));
    // A name that the file lacks leaves the three families as they are.
    hatch.setParttern(1, Fixture(L"patterns.pat").c_str(), L"none", 0, 1, false);
    EXPECT_EQ(hatch.m_PatternList.GetCount(), 3);
}

TEST(Hatch, ExtentAndPickFollowTheOutline) {
    ACAD_HATCH hatch;
    Read(hatch, RecordWith(PolylinePath));
    EXPECT_THAT(hatch.GetFRect(), RectNear({0, -1, 2, 1}));

    hatch.setBoundary(2, Reals{0, 4, 0}, Reals{0, 0, 4}, Reals{});
    // With mode 0 a box inside the area is a hit though it touches no side. The next box overlaps
    // the triangle's extent but not the triangle, where x + y is at most 4.
    EXPECT_EQ(hatch.HitTest(CFRect(1, 1, 1.5, 1.5), 0, PlanA, PlanB), 1);
    EXPECT_EQ(hatch.HitTest(CFRect(3, 3, 5, 5), 0, PlanA, PlanB), 0);
    // Mode 1 wants the whole outline inside the box, and this one cuts off the corner at x = 4.
    EXPECT_EQ(hatch.HitTest(CFRect(-1, -1, 3, 5), 1, PlanA, PlanB), 0);
    EXPECT_EQ(hatch.HitTest(CFRect(-1, -1, 5, 5), 1, PlanA, PlanB), 1);

    Read(hatch, RecordWith(EdgePath));
    EXPECT_EQ(hatch.HitTest(CFRect(50, 50, 60, 60), 0, PlanA, PlanB), 0);
}

TEST(Hatch, MirrorKeepsTheAreaAndTheDashes) {
    ACAD_HATCH hatch;
    Read(hatch, RecordWith(EdgePath));
    // The half circle is added beside the edges, and the extent below is the half circle's alone.
    hatch.setBoundary(1, Reals{0, 2}, Reals{0, 0}, Reals{1, 0});
    Transfer(hatch, Diagonal(1, 1), Diagonal(-2, 2));
    EXPECT_THAT(hatch.GetFRect(), RectNear({-4, -2, 0, 0}));

    // The arc ran clockwise from 90 to 0 degrees, and now runs counter-clockwise from 90 to 180.
    const std::string record = Record(hatch, DxfForm::R12);
    EXPECT_THAT(record, HasSubstr(" 21|10.| 72|2|"));
    EXPECT_THAT(record, HasSubstr(" 40|10.| 50|90.| 51|180.| 73|1|"));
    EXPECT_THAT(record, HasSubstr(" 10|-2.| 20|4.| 11|-6.| 21|0.| 40|0.5| 50|0.| 51|90.| 73|0|"));
    // The pattern is doubled but not mirrored. Multiplying by -2 would turn dashes into gaps,
    // since the sign tells them apart.
    EXPECT_THAT(record, HasSubstr(" 53|30.| 43|2.| 44|4.| 45|6.| 46|8.| 79|2| 49|10.| 49|-2.|"));

    Transfer(hatch, Diagonal(-1, 1));
    EXPECT_THAT(Record(hatch, DxfForm::R12), HasSubstr(" 50|270.| 51|360.| 73|0|"));
    // A half turn does not mirror, so the arc stays clockwise: it now runs from 270 down to 180,
    // stored as 90 to 180.
    Transfer(hatch, Diagonal(1, 1), Diagonal(-1, -1));
    EXPECT_THAT(Record(hatch, DxfForm::R12), HasSubstr(" 50|90.| 51|180.| 73|0|"));
}

TEST(Hatch, BoundaryFromFourLines) {
    for (const double turn : {0, 30, 45, 100}) {
        Drawing drawing;
        drawing.Add(Line({-9, 0}, {9, 0}));
        drawing.Add(Line({-9, 9}, {9, 1}));
        drawing.Add(Line({0, 1}, {0, 2}));
        drawing.Add(Line({1, 3}, {2, 3}));
        drawing.Add(Line({4, -9}, {4, 9}));
        for (ACAD_ENTITY& line : PointerListView<ACAD_ENTITY>(drawing.m_EntityList)) Transfer(line, Turning(turn));
        ACAD_HATCH hatch;
        // The numbers count from 1 in the list. Each line is taken as endless, and each corner is
        // where one chosen line meets the next: x = 4, y = 0, x = 0 and y = 3 enclose 4 by 3. The
        // slanted second line is not chosen.
        hatch.setBoundary(2, CArray<int, int>{5, 1, 3, 4}, 4, drawing.m_EntityList);

        int type = 0;
        Reals xs, ys, bulges;
        hatch.boundary(type, xs, ys, bulges);
        ASSERT_EQ(xs.GetSize(), 4) << turn;
        double area = 0;
        // The shoelace formula gives a sign that depends on the direction of travel, hence the
        // absolute value below.
        for (int i = 0; i < 4; ++i) area += (xs[i] * ys[(i + 1) % 4] - xs[(i + 1) % 4] * ys[i]) / 2;
        EXPECT_NEAR(std::abs(area), 12, 1e-6) << turn;
        if (turn == 0) {
            EXPECT_THAT(Values(xs), testing::Pointwise(testing::DoubleNear(1e-9), {4, 0, 0, 4}));
        }
    }
}

TEST(Hatch, CellRoundsTiesDown) {
    // Ties go down for negative values too, -2.5 to -3, so that cells meet without overlap or gap
    // on both sides of 0.
    EXPECT_THAT((std::vector{Family::Cell(2.5), Family::Cell(2.6), Family::Cell(-2.5), Family::Cell(-2.4)}),
                ElementsAre(2, 3, -3, -2));
}

}  // namespace
