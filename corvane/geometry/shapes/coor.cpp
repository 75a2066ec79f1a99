// The mapping between world coordinates and a device.
#include <corvane/geometry/shapes/coor.h>

#include <corvane/framework/core/numbers.h>

CFCoor G_ConCoor;
CFCoor G_ConCoor_bak;

namespace {

// The difference of two device coordinates still fits an int.
constexpr int DeviceLimit = (1 << 30) - 1;

// Doubling, adding one and halving rounds to the nearest pixel: 2.6 becomes 6.2, then 6, then 3.
// Half the largest int is exactly DeviceLimit, but half the smallest is one below -DeviceLimit, so
// only the low end needs the extra clamp.
int ToDevice(float value) {
    return std::max(Corvane::SaturatedInt(value + value + 1) / 2, -DeviceLimit);
}

// The reverse flag flips y only. With an origin y of 10 and a scale of 2, a y of 4 maps to 12 when
// reversed.
CPoint MapToDevice(const CFCoor& coor, float x, float y) {
    const float dy = coor.m_bReverse ? coor.m_ptOrigin.y - y : y - coor.m_ptOrigin.y;
    return {ToDevice((x - coor.m_ptOrigin.x) * coor.m_fScale), ToDevice(dy * coor.m_fScale)};
}

// Maps low to -1 and high to 1; 150 between 100 and 300 gives -0.5. The bounds may run downwards
// but must differ, or this divides by zero.
double Normalized(double value, double low, double high) {
    return (value - low) * 2 / (high - low) - 1;
}

}  // namespace

CFCoor::CFCoor(const CFPoint& origin, float scale, int reverse) : m_fAngle2(0) {
    Init(origin, scale, reverse);
}

void CFCoor::Init(const CFPoint& origin, float scale, int reverse) {
    SetOrigin(origin);
    SetScale(scale);
    SetReverse(reverse);
}

// Only x and y are taken; the stored origin keeps its z.
void CFCoor::SetOrigin(const CFPoint& origin) {
    m_ptOrigin.x = origin.x;
    m_ptOrigin.y = origin.y;
}

// One projection is cached and rebuilt when the angles change, even though the method is const.
// The returned reference therefore changes with the next call for other angles, and threads
// sharing an object need a lock.
const Corvane::Projection& CFCoor::ProjectionAt(float angle1, float angle2) const {
    if (!m_projection.HasAngles(angle1, angle2)) m_projection = {angle1, angle2};
    return m_projection;
}

void CFCoor::TouYing3Dto2D(float x, float y, float z, float angle1, float angle2, float& planeX, float& planeY) const {
    ProjectionAt(angle1, angle2).Project(x, y, z, planeX, planeY);
}

CFPoint CFCoor::PointTouYing(CFPoint point) const {
    CFPoint projected;
    TouYing3Dto2D(point.x, point.y, point.z, m_fAngle1, m_fAngle2, projected.x, projected.y);
    return projected;
}

void CFCoor::FanTouYing2Dto3D(float planeX, float planeY, float angle1, float angle2, float& x, float& y,
                              float& z) const {
    ProjectionAt(angle1, angle2).Unproject(planeX, planeY, x, y, z);
}

// The corners are mapped without projection. The high corner supplies the top, which is the
// smaller device y when the axis is reversed.
CRect CFCoor::FPtoDP(const CFRect& rect) const {
    const CPoint low = FP2toDP(rect.Nearest()), high = FP2toDP(rect.Furthest());
    return {low.x, high.y, high.x, low.y};
}

CPoint CFCoor::FPtoDP(const CFPoint& point) const {
    const CFPoint projected = PointTouYing(point);
    return MapToDevice(*this, projected.x, projected.y);
}

double CFCoor::FPtoDP(double length) const {
    return length * m_fScale;
}

CPoint CFCoor::FP2toDP(const CFPoint& point) const {
    return MapToDevice(*this, point.x, point.y);
}

CFRect CFCoor::DPtoFP(const RECT&) const {
    return {};
}

double CFCoor::DPtoFP(int length) const {
    return static_cast<float>(length) / m_fScale;
}

CFRect CFCoor::DPtoFP(const CRect& rect) const {
    return {DPtoFP(CPoint(rect.left, rect.bottom)), DPtoFP(CPoint(rect.right, rect.top))};
}

// Undoes MapToDevice up to rounding, so the scale must not be 0. With the origin (10, 10), a scale
// of 2 and y reversed, the pixel (8, 12) gives (14, 4).
CFPoint CFCoor::DPtoFP(const CPoint& point) const {
    const float dx = static_cast<float>(point.x) / m_fScale, dy = static_cast<float>(point.y) / m_fScale;
    return m_ptOrigin + CFPoint(dx, m_bReverse ? -dy : dy);
}

// Runs the steps of FPtoDP backwards: first to the plane, then out of it with the same stored
// angles.
CFPoint CFCoor::DPtoFP3(const CPoint& point) const {
    const CFPoint plane = DPtoFP(point);
    CFPoint world;
    FanTouYing2Dto3D(plane.x, plane.y, m_fAngle1, m_fAngle2, world.x, world.y, world.z);
    return world;
}

CFRect CFCoor::FPtoDPF(const CFRect&) const {
    return {};
}

CFPoint CFCoor::FPtoDPF(const CFPoint&) const {
    return {};
}

CFPoint CFCoor::WPtoFP(const CFPoint&) const {
    return {};
}

CPoint CFCoor::WPtoDP(const CFPoint&) const {
    return {};
}

CFPoint CFCoor::WPtoDPF(const CFPoint&) const {
    return {};
}

double CFCoor::getXnormalized(int x) const {
    return Normalized(x, m_rcViewport.left, m_rcViewport.right);
}

// Bottom is passed as the low bound, so the bottom edge gives -1 and the top edge 1. The viewport
// needs a height other than 0.
double CFCoor::getYnormalized(int y) const {
    return Normalized(y, m_rcViewport.bottom, m_rcViewport.top);
}
