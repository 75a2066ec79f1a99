// The print window: choosing a printer and printing the sheet.
#include <corvane/display/viewer/scoped_coor.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/printing/print_dialog.h>
#include <corvane/framework/windows/application.h>
#include <corvane/platform/windows/print_dxf_wnd.h>
#include <corvane/tables/bound/input_form.h>

#include <winspool.h>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace {

/// The size of a sheet in tenths of a millimetre, as printers count.
CSize PaperSizeOf(const CFRect& page) {
    return {Corvane::SaturatedInt(page.Width() * 10), Corvane::SaturatedInt(page.Height() * 10)};
}

/// One of a printer's papers: its number and its size in tenths of a millimetre, upright.
struct Paper {
    WORD number;
    CSize size;
};

std::vector<Paper> PapersOf(const CString& printer, const CString& port, const DEVMODE* settings) {
    const int count = ::DeviceCapabilitiesW(printer, port, DC_PAPERSIZE, nullptr, settings);
    if (count <= 0 || ::DeviceCapabilitiesW(printer, port, DC_PAPERS, nullptr, settings) != count) return {};
    std::vector<POINT> sizes(count);
    std::vector<WORD> numbers(count);
    if (::DeviceCapabilitiesW(printer, port, DC_PAPERSIZE, reinterpret_cast<wchar_t*>(sizes.data()), settings) !=
            count ||
        ::DeviceCapabilitiesW(printer, port, DC_PAPERS, reinterpret_cast<wchar_t*>(numbers.data()), settings) != count)
        return {};
    std::vector<Paper> papers;
    for (int i = 0; i < count; ++i) papers.push_back({numbers[i], {sizes[i].x, sizes[i].y}});
    return papers;
}

/// The first paper that has the sheet's size either way round.
std::optional<Paper> PaperFor(const std::vector<Paper>& papers, CSize sheet) {
    for (const Paper& paper : papers)
        if (paper.size == sheet || paper.size == CSize(sheet.cy, sheet.cx)) return paper;
    return std::nullopt;
}

/// A driver that knows no paper of a user's size would print on its default one, and cut the sheet off; so the
/// printer's own paper is chosen, and turned when the sheet is wider than tall.
void SetPaper(DEVMODE& settings, const Paper& paper, CSize sheet) {
    settings.dmFields |= DM_ORIENTATION | DM_PAPERSIZE;
    settings.dmFields &= ~static_cast<DWORD>(DM_PAPERLENGTH | DM_PAPERWIDTH);
    settings.dmPaperSize = static_cast<short>(paper.number);
    const bool across = (sheet.cx > sheet.cy) != (paper.size.cx > paper.size.cy);
    settings.dmOrientation = across ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

/// The view that shows a sheet as large as it fits, in the middle of a device's area.
CFCoor FittedView(const CFRect& page, CSize area) {
    const auto width = static_cast<float>(area.cx);
    const auto height = static_cast<float>(area.cy);
    const float scale = std::min(width / page.Width(), height / page.Height());
    CFCoor view;
    view.SetScale(scale);
    view.SetOrigin({(page.minX + page.maxX - width / scale) / 2, (page.minY + page.maxY + height / scale) / 2});
    view.m_rcViewport = CRect(0, 0, area.cx, area.cy);
    return view;
}

/// Empty when there is none.
CString DefaultPrinterName() {
    DWORD size = 0;
    ::GetDefaultPrinterW(nullptr, &size);
    std::vector<wchar_t> name(size + 1);
    return ::GetDefaultPrinterW(name.data(), &size) ? CString(name.data()) : CString();
}

/// Gives a variable a value for the length of a scope.
class ScopedValue {
public:
    ScopedValue(int& variable, int value) : m_variable(variable), m_previous(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = m_previous; }

private:
    int& m_variable;
    int m_previous;
};

}  // namespace

void CPrintDxfWnd::GetPrinterAry(std::vector<tagPrinter>& printers) {
    constexpr DWORD Kinds = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    constexpr DWORD Level = 2;
    printers.clear();
    DWORD size = 0;
    DWORD count = 0;
    ::EnumPrintersW(Kinds, nullptr, Level, nullptr, 0, &size, &count);
    // The records are followed by their strings.
    std::vector<PRINTER_INFO_2W> records(size / sizeof(PRINTER_INFO_2W) + 1);
    if (!::EnumPrintersW(Kinds, nullptr, Level, reinterpret_cast<BYTE*>(records.data()), size, &size, &count)) return;
    for (const PRINTER_INFO_2W& record : std::span(records).first(count)) {
        printers.push_back({record.pServerName, record.pPrinterName, record.pPortName});
    }
}

int CPrintDxfWnd::IsPrinterCanThisPage(CString printer, CString port, DEVMODE* pDevMode) {
    return PaperFor(PapersOf(printer, port, pDevMode), PaperSizeOf(m_rcPage)).has_value();
}

/// None on cancel, and when there is no printer.
std::optional<tagPrinter> CPrintDxfWnd::ChooseFromList() {
    std::vector<tagPrinter> printers;
    GetPrinterAry(printers);
    if (printers.empty()) return std::nullopt;

    const CString defaultName = DefaultPrinterName();
    std::vector<CString> names;
    int choice = 0;
    for (const tagPrinter& printer : printers) {
        if (printer.strPrinterName == defaultName) choice = static_cast<int>(names.size());
        names.push_back(printer.strPrinterName);
    }
    CEasyInput form(80, 250);
    form.AddInt(L"打印机", &choice, static_cast<int>(names.size()), names.data());
    if (form.DoInput(L"选择打印机", 1, 1, 0) != 1) return std::nullopt;
    return printers.at(choice);
}

/// Leaves the dialog with the settings of the printer that it returns.
std::optional<tagPrinter> CPrintDxfWnd::ChoosePrinter(CPrintDialog& dialog) {
    if (!m_bSelPrinter) {
        if (dialog.DoModal() != IDOK) return std::nullopt;
        return tagPrinter{CString(), dialog.GetDeviceName(), dialog.GetPortName()};
    }
    const std::optional<tagPrinter> printer = ChooseFromList();
    return printer && ::SetDefaultPrinterW(printer->strPrinterName) && dialog.GetDefaults() ? printer : std::nullopt;
}

void CPrintDxfWnd::Print() {
    CPrintDialog dialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE);
    const std::optional<tagPrinter> printer = ChoosePrinter(dialog);
    if (!printer) return;

    const ScopedValue hiddenMargin(m_bShowMargin, 0);
    if (DEVMODE* const settings = dialog.GetDevMode()) {
        const CSize sheet = PaperSizeOf(m_rcPage);
        const auto paper = PaperFor(PapersOf(printer->strPrinterName, printer->strPortName, settings), sheet);
        if (!paper) {
            AfxMessageBox(Corvane::Format(L"打印机[ %s ]不支持页面尺寸(%.0f x %.0f)", printer->strPrinterName,
                                          m_rcPage.Width(), m_rcPage.Height()));
            return;
        }
        SetPaper(*settings, *paper, sheet);
    }
    CDC dc;
    if (!dc.Attach(dialog.CreatePrinterDC()) || !PrintSheet(dc)) AfxMessageBox(L"打印失败!");
}

/// Prints a document of one page; on failure it is aborted.
bool CPrintDxfWnd::PrintSheet(CDC& dc) {
    dc.m_bPrinting = TRUE;
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"";
    if (dc.StartDoc(&document) > 0 && dc.StartPage() > 0) {
        DrawSheet(dc);
        if (dc.EndPage() > 0 && dc.EndDoc() > 0) return true;
    }
    dc.AbortDoc();
    return false;
}

void CPrintDxfWnd::DrawSheet(CDC& dc) {
    const ScopedValue inColour(g_bDXFPrintColor, 1);
    const Corvane::ScopedCoor keptView(m_pDxf);
    CFCoor view = FittedView(m_rcPage, CSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)));
    if (m_pDxf) m_pDxf->Draw(&dc, &view, CRect(0, 0, 0, 0));
    DrawComponents(&dc, &view);
    if (m_pPic) m_pPic->DrawXY(&dc, &view);
    DrawPictures(&dc, &view);
}
