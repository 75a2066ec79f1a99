// A drawing in a window of its own.
#include <corvane/display/resource_ids.h>
#include <corvane/display/viewer/child_windows.h>
#include <corvane/display/viewer/dialog_template.h>
#include <corvane/display/viewer/drawing_dialog.h>
#include <corvane/display/viewer/scoped_coor.h>
#include <corvane/framework/core/ansi.h>

#include <algorithm>
#include <cstdint>
#include <utility>

using namespace Corvane;
using namespace Corvane::Display;

namespace {

/// The band above a 3D view, in pixels.
constexpr int BandAbove3D = 25;

/// Where the last dialog was closed; empty before that.
CRect g_rcDlgTXXX(0, 0, 0, 0);
/// Owned. It is not deleted at unload, when windows can no longer be destroyed safely.
CDlgTXXX* g_pDlgTXXXModaless = nullptr;

// Has to run before the window is created, because `OnInitDialog` already fits the view to the
// drawing. The drawing is only borrowed.
void SetUp(CDxfWnd& viewer, DXF* drawing, int b3D, COLORREF background) {
    viewer.m_pDxf = drawing;
    viewer.m_b3D = b3D;
    viewer.m_BackColor = background;
    viewer.m_bDispCoordinate = 1;
}

}  // namespace

void TransientViewer::Draw(CDC* pDC) {
    const ScopedCoor keptCoor(m_pDxf);
    CDxfWnd::Draw(pDC);
}

BEGIN_MESSAGE_MAP(CDlgTXXX, CDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CDlgTXXX::CDlgTXXX(CWnd* pParent) : m_pTemplate(GetDlgInputTemplate()) {
    // The template stays in a member until the destructor, because `DoModal` and `Create` read it
    // after the constructor has finished.
    InitModalIndirect(AsTemplate(m_pTemplate), pParent);
    m_DxfWnd.m_bCanZoom = 1;
    m_DxfWnd.m_bMenuNewWnd = 0;
    m_DxfWnd.m_bMenuLockScale = 0;
}

CDlgTXXX::~CDlgTXXX() {
    ::LocalFree(m_pTemplate);
}

int CDlgTXXX::Create() {
    return CreateIndirect(AsTemplate(m_pTemplate));
}

WORD* CDlgTXXX::GetDlgInputTemplate() {
    constexpr DWORD Style = WS_VISIBLE | WS_OVERLAPPEDWINDOW | DS_CENTER | DS_MODALFRAME;
    return NewDialogTemplate({L"图形信息(单击右键->图形菜单)", Style, 10, 10, 250, 167},
                             {{L"确定", WS_CHILD | WS_DISABLED, 0, 0, 250, 167, IDC_DRAWING_PLACE}});
}

WORD* CDlgTXXX::lpwAlign(WORD* address) {
    // Adding 3 and clearing the two lowest bits rounds up: 0x1002 becomes 0x1005 and then 0x1004,
    // while 0x1000 stays as it is.
    return reinterpret_cast<WORD*>((reinterpret_cast<std::uintptr_t>(address) + 3) & ~std::uintptr_t{3});
}

int CDlgTXXX::nCopyAnsiToWideChar(WORD* destination, const char* text) {
    // Null counts as an empty text, which stores just the terminator and returns 1. The size of
    // the destination is not checked, so the caller must provide room for the terminator too; `AB`
    // needs 3 units.
    const auto wide = AnsiToWide(text ? text : "");
    *std::ranges::copy(wide, destination).out = 0;
    return static_cast<int>(wide.size()) + 1;
}

BOOL CDlgTXXX::OnInitDialog() {
    CDialog::OnInitDialog();
    CreateDxfWnd(this, &m_DxfWnd, IDC_DRAWING_PLACE, SW_SHOW);
    // The saved place is restored before the viewer is fitted, so the fit uses the final size. An
    // empty rectangle means that no place has been saved, and the position from the template
    // stays.
    if (!g_rcDlgTXXX.IsRectEmpty()) MoveWindow(&g_rcDlgTXXX);
    FillWithViewer(0);
    return TRUE;
}

void CDlgTXXX::FillWithViewer(int top) {
    const CSize client = ClientRectOf(*this).Size();
    // The height stops at 0 when the dialog is lower than the band: a client height of 20 with
    // `top` at 25 would otherwise give -5.
    m_DxfWnd.MoveWindow(0, top, client.cx, std::max<int>(client.cy - top, 0));
    m_DxfWnd.All();
}

void CDlgTXXX::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    // Sizes also arrive before the viewer can be seen, and a minimised window has no client area
    // to fit to. Both cases leave the view alone.
    if (m_DxfWnd.IsWindowVisible() && nType != SIZE_MINIMIZED) FillWithViewer(m_DxfWnd.m_b3D ? BandAbove3D : 0);
}

void CDlgTXXX::OnDestroy() {
    CDialog::OnDestroy();
    // A minimised window does not report its normal place, so the place saved earlier is kept.
    if (!IsIconic()) g_rcDlgTXXX = WindowRectOf(*this);
}

BOOL CDlgTXXX::OnMouseWheel(UINT nFlags, short zDelta, CPoint screenPoint) {
    // Wheel messages go to the window with the focus. The viewer gets them from here only when the
    // dialog itself has it, so that a message passed up by the viewer is not handled twice.
    if (GetFocus() == this) m_DxfWnd.MouseWheel(nFlags, zDelta, screenPoint);
    return CDialog::OnMouseWheel(nFlags, zDelta, screenPoint);
}

int Show_DXF(DXF* pDxf, int b3D, DWORD dwBackColor) {
    return Show_DXF1(pDxf, nullptr, b3D, dwBackColor);
}

int Show_DXF1(DXF* pDxf, void* pChang, int b3D, DWORD dwBackColor) {
    CDlgTXXX dialog;
    SetUp(dialog.m_DxfWnd, pDxf, b3D, dwBackColor);
    dialog.m_DxfWnd.m_pChang = static_cast<CChang*>(pChang);
    dialog.DoModal();
    return 1;
}

int Show_DXF2(DXF* pDxf, void* pChang, void* pSlide, void* pMetaFile, void* pPic, CWnd* pSource) {
    CDlgTXXX dialog;
    CDxfWnd& viewer = dialog.m_DxfWnd;
    // The cast gives null both for a null source and for a window that is not a viewer. The new
    // viewer then serves as its own source, and the copies below leave its flags at their
    // defaults.
    const auto* const given = dynamic_cast<const CDxfWnd*>(pSource);
    const CDxfWnd& source = given ? *given : viewer;
    SetUp(viewer, pDxf, source.m_b3D, source.m_BackColor);
    viewer.m_bRightMenu = source.m_bRightMenu;
    viewer.m_bMenuPrint = source.m_bMenuPrint;
    viewer.m_bMenuSaveDxf = source.m_bMenuSaveDxf;
    viewer.m_bMenuSavePic = source.m_bMenuSavePic;
    viewer.m_pChang = static_cast<CChang*>(pChang);
    viewer.m_pSlide = static_cast<CQvSlide*>(pSlide);
    viewer.m_pMetaFile = static_cast<CQvMetaFile*>(pMetaFile);
    viewer.m_pPic = static_cast<CRoZiz*>(pPic);
    dialog.DoModal();
    return 1;
}

int Show_DXF_Modaless(DXF* pDxf, int bDispAll, int b3D, DWORD dwBackColor) {
    if (!pDxf) {
        // The pointer is cleared before the deletion starts. A second call with null therefore
        // deletes nothing, and the next drawing gets a new dialog.
        delete std::exchange(g_pDlgTXXXModaless, nullptr);
        return 1;
    }
    if (!g_pDlgTXXXModaless) g_pDlgTXXXModaless = new CDlgTXXX;
    CDlgTXXX& dialog = *g_pDlgTXXXModaless;
    // Runs on each call, as the one dialog is reused. An open window changes to the new drawing
    // and keeps its view unless `bDispAll` is set.
    SetUp(dialog.m_DxfWnd, pDxf, b3D, dwBackColor);
    // The window also goes when the main window does.
    if (!dialog.m_hWnd) dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    if (bDispAll)
        dialog.m_DxfWnd.All();
    else
        dialog.m_DxfWnd.Invalidate();
    return 1;
}
