// The advanced viewer: input with rubber bands, and the hint beside the cursor.
#include <corvane/display/advanced/adv_dxf_wnd.h>
#include <corvane/display/viewer/child_windows.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/tables/popups/popup_tip.h>

#include <optional>

using namespace Corvane;
using namespace Corvane::Display;

namespace {

CArray<CFPoint> GripsOf(CGouJian& band) {
    CArray<CFPoint> grips;
    band.GetJiaDian(grips);
    return grips;
}

// Gives nothing for a null band or an index outside its grips, so callers need no check of their
// own. With 2 grips, only 0 and 1 are valid.
std::optional<CFPoint> GripOf(CGouJian* band, int index) {
    if (!band) return std::nullopt;
    const CArray<CFPoint> grips = GripsOf(*band);
    return index >= 0 && index < grips.GetSize() ? std::optional(grips[index]) : std::nullopt;
}

CGouJian* StartedAt(CRectRuber& band, const CFPoint& point) {
    band.m_fX1 = band.m_fX2 = point.x;
    band.m_fY1 = band.m_fY2 = point.y;
    return &band;
}

// The band starts with two equal points: the first stays where the input began, and the second is
// there to be moved.
CGouJian* StartedAt(CPolyRuber& band, const CFPoint& point) {
    band.m_aPoint.Copy({point, point});
    return &band;
}

}  // namespace

// The old band is still read here for the area to repaint, so it must exist until it has been
// replaced or ended by this call.
int CAdvDxfWnd::SetRuberLine(CGouJian* pBand, int index) {
    if (m_pRuber) {
        Clear_Dirty();
        // The grip boxes of a selected component reach beyond its model.
        if (m_pRuber->m_byteStatus != CGouJian::StatusNormal)
            Invalidate();
        else if (DXF* const model = m_pRuber->GetDXF())
            InvalidateExtent(model->GetFRect());
    }
    m_pRuber = pBand;
    m_nRuberIndex = index;
    // The new band has no image yet, so the first move must draw it without erasing anything.
    m_bRuberErased = 1;
    return 1;
}

// `GetCatchPointAll` works on a copy, so whatever it does to the point is dropped when it returns
// 0.
CFPoint CAdvDxfWnd::Snapped(CFPoint point) {
    CFPoint snapped = point;
    return GetCatchPointAll(snapped) ? snapped : point;
}

int CAdvDxfWnd::BeginStockRuber(DXFW_RUBERTYPE type) {
    // Mode 0 and `DXFW_RUBER_USER` end here too, and an active band is left as it is.
    if (type < DXFW_RUBER_LINE || type > DXFW_RUBER_POLY) return 1;
    const CFPoint start = Snapped(GetCursorPos());
    // Must come before `StartedAt`: the active band may be the very one that is started again, and
    // its old extent has to be invalidated before its points are overwritten.
    SetRuberLine(nullptr, 0);
    CGouJian* const band = type == DXFW_RUBER_LINE    ? StartedAt(m_LineRuber, start)
                           : type == DXFW_RUBER_LINES ? StartedAt(m_LinesRuber, start)
                           : type == DXFW_RUBER_RECT  ? StartedAt(m_RectRuber, start)
                           : type == DXFW_RUBER_ARC   ? StartedAt(m_ArcRuber, start)
                                                      : StartedAt(m_PolyRuber, start);
    band->ReGen();
    return SetRuberLine(band, 1);
}

void CAdvDxfWnd::StartOrCompleteBand() {
    if (m_pRuber) {
        auto* const band = dynamic_cast<CDxfWndRuberLine*>(m_pRuber);
        // A band that needs 2 grips is completed by the click that finds it with 2. A band of
        // another class fails the cast and stays active.
        if (band && band->GetNeedJiaDianNum() == GripsOf(*band).GetSize()) CompleteBand();
    } else if (m_nRuberMode == DXFW_RUBER_USER) {
        SetRuberLine(m_pUserRuber, 0);
    } else {
        BeginStockRuber(static_cast<DXFW_RUBERTYPE>(m_nRuberMode));
    }
}

// With no active band the cast gives null and nothing happens. A band with a fixed number of grips
// is left to `StartOrCompleteBand`.
void CAdvDxfWnd::EndOpenBand() {
    auto* const band = dynamic_cast<CDxfWndRuberLine*>(m_pRuber);
    if (band && band->GetNeedJiaDianNum() == CDxfWndRuberLine::OpenEnded) CompleteBand();
}

void CAdvDxfWnd::CompleteBand() {
    // The band is taken down before the owner is told, so a new band that the owner starts in its
    // handler is not ended here. The points remain in the finished band for the owner to read.
    SetRuberLine(nullptr, 0);
    NotifyOwner(DXFW_RUBER_DONE, m_nRuberMode);
}

/// The band keeps its model until the next move, which erases the image on screen with it.
void CAdvDxfWnd::ClickBand(CPoint point) {
    CFPoint world = Snapped(m_Coor.DPtoFP(point));
    // -1 keeps the grip that is being followed; any other result is the index of the one to follow
    // next.
    if (const int grip = m_pRuber->OnLButtonDown(world); grip != -1) m_nRuberIndex = grip;
}

void CAdvDxfWnd::DragBand(CPoint point) {
    const CFPoint target = Snapped(m_Coor.DPtoFP(point));
    const std::optional<CFPoint> grip = GripOf(m_pRuber, m_nRuberIndex);
    // Compares whole pixels with the real mouse point, not the snapped one. This also ends the
    // mouse move that `SetCursorPos` below causes, because the grip then lies under the cursor
    // already.
    if (!grip || m_Coor.FP2toDP(*grip) == point) return;

    Clear_Dirty();
    const CString hint = MoveBandGrip(target - *grip);
    if (!hint.IsEmpty()) Disp_Hint(CursorPosition() + CSize(30, 10), hint);

    // A grip that has snapped takes the cursor with it.
    if (const std::optional<CFPoint> moved = GripOf(m_pRuber, m_nRuberIndex)) {
        CPoint place = m_Coor.FP2toDP(*moved);
        ClientToScreen(&place);
        ::SetCursorPos(place.x, place.y);
    }
}

/// Gives the band's hint.
CString CAdvDxfWnd::MoveBandGrip(CFPoint delta) {
    // The angles are set in a copy, so the band is drawn at 0 and 90 degrees while the viewer
    // keeps its own view.
    CFCoor plan = m_Coor;
    plan.m_fAngle1 = 0;
    plan.m_fAngle2 = HalfPiF;
    CClientDC dc(this);
    const ScopedDCState state(dc);
    dc.SetROP2(R2_XORPEN);

    CGouJian& band = *m_pRuber;
    // In XOR mode a second drawing of the same image restores the pixels. It therefore has to
    // happen before the grip moves, while the band still has the shape that is on screen.
    if (!m_bRuberErased) band.Draw(&dc, &plan);
    m_bRuberErased = 0;
    CString hint;
    band.OnDragJiaDian(m_nRuberIndex, delta, hint);
    band.ReGen();
    band.Draw(&dc, &plan);
    return hint;
}

int CAdvDxfWnd::Disp_Hint(CPoint screenPoint, const CString& text) {
    CPopupTip& tip = CPopupTip::Replace(m_pHint, m_strTipClass);
    tip.SetDisplay(text);
    // A hint that could not be shown is closed at once.
    if (!tip.PopItUp(screenPoint, CPopupTip::Rounded)) Clear_Dirty();
    return 1;
}

int CAdvDxfWnd::Clear_Dirty() {
    CPopupTip::Close(m_pHint);
    return 1;
}
