// The base of the drawing view's interactive commands.
#include <corvane/platform/view/dt_work.h>

#include <corvane/platform/view/dt_view.h>

// Carries a command's side of the dialogue with its view: Run puts the view into the command's
// input state, the On methods answer progress with prompts, and requests go out through m_pView,
// which must be set first.
void CDtWork::Run() {
    m_pView->ClearMessageStack();
    if (!m_bKeepSelected) m_pView->Clearm_pSelectedList();
    BeginDrawType(static_cast<DRAWTYPE>(m_nDrawType));
    m_pView->m_nCurCommand = m_nCmdID;
}

void CDtWork::OnCancel() {
    m_pView->Clearm_pSelectedList();
    // Precedes AutoSelect because EnterSelectMode resets the filter and message stack only while
    // no command is current.
    m_pView->m_nCurCommand = CDtView::NoCommand;
    m_pView->SetPromptText(CString());
    m_pView->AutoSelect();
}

void CDtWork::OnBegin() {
    Prompt(m_strBegin);
}

void CDtWork::OnTemp() {
    Prompt(m_strTemp);
}

void CDtWork::OnNormal() {
    Prompt(m_strNormal);
}

void CDtWork::Prompt(const CString& text) {
    if (!text.IsEmpty()) m_pView->SetPromptText(text);
}

void CDtWork::BeginSelect(int code) {
    m_pView->PushSelectMessage(code);
}

void CDtWork::BeginDrawType(DRAWTYPE type) {
    m_pView->SwitchState(type, WM_DTVIEW_WORK, Corvane::InputProgress::Begun);
}

void CDtWork::GotoState(int code) {
    m_pView->SendMessage(WM_DTVIEW_WORK, static_cast<WPARAM>(code));
}
