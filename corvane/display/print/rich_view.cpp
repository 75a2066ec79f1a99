// The preview's margins, its page set-up and the printing of one page.
#include <corvane/display/print/preview_frame.h>
#include <corvane/display/print/rich_view.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/printing/print_dialog.h>
#include <corvane/framework/windows/application.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr wchar_t ProfileSection[] = L"QvPrint";
constexpr wchar_t ProfileEntry[] = L"PageMargin";
// In twips. The page set-up shows them as 20 mm: 1132 * 2540 / 1440 = 1996, rounded to 2000
// hundredths.
constexpr RECT DefaultMargins{1132, 1132, 1132, 1132};
constexpr long long TwipsPerInch = 1440;
constexpr long long HundredthsPerInch = 2540;  // of a millimetre
constexpr int GuideLength = 10000;

// A missing entry, or one that is not exactly the size of a RECT, gives the default margins.
RECT StoredMargins() {
    BYTE* data = nullptr;
    UINT size = 0;
    AfxGetApp()->GetProfileBinary(ProfileSection, ProfileEntry, &data, &size);
    // GetProfileBinary allocates the buffer with new[] and leaves it to the caller to free.
    const std::unique_ptr<BYTE[]> owner(data);
    RECT margins = DefaultMargins;
    if (size == sizeof margins) std::memcpy(&margins, data, size);
    return margins;
}

// Halves go away from zero.
long long RoundToTens(long long value) {
    // 1996 becomes 2000, 14 becomes 10 and -15 becomes -20. The division truncates, so the 5 needs
    // the sign of the value.
    return (value + (value < 0 ? -5 : 5)) / 10 * 10;
}

RECT Converted(const RECT& margins, long long (*convert)(long long)) {
    const auto side = [&](LONG value) { return static_cast<LONG>(convert(value)); };
    return {side(margins.left), side(margins.top), side(margins.right), side(margins.bottom)};
}

// A printer's origin is the corner of its printable area. With an offset of 100 dots, the origin
// moves to -100, and a point drawn at 100 falls on the first printable dot.
void MoveOriginToPaperCorner(CDC& dc) {
    dc.OffsetViewportOrg(-dc.GetDeviceCaps(PHYSICALOFFSETX), -dc.GetDeviceCaps(PHYSICALOFFSETY));
}

}  // namespace

CQvRichView* g_pPrintView = nullptr;

IMPLEMENT_DYNCREATE(CQvRtfCntrItem, CRichEditCntrItem)
IMPLEMENT_DYNCREATE(CQvRichDoc, CRichEditDoc)
IMPLEMENT_DYNCREATE(CQvRichView, CRichEditView)

BOOL CQvRichDoc::OnNewDocument() {
    SetTitle(AfxGetApp()->m_pszAppName);
    return CRichEditDoc::OnNewDocument();
}

BEGIN_MESSAGE_MAP(CQvRichView, CRichEditView)
    ON_COMMAND(ID_FILE_PRINT, &CQvRichView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CQvRichView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CQvRichView::OnFilePrintPreview)
END_MESSAGE_MAP()

CQvRichView::CQvRichView() : m_pPreviewFrame(g_pPrintFrame) {
    m_rectMargin = StoredMargins();
    g_pPrintView = this;
}

CQvRichView::~CQvRichView() {
    // Saved whenever a view goes, so that the next one starts with the same margins.
    const RECT margins = m_rectMargin;
    AfxGetApp()->WriteProfileBinary(ProfileSection, ProfileEntry, reinterpret_cast<const BYTE*>(&margins),
                                    sizeof margins);
    if (g_pPrintView == this) g_pPrintView = nullptr;
}

void CQvRichView::OnFilePrintPreview() {
    if (!DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CQvPreview)))
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
}

void CQvRichView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    // Must come before the base class lays out the pages, which depend on the printer's paper.
    OnPrinterChanged(*pDC);
    CRichEditView::OnBeginPrinting(pDC, pInfo);
}

void CQvRichView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (!m_pfnPrint) {
        CRichEditView::OnPrint(pDC, pInfo);
    } else if (!g_pPrintFrame || !g_pPrintFrame->IsLenderGone()) {
        // Undoes what the print function does to the context, such as PrintTable's mapping mode
        // and clipping, before the guides are drawn. Once the lender is gone this branch is
        // skipped and the page stays blank, because what is printed was borrowed.
        const Corvane::ScopedDCState state(*pDC);
        MoveOriginToPaperCorner(*pDC);
        m_pfnPrint(pDC, &m_rectMargin, &m_sizePaper);
    }
    // The guides appear on the screen only, not on paper.
    if (pInfo->m_bPreview) DrawMarginGuides(*pDC);
}

void CQvRichView::DrawMarginGuides(CDC& dc) const {
    const CRect inside = AreaInsideMargins(dc, m_rectMargin, m_sizePaper);
    // Long enough to cross the whole sheet: a page of 5100 by 6600 dots gets 10000, one of 10200
    // by 13200 gets 13200.
    const int length = std::max({GuideLength, dc.GetDeviceCaps(PHYSICALWIDTH), dc.GetDeviceCaps(PHYSICALHEIGHT)});
    const Corvane::ScopedPen pen(dc, PS_DOT, 0, dc.GetTextColor());
    const Corvane::ScopedDCState state(dc);
    MoveOriginToPaperCorner(dc);
    dc.SetBkMode(TRANSPARENT);
    for (const int x : {inside.left, inside.right}) {
        dc.MoveTo(x, 0);
        dc.LineTo(x, length);
    }
    for (const int y : {inside.top, inside.bottom}) {
        dc.MoveTo(0, y);
        dc.LineTo(length, y);
    }
}

void CQvRichView::PageSetup(CQvPreview* pPreview) {
    // The dialog runs a message loop in which this view can be destroyed. The handle is kept in a
    // local so that this can be checked without touching a member.
    const HWND hWnd = m_hWnd;
    CPageSetupDialog dialog(PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS, this);
    // The division truncates, so a stored 20 mm comes back as 1998 hundredths. Rounding to tenths
    // of a millimetre shows it as 2000 again, and repeated visits do not shrink the margins.
    dialog.m_psd.rtMargin =
        Converted(m_rectMargin, [](long long twips) { return RoundToTens(twips * HundredthsPerInch / TwipsPerInch); });
    const bool accepted = dialog.DoModal() == IDOK;
    if (FromHandlePermanent(hWnd) != this) return;  // the host closed the preview meanwhile
    if (accepted) {
        // Rounds first, then converts: 2000 hundredths become 2000 * 1440 / 2540 = 1133 twips.
        m_rectMargin = Converted(dialog.m_psd.rtMargin, [](long long hundredths) {
            return RoundToTens(hundredths) * TwipsPerInch / HundredthsPerInch;
        });
        dialog.SelectForApplication();
    }
    if (!pPreview) return;
    // Must be cleared before the close, which would otherwise take the frame, and this view with
    // it. A cancelled dialog also restarts the preview.
    pPreview->m_bCloseFrame = 0;
    pPreview->OnPreviewClose();
    SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    // Without its preview the frame has nothing to close it by.
    if (CFrameWnd* frame = GetParentFrame(); frame->GetActiveView() == this) frame->PostMessage(WM_CLOSE);
}
