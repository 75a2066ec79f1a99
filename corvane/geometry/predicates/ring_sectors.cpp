// The exported float and double forms of the ring-sector tests.
#include <corvane/geometry/predicates/ring_sectors.h>

#include <corvane/geometry/detail/sector_crossing.h>

using namespace Corvane::Figures;

// The width is the full thickness of the ring, not a half: a midRadius of 10 and a width of 4
// cover radii 8 to 12. The hole is not part of the sector, so a segment from (-1, 0) to (1, 0)
// about that same centre gives 0 at a tolerance of 0.
int JH_TestCrossRegon_LineSection_JvBuYuanHuan(float x1, float y1, float x2, float y2, float sx, float sy,
                                               float midRadius, float width, float from, float to, float tol) {
    return SegmentMeetsSector<float>({{x1, y1}, {x2, y2}}, {{sx, sy}, midRadius, width, from, to}, tol);
}

int _JH_TestCrossRegon_LineSection_JvBuYuanHuan(double x1, double y1, double x2, double y2, double sx, double sy,
                                                double midRadius, double width, double from, double to, double tol) {
    return SegmentMeetsSector<double>({{x1, y1}, {x2, y2}}, {{sx, sy}, midRadius, width, from, to}, tol);
}

// The disc counts as a filled area, so one that swallows the whole sector still meets it. A disc
// of radius 5 about the centre of a sector with radii 8 to 12 stays in the hole and gives 0 at a
// tolerance of 0.
int JH_TestCrossRegon_Circle_JvBuYuanHuan(float cx, float cy, float r, float sx, float sy, float midRadius, float width,
                                          float from, float to, float tol) {
    return DiscMeetsSector<float>({{cx, cy}, r}, {{sx, sy}, midRadius, width, from, to}, tol);
}

int _JH_TestCrossRegon_Circle_JvBuYuanHuan(double cx, double cy, double r, double sx, double sy, double midRadius,
                                           double width, double from, double to, double tol) {
    return DiscMeetsSector<double>({{cx, cy}, r}, {{sx, sy}, midRadius, width, from, to}, tol);
}

// Only the curve of the arc counts, not the area it bounds. An arc of radius 20 about the centre
// of a sector with radii 8 to 12 goes around it without meeting it.
int JH_TestCrossRegon_Arc_JvBuYuanHuan(float cx, float cy, float r, float start, float end, float sx, float sy,
                                       float midRadius, float width, float from, float to, float tol) {
    return ArcMeetsSector<float>({{{cx, cy}, r}, start, end}, {{sx, sy}, midRadius, width, from, to}, tol);
}

int _JH_TestCrossRegon_Arc_JvBuYuanHuan(double cx, double cy, double r, double start, double end, double sx, double sy,
                                        double midRadius, double width, double from, double to, double tol) {
    return ArcMeetsSector<double>({{{cx, cy}, r}, start, end}, {{sx, sy}, midRadius, width, from, to}, tol);
}

// The guard must run before the arrays are used, and its 0 looks the same to the caller as a
// polygon that misses the sector. The vertices are expected to be convex and counter-clockwise,
// with xs and ys matched by index.
int JH_TestCrossRegon_TuPolygon_JvBuYuanHuan(int count, const float* xs, const float* ys, float sx, float sy,
                                             float midRadius, float width, float from, float to, float tol) {
    if (!PolygonGiven(count, xs, ys)) return 0;
    return ConvexMeetsSector<float>({count, xs, ys}, {{sx, sy}, midRadius, width, from, to}, tol);
}

int _JH_TestCrossRegon_TuPolygon_JvBuYuanHuan(int count, const double* xs, const double* ys, double sx, double sy,
                                              double midRadius, double width, double from, double to, double tol) {
    if (!PolygonGiven(count, xs, ys)) return 0;
    return ConvexMeetsSector<double>({count, xs, ys}, {{sx, sy}, midRadius, width, from, to}, tol);
}

// Each sector keeps its own angles, and one tolerance serves both. About a shared centre, mid
// radii of 10 and 16 with widths of 4 cover 8 to 12 and 14 to 18, so at a tolerance of 0 they
// never meet, whatever the angles. Double arguments are narrowed to float here.
int JH_TestCrossRegon_JvBuYuanHuan_JvBuYuanHuan(float sx1, float sy1, float midRadius1, float width1, float from1,
                                                float to1, float sx2, float sy2, float midRadius2, float width2,
                                                float from2, float to2, float tol) {
    return SectorsMeet<float>({{sx1, sy1}, midRadius1, width1, from1, to1},
                              {{sx2, sy2}, midRadius2, width2, from2, to2}, tol);
}
