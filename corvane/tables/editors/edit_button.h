// The small push button of a cell.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/controls/button.h>

/// Reports a press at once with `WM_TABLE_BUTTONCLICK`, and never takes the focus. The receiver may delete it.
class CORVANE_API CTabEditButton : public CButton {
public:
    /// The receiver. When null it is the parent, or with `m_bInEdit` the parent's parent.
    CWnd* m_pTargetWnd = nullptr;
    int m_bInEdit = 0;  ///< The button lies inside an in-cell edit.

protected:
    LRESULT OnPress(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()
};
