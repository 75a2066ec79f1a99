// How the mouse turns, pans, zooms and picks in the OpenGL window.
#include <corvane/view3d/gl/window.h>

#include <corvane/view3d/gl/picking.h>

#include <cmath>

using namespace Corvane;

namespace {

// Turns mouse messages into changes of the view and into notices to the host. A button press
// captures the mouse and stores the starting point through BeginDrag, each move applies the
// distance from m_ptLast, and the release ends the drag. The left button turns the model and the
// middle one pans along axes chosen by the view mode. In ViewWalk the right button and the wheel
// move the camera; in other modes the wheel changes m_fScale. With selection on, a left press also
// picks an object.
constexpr float FullTurn = 360;
constexpr float WalkPerPixel = 0.1f;
/// Steps that add up to a scale of 0 leave up to this share of a step by rounding.
constexpr float RoundingResidue = 1e-3f;

float Wrapped(float angle) {
    // A turn past one end restarts at the other without the remainder: 361 gives 0 and -1 gives
    // 360.
    return angle > FullTurn ? 0 : angle < 0 ? FullTurn : angle;
}

/// The directions in the scene of a drag to the right and of one downward.
struct PanAxes {
    CVector3 right;
    CVector3 down;
};

PanAxes PanAxesOf(int viewMode) {
    switch (viewMode) {
        case ViewWalk:
        case ViewOrbit:
        case ViewFront: return {{1, 0, 0}, {0, -1, 0}};
        case ViewTop: return {{1, 0, 0}, {0, 0, 1}};
        case ViewBottom: return {{-1, 0, 0}, {0, 0, 1}};
        case ViewLeft: return {{0, 0, 1}, {0, -1, 0}};
        case ViewRight: return {{0, 0, -1}, {0, -1, 0}};
        case ViewBack: return {{-1, 0, 0}, {0, -1, 0}};
        default: return {};
    }
}

}  // namespace

void COpenGlWnd::EnableSelect() {
    m_bSelect = 1;
}

void COpenGlWnd::DisableSelect() {
    m_bSelect = 0;
    m_nSelectedID = NoObject;
}

int COpenGlWnd::RetrieveObjectID(int x, int y) {
    // The callback has the host draw the scene for picking, so the ID found is a name the host
    // gave while drawing.
    const auto name = PickNearest(x, y, [this] { Notify(GlDrawScene); });
    return name ? static_cast<int>(*name) : NoObject;
}

void COpenGlWnd::BeginDrag(int& buttonHeld, CPoint point) {
    // Capture keeps moves and the release coming while the cursor is outside the window.
    SetCapture();
    buttonHeld = 1;
    m_ptLast = point;
}

void COpenGlWnd::EndDrag(int& buttonHeld) {
    ReleaseCapture();
    buttonHeld = 0;
}

void COpenGlWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    m_ptMouse = point;
    BeginDrag(m_bLDown, point);
    if (m_bSelect) {
        // The pick comes before the notice, so that a GlClick handler finds the new m_nSelectedID.
        m_nSelectedID = RetrieveObjectID(point.x, point.y);
        Notify(GlClick, nFlags);
    }
    // MK_LBUTTON is the lowest flag, so a larger value means that another button, Shift or Ctrl is
    // held too.
    if (nFlags > MK_LBUTTON) Notify(GlClick, nFlags);
    SetFocus();
    CWnd::OnLButtonDown(nFlags, point);
}

void COpenGlWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    EndDrag(m_bLDown);
    CWnd::OnLButtonUp(nFlags, point);
}

void COpenGlWnd::OnMButtonDown(UINT nFlags, CPoint point) {
    m_ptMouse = point;
    BeginDrag(m_bMDown, point);
    SetFocus();
    CWnd::OnMButtonDown(nFlags, point);
}

void COpenGlWnd::OnMButtonUp(UINT nFlags, CPoint point) {
    EndDrag(m_bMDown);
    CWnd::OnMButtonUp(nFlags, point);
}

void COpenGlWnd::OnRButtonDown(UINT nFlags, CPoint point) {
    m_bRToggle = !m_bRToggle;
    BeginDrag(m_bRDown, point);
    CWnd::OnRButtonDown(nFlags, point);
}

void COpenGlWnd::OnRButtonUp(UINT nFlags, CPoint point) {
    EndDrag(m_bRDown);
    CWnd::OnRButtonUp(nFlags, point);
}

void COpenGlWnd::OnNcMouseMove(UINT nHitTest, CPoint point) {
    m_bLDown = 0;
    CWnd::OnNcMouseMove(nHitTest, point);
}

void COpenGlWnd::Pan(float dx, float dy) {
    const PanAxes axes = PanAxesOf(m_nViewMode);
    // In ViewLeft, 10 pixels to the right give (0, 0, 10), so only m_fPanZ changes.
    const CVector3 pixels = axes.right * dx + axes.down * dy;
    m_fPanX += pixels.x * m_fPanSpeedX;
    m_fPanY += pixels.y * m_fPanSpeedY;
    m_fPanZ += pixels.z * m_fPanSpeedZ;
}

void COpenGlWnd::OnMouseMove(UINT nFlags, CPoint point) {
    m_ptMouse = point;
    const auto dx = static_cast<float>(point.x - m_ptLast.x), dy = static_cast<float>(point.y - m_ptLast.y);
    if (m_bLDown && ModelTurns()) {
        m_fRotX = Wrapped(m_fRotX + dy * m_fRotFactorX);
        m_fRotY = Wrapped(m_fRotY + dx * m_fRotFactorY);
    }
    if (m_bRDown && m_nViewMode == ViewWalk) m_Camera.MoveCamera(dy * WalkPerPixel);
    if (m_bMDown) Pan(dx, dy);
    // During this notice m_ptLast is still the previous point and m_ptMouse the new one.
    Notify(GlMouseMove, nFlags);
    m_ptLast = point;
    CWnd::OnMouseMove(nFlags, point);
}

int COpenGlWnd::MouseWheel(UINT, short delta, CPoint) {
    m_Camera.MoveCamera(static_cast<float>(delta) / WHEEL_DELTA);
    return 1;
}

BOOL COpenGlWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (m_nViewMode == ViewWalk) {
        MouseWheel(nFlags, zDelta, pt);
    } else {
        const float step = zDelta * m_fScaleStep / WHEEL_DELTA;
        // The scale must stay above 0. At a scale of 0.1, a step of -0.1 may leave a tiny positive
        // rest; as that isn't above 0.0001, the step is refused.
        if (m_fScale + step > std::abs(step) * RoundingResidue) m_fScale += step;
    }
    Notify(GlDrawScene, nFlags);
    return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}
