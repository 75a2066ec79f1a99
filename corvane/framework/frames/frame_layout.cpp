// Where a frame's bars and main pane lie: rows at the edges, floating bars, and the preview mode.
#include <corvane/framework/frames/frame_wnd.h>
#include <corvane/framework/windows/window_queries.h>

#include <algorithm>

using Corvane::IsShown;
using Corvane::WindowRectOf;

namespace {

// In the order in which they take their room, which is also the order of preference for docking.
constexpr struct Edge {
    DWORD style;
    UINT id;
} Edges[] = {{CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
             {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
             {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
             {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT}};

constexpr int DockingReach = 30;

constexpr DWORD FloatingStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD FloatingExStyle = WS_EX_TOOLWINDOW;

// The window around a floating bar of this size, relative to the bar's top-left corner.
CRect FloatingOutline(CSize size) {
    CRect outline(CPoint(0, 0), size);
    ::AdjustWindowRectEx(&outline, FloatingStyle, FALSE, FloatingExStyle);
    return outline;
}

// The grabbed point of a bar, kept within the bar where it takes another shape on the way.
CPoint HeldPoint(CPoint grab, CSize size) {
    return {std::max(0, std::min<int>(grab.x, size.cx - 1)), std::max(0, std::min<int>(grab.y, size.cy - 1))};
}

// Takes a strip of the given thickness from one edge of `free`.
CRect CutStrip(CRect& free, DWORD edge, int thickness) {
    CRect strip = free;
    switch (edge) {
        case CBRS_ALIGN_TOP: strip.bottom = free.top += thickness; break;
        case CBRS_ALIGN_BOTTOM: strip.top = free.bottom -= thickness; break;
        case CBRS_ALIGN_LEFT: strip.right = free.left += thickness; break;
        default: strip.left = free.right -= thickness;
    }
    return strip;
}

// Bars that cannot dock, such as the status bar, take the whole length of their row.
void PlaceRow(const std::vector<std::pair<CControlBar*, bool>>& row, DWORD edge, CRect& free) {
    const bool lying = edge == CBRS_ALIGN_TOP || edge == CBRS_ALIGN_BOTTOM;
    std::vector<CSize> sizes;
    int thickness = 0;
    for (const auto& [bar, stretches] : row) {
        sizes.push_back(bar->CalcFixedLayout(stretches, lying));
        thickness = std::max<int>(thickness, lying ? sizes.back().cy : sizes.back().cx);
    }
    CRect strip = CutStrip(free, edge, thickness);
    for (size_t i = 0; i < row.size(); ++i) {
        const auto& [bar, stretches] = row[i];
        const CRect place = stretches ? strip
                            : lying   ? CutStrip(strip, CBRS_ALIGN_LEFT, sizes[i].cx)
                                      : CutStrip(strip, CBRS_ALIGN_TOP, sizes[i].cy);
        bar->MoveWindow(&place);
    }
}

// Whether a bar lies in the row of a wanted rectangle and starts before it.
bool LeadsTo(const CRect& bar, const CRect& wanted, bool upright) {
    const CPoint middle = wanted.CenterPoint();
    return upright ? middle.x >= bar.left && middle.x < bar.right && bar.top <= wanted.top
                   : middle.y >= bar.top && middle.y < bar.bottom && bar.left <= wanted.left;
}

// The small window around a floating bar. Closing it, or a double click on its title, docks the bar again.
class FloatingFrame : public CWnd {
protected:
    void PostNcDestroy() override { delete this; }
    void OnNcLButtonDblClk(UINT, CPoint) { OnClose(); }
    void OnClose() {
        auto* bar = dynamic_cast<CControlBar*>(GetWindow(GW_CHILD));
        if (CFrameWnd* frame = bar ? bar->GetDockingFrame() : nullptr) frame->DockControlBar(bar);
    }
    // The keyboard stays with the view.
    int OnMouseActivate(CWnd*, UINT nHitTest, UINT) { return nHitTest == HTCLIENT ? MA_NOACTIVATE : MA_ACTIVATE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FloatingFrame, CWnd)
    ON_WM_CLOSE()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

// The window that hides and shows a bar.
HWND OutermostWindowOf(const CControlBar& bar) {
    return bar.IsFloating() ? ::GetParent(bar.m_hWnd) : bar.m_hWnd;
}

}  // namespace

void CFrameWnd::RecalcLayout(BOOL /*bNotify*/) {
    if (!m_hWnd || IsIconic() || std::exchange(m_bInLayout, true)) return;
    CRect free;
    GetClientRect(&free);
    for (const Edge& edge : Edges) PlaceBarsAtEdge(edge.style, free);
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) {
        pane->MoveWindow(free.left, free.top, std::max(free.Width(), 0), std::max(free.Height(), 0));
    }
    m_bInLayout = false;
}

void CFrameWnd::PlaceBarsAtEdge(DWORD edge, CRect& free) {
    std::vector<std::pair<CControlBar*, bool>> row;
    for (CControlBar* bar : m_bars) {
        if (!(bar->m_dwStyle & edge) || bar->IsFloating()) continue;
        if (!bar->m_bFollows) PlaceRow(std::exchange(row, {}), edge, free);
        if (IsShown(*bar)) row.emplace_back(bar, !bar->CanDock());
    }
    PlaceRow(row, edge, free);
}

// Makes the bar a child of the frame that lies in no row.
void CFrameWnd::TakeBarOut(CControlBar& bar) {
    if (bar.IsFloating()) {
        bar.SetParent(this)->DestroyWindow();
    } else if (const auto place = std::ranges::find(m_bars, &bar); place != m_bars.end() && !bar.m_bFollows) {
        if (place + 1 != m_bars.end()) place[1]->m_bFollows = false;
    }
    std::erase(m_bars, &bar);
    bar.m_bFollows = false;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, const RECT* lpRect) {
    if (!pBar || pBar->GetDockingFrame() != this) return;
    const Edge* edge = std::ranges::find_if(Edges, [&](const Edge& candidate) {
        return (candidate.style & m_dwDockStyle & pBar->m_dwDockStyle) && (!nDockBarID || nDockBarID == candidate.id);
    });
    if (edge == std::end(Edges)) return;
    TakeBarOut(*pBar);
    pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | edge->style;

    auto place = m_bars.end();
    for (auto other = m_bars.begin(); lpRect && other != m_bars.end(); ++other) {
        if (!((*other)->m_dwStyle & edge->style) || (*other)->IsFloating() || !(*other)->CanDock()) continue;
        if (!LeadsTo(WindowRectOf(**other), *lpRect, pBar->IsUpright())) continue;
        place = other + 1;
        pBar->m_bFollows = true;
    }
    m_bars.insert(place, pBar);
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle) {
    if (!pBar || pBar->GetDockingFrame() != this) return;
    TakeBarOut(*pBar);
    m_bars.push_back(pBar);
    pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | (dwStyle & CBRS_ALIGN_ANY);

    const CSize size = pBar->CalcFixedLayout(FALSE, !pBar->IsUpright());
    const CRect outline = FloatingOutline(size);
    CString title;
    pBar->GetWindowText(title);
    auto* floating = new FloatingFrame;  // deletes itself with its window
    if (floating->CreateEx(FloatingExStyle, nullptr, title, FloatingStyle, point.x, point.y, outline.Width(),
                           outline.Height(), m_hWnd, nullptr)) {
        pBar->SetParent(floating);
        pBar->MoveWindow(0, 0, size.cx, size.cy);
        if (IsWindowVisible()) floating->ShowWindow(SW_SHOWNOACTIVATE);
    }
    RecalcLayout();
}

// A bar that is floated while its frame is being created appears with the frame.
void CFrameWnd::ShowFloatingBars() {
    if (m_pPreviewState) return;
    for (const CControlBar* bar : m_bars) {
        if (bar->IsFloating()) ::ShowWindow(OutermostWindowOf(*bar), SW_SHOWNOACTIVATE);
    }
}

void CFrameWnd::DropControlBar(CControlBar* pBar, CPoint point, CPoint grab) {
    const CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST);
    CRect inner = WindowRectOf(pane ? *pane : *this);
    inner.DeflateRect(DockingReach, DockingReach);
    UINT edge = 0;
    if (point.x < inner.left) edge = AFX_IDW_DOCKBAR_LEFT;
    if (point.x > inner.right) edge = AFX_IDW_DOCKBAR_RIGHT;
    if (point.y > inner.bottom) edge = AFX_IDW_DOCKBAR_BOTTOM;
    if (point.y < inner.top) edge = AFX_IDW_DOCKBAR_TOP;

    const bool docks = WindowRectOf(*this).PtInRect(point) && std::ranges::any_of(Edges, [&](const Edge& candidate) {
                           return candidate.id == edge && (candidate.style & m_dwDockStyle & pBar->m_dwDockStyle);
                       });
    // The bar is placed as it is held, in the shape that it takes there, so the point that was grabbed stays under
    // the pointer when it floats, and decides the row that it joins when it docks.
    const bool lying = !docks || edge == AFX_IDW_DOCKBAR_TOP || edge == AFX_IDW_DOCKBAR_BOTTOM;
    const CSize size = pBar->CalcFixedLayout(FALSE, lying);
    const CPoint corner = point - HeldPoint(grab, size);
    if (docks) {
        const CRect held(corner, size);
        DockControlBar(pBar, edge, &held);
    } else {
        FloatControlBar(pBar, corner + FloatingOutline(size).TopLeft());
    }
}

void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
    m_pPreviewState = bPreview ? pState : nullptr;
    if (bPreview) {
        pState->pViewActiveOld = m_pViewActive;
        for (const CControlBar* bar : m_bars) {
            const HWND window = OutermostWindowOf(*bar);
            if (bar->GetDlgCtrlID() != AFX_IDW_STATUS_BAR && ::ShowWindow(window, SW_HIDE)) {
                pState->hiddenBars.push_back(window);
            }
        }
        if (!(GetStyle() & WS_CHILD)) pState->hMenu = ::GetMenu(m_hWnd);
    } else {
        for (const HWND window : std::exchange(pState->hiddenBars, {})) ::ShowWindow(window, SW_SHOWNA);
    }
    if (CWnd* pane = GetDlgItem(bPreview ? AFX_IDW_PANE_FIRST : AFX_IDW_PANE_SAVE)) {
        pane->SetDlgCtrlID(bPreview ? AFX_IDW_PANE_SAVE : AFX_IDW_PANE_FIRST);
        pane->ShowWindow(bPreview ? SW_HIDE : SW_SHOW);
    }
    if (pState->hMenu) ::SetMenu(m_hWnd, bPreview ? nullptr : pState->hMenu);
}
