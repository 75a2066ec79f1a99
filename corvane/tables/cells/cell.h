// A cell that is bound to one of the host's variables.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/rect.h>
#include <corvane/tables/cells/choice_list.h>
#include <corvane/tables/cells/rule.h>
#include <corvane/tables/cells/text_buffer.h>

#include <cstdint>
#include <optional>

class CWnd;

/// Turns a host variable into the text that a table shows, and an edited text back into the variable. The table owns
/// the cell; the variable stays the host's and must outlive it. The setters return 1.
class CORVANE_API CETCell {
public:
    /// The values of `m_nType`: what `m_pData` points to.
    enum ValueType { Int = 0, Float = 1, Text = 2, FixedText = 3, Check = 4, Double = 5, Short = 6 };
    /// The values of `m_nGangJinType`: what the host's rebar converter has a say on.
    enum RebarUse { NoRebar = -1, RebarNotation = 1, BarDiameter = 2 };

    static constexpr COLORREF NoColour = 0xFFFFFFFF;
    static constexpr int StateUnchanged = -1;

    CETCell();
    CETCell(const CETCell&) = delete;
    CETCell& operator=(const CETCell&) = delete;
    ~CETCell();

    /// The printf format of the shown value, taken as it is.
    int SetFormat(const wchar_t* format);
    /// In display units. An entered number is clamped to them without a message.
    int SetLimit(double least, double most);
    /// Ignored by fixed text.
    int SetState(ETCELL_STATE state);
    /// Sets the hint (tishi), and `m_strText` too, which fixed text then shows.
    int SetTiShi(CString text);
    int SetTiShi_BMP(UINT id);
    /// Both set the choices that the hint offers.
    int SetSelectList(CString commaSeparated);
    int SetSelectList(int count, const CString* choices);
    /// Binds a flag of the host: the cell is blank while it is 0, and any entry makes it 1.
    int SetModFlag(int* entered);
    /// A positive id gives a ">" button, a negative one makes the whole cell a push button.
    int SetButton(int hasButton, int id);
    int SetTextColor(COLORREF colour);
    int SetBkColor(COLORREF colour);
    int SetComb(int hasList);

    /// Appends a rule. For the state rules, `c` is the address of the expression.
    int AddReact(ETCELL_REACT kind, int a = 0, int b = 0, INT_PTR c = 0);
    int AddReact(ETCELL_REACT kind, int a, int b, const CString& expression);

    /// The text to show. A real number or a text that is not in its fixed list is changed to the first entry.
    CString GetDispString();
    /// Stores an edited text; what is no number counts as 0. The result is 0 only without a variable.
    int DealChangeData(CString text);
    /// Copies the value, as it is stored, to the other cell's variable. 0 when their types differ or one has none.
    int CopyValue(CETCell* other);

    /// The state that an expression such as "V,>,0,?,EDIT,:,GRAY" chooses for the present value in display units, or
    /// `StateUnchanged`. The expression is read in upper case. A malformed one is reported.
    int GetResponseReact(CString expression);
    /// The same for a rule's expression, which is reported only once.
    int GetResponseReact(CETReact& rule);

    /// Different for every cell ever made, unlike its address.
    std::uint64_t Serial() const { return m_nSerial; }

    // What every display and entry reads comes first and close together: a long table has more cells than a
    // processor's cache holds.

    int m_nHang = 1;                    ///< The row; 0 for a title.
    int m_nLie = 1;                     ///< The column that it was added in.
    ETCELL_STATE m_eState = ETCS_EDIT;  ///< The cell's own state, which those of its row, column and table override.
    int m_nType = Int;                  ///< A `ValueType`.
    void* m_pData = nullptr;            ///< The host's variable; null for fixed text.
    int* m_pModFlag = nullptr;          ///< See `SetModFlag`.
    CETControl* m_pControl = nullptr;   ///< The shared list of choices. Borrowed.
    int m_bComb = 0;                    ///< It has a list, so pasting passes over it.
    int m_bButton = 0;                  ///< See `SetButton`.
    CWnd* m_pMsgWnd = nullptr;          ///< Is told when showing a rebar text has rewritten it.
    int m_nGangJinType = NoRebar;       ///< A `RebarUse` (gangjin: rebar).
    float m_fFactor = 1;                ///< A float or double is shown multiplied by this.
    double m_dMin = -1e30;              ///< The limits of an entered number, in display units.
    double m_dMax = 1e30;
    CString m_strFormat;  ///< See `SetFormat`.
    CPtrArray m_arReact;  ///< `CETReact*`, owned.

private:
    const std::uint64_t m_nSerial;

public:
    // Text cells.
    int m_bCString = 0;  ///< The variable is a `CString`, not a character buffer.
    /// The size of such a buffer with its terminator; a longer text is cut.
    std::size_t m_nCapacity = Corvane::TextBuffer::AssumedCapacity;
    CString m_strText;  ///< Fixed text.

    // Check cells.
    CString m_strUnCheck;
    CString m_strCheck;
    int m_nCheckImage[2] = {};  ///< Unchecked and checked; see `CTableWnd::GetCheckImage`.

    // Looks.
    COLORREF m_crText = NoColour;
    COLORREF m_crBk = NoColour;
    int m_bMutiLine = 0;
    int m_bUnderLine = 0;
    int m_bEscape = 1;  ///< The text is marked up for `Draw_Text_Ext`.
    int m_nButtonID = 0;

    // The hint. The texts ending in Ex are appended to their namesakes.
    CString m_strTiShi;
    CString m_strTiShiEx;
    CString m_strSelectList;
    CString m_strSelectListEx;
    UINT m_nTiShiBmp = 0;
    CPoint m_ptTiShi;  ///< Moves the hint.

    // For the rebar converter; see `CGangJinBase`.
    int m_nGangJinArg1 = 0;  ///< Its first setting.
    int m_nGangJinArg2 = 2;  ///< Its second.
    int m_nGangJinArg3 = 2;  ///< The highest grade that is stored.

    // For the host's own use.
    CString m_strExtra;
    int m_nExtra = 2;

private:
    template <class Value>
    Value& Variable() const {
        return *static_cast<Value*>(m_pData);
    }
    bool HasFixedList() const { return m_pControl && !m_pControl->m_bEdit; }

    int WholeValue() const;
    double ShownReal() const;
    CString TextValue() const;
    void StoreWhole(int value);
    void StoreReal(double shown);
    void StoreText(const CString& text);
    double AsListed(const CString& text) const;

    CString ShowFreeValue();
    CString ShowRebarText();
    CString ShowListedWhole() const;
    CString ShowListedReal();
    CString ShowListedText();
    void EnterFreeValue(const CString& text);
    void EnterRebarText(CString text);
    void EnterListedValue(const CString& text);

    std::optional<std::partial_ordering> CompareWith(const CString& operand) const;
    int Evaluate(CString expression, bool& reported) const;
};
