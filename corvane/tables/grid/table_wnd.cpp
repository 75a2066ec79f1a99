// The grid window: its life, its message map and its painting messages.
#include <corvane/framework/core/format.h>
#include <corvane/framework/gdi/surfaces.h>
#include <corvane/framework/windows/placeholder.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/grid/table_wnd.h>
#include <corvane/tables/pictures/painting.h>
#include <corvane/tables/resource_ids.h>

#include <utility>

using namespace Corvane::Tables;
using Corvane::ArrowCursor;
using Corvane::ClientRectOf;

// clang-format off
BEGIN_MESSAGE_MAP(CTableWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_COMMAND(ID_TABLE_ADD, &CTableWnd::OnTableBtnAdd)
    ON_COMMAND(ID_TABLE_DELETE, &CTableWnd::OnTableBtnDel)
    ON_COMMAND(ID_TABLE_INSERT, &CTableWnd::OnTableBtnIns)
    ON_COMMAND(ID_TABLE_COPY, &CTableWnd::OnTableBtnCopy)
    ON_COMMAND(ID_TABLE_PASTE, &CTableWnd::OnTableBtnPaste)
    ON_COMMAND(ID_TABLE_PASTE_TEXT, &CTableWnd::OnTableBtnPaste_New)
    ON_MESSAGE(WM_TABLE_EDITLOSTFOCUS, &CTableWnd::OnEditLostFocus)
    ON_MESSAGE(WM_TABLE_EDITRETURN, &CTableWnd::OnEditGetReturn)
    ON_MESSAGE(WM_TABLE_EDITSHIFTTAB, &CTableWnd::OnEditGetShiftTab)
    ON_MESSAGE(WM_TABLE_EDITUPKEY, &CTableWnd::OnEditGetUpKey)
    ON_MESSAGE(WM_TABLE_EDITDOWNKEY, &CTableWnd::OnEditGetDownKey)
    ON_MESSAGE(WM_TABLE_EDITESCAPE, &CTableWnd::OnEditGetEscape)
    ON_MESSAGE(WM_TABLE_EDITLDBCLICK, &CTableWnd::OnEditLDBClick)
    ON_MESSAGE(WM_TABLE_COMBOLOSTFOCUS, &CTableWnd::OnComboLostFocus)
    ON_MESSAGE(WM_TABLE_COMBOCLOSEUP, &CTableWnd::OnComboCloseUp)
    ON_MESSAGE(WM_TABLE_COMBOLDBCLICK, &CTableWnd::OnComboLDBClick)
    ON_MESSAGE(WM_TABLE_BUTTONCLICK, &CTableWnd::OnTableButtonClick)
    ON_MESSAGE(WM_TABLE_CLEARHINT, &CTableWnd::OnTableClearHint)
END_MESSAGE_MAP()
// clang-format on

CTableWnd::CTableWnd() : m_strTipClass(AfxRegisterWndClass(CS_DBLCLKS | CS_SAVEBITS, ArrowCursor())) {}

CTableWnd::~CTableWnd() {
    // The subclass is gone, so nothing may be handed over to it when the editors lose the focus.
    m_hActiveEditor = nullptr;
    ClearDirty(0);
    // Destroyed here because `OnDestroy` uses `m_toolTip` and other members, which no longer exist
    // once the base destructors run.
    DestroyWindow();
    ReleaseFont();
}

BOOL CTableWnd::Create(const RECT& rect, CWnd* parent, UINT id) {
    // Must come before `m_pNotifyWnd` is set: `OnDestroy` clears that pointer when it equals the
    // old parent, which may be the new one too.
    if (m_hWnd) DestroyWindow();
    m_pNotifyWnd = parent;
    Unscroll();

    const auto takeArea = [&](const CRect& area) {
        m_rcWnd = area;
        m_nTableWidth = area.Width();
        m_nTableHeight = area.Height();
    };
    CRect area(rect);
    if (m_bKeepWidth) takeArea(area);  // InitialAllData may stretch the columns to it.
    InitialAllData();
    // Only ever narrows the area. Columns that need 320 pixels cut a width of 500 to 320; columns
    // that need 600 leave it at 500.
    if (!m_bKeepWidth && GetNeedWidth() < area.Width()) area.right = area.left + GetNeedWidth();
    takeArea(area);

    const auto white = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    const wchar_t* const windowClass = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, nullptr, white);
    // `OnCreate` runs inside this call, so the font height and the row menu settings must be in
    // place by now.
    if (!CWnd::Create(windowClass, L"tablewnd", WS_CHILD | WS_VSCROLL | WS_HSCROLL, m_rcWnd, parent, id)) return FALSE;
    // Comes last because the bars belong to the window and depend on the area and columns settled
    // above.
    InitialScrollBar();
    return TRUE;
}

int CTableWnd::OnCreate(CREATESTRUCT* cs) {
    // A result of -1 makes Windows abandon the creation, and `Create` then returns FALSE.
    if (CWnd::OnCreate(cs) == -1) return -1;
    // Without WS_VISIBLE the edit stays hidden, and its size here is only provisional until it is
    // placed on a cell.
    m_edit.Create(WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN, CRect(0, 0, 40, 40), this,
                  0);
    SetDefaultFont();
    if (!m_toolTip.m_hWnd) m_toolTip.Create(this);
    m_toolTip.Activate(TRUE);
    // The flag and the unit are read only once here, so changing them later does not alter the
    // tip.
    if (m_bRowMenu) m_toolTip.AddTool(this, Corvane::Format(L"在表格中点鼠标右键->“增删(%s)操作菜单”", m_strUnit));
    return 0;
}

// Drops text still in the editor instead of handing it over. A host that wants to keep it calls
// `CloseEditor` before the window goes.
void CTableWnd::OnDestroy() {
    DiscardEditor();
    ClearDirty(0);
    m_toolTip.DestroyWindow();
    // A table often outlives the dialog that showed it.
    if (m_pNotifyWnd == GetParent()) m_pNotifyWnd = nullptr;
    CWnd::OnDestroy();
}

// The popups and the font must be released before the assignment, which overwrites their owning
// pointers and handle with null. The font stays null until `SetDefaultFont` runs again. Members
// declared in `CTableWnd` itself, such as the selection and the title height, are not reset.
void CTableWnd::ResetData() {
    DiscardEditor();
    ClearDirty(0);
    ReleaseFont();
    static_cast<TableState&>(*this) = {};
}

void CTableWnd::SetDefaultFont() {
    ReleaseFont();
    m_logFont = SongFont(m_nFontHeight);
    m_hFont = ::CreateFontIndirectW(&m_logFont);
    // An open editor must not keep the deleted font.
    if (m_hActiveEditor) ::SendMessageW(m_hActiveEditor, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), TRUE);
}

// Clears the handle as it deletes the font, so repeated calls, as from `ResetData` and then the
// destructor, delete it once.
void CTableWnd::ReleaseFont() {
    if (m_hFont) ::DeleteObject(std::exchange(m_hFont, nullptr));
}

void CTableWnd::SetConctrlESC(int on) {
    m_bConctrlESC = on;
}

void CTableWnd::SetTableTip(int on) {
    m_bTableTip = on;
}

void CTableWnd::SetIfInvalidate(int on) {
    m_bIfInvalidate = on;
}

// Stores the flag without redrawing, so cells on screen keep their look until they are next
// painted.
void CTableWnd::SetShowBckClor(int on) {
    m_bShowBckClor = on;
}

BOOL CTableWnd::PreTranslateMessage(MSG* pMsg) {
    // TRUE marks the message as handled, so it is never dispatched. This comes before the tool tip
    // and the base class see it.
    if (m_bConctrlESC && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
    m_toolTip.RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

// Draws the whole table off screen and copies it in one step, so that no blank background shows in
// between. If the memory context can't be made, the plain erase is used and `OnPaint` supplies the
// table.
BOOL CTableWnd::OnEraseBkgnd(CDC* pDC) {
    const CRect client = ClientRectOf(*this);
    Corvane::MemoryDC memory(*pDC, client);
    if (!memory.IsValid()) return CWnd::OnEraseBkgnd(pDC);
    memory.FillSolidRect(client, White);
    DrawTable(&memory);
    memory.CopyTo(*pDC);
    return TRUE;
}

void CTableWnd::OnPaint() {
    // Begins the paint, which first sends WM_ERASEBKGND if an erase is pending, and marks the
    // region as valid when it goes out of scope.
    CPaintDC dc(this);
    DrawTable(&dc);
}

void CTableWnd::OnKillFocus(CWnd* pNewWnd) {
    CWnd::OnKillFocus(pNewWnd);
    ClearDirty(0);
}

// Row 0 is excluded, but the header column 1 counts. With 5 rows and 3 columns, (5, 3) passes
// while (0, 2) and (6, 1) fail; an empty table has no data cell.
bool CTableWnd::IsDataCell(int hang, int lie) const {
    return hang >= 1 && hang <= m_nHangNum && lie >= 1 && lie <= ColumnCount();
}

void CTableWnd::Notify(UINT message, WPARAM wParam, LPARAM lParam) const {
    // SendMessage returns only after the receiver has finished, so the table's state must be
    // consistent before the call. Without a receiver the message is dropped.
    if (m_pNotifyWnd) m_pNotifyWnd->SendMessage(message, wParam, lParam);
}

void CTableWnd::AnnounceCurrentRow() {
    // The table's own address goes along so that a window with several tables can tell them apart.
    Notify(WM_TABLE_CURHANGCHANGED, m_nCurHang, reinterpret_cast<LPARAM>(this));
}

int CreateEasyTable(CWnd* pParent, CTableWnd* pTable, unsigned long nID, int nCmdShow) {
    return Corvane::CreateOverControl(pParent, pTable, nID, nCmdShow);
}
