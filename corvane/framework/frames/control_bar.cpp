// What all bars share: their owner, and their updating while the program is idle.
#include <corvane/framework/frames/frame_wnd.h>
#include <corvane/framework/windows/internal.h>

namespace {

struct LiveBars : std::vector<HWND> {};

}  // namespace

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CControlBar::~CControlBar() {
    LeaveOwner();
}

BOOL CControlBar::IsFloating() const {
    return m_hWnd != nullptr && ::GetParent(m_hWnd) != m_hWndOwner;
}

CFrameWnd* CControlBar::GetDockingFrame() const {
    return dynamic_cast<CFrameWnd*>(FromHandlePermanent(m_hWndOwner));
}

void CControlBar::JoinOwner(CWnd& owner, DWORD dwStyle) {
    m_hWndOwner = owner.m_hWnd;
    m_dwStyle = LOWORD(dwStyle);
    Corvane::Immortal<LiveBars>().push_back(m_hWnd);
    if (CFrameWnd* frame = GetDockingFrame()) frame->m_bars.push_back(this);
}

void CControlBar::LeaveOwner() {
    std::erase(Corvane::Immortal<LiveBars>(), m_hWnd);
    if (CFrameWnd* frame = GetDockingFrame()) std::erase(frame->m_bars, this);
    m_hWndOwner = nullptr;
}

void CControlBar::OnDestroy() {
    LeaveOwner();
    Default();
}

void CControlBar::UpdateAll() {
    const LiveBars bars = Corvane::Immortal<LiveBars>();  // a copy, since a handler may make or destroy bars
    for (const HWND hWnd : bars) {
        auto* bar = dynamic_cast<CControlBar*>(FromHandlePermanent(hWnd));
        if (!bar || !bar->IsWindowVisible()) continue;
        const CFrameWnd* frame = bar->GetDockingFrame();
        bar->OnUpdateCmdUI(bar->GetOwner(), frame && frame->m_bAutoMenuEnable);
    }
}
