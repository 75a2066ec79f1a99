// A list of choices that cells share.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>

class CComboBox;
class CWnd;

/// Texts or bitmaps to choose from, with the combo box that offers them. The table owns it.
class CORVANE_API CETControl {
public:
    /// The values of `m_nType`.
    enum Kind { Unfilled = 0, TextList = 1, BitmapList = 2 };

    CETControl() = default;
    CETControl(const CETControl&) = delete;
    CETControl& operator=(const CETControl&) = delete;
    ~CETControl();

    /// Makes the combo box as a hidden child of the table, unless it is that already. Returns 1.
    int CreateCombo(CWnd* table);

    int m_nType = Unfilled;         ///< A `Kind`.
    CComboBox* m_pCombo = nullptr;  ///< Owned.
    CStringArray m_arText;          ///< What is shown; for bitmaps "0", "1", ...
    CStringArray m_arValue;         ///< What is stored for each text. Empty: the text itself, or its index.
    CArray<int> m_arBmpID;          ///< The bitmap resource of each entry.
    int m_bEdit = 0;                ///< Any text may be typed too, so the entries are only suggestions.
};
