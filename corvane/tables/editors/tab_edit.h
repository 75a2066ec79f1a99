// The in-cell edit.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/controls/edit.h>
#include <corvane/tables/editors/edit_button.h>
#include <corvane/tables/editors/keypad.h>
#include <corvane/tables/messages.h>

/// An edit that turns keys, clicks and the loss of the focus into `WM_TABLE_...` messages to its parent.
class CORVANE_API CTabEdit : public CEdit {
public:
    ~CTabEdit() override;

    /// Makes the ">" button anew, or removes it when `m_bButton` is 0. Returns 1.
    int CreateButton();
    void ClearBtn();
    /// Shows the keypad above the edit's right end, or removes it when `m_bInputNum` is 0. Returns 1.
    int CreateInputNum();
    void ClearInputNum();

    int m_bMutiLine = 0;                      ///< Enter and the navigation keys stay inside the edit.
    int m_bButton = 0;                        ///< Show the ">" button.
    CTabEditButton* m_pButton = nullptr;      ///< Owned.
    int m_bInputNum = 0;                      ///< Show the keypad. A visit to a check cell switches it off.
    CTabEditInputNum* m_pInputNum = nullptr;  ///< Owned.

protected:
    void OnKillFocus(CWnd* pNewWnd);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnChange();

    DECLARE_MESSAGE_MAP()

private:
    void OnSingleLineKey(UINT key);
};
