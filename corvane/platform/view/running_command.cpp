// How the drawing view runs its command, and the queue of interrupted tool states.
#include <corvane/platform/view/dt_view.h>
#include <corvane/platform/view/dt_work.h>

#include <utility>

using namespace Corvane;

// Spans a call into a command. A command may end or replace itself, so none is deleted before the outermost returns.
class CDtView::WorkCall {
public:
    explicit WorkCall(CDtView& view) : m_view(view) { ++view.m_nWorkCalls; }
    WorkCall(const WorkCall&) = delete;
    WorkCall& operator=(const WorkCall&) = delete;
    ~WorkCall() {
        if (--m_view.m_nWorkCalls == 0) std::exchange(m_view.m_retiredWork, {}).clear();
    }

private:
    CDtView& m_view;
};

void CDtView::RetireWork() {
    const WorkCall call(*this);
    m_retiredWork.emplace_back(std::exchange(m_pWork, nullptr));
}

void CDtView::DoWork(CDtWork* pWork) {
    if (pWork != m_pWork) RetireWork();
    m_pWork = pWork;
    const WorkCall call(*this);
    if (pWork) pWork->Run();
}

LRESULT CDtView::OnWmDtviewWork(WPARAM code, LPARAM) {
    const WorkCall call(*this);
    if (m_pWork) DispatchProgress(*m_pWork, code);
    return 0;
}

void CDtView::DispatchProgress(CDtWork& work, WPARAM code) {
    switch (code) {
        case InputProgress::Begun: work.OnBegin(); break;
        case InputProgress::PointTaken: work.OnTemp(); break;
        case InputProgress::Complete:
            work.OnNormal();
            if (m_pWork == &work && work.m_bRepeatNormal) work.Run();
            break;
        case InputProgress::Cancelled:
            work.OnCancel();
            if (m_pWork == &work) RetireWork();
            break;
        case InputProgress::Confirmed:
            work.OnOk();
            if (m_pWork == &work && work.m_bRepeatOk) work.Run();
            break;
    }
}

void CDtView::PushMessage(DRAWTYPE type, unsigned int message, unsigned int param) {
    m_MessageStack.AddTail({m_bInputting, m_DrawType, m_nMessage, param});
    SwitchState(type, message, InputProgress::Begun);
}

void CDtView::PopMessage(DRAWTYPE type, unsigned int message, int cancel) {
    if (m_MessageStack.IsEmpty()) return SwitchState(type, message, InputProgress::Begun);
    // The saved input flag is not put back: entering a state ends every input, and erases by the flag as it stands.
    const SMessage state = m_MessageStack.RemoveHead();
    SwitchState(static_cast<DRAWTYPE>(state.m_DrawType), state.m_nMessage,
                cancel ? unsigned{InputProgress::Cancelled} : state.m_nParam);
}
