// The figures that follow the mouse during input.
#include <corvane/display/components/rubber_bands.h>
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/plane/primitives.h>

#include <algorithm>
#include <cmath>
#include <span>

using namespace Corvane;

namespace {

// Draws the figures shown during input and lets clicks and drags shape them. Some are held as two
// corners, others as a list of points whose last one follows the mouse. OnLButtonDown fixes that
// point by adding another behind it, and returns the index of the one that moves from then on.
// Nothing here drops the kept model after a change, so the caller has to call ReGen before the new
// shape shows.
constexpr int BandColour = 2;
/// A click nearer than this to a fixed point adds nothing.
constexpr double SamePointDistance = 0.001;

// Bands are flat: the height of the points is ignored and 0 is drawn.
void DrawSegment(CDXF_3D& builder, const CFPoint& from, const CFPoint& to) {
    builder.Draw_Line(from.x, from.y, 0, to.x, to.y, 0);
}

// Starting at 1 means that an empty list or a single point draws no segment. The colour is set all
// the same and holds for segments that the caller adds afterwards.
void DrawChain(CDXF_3D& builder, std::span<const CFPoint> points) {
    builder.SetCurColor(BandColour);
    for (std::size_t i = 1; i < points.size(); ++i) DrawSegment(builder, points[i - 1], points[i]);
}

// Only the points are copied; ID, number, status and layer take the values of a new component. The
// caller owns the result.
template <class Band>
CGouJian* NewWithPoints(const CArray<CFPoint>& points) {
    auto* const band = new Band;
    band->m_aPoint.Copy(points);
    return band;
}

}  // namespace

CDxfWndRuberLine::~CDxfWndRuberLine() = default;

int CRectRuber::DrawDXF(CDXF_3D* pDxf) {
    // The first corner is repeated to close the outline. The two stored corners are opposite ones
    // and may come in any order.
    const CFPoint corners[] = {{m_fX1, m_fY1}, {m_fX2, m_fY1}, {m_fX2, m_fY2}, {m_fX1, m_fY2}, {m_fX1, m_fY1}};
    DrawChain(*pDxf, corners);
    return 1;
}

int CRectRuber::GetJiaDian(CArray<CFPoint>& points) {
    points.Add({m_fX1, m_fY1});
    points.Add({m_fX2, m_fY2});
    return 2;
}

int CRectRuber::OnDragJiaDian(int index, CFPoint& delta, CString& /*hint*/) {
    // Without this test any other index would move the second corner.
    if (index != 0 && index != 1) return 1;
    (index == 0 ? m_fX1 : m_fX2) += delta.x;
    (index == 0 ? m_fY1 : m_fY2) += delta.y;
    return 1;
}

int CLineRuber::DrawDXF(CDXF_3D* pDxf) {
    const CFPoint ends[] = {{m_fX1, m_fY1}, {m_fX2, m_fY2}};
    DrawChain(*pDxf, ends);
    return 1;
}

int CPolyRuber::DrawDXF(CDXF_3D* pDxf) {
    const int count = m_aPoint.GetSize();
    if (count < 2) return 0;
    DrawChain(*pDxf, m_aPoint);
    // Closes the polygon from three points on; with two it would draw the same line again.
    if (count > 2) DrawSegment(*pDxf, m_aPoint[count - 1], m_aPoint[0]);
    return 1;
}

CGouJian* CPolyRuber::Clone() const {
    return NewWithPoints<CPolyRuber>(m_aPoint);
}

int CPolyRuber::GetJiaDian(CArray<CFPoint>& points) {
    constexpr int AnyNumber = 10000;
    points.Copy(m_aPoint);
    return AnyNumber;
}

int CPolyRuber::OnDragJiaDian(int /*index*/, CFPoint& delta, CString& /*hint*/) {
    // The last point is the one in motion, so the index isn't needed. An empty list is left alone.
    if (!m_aPoint.IsEmpty()) m_aPoint[m_aPoint.GetUpperBound()] += CFPoint(delta.x, delta.y);
    return 1;
}

int CPolyRuber::OnLButtonDown(CFPoint& point) {
    const auto isNear = [&](const CFPoint& fixed) { return fixed.Distance(point) < SamePointDistance; };
    // The last point is left out of the comparison because it follows the mouse and would be near
    // every click. The test for an empty list must come first, since end() - 1 is invalid there.
    // With points A and B, a click 0.0005 from A adds nothing and returns 1, so B goes on moving.
    if (m_aPoint.IsEmpty() || std::none_of(m_aPoint.begin(), m_aPoint.end() - 1, isNear)) m_aPoint.Add(point);
    return m_aPoint.GetUpperBound();
}

// The points are the centre, the start and a direction. The third sets only the angle where the
// arc ends: with centre (0, 0), start (5, 0) and third point (0, 9) the radius is 5, and the
// closing line runs past the arc to (0, 9). Any other number of points draws nothing.
int CArcRuber::DrawDXF(CDXF_3D* pDxf) {
    const int count = m_aPoint.GetSize();
    pDxf->SetCurColor(BandColour);
    if (count != 2 && count != 3) return 1;
    const CFPoint centre = m_aPoint[0], start = m_aPoint[1];
    DrawSegment(*pDxf, centre, start);
    if (count == 2) return 1;
    const auto directionOf = [&](const CFPoint& to) { return Degrees(get_line_angle(centre.x, centre.y, to.x, to.y)); };
    pDxf->Draw_Arc(centre.x, centre.y, 0, std::hypot(start.x - centre.x, start.y - centre.y), directionOf(start),
                   directionOf(m_aPoint[2]));
    DrawSegment(*pDxf, centre, m_aPoint[2]);
    return 1;
}

CGouJian* CArcRuber::Clone() const {
    return NewWithPoints<CArcRuber>(m_aPoint);
}

int CArcRuber::OnLButtonDown(CFPoint& point) {
    // Once the needed points are there, further clicks add none and the last point keeps moving.
    return m_aPoint.GetSize() < GetNeedJiaDianNum() ? CPolyRuber::OnLButtonDown(point) : m_aPoint.GetUpperBound();
}

int CLinesRuber::DrawDXF(CDXF_3D* pDxf) {
    // Stays open, unlike CPolyRuber, however many points there are.
    DrawChain(*pDxf, m_aPoint);
    return 1;
}

CGouJian* CLinesRuber::Clone() const {
    // The class named here decides how the copy is drawn; CPolyRuber would return a closed figure.
    return NewWithPoints<CLinesRuber>(m_aPoint);
}
