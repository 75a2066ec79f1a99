// The modal dialog around one table.
#include <corvane/foundation/messages/messages.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/grid/input_dialog.h>
#include <corvane/tables/grid/table_wnd.h>
#include <corvane/tables/resource_ids.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The template built below takes 98 bytes of this. The writers keep no count, so longer texts or
// more buttons have to be checked against it.
constexpr SIZE_T TemplateBytes = 2000;

// Returns the word after the terminator, where the next field goes. The caller provides
// text.size() + 1 words.
WORD* PutText(WORD* out, std::wstring_view text) {
    out = std::ranges::copy(text, out).out;
    *out = 0;
    return out + 1;
}

// Record must have an even size, because the position advances in whole words: the 18 bytes of a
// DLGTEMPLATE move it by 9.
template <class Record>
WORD* PutRecord(WORD* out, const Record& record) {
    std::memcpy(out, &record, sizeof record);
    return out + sizeof record / sizeof(WORD);
}

// The order is fixed by the template format: the record on a four-byte boundary, the class, the
// text, then the size of the creation data. Position and size are in dialog units, not pixels.
WORD* PutButton(WORD* out, short x, WORD id, std::wstring_view text) {
    constexpr WORD ButtonClass[] = {0xFFFF, 0x0080};
    constexpr WORD NoCreationData = 0;
    out = PutRecord(CDlgTabInput::lpwAlign(out), DLGITEMTEMPLATE{WS_CHILD | WS_VISIBLE, 0, x, 70, 40, 12, id});
    return PutRecord(PutText(PutRecord(out, ButtonClass), text), NoCreationData);
}

}  // namespace

CDlgTabInput::CDlgTabInput(CWnd* pParent)
    : CDialog(IDD_TABLE_INPUT, pParent), m_pTemplate(reinterpret_cast<DLGTEMPLATE*>(GetDlgInputTemplate())) {
    InitModalIndirect(m_pTemplate, pParent);
}

CDlgTabInput::~CDlgTabInput() {
    ::LocalFree(m_pTemplate);
}

WORD* CDlgTabInput::GetDlgInputTemplate() {
    // Without DS_SETFONT no font fields follow the caption, so the first button comes right after
    // it.
    constexpr DWORD Style = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME;
    constexpr WORD NoMenuAndDefaultClass[] = {0, 0};
    WORD* const start = static_cast<WORD*>(::LocalAlloc(LPTR, TemplateBytes));
    if (!start) return nullptr;

    // The 2 is the number of items and must match the calls of PutButton below.
    WORD* out = PutRecord(start, DLGTEMPLATE{Style, 0, 2, 10, 10, 100, 100});
    out = PutText(PutRecord(out, NoMenuAndDefaultClass), L"测试对话框");
    out = PutButton(out, 10, IDOK, L"确定");
    PutButton(out, 60, IDCANCEL, L"取消");
    return start;
}

WORD* CDlgTabInput::lpwAlign(WORD* p) {
    // An address ending in 34 becomes 36, since 37 loses its two lowest bits; 36 stays 36.
    return reinterpret_cast<WORD*>((reinterpret_cast<std::uintptr_t>(p) + 3) & ~std::uintptr_t{3});
}

// Null counts as empty text: only the terminator is written, and the result is 1.
int CDlgTabInput::nCopyAnsiToWideChar(WORD* dest, const char* text) {
    return static_cast<int>(PutText(dest, Corvane::AnsiToWide(text ? text : "")) - dest);
}

BOOL CDlgTabInput::OnInitDialog() {
    constexpr int FrameWidth = 5, FrameAndButtonsHeight = 70;
    CDialog::OnInitDialog();
    // The table has to be set before the dialog opens. Without one the dialog keeps the size and
    // texts it was created with.
    if (!m_pTableWnd) {
        tell_error(Corvane::Report::Warning, L"请指定对应的表格!");
        return FALSE;
    }
    SetWindowText(m_strTitle);
    m_pTableWnd->Create(CRect(CPoint(m_nTabLeft, m_nTabTop), CSize(m_nTabWidth, m_nTabHeight)), this, 0);
    m_pTableWnd->ShowWindow(SW_SHOW);

    // Columns wider than the table's place give it a horizontal bar, under which the window has grown.
    const int tableHeight = std::max(m_nTabHeight, Corvane::WindowRectOf(*m_pTableWnd).Height());
    const int scrollBar = m_bVScroll ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    // With the default members and a table 24 high this gives 200 + 30 + 5 = 235 by 24 + 20 + 70 =
    // 114.
    const CSize size(m_nTabWidth + 2 * m_nTabLeft + FrameWidth + scrollBar,
                     tableHeight + m_nTabTop + FrameAndButtonsHeight);
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceButton(IDOK, m_strOk, m_bShowOk, size);
    PlaceButton(IDCANCEL, m_strCancel, m_bShowCancel, size);
    return TRUE;
}

void CDlgTabInput::PlaceButton(int id, const CString& text, bool shown, CSize dialog) {
    CWnd* const button = GetDlgItem(id);
    if (!button) return;
    button->SetWindowText(text);
    if (shown) {
        const CPoint place = ButtonPlace(id, dialog);
        button->SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        button->ShowWindow(SW_HIDE);
    }
}

// In a dialog of 235 by 114, buttons of 80 by 23 stand at y = 56, OK at x = 117 - 80 - 18 = 19 and
// Cancel at 135. One alone stands at 77.
CPoint CDlgTabInput::ButtonPlace(int id, CSize dialog) const {
    constexpr int HalfGap = 18, FrameAndMargin = 35;
    const CWnd* const button = GetDlgItem(id);
    const CSize size = button ? Corvane::WindowRectOf(*button).Size() : CSize();
    const bool alone = id == IDOK ? !m_bShowCancel : !m_bShowOk;
    const int fromMiddle = alone ? -(size.cx / 2) : id == IDOK ? -size.cx - HalfGap : HalfGap;
    return {dialog.cx / 2 + fromMiddle, dialog.cy - size.cy - FrameAndMargin};
}

int CDlgTabInput::GetOkPos(int cx, int cy, int* x, int* y) {
    const CPoint place = ButtonPlace(IDOK, {cx, cy});
    *x = place.x;
    *y = place.y;
    return 1;
}

int CDlgTabInput::GetCancelPos(int cx, int cy, int* x, int* y) {
    const CPoint place = ButtonPlace(IDCANCEL, {cx, cy});
    *x = place.x;
    *y = place.y;
    return 1;
}

// Enter in an editable combo box presses OK without moving the focus.
void CDlgTabInput::OnOK() {
    // Must come before the base call, which ends the dialog, so that the table still receives what
    // was typed.
    if (m_pTableWnd) m_pTableWnd->CloseEditor();
    CDialog::OnOK();
}
