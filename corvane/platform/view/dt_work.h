// The base of the drawing view's interactive commands.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>
#include <corvane/platform/tool/draw_type.h>

class CDtView;

/// A command. Its constructor fills in the members, `CDtView::DoWork` runs it, and the progress of the input then
/// arrives as calls of the On operations. It lives until Esc ends it or another command replaces it.
class CORVANE_API CDtWork {
public:
    CDtWork() = default;
    CDtWork(const CDtWork&) = default;
    CDtWork& operator=(const CDtWork&) = default;
    virtual ~CDtWork() = default;

    /// Esc while no input is in progress: clears selection and prompt, and goes back to selecting.
    virtual void OnCancel();
    /// Starts, or starts again, in the state `m_nDrawType`.
    virtual void Run();
    /// A state was entered, a point was taken, the input is complete. Each shows its prompt, if there is one.
    virtual void OnBegin();
    virtual void OnTemp();
    virtual void OnNormal();
    /// The right button while no input is in progress.
    virtual void OnOk() {}

    /// Lets the user select. Confirming comes back as this progress code, and cancelling as `OnCancel`.
    void BeginSelect(int code);
    /// Starts another kind of input.
    void BeginDrawType(DRAWTYPE type);
    /// Handles a progress code at once. The command may end itself so, and lives until its operation has returned.
    void GotoState(int code);

    CDtView* m_pView = nullptr;   ///< Borrowed.
    int m_nDrawType = DRAW_NONE;  ///< A `DRAWTYPE`.
    int m_nCmdID = 0;             ///< Becomes the view's `m_nCurCommand`.
    int m_bRepeatNormal = 0;      ///< Run again after `OnNormal`.
    int m_bRepeatOk = 0;          ///< Run again after `OnOk`.
    CString m_strBegin;           ///< The prompts of `OnBegin`, `OnTemp` and `OnNormal`; an empty one changes nothing.
    CString m_strTemp;
    CString m_strNormal;
    int m_bKeepSelected = 0;  ///< `Run` leaves the selection alone.

private:
    void Prompt(const CString& text);
};
