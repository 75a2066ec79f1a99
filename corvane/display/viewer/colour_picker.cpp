// Choosing a colour number from the palette of the drawings.
#include <corvane/display/resource_ids.h>
#include <corvane/display/viewer/colour_picker.h>
#include <corvane/display/viewer/dialog_template.h>
#include <corvane/drawing/document/builder/sheet_builder.h>
#include <corvane/drawing/entities/render/colour_index.h>
#include <corvane/framework/core/format.h>

using namespace Corvane;
using namespace Corvane::Display;

namespace {

constexpr int FirstColour = 1, LastColour = 249;
constexpr int BlackNumber = 0, WhiteNumber = 7;
/// The chosen colour's pane. A viewer inverts what has its background colour, and no colour number has this grey, so
/// that the swatch and its number keep their colours.
constexpr COLORREF SwatchBackground = RGB(128, 128, 128);

/// Black on light colours and white on dark ones, by their luma.
int NumberColourOn(int colour) {
    constexpr int HalfLuma = 128 * 1000;
    const COLORREF swatch = IndexedColour(colour);
    const int luma = 299 * GetRValue(swatch) + 587 * GetGValue(swatch) + 114 * GetBValue(swatch);
    return luma >= HalfLuma ? BlackNumber : WhiteNumber;
}

/// Colours 1 to 9 form a row on top. For the others the tens run along x, even units upwards and odd ones downwards.
CFRect SquareOf(int colour) {
    constexpr int Pitch = 100, Side = 90, GapFromAxis = 50, TopRow = 750;
    const int tens = colour / 10, units = colour % 10;
    const int fromAxis = GapFromAxis + Pitch * (units / 2);
    const auto x = static_cast<float>(Pitch * ((tens == 0 ? units : tens) - 1));
    const auto y = static_cast<float>(tens == 0 ? TopRow : units % 2 == 0 ? fromAxis : -fromAxis - Side);
    return {x, y, x + Side, y + Side};
}

void Fill(CBase_SGT& drawing, const CFRect& rect, int colour) {
    drawing.SetCurColor(colour);
    drawing.Draw_Solid(rect.minX, rect.minY, rect.maxX, rect.minY, rect.minX, rect.maxY, rect.maxX, rect.maxY);
}

WORD* NewFallbackTemplate() {
    constexpr DWORD Style = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME;
    constexpr DWORD Button = WS_VISIBLE | WS_CHILD | BS_PUSHBUTTON;
    return NewDialogTemplate({L"选择颜色", Style, 10, 10, 300, 250},
                             {{L"确定", Button, 10, 70, 32, 14, IDOK}, {L"取消", Button, 60, 70, 32, 14, IDCANCEL}});
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSelColor, CDialog)
    ON_MESSAGE(WM_DXFWND_NOTIFY, &CDlgSelColor::OnDxfWndNotify)
END_MESSAGE_MAP()

CDlgSelColor::CDlgSelColor(CWnd* pParent) : CDialog(IDD_SELECT_COLOUR, pParent), m_pTemplate(NewFallbackTemplate()) {
    InitModalIndirect(AsTemplate(m_pTemplate), pParent);
}

CDlgSelColor::~CDlgSelColor() {
    ::LocalFree(m_pTemplate);
}

BOOL CDlgSelColor::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowPos(nullptr, 0, 0, 438, 418, SWP_NOMOVE | SWP_NOZORDER);
    GetDlgItem(IDOK)->SetWindowPos(nullptr, 286, 334, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    GetDlgItem(IDCANCEL)->SetWindowPos(nullptr, 360, 334, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_wndPalette.Create(CRect(3, 4, 423, 318), this, IDC_PALETTE_PLACE);
    m_wndColor.Create(CRect(30, 330, 94, 366), this, IDC_COLOUR_PLACE);
    m_wndColor.m_BackColor = SwatchBackground;
    // A notification does not name its sender, and only the palette's count.
    m_wndColor.m_pOwner = nullptr;
    // A preview would borrow a drawing that the next choice deletes.
    m_wndColor.m_bMenuPrint = 0;
    m_wndPalette.ShowWindow(SW_SHOW);
    m_wndColor.ShowWindow(SW_SHOW);
    DrawPalette();
    ShowSelColor();
    return TRUE;
}

void CDlgSelColor::DrawPalette() {
    m_pPaletteDxf.reset(NewMemDxf());
    m_wndPalette.m_pDxf = m_pPaletteDxf.get();
    if (!m_pPaletteDxf) return;
    for (int colour = FirstColour; colour <= LastColour; ++colour) Fill(*m_pPaletteDxf, SquareOf(colour), colour);
    m_wndPalette.All();
}

void CDlgSelColor::ShowSelColor() {
    constexpr CFRect Swatch(0, 0, 1000, 500);
    constexpr float TextHeight = 300, TextBase = 100, WidthFactor = 0.75f;
    m_pColorDxf.reset(NewMemDxf());
    m_wndColor.m_pDxf = m_pColorDxf.get();
    if (!m_pColorDxf) return;
    Fill(*m_pColorDxf, Swatch, m_nSelColor);
    const CString number = Format(L"%d", m_nSelColor);
    const float width = m_pColorDxf->GetTextWidth(number, TextHeight, WidthFactor, nullptr);
    m_pColorDxf->SetCurColor(NumberColourOn(m_nSelColor));
    m_pColorDxf->Draw_Text((Swatch.Width() - width) / 2, TextBase, TextHeight, 0, number);
    m_wndColor.All();
}

int CDlgSelColor::HitPalette(const CFPoint& point) {
    for (int colour = FirstColour; colour <= LastColour; ++colour)
        if (SquareOf(colour).FpInFRect(point, 0)) return colour;
    return -1;
}

LRESULT CDlgSelColor::OnDxfWndNotify(WPARAM code, LPARAM /*lParam*/) {
    if (code != DXFW_LBUTTONDOWN && code != DXFW_LBUTTONDBLCLK) return 0;
    const int colour = HitPalette(m_wndPalette.GetCursorPos());
    if (colour < 0) return 0;
    m_nSelColor = colour;
    ShowSelColor();
    if (code == DXFW_LBUTTONDBLCLK) OnOK();
    return 0;
}

int SelAcadColor(int color) {
    CDlgSelColor dialog;
    dialog.m_nSelColor = color;
    return dialog.DoModal() == IDOK ? dialog.m_nSelColor : color;
}
