// The in-cell combo boxes.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/controls/lists.h>
#include <corvane/tables/messages.h>

/// A combo box that turns keys, choices and the loss of the focus into `WM_TABLE_...` messages to its parent.
/// Create it with the control id 0.
class CORVANE_API CTabCombo : public CComboBox {
public:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    int m_bBmpCombo = 0;  ///< The entries are bitmaps, chosen by index.
    int m_bEditable = 0;  ///< The box has an edit field. Its creator sets this.

protected:
    void OnKillFocus(CWnd* pNewWnd);
    void OnSelChange();
    void OnCloseUp();
    void OnSelEndOk();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};

/// An in-cell list of bitmap resources; each entry's data is its id. Create it owner-drawn, as a drop-down list.
class CORVANE_API CTabBmpCombo : public CTabCombo {
public:
    CTabBmpCombo() { m_bBmpCombo = 1; }

    /// Appends an entry that shows a bitmap resource.
    void AddBitmapItem(unsigned long nBitmapID);

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    int CompareItem(COMPAREITEMSTRUCT* items) override;
};
