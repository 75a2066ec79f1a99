// The drawing viewer: creation and painting.
#include <corvane/display/resource_ids.h>
#include <corvane/display/viewer/child_windows.h>
#include <corvane/display/viewer/dxf_wnd.h>
#include <corvane/drawing/document/builder/sheet_builder.h>
#include <corvane/drawing/document/pictures/metafile.h>
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/drawing/document/pictures/slide.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/view3d/field/chang.h>

#include <utility>

using namespace Corvane;
using namespace Corvane::Display;

namespace {

/// Fields are in metres, drawings in millimetres.
constexpr float FieldFactor = 1000;

}  // namespace

namespace Corvane::Display {

// Cuts the visible children out of the clip region, so that painting the parent does not draw over
// them.
void ExcludeChildWindows(CWnd& window, CDC& dc) {
    for (HWND child = ::GetWindow(window.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // A hidden child covers nothing. Leaving its area out would keep old pixels there.
        if (!::IsWindowVisible(child)) continue;
        RECT area{};
        ::GetWindowRect(child, &area);
        ::MapWindowPoints(nullptr, window.m_hWnd, reinterpret_cast<POINT*>(&area), 2);
        ::ExcludeClipRect(dc, area.left, area.top, area.right, area.bottom);
    }
}

}  // namespace Corvane::Display

BEGIN_MESSAGE_MAP(CDxfWnd, CWnd)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONUP()
    ON_WM_MOUSEWHEEL()
    ON_WM_CAPTURECHANGED()
    ON_COMMAND(ID_DXFWND_CANCEL, &CDxfWnd::OnBtnshowExit)
    ON_COMMAND(ID_DXFWND_ALL, &CDxfWnd::OnBtnshowAll)
    ON_COMMAND(ID_DXFWND_WINDOW_ZOOM, &CDxfWnd::OnBtnshowWin)
    ON_COMMAND(ID_DXFWND_PAN, &CDxfWnd::OnBtnshowPan)
    ON_COMMAND(ID_DXFWND_ZOOM, &CDxfWnd::OnBtnshowZoom)
    ON_COMMAND(ID_DXFWND_ROTATE, &CDxfWnd::OnBtnshowRot)
    ON_COMMAND(ID_DXFWND_PREVIOUS, &CDxfWnd::OnBtnshowPre)
    ON_COMMAND(ID_DXFWND_LOCK_SCALE, &CDxfWnd::OnBtnshowCanall)
    ON_COMMAND(ID_DXFWND_SAVE_DXF, &CDxfWnd::OnBtnsaveDxf)
    ON_COMMAND(ID_DXFWND_SAVE_PICTURE, &CDxfWnd::OnBtnsavePic)
    ON_COMMAND(ID_DXFWND_NEW_WINDOW, &CDxfWnd::OnNewDlckck)
    ON_COMMAND(ID_DXFWND_PRINT, &CDxfWnd::OnBtnshowPrint)
END_MESSAGE_MAP()

CDxfWnd::~CDxfWnd() {
    // Only the drawing converted for printing belongs to the viewer. The drawing, slide, metafile,
    // picture and field are borrowed.
    delete m_pCombinedDxf;
}

BOOL CDxfWnd::Create(const RECT& rect, CWnd* pParent, UINT nID) {
    // Each call sets the owner to the parent. A caller that wants no notifications must clear it
    // after `Create`, as the colour picker does for its swatch.
    m_pOwner = pParent;
    // Without `CS_DBLCLKS` Windows would send no double-click messages to this window.
    if (!CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(CS_DBLCLKS), L"CDxfWnd", WS_CHILD | WS_BORDER, rect, pParent,
                  nID))
        return FALSE;
    // The tip is optional: when it cannot be made, the viewer is still created.
    if (m_ToolTip.Create(this)) {
        m_ToolTip.Activate(TRUE);
        m_ToolTip.AddTool(this, L"点鼠标右键->“放大操作菜单”");
    }
    // The toolbar is decided here once, so `m_bCanZoom` has to be set before the window is
    // created.
    if (!m_bCanZoom) m_bToolBar = 0;
    if (m_bToolBar) CreateToolBar();
    return TRUE;
}

int CreateDxfWnd(CWnd* pParent, CDxfWnd* pWnd, DWORD nID, int nCmdShow) {
    // Comes before the creation because `Create` reads the flag to decide on a toolbar.
    if (pWnd) pWnd->m_bCanZoom = 1;
    return CreateOverControl(pParent, pWnd, nID, nCmdShow);
}

void CDxfWnd::CreateToolBar() {
    constexpr DWORD Style =
        WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, Style) && m_wndToolBar.LoadToolBar(IDR_VIEW_TOOLBAR))
        PlaceToolBar();
    else
        m_wndToolBar.DestroyWindow();
}

void CDxfWnd::PlaceToolBar() {
    constexpr int VisibleWidth = 180, Top = -6, Height = 23, Overhang = 5;
    const int width = ClientRectOf(*this).Width();
    // The bar starts 180 pixels from the right edge and runs past it, so the rest is clipped. In a
    // client area 600 wide it starts at 420 with a width of 605. Of its 23 pixels in height the
    // top 6 are hidden.
    m_wndToolBar.MoveWindow(width - VisibleWidth, Top, width + Overhang, Height);
}

// The tip is a window of its own, which a dialog that hides and then destroys its controls would leave on screen.
void CDxfWnd::OnDestroy() {
    if (m_ToolTip.m_hWnd) m_ToolTip.DestroyWindow();
    CWnd::OnDestroy();
}

BOOL CDxfWnd::PreTranslateMessage(MSG* pMsg) {
    // The tip sees mouse messages only if they are relayed, and this has to happen before they are
    // dispatched.
    m_ToolTip.RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

void CDxfWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // Conversions between drawing and pixels use this viewport, so it has to follow every change
    // of size.
    m_Coor.m_rcViewport = ClientRectOf(*this);
    if (m_wndToolBar.m_hWnd && m_bToolBar) PlaceToolBar();
    // Such a window refits as it draws, so what it showed before is of no use.
    if (!m_bCanZoom) Invalidate();
}

double CDxfWnd::ViewAngle1() const {
    // A flat view ignores the stored angles but does not change them, so they apply again once
    // `m_b3D` is set. The members are in degrees and the results in radians.
    return m_b3D ? Radians(m_fAngle1) : 0;
}

double CDxfWnd::ViewAngle2() const {
    // A right angle here, with 0 for the first angle, stands for the flat view.
    return m_b3D ? Radians(m_fAngle2) : HalfPi;
}

// The sources are tried in the same order as in `DrawSource`, so that the extent belongs to what
// is drawn. A slide gives its own dots as units, and without a source the rectangle is a default
// one.
CFRect CDxfWnd::GetMaxRect() {
    if (m_pSlide) {
        const CRect dots = m_pSlide->GetRect();
        return {static_cast<float>(dots.left), static_cast<float>(dots.top), static_cast<float>(dots.right),
                static_cast<float>(dots.bottom)};
    }
    if (m_pMetaFile) return m_pMetaFile->GetFRect(ClientRectOf(*this));
    return m_pDxf ? ExtentInView(*m_pDxf) : CFRect();
}

DXF* CDxfWnd::NewCombinedDxf() {
    // Null means that there is no slide to convert; callers then use `m_pDxf`. A drawing that is
    // returned belongs to the caller.
    if (!m_pSlide) return nullptr;
    DXF* const drawing = NewMemDxf();
    Form_Dxf(drawing, m_pSlide);
    return drawing;
}

int CDxfWnd::Invalidate_DxfRect(DXF* pDxf) {
    if (!pDxf) return 0;
    InvalidateExtent(ExtentInView(*pDxf));
    return 1;
}

void CDxfWnd::InvalidateExtent(const CFRect& extent) {
    CRect area = m_Coor.FPtoDP(extent);
    // The margin takes in strokes on the border of the extent: pixels 10 to 50 become 8 to 52.
    area.InflateRect(2, 2);
    InvalidateRect(&area);
}

void CDxfWnd::OnPaint() {
    // `ProcessPaint` runs a second time after a picture on top, which may have covered what the
    // first run drew.
    PaintBuffered(*this, [this](CDC* pDC) {
        Draw(pDC);
        ProcessPaint(pDC);
        if (!m_pPic || m_bPicUnder) return;
        m_pPic->Draw(pDC, &m_Coor);
        ProcessPaint(pDC);
    });
}

// Paints from back to front: background, axes, a picture underneath, the field and then the
// source. The two `AdditionalDraw` calls enclose the field and the source, so what they draw lies
// below or above both.
void CDxfWnd::Draw(CDC* pDC) {
    const CRect client = ClientRectOf(*this);
    CRgn clip;
    clip.CreateRectRgnIndirect(&client);
    pDC->SelectClipRgn(&clip);
    pDC->FillSolidRect(&client, m_BackColor);
    if (m_b3D) Draw_Axis(pDC);
    // The angles must be in `m_Coor` before the fit and the drawing that follow.
    m_Coor.m_fAngle1 = static_cast<float>(ViewAngle1());
    m_Coor.m_fAngle2 = static_cast<float>(ViewAngle2());
    // A viewer without zoom is fitted at each paint, one with zoom only while `m_bFirstDraw` is
    // set, because later fits would undo the user's view. Slides and metafiles are not fitted
    // here.
    if (!m_pSlide && !m_pMetaFile && (!m_bCanZoom || m_bFirstDraw)) DispAll();

    if (m_pPic && m_bPicUnder) m_pPic->Draw(pDC, &m_Coor);
    AdditionalDrawBefore(pDC);
    if (m_pChang && m_pChang->m_bShowYunTu) DrawField(pDC, client);
    DrawSource(pDC, client);
    AdditionalDrawAfter(pDC);
    // Lifts the clipping, so it does not bind what `OnPaint` draws afterwards.
    pDC->SelectClipRgn(nullptr);
}

void CDxfWnd::DrawField(CDC* pDC, CRect client) {
    // The field has a 3D flag of its own and is only borrowed. The viewer's flag replaces it for
    // this one drawing and is then put back.
    const int ownSetting = std::exchange(m_pChang->m_b3D, m_b3D);
    m_pChang->Draw_CaiSeTu(pDC, &client, &m_Coor, m_bDrawTuLi, FieldFactor);
    m_pChang->m_b3D = ownSetting;
}

void CDxfWnd::DrawSource(CDC* pDC, const CRect& client) {
    if (m_pSlide) {
        // The slide takes its scale and origin from its own members, so the current view is copied
        // into them before each drawing.
        m_pSlide->m_fScale = m_Coor.GetScale();
        m_pSlide->m_fOrgX = m_Coor.GetOrigin().x;
        m_pSlide->m_fOrgY = m_Coor.GetOrigin().y;
        m_pSlide->Draw(pDC, client);
    } else if (m_pMetaFile) {
        m_pMetaFile->Draw(pDC, &m_Coor, client);
    } else if (m_pDxf) {
        DrawInView(pDC, *m_pDxf, client);
    }
}

void CDxfWnd::DrawInView(CDC* pDC, DXF& drawing, const CRect& area) {
    if (m_b3D)
        drawing.Draw3D(pDC, &m_Coor, ViewAngle1(), ViewAngle2());
    else
        drawing.Draw(pDC, &m_Coor, area);
}

void CDxfWnd::Draw_Axis(CDC* pDC) {
    constexpr int Length = 30;
    const struct {
        CFPoint tip;
        const wchar_t* name;
    } axes[] = {{{Length, 0, 0}, L"X"}, {{0, Length, 0}, L"Y"}, {{0, 0, Length}, L"Z"}};

    const CRect client = ClientRectOf(*this);
    const CPoint origin(client.left + Length, client.bottom - Length);
    const auto onScreen = [&](const CFPoint& tip) {
        float x = 0, y = 0;
        // The degrees are converted here, because `Draw` calls this before it has stored the
        // current angles in `m_Coor`.
        m_Coor.TouYing3Dto2D(tip.x, tip.y, tip.z, static_cast<float>(Radians(m_fAngle1)),
                             static_cast<float>(Radians(m_fAngle2)), x, y);
        // Screen y grows downwards, so the projected y is subtracted. In a client area of 400 by
        // 300 the origin is at (30, 270), and a tip 30 units up lands at y 240.
        return CPoint(origin.x + SaturatedInt(x), origin.y - SaturatedInt(y));
    };

    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    const ScopedDCState state(*pDC);
    pDC->SelectStockObject(WHITE_PEN);
    // A white pen with XOR inverts what lies below it, so the axes show on a black and on a white
    // background alike.
    pDC->SetROP2(R2_XORPEN);
    for (const auto& axis : axes) {
        pDC->MoveTo(origin);
        pDC->LineTo(onScreen(axis.tip));
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 255));
    for (const auto& axis : axes) {
        const CPoint tip = onScreen(axis.tip);
        pDC->TextOut(tip.x, tip.y, axis.name);
    }
}

void CDxfWnd::Draw_Coordinate(CPoint& point) {
    constexpr int LineHeight = 15;
    const CRect client = ClientRectOf(*this);
    const CFPoint world = m_Coor.DPtoFP(point);
    // Draws straight into the window and not through the paint buffer, so the text can change
    // without a repaint.
    CClientDC dc(this);
    const ScopedDCState state(dc);
    dc.SetTextAlign(TA_RIGHT);
    dc.SetTextColor(RGB(92, 92, 92));
    // The text is drawn on an opaque background, which wipes out the previous reading beneath it.
    // Padding each number to at least 10 characters keeps the width steady: 12.5 becomes four
    // spaces and `12.500`.
    dc.SetBkColor(m_BackColor);
    dc.TextOut(client.right, client.bottom - LineHeight, Format(L"%10.3f,%10.3f", world.x, world.y));
}
