// Domains of lines and arcs against closed formulas, and the command script's lines.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/domain/domain.h>
#include <corvane/geometry/shapes/region.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>

#include <cmath>
#include <functional>

using Corvane::Pi;
using testing::FloatNear;
using testing::Pointwise;

namespace {

using Domain = std::vector<CDomainEdge>;
using Floats = std::vector<float>;

// Compares closed outlines of lines and arcs with results worked out by formula, and checks the
// drawing commands written to a script file. An edge stores its start point and runs to the start
// of the next edge, with the last one returning to the first. The sample domains below serve
// several tests: containment, area and centroid, overlap and script output. The direction of
// travel matters, as it gives the area its sign.
constexpr float Tol = 0.001f;

CDomainEdge Line(float x, float y) {
    return {.m_fX = x, .m_fY = y};
}

CDomainEdge Arc(float x, float y, int direction = CDomainEdge::CounterClockwise) {
    // The centre keeps its default, so the arcs built here all run about the origin, with a radius
    // equal to the distance of their start point.
    return {.m_nType = CDomainEdge::Arc, .m_fX = x, .m_fY = y, .m_nDir = direction};
}

const Domain Disc = {Arc(1, 0), Arc(-1, 0)};
// The arc covers 270 degrees from (-1, 0) through the bottom to (0, 1), and the line closes it.
const Domain BittenDisc = {Arc(-1, 0), Line(0, 1)};
const Domain BittenDiscClockwise = {Arc(0, 1, CDomainEdge::Clockwise), Line(-1, 0)};
// The inner arc runs clockwise, against the outer one, so that the outline goes round the ring and
// leaves the hole out.
const Domain HalfRing = {Arc(2, 0), Line(-2, 0), Arc(-1, 0, CDomainEdge::Clockwise), Line(1, 0)};

}  // namespace

TEST(Domain, ContainsWhatItsInequalityDoes) {
    // Each gives how far inside a point lies.
    const auto disc = [](double x, double y) { return 1 - std::hypot(x, y); };
    // The smaller of two depths is the depth in their intersection, here the disc and the side
    // below the line y = x + 1.
    const auto bitten = [&](double x, double y) { return std::min(disc(x, y), 1 + x - y); };
    const std::pair<Domain, std::function<double(double, double)>> cases[] = {
        {Disc, disc},
        {{Arc(1, Tol / 4), Line(1, -Tol / 4)}, disc},
        {BittenDisc, bitten},
        {BittenDiscClockwise, bitten},
        {HalfRing,
         [&](double x, double y) {
             return std::min({y, -disc(x, y), disc(x, y) + 1});
         }},
        {{Line(-2, -2), Line(2, -2), Line(2, 2), Line(0, -1), Line(-2, 2)},
         [](double x, double y) {
             return std::min({2 - std::abs(x), y + 2, 1.5 * std::abs(x) - 1 - y});
         }},
    };
    CPointInDomain tester;
    for (int index = 0; const auto& [domain, depth] : cases) {
        SCOPED_TRACE(index++);
        // The steps are exact in binary, so the scan hits corners such as (2, 2) and the axis
        // points exactly.
        for (float x = -2.5f; x <= 2.5f; x += 0.125f) {
            for (float level = -2.5f; level <= 2.5f; level += 0.25f) {
                for (float y : {level - Tol / 2, level, level + Tol / 2}) {
                    // Points up to three tolerances outside may be judged either way and are
                    // skipped. Points on the edge or inside must be accepted.
                    if (depth(x, y) < 0 && depth(x, y) > -3 * Tol) continue;
                    ASSERT_EQ(tester.Point_In_Domain(domain.size(), domain.data(), x, y, Tol), depth(x, y) >= 0)
                        << x << ", " << y;
                }
            }
        }
    }
    EXPECT_EQ(tester.Point_In_Domain(0, nullptr, 0, 0, Tol), 0);
}

TEST(Domain, AreaCentroidPerimeterAndBox) {
    // The missing quarter disc moves the first moment by 1/3 and the added triangle takes back
    // 1/6, so the centroid shifts by 1/6 divided by the area.
    const float pi = Pi, bittenArea = 0.75f * pi + 0.5f, shift = 1 / (6 * bittenArea),
                bittenLength = 1.5f * pi + std::sqrt(2.0f);
    // The expected values are area, centroid, perimeter and box. A clockwise outline has a
    // negative area but the same centroid. At 50000 the products reach 2.5e9, where floats lie 256
    // apart, so the unit area would be lost in plain float sums.
    const std::pair<Domain, Floats> cases[] = {
        {Disc, {pi, 0, 0, 2 * pi, -1, -1, 1, 1}},
        {HalfRing, {1.5f * pi, 0, 28 / (9 * pi), 3 * pi + 2, -2, 0, 2, 2}},
        {BittenDiscClockwise, {-bittenArea, shift, -shift, bittenLength, -1, -1, 1, 1}},
        {{Line(50000, 50000), Line(50001, 50000), Line(50001, 50001), Line(50000, 50001)},
         {1, 50000.5f, 50000.5f, 4, 50000, 50000, 50001, 50001}},
        {{}, Floats(8)},
    };
    for (const auto& [domain, expected] : cases) {
        const int count = domain.size();
        // The fill value differs from the zeros that the empty domain must produce.
        Floats got(8, -7);
        got[0] = CPointInDomain::Get_Area(count, domain.data());
        CPointInDomain::Get_Centroid(count, domain.data(), got[1], got[2]);
        got[3] = CPointInDomain::Get_ZhouChang(count, domain.data());
        CPointInDomain::Get_OutLook_Domain(count, domain.data(), got[4], got[5], got[6], got[7]);
        EXPECT_THAT(got, Pointwise(FloatNear(1e-5f), expected));
    }
}

TEST(Domain, ComesFromARegion) {
    CFRegion region;
    region.Add(CFShoot(1, 0, -Corvane::HalfPiF));
    region.Add(CFShoot(-1, 0, 0));
    CDomainEdge edges[2];
    ChangeToEdge(region, edges);
    // The first point starts a half circle of radius 1 and the second a straight way back, which
    // makes pi / 2.
    EXPECT_NEAR(CPointInDomain::Get_Area(2, edges), Pi / 2, 1e-5);
}

TEST(Domain, BreaksAnArcInTheOrderOfItsCrossings) {
    for (const auto& [direction, expected] : {std::pair{1, Floats{-5, 5}}, {0, {5, -5}}}) {
        // The arc has radius 5. Counter-clockwise from (-3, 4) it passes (-5, 0) before (5, 0),
        // and the other direction starts at (3, 4) and meets them in reverse.
        const CDomainEdge start = Arc(direction ? -3 : 3, 4, direction), end = Line(-start.m_fX, 4);
        CPtrList list;
        // The empty head entry provides a position to insert behind and is removed before the
        // pieces are read.
        CPointInDomain::Break_The_Edge(list.AddHead(nullptr), &start, &end, &list, Tol);
        list.RemoveHead();
        Floats xs;
        // The pieces are allocated one by one and belong to the caller, so each is freed once its
        // x has been taken.
        for (void* piece : list) xs.push_back(std::unique_ptr<CDomainEdge>(static_cast<CDomainEdge*>(piece))->m_fX);
        EXPECT_EQ(xs, expected);
    }
}

TEST(Domain, OverlapsDiscsAndRectangles) {
    // Size is the radius of the disc and half the side of a square turned by 45 degrees. Size 9
    // swallows the whole domain, while 0.6 fits into the hole, the square's corners reaching 0.85.
    const struct {
        float x, y, size;
        int overlaps;
    } cases[] = {{0, 1.5f, 0.1f, 1}, {0, 0, 9, 1},  {0, 0, 0.6f, 0},
                 {0, 2.4f, 0.5f, 1}, {0, -2, 1, 0}, {1.5f, -0.1f, 0.2f, 1}};
    CPointInDomain tester;
    for (const auto& [x, y, size, overlaps] : cases) {
        float xs[4], ys[4];
        get_rect_jiaodian(x, y, 2 * size, 2 * size, 45, xs, ys);
        EXPECT_EQ(tester.Test_CrossRegon_Domain_Circle(4, HalfRing.data(), x, y, size, Tol), overlaps) << y;
        EXPECT_EQ(tester.Test_CrossRegon_Domain_Rect(4, HalfRing.data(), xs, ys, Tol), overlaps) << y;
    }
    float xs[4], ys[4];
    get_rect_jiaodian(0, 1.9f, 9, 0.1f, 0, xs, ys);
    // The strip crosses the ring near its top with no corner of either shape inside the other, so
    // the crossing edges alone must reveal the overlap.
    EXPECT_EQ(tester.Test_CrossRegon_Domain_Rect(4, HalfRing.data(), xs, ys, Tol), 1);
}

TEST(CommandScript, LinesKeepEveryBlank) {
    const Corvane::Testing::WorkFolder folder;
    Corvane::FileHandle file = Corvane::OpenFile(folder.Path(L"a.scr").c_str(), L"w");
    FILE* script = file.get();
    float xs[4], ys[4];
    get_rect_jiaodian(1, 1, 2, 1, 90, xs, ys);
    acad_pline_mut_p(script, 3, xs, ys, 0.5f);
    // The line points upwards and its left is towards smaller x, so an offset of -2 moves it
    // right, from x = 1 to x = 3.
    line_offset_left(1, 1, 1, 9, -2, xs, ys, xs + 1, ys + 1);
    acad_pline(script, xs[0], ys[0], xs[1], ys[1], 1);
    // The arc runs clockwise but is written with its ends exchanged, because the command draws
    // counter-clockwise.
    CPointInDomain::Draw_SCR(script, 2, BittenDiscClockwise.data());
    acad_circle(script, 1, 2, 3);
    acad_3dface(script, 1, 2, 3, 4, 5, 6);
    acad_layer(script, L"m", L"WALL");
    acad_color(script, L"1");
    acad_zoom(script, L"e");
    // The line break has to become a blank, as it would end the command early, and 5%d must stay
    // literal.
    acad_text(script, 1, 2, L"桩 5%d\nerase", 0.35f);
    acad_text_along_line(script, 1, 1, 1, 9, 4, 1, L"A", 1, 1);
    acad_text_vertical_line(script, 0, 0, 8, 0, 2, 1, L"B", 1, -1);
    acad_text_along_arc(script, 0, 0, 0, -10, -10, 0, 3, 2, L"CDEF", 1, 0);
    // Closing writes out the buffered text, so it has to succeed before the file is read.
    ASSERT_TRUE(Corvane::CloseFile(file));
    // A blank acts as Enter in a command script, so one too many or too few changes what runs. The
    // comparison therefore covers each byte, trailing blanks included.
    EXPECT_EQ(folder.Read(L"a.scr"),
              "pline 1.50,0.00 w 0.50  1.50,2.00 0.50,2.00 \r\n"
              "pline 3.00,1.00 w 1.00  3.00,9.00 \r\n"
              "arc c 0.00,0.00 -1.00,0.00 0.00,1.00\r\n"
              "line -1.00,0.00 0.00,1.00 \r\n"
              "circle 1.00,2.00 3.00\r\n"
              "3dface 1.00,2.00 3.00,4.00 5.00,6.00  \r\n"
              "layer m WALL \r\ncolor 1\r\nzoom e\r\n"
              "text 1.00,2.00 0.350 0.00 \xD7\xAE 5%d erase\r\n"
              "text -0.40,3.00 1.00 90.00 A\r\n"
              "text 4.00,-1.40 1.00 90.00 B\r\n"
              "text 1.50,9.80 1.00 540.00 CDEF\r\n");
}
