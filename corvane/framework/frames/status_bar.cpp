// The status bar's panes.
#include <corvane/framework/frames/status_bar.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/windows/internal.h>

#include <algorithm>

namespace {

// Shows a row of text panes in the system's status bar control. The pane list holds identifier,
// style and width, while the texts live in the control alone. A change to the list or to the
// window's size goes through PlacePanes, which turns widths into the right edges that the control
// expects.
constexpr SIZE PanePadding{10, 8};

// A new device context has the system font, so the bar's own font is selected before measuring.
CSize TextSize(const CWnd& bar, const CString& text) {
    CClientDC dc(&bar);
    const Corvane::ScopedSelection font(dc, bar.GetFont());
    return dc.GetTextExtent(text);
}

}  // namespace

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!pParentWnd) return FALSE;
    Corvane::InitCommonControlClasses();
    // The low word holds CBRS_ bits, which would be read as control styles, so only the high word
    // is passed on. JoinOwner gets the whole value.
    const DWORD windowStyle = (dwStyle & 0xFFFF0000) | CCS_NORESIZE | CCS_NOPARENTALIGN;
    if (!CWnd::Create(STATUSCLASSNAME, nullptr, windowStyle, CRect(), pParentWnd, nID)) return FALSE;
    JoinOwner(*pParentWnd, dwStyle);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    if (!m_hWnd || !lpIDArray || nIDCount < 1) return FALSE;
    m_panes.clear();
    for (const UINT id : std::span(lpIDArray, static_cast<size_t>(nIDCount))) {
        // True for the first pane only, as the list is empty just once. A later separator keeps a
        // fixed eighth of the screen: 240 pixels of 1920.
        const bool stretches = m_panes.empty() && id == ID_SEPARATOR;
        const int width =
            id == ID_SEPARATOR ? ::GetSystemMetrics(SM_CXSCREEN) / 8 : TextSize(*this, AfxLoadString(id)).cx;
        m_panes.push_back({id, stretches ? SBPS_STRETCH | SBPS_NOBORDERS : SBPS_NORMAL, width});
    }
    PlacePanes();
    // The panes must exist before they can take text, so this follows PlacePanes.
    for (int i = 0; i < nIDCount; ++i) SetPaneText(i, AfxLoadString(lpIDArray[i]), FALSE);
    return TRUE;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (!HasPane(nIndex)) return;
    m_panes[static_cast<size_t>(nIndex)] = {nID, nStyle, cxWidth};
    PlacePanes();
    SetPaneText(nIndex, GetPaneText(nIndex), FALSE);  // the control takes a pane's borders with its text
}

BOOL CStatusBar::SetPaneText(int nIndex, const wchar_t* lpszNewText, BOOL bUpdate) {
    if (!HasPane(nIndex)) return FALSE;
    const UINT borders = m_panes[static_cast<size_t>(nIndex)].style & SBPS_NOBORDERS;
    if (!Send(SB_SETTEXT, static_cast<UINT>(nIndex) | borders, lpszNewText)) return FALSE;
    if (bUpdate) UpdateWindow();
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
    if (!HasPane(nIndex)) return {};
    // The low word is the length without the terminator, hence the extra element. The buffer
    // starts as zeros and reads as empty if nothing is copied.
    std::vector<wchar_t> text(LOWORD(Send(SB_GETTEXTLENGTH, nIndex)) + size_t{1});
    Send(SB_GETTEXT, nIndex, text.data());
    return text.data();
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL) {
    return {0, TextSize(*this, L"M").cy + PanePadding.cy};
}

void CStatusBar::OnSize(UINT, int, int) {
    Default();
    PlacePanes();
}

// Example: a client width of 500 and panes of 100 (stretching), 60 and 60 need 110 + 70 + 70,
// which leaves 250. The right edges become 360, 430 and 500.
void CStatusBar::PlacePanes() {
    if (m_panes.empty()) return;
    CRect client;
    GetClientRect(&client);
    int spare = client.Width();
    for (const Pane& pane : m_panes) spare -= pane.width + PanePadding.cx;

    std::vector<int> rightEdges;
    int edge = 0;
    for (const Pane& pane : m_panes) {
        edge += pane.width + PanePadding.cx;
        // The first stretching pane takes all the spare width and leaves 0 for later ones. A
        // negative rest counts as 0, so in a narrow window the panes keep their widths and run
        // past the edge.
        if (pane.style & SBPS_STRETCH) edge += std::max(std::exchange(spare, 0), 0);
        rightEdges.push_back(edge);
    }
    Send(SB_SETPARTS, rightEdges.size(), rightEdges.data());
}
