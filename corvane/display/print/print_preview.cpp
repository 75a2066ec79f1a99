// The three print calls, and how a drawing and a table are put on the page.
#include <corvane/display/print/preview_frame.h>
#include <corvane/display/print/print_preview.h>
#include <corvane/display/print/rich_view.h>
#include <corvane/display/viewer/scoped_coor.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/tables/grid/table_wnd.h>

#include <algorithm>
#include <optional>

namespace {

constexpr double SmallestExtent = 1e-7;
constexpr int SmallestArea = 2;

// Owns the one preview there can be at a time. The drawing and the table below are only borrowed,
// and stay set until the next call of their kind.
std::unique_ptr<CQvPrint> g_pQvPrint;
DXF* g_pPrintDxf = nullptr;
CFRect g_rectPrintDxf;
std::optional<CFCoor> g_pPrintCoor;  // a copy of the caller's, with its angles in degrees
CTableWnd* g_pPrintTable = nullptr;
HWND g_hPrintTable = nullptr;

// The area inside the margins when both margins and paper are given, otherwise whatever the
// context can draw on.
CRect PrintableRect(const CDC& dc, const CRect* margins, const CSize* paper) {
    if (margins && paper) return CRichEditView::AreaInsideMargins(dc, *margins, *paper);
    CRect box;
    dc.GetClipBox(&box);
    return box;
}

// Centres the extent in the area at one scale for both directions, the smaller of the two ratios.
// An extent of 200 by 100 in an area of 1000 by 1000 gives min(5, 10) = 5. An extent or area that
// is too small leaves `coor` as it was.
void FitToArea(CFCoor& coor, const CFRect& extent, const CRect& area) {
    const double width = extent.Width();
    const double height = extent.Height();
    // Written as a negation so that a NaN extent is refused too.
    if (!(width >= SmallestExtent && height >= SmallestExtent)) return;
    if (area.Width() < SmallestArea || area.Height() < SmallestArea) return;
    const double scale = std::min(area.Width() / width, area.Height() / height);
    coor.m_fScale = static_cast<float>(scale);
    // The leading 0.0 makes the sum run in double. With x from 0 to 200, an area from 100 to 1100
    // and scale 5, the origin is (200 - 1200 / 5) / 2 = -20, so that 0 lands on 100 and 200 on
    // 1100. For y the area's term is added, since world y grows upwards and page y downwards.
    coor.m_ptOrigin.x = static_cast<float>((0.0 + extent.minX + extent.maxX - (area.left + area.right) / scale) / 2);
    coor.m_ptOrigin.y = static_cast<float>((0.0 + extent.minY + extent.maxY + (area.top + area.bottom) / scale) / 2);
    coor.m_rcViewport.SetRect(0, 0, Corvane::SaturatedInt(width), Corvane::SaturatedInt(height));
}

void PrintDrawing(CDC* pDC, const CRect* margins, const CSize* paper) {
    if (!g_pPrintDxf) return;
    CFCoor coor;
    FitToArea(coor, g_rectPrintDxf, PrintableRect(*pDC, margins, paper));
    const Corvane::ScopedCoor restore(g_pPrintDxf);
    if (!g_pPrintCoor) return g_pPrintDxf->Draw(pDC, &coor, CRect(0, 0, 0, 0));
    // The caller's angles are in degrees, while the drawing takes radians: 90 becomes about 1.571.
    const double turn = Corvane::Radians(double{g_pPrintCoor->m_fAngle1});
    const double tilt = Corvane::Radians(double{g_pPrintCoor->m_fAngle2});
    coor.m_fAngle1 = static_cast<float>(turn);
    coor.m_fAngle2 = static_cast<float>(tilt);
    g_pPrintDxf->Draw3D(pDC, &coor, turn, tilt);
}

void PrintTable(CDC* pDC, const CRect* margins, const CSize* paper) {
    // The table's window may have been destroyed since the call. The pointer is only compared
    // here, not followed, until its handle is known to belong to the same object still.
    if (!g_pPrintTable || CWnd::FromHandlePermanent(g_hPrintTable) != g_pPrintTable) return;
    const CRect area = PrintableRect(*pDC, margins, paper);
    const CClientDC screen(nullptr);
    pDC->OffsetViewportOrg(area.left, area.top);
    pDC->SetMapMode(MM_ANISOTROPIC);
    // Makes one logical unit one screen pixel: at 96 dots per inch on the screen and 600 on the
    // printer, 960 pixels become 6000 dots, 10 inches on both.
    pDC->SetWindowExt(screen.GetDeviceCaps(LOGPIXELSX), screen.GetDeviceCaps(LOGPIXELSY));
    pDC->SetViewportExt(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY));
    CRect shown;
    g_pPrintTable->GetClientRect(&shown);
    shown.InflateRect(1, 1);  // on paper a line has a width, half of which lies outside
    pDC->IntersectClipRect(&shown);
    g_pPrintTable->DrawTable(pDC);
}

// Closes the open preview and makes the hidden frame of the next one.
bool ReplacePreview(CWnd* parent) {
    // Assigning alone would build the new preview while the old one still existed; the old frame
    // has to go first.
    g_pQvPrint.reset();
    g_pQvPrint = std::make_unique<CQvPrint>(parent);
    return g_pQvPrint->m_pFrame != nullptr;
}

int Abandon() {
    g_pQvPrint.reset();
    return 0;
}

// Needs a frame, so callers come here only after ReplacePreview has succeeded.
int ShowPreview(CQvRichView::PrintFunction print) {
    CFrameWnd& frame = *g_pQvPrint->m_pFrame;
    // Must be set before the command, because starting the preview draws pages through the view's
    // OnPrint.
    g_pPrintView->m_pfnPrint = print;
    frame.SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    // The command has finished by now. The global is tested first, since the frame may be gone; a
    // frame whose active view is not the preview means that it did not start.
    if (!g_pPrintFrame || !dynamic_cast<CQvPreview*>(frame.GetActiveView())) return Abandon();
    frame.ShowWindow(SW_SHOWMAXIMIZED);
    return 1;
}

}  // namespace

int QvPrintDxf(CWnd* pParent, DXF* pDxf, CFRect extent, CFCoor* pCoor) {
    if (!ReplacePreview(pParent)) return Abandon();
    g_pPrintDxf = pDxf;
    g_rectPrintDxf = extent;
    g_pPrintCoor = pCoor ? std::optional(*pCoor) : std::nullopt;
    return ShowPreview(PrintDrawing);
}

int QvPrintRtf(CWnd* pParent, const wchar_t* path) {
    if (!ReplacePreview(pParent)) return Abandon();
    CQvDocTemplate& kind = *g_pQvPrint->m_pTemplate;
    // A null or wrong path still opens an empty document, so the stored path has to be tested as
    // well.
    if (!kind.OpenDocumentFile(path, FALSE) || kind.m_strPath.IsEmpty()) return Abandon();
    // Without a print function the view prints its own text.
    return ShowPreview(nullptr);
}

int QvPrintTable(CWnd* pParent, CTableWnd* pTable) {
    if (!ReplacePreview(pParent)) return Abandon();
    g_pPrintTable = pTable;
    // Kept beside the pointer so that PrintTable can check later that the window still exists.
    g_hPrintTable = Corvane::HandleOf(pTable);
    return ShowPreview(PrintTable);
}
