// The drawing viewer: fitting, zooming and panning.
#include <corvane/display/viewer/child_windows.h>
#include <corvane/display/viewer/dxf_wnd.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Corvane::Display;

namespace {

// Changes the view, which is a world origin at the client area's upper left corner and a scale in
// pixels per world unit. Fitting, zooming and panning all reduce to pinning one world point to one
// client point, and `PinView` alone writes the result, while going back copies the saved view.
// Operations save the view before they change it, except `ZoomAbout`, which leaves that to its
// callers. `DispAll`, `ShowRect` and `ShowMove` also leave the repaint to theirs.
constexpr double SmallestExtent = 1e-7;
constexpr int SmallestClientSize = 2;
constexpr double FitEnlargement = 1.02;
constexpr int StepsAcrossWindow = 5;

// False for NaN as well, since each comparison with it fails.
bool FitsFloat(double value) {
    return std::abs(value) <= std::numeric_limits<float>::max();
}

}  // namespace

/// Shows the world point (x, y) at a client point. False, leaving the view, where a float cannot hold the result.
bool CDxfWnd::PinView(double x, double y, double clientX, double clientY, double scale) {
    if (!(scale >= std::numeric_limits<float>::min()) || !FitsFloat(scale)) return false;
    // Client y runs down and world y up, hence the two signs: (50, 20) shown at (100, 40) with
    // scale 2 gives the origin (0, 40). Both values are checked before either is stored, so the
    // view is never half changed.
    const double left = x - clientX / scale, top = y + clientY / scale;
    if (!FitsFloat(left) || !FitsFloat(top)) return false;
    m_Coor.SetOrigin({static_cast<float>(left), static_cast<float>(top)});
    m_Coor.SetScale(static_cast<float>(scale));
    return true;
}

bool CDxfWnd::Fit(const CFRect& extent, double enlargement) {
    const CSize client = ClientRectOf(*this).Size();
    if (extent.Width() < SmallestExtent || extent.Height() < SmallestExtent) return false;
    if (client.cx < SmallestClientSize || client.cy < SmallestClientSize) return false;
    // The smaller ratio lets both sides fit: 200 by 100 in a client area of 800 by 600, without
    // enlargement, gives min(4, 6) = 4.
    const double scale =
        std::min(client.cx / (extent.Width() * enlargement), client.cy / (extent.Height() * enlargement));
    return PinView(extent.minX / 2.0 + extent.maxX / 2.0, extent.minY / 2.0 + extent.maxY / 2.0, client.cx / 2.0,
                   client.cy / 2.0, scale);
}

void CDxfWnd::DispAll() {
    // A failed fit leaves `m_bFirstDraw` set, so a later draw can still do the first fit.
    if (!HasSource() || !Fit(GetMaxRect(), FitEnlargement)) return;
    if (!m_bFirstDraw) m_PrevCoor = m_Coor;
    m_bFirstDraw = 0;
}

int CDxfWnd::All() {
    m_PrevCoor = m_Coor;
    if (!m_bLockScale) DispAll();
    Invalidate();
    return 1;
}

void CDxfWnd::ShowRect(const CFPoint& corner1, const CFPoint& corner2) {
    m_PrevCoor = m_Coor;
    Fit(CFRect(corner1, corner2), 1);
}

void CDxfWnd::ShowMove(const CFPoint& from, const CFPoint& to) {
    m_PrevCoor = m_Coor;
    // The origin moves against the drag: from x = 10 to x = 15 it goes from 0 to -5, and the point
    // 10 then lies 15 units from the left edge.
    const CFPoint origin = m_Coor.GetOrigin() + (from - to);
    PinView(origin.x, origin.y, 0, 0, m_Coor.GetScale());
}

void CDxfWnd::ZoomAbout(CPoint point, double scale) {
    // Read before the scale changes, or the point would not stay in place.
    const CFPoint world = m_Coor.DPtoFP(point);
    PinView(world.x, world.y, point.x, point.y, scale);
    Invalidate();
}

int CDxfWnd::ZoomAboutCentre(double scale) {
    m_PrevCoor = m_Coor;
    const CSize client = ClientRectOf(*this).Size();
    ZoomAbout({client.cx / 2, client.cy / 2}, scale);
    return 1;
}

// A factor of 0.5 takes the scale from 4 to 8. Zero, a negative factor or NaN returns 1 without
// saving the view or repainting.
int CDxfWnd::FangDa(float factor) {
    return factor > 0 ? ZoomAboutCentre(double{m_Coor.GetScale()} / factor) : 1;
}

int CDxfWnd::ShuoXiao(float factor) {
    return factor > 0 ? ZoomAboutCentre(double{m_Coor.GetScale()} * factor) : 1;
}

/// Moves the picture by so many steps.
int CDxfWnd::MovePicture(int right, int up) {
    m_PrevCoor = m_Coor;
    const CSize client = ClientRectOf(*this).Size();
    const CFPoint origin = m_Coor.GetOrigin();
    // The old origin is pinned a step away from the corner. In a client area 600 high, `Up` pins
    // it at y = -120, above the top edge, so the picture rises by 120 pixels.
    PinView(origin.x, origin.y, right * (client.cx / StepsAcrossWindow), -up * (client.cy / StepsAcrossWindow),
            m_Coor.GetScale());
    Invalidate();
    return 1;
}

int CDxfWnd::Up() {
    return MovePicture(0, 1);
}

int CDxfWnd::Down() {
    return MovePicture(0, -1);
}

int CDxfWnd::Left() {
    return MovePicture(-1, 0);
}

int CDxfWnd::Right() {
    return MovePicture(1, 0);
}

// Unlike `All`, this fits even while the scale is locked.
void CDxfWnd::OnBtnshowAll() {
    m_PrevCoor = m_Coor;
    DispAll();
    Invalidate();
}

void CDxfWnd::OnBtnshowPre() {
    // A copy, not a swap: a second call in a row shows the same view again.
    m_Coor = m_PrevCoor;
    // The window may have had another size then.
    m_Coor.m_rcViewport = ClientRectOf(*this);
    Invalidate();
}
