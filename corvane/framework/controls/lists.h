// List boxes and combo boxes.
#pragma once

#include <corvane/framework/controls/control.h>

/// A list box. Indices count from 0; LB_ERR is "none".
class CORVANE_FRAMEWORK_API CListBox : public Corvane::Control {
    DECLARE_DYNAMIC(CListBox)

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const { return Send(LB_GETCOUNT); }
    int AddString(const wchar_t* lpszItem) { return Send(LB_ADDSTRING, 0, lpszItem); }
    void ResetContent() { Send(LB_RESETCONTENT); }
    int GetCurSel() const { return Send(LB_GETCURSEL); }
    int SetCurSel(int nSelect) { return Send(LB_SETCURSEL, nSelect); }
    /// Empty for a bad index.
    void GetText(int nIndex, CString& rString) const;
};

/// A combo box. Indices count from 0; CB_ERR is "none".
class CORVANE_FRAMEWORK_API CComboBox : public Corvane::Control {
    DECLARE_DYNAMIC(CComboBox)

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const { return Send(CB_GETCOUNT); }
    int AddString(const wchar_t* lpszString) { return Send(CB_ADDSTRING, 0, lpszString); }
    void ResetContent() { Send(CB_RESETCONTENT); }
    int GetCurSel() const { return Send(CB_GETCURSEL); }
    int SetCurSel(int nSelect) { return Send(CB_SETCURSEL, nSelect); }
    /// Empty for a bad index.
    void GetLBText(int nIndex, CString& rString) const;

    DWORD_PTR GetItemData(int nIndex) const {
        return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
    }
    int SetItemData(int nIndex, DWORD_PTR dwItemData) { return Send(CB_SETITEMDATA, nIndex, dwItemData); }
    /// Index -1 stands for the closed box.
    int GetItemHeight(int nIndex) const { return Send(CB_GETITEMHEIGHT, nIndex); }
    int SetItemHeight(int nIndex, UINT cyItemHeight) { return Send(CB_SETITEMHEIGHT, nIndex, cyItemHeight); }

    int SetDroppedWidth(UINT nWidth) { return Send(CB_SETDROPPEDWIDTH, nWidth); }
    BOOL GetDroppedState() const { return Send(CB_GETDROPPEDSTATE); }
    void ShowDropDown(BOOL bShowIt = TRUE) { Send(CB_SHOWDROPDOWN, bShowIt); }

    /// An owner-drawn box overrides these. They are called when its parent is a `CWnd`.
    virtual void DrawItem(DRAWITEMSTRUCT*) {}
    virtual void MeasureItem(MEASUREITEMSTRUCT*) {}
    virtual int CompareItem(COMPAREITEMSTRUCT*) { return 0; }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
