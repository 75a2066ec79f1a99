// The cell-bound table: a grid whose cells are bound to the host's variables.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/format.h>
#include <corvane/tables/bound/cell_index.h>
#include <corvane/tables/cells/cell.h>
#include <corvane/tables/grid/table_wnd.h>

/// What a rebar text describes, for a host's `Add_GangJin_String`.
enum GANGJIN_TYPE : int {
    GANGJIN_ZONGJIN = 0,  ///< Longitudinal bars.
    GANGJIN_GUJIN = 1,    ///< Stirrups.
};

/// Call `IniEasyTable`, add a cell for each variable, then `Create` or `DoInput`. A subclass may do the first two in
/// `ReSetCellData`, after `ClearEasyTable`, so that every `UpdateTable` builds the table anew.
///
/// Columns are counted as displayed, except where "as added" says otherwise; the two differ after `ReSetLieXu`.
/// Lists of positions, widths and columns end in -1.
class CORVANE_API CEasyTableWnd : public CTableWnd {
public:
    /// A row's key in a sort (paixu).
    struct CPxNode {
        int m_nHang = 0;
        CString m_strText;  ///< As displayed.
        int m_nType = 0;    ///< 0 compares as an integer, 1 as a real number, anything else as text.
    };

    ~CEasyTableWnd() override;

    // The frame of the table. Unless stated, the results are 1.

    /// Sets the row count, the column boundaries, and a title bitmap or else one title text for each column. Text
    /// titles need `m_nTitleHeight`. Cells that were added before stay.
    int IniEasyTable(int nHang, UINT nTitleBmpID, const int* pos, const CString* titles = nullptr);
    /// Turns 0 and the column widths into boundaries, in place.
    int LieWid2LiePos(int* list);
    /// Overrides the width of a column, as added, in the next `IniEasyTable`.
    void SetLieWidth(int lie, int width);
    /// That width, or -1.
    int GetSetedLieWidth(int lie);
    /// Sets the display order (xu), from the next initialisation on.
    int ReSetLieXu(const int* order);
    /// Sets the columns that are drawn half a row lower.
    int SetLieShift(const UINT* list);
    /// From a displayed column to the column as added, and back; -1 when there is none.
    int OldLie(int lie);
    int NewLie(int old);
    /// Deletes the cells and the table's rules, and keeps the shared lists.
    int ClearEasyTable();
    /// Forgets the row and column states, the widths, the boundaries and the display order.
    void ClearState_Width_LieXu();

    // Cells, in columns as added. With `texts` a cell offers n choices; `bEdit` lets the user type others too.

    /// Fixed text, from a printf-style format and its arguments, of any type that the formatter takes.
    template <class... Args>
    CETCell* AddText(int hang, int lie, const wchar_t* format, const Args&... args) {
        return AddText(hang, lie, format, Corvane::FormatArguments{Corvane::FormatArgument(args)...});
    }
    /// Every text cell, the titles among them, is made here, so that a host's override sees them all. An override
    /// hides the form above: bring it back with `using CEasyTableWnd::AddText`.
    virtual CETCell* AddText(int hang, int lie, const wchar_t* format, Corvane::FormatArguments arguments);
    /// For numbers, an n of 0 takes the comma-separated choices of `texts[0]`. An integer holds the index of the
    /// choice, or its entry of `values`. Without texts, n bitmap resources may be the choices.
    virtual CETCell* AddInt(int hang, int lie, int* value, int n = 0, const CString* texts = nullptr,
                            const int* bitmapIds = nullptr, const CString* values = nullptr, int bEdit = 0);
    virtual CETCell* AddShort(int hang, int lie, short* value, int n = 0, const CString* texts = nullptr,
                              const int* bitmapIds = nullptr, const CString* values = nullptr, int bEdit = 0);
    virtual CETCell* AddFloat(int hang, int lie, float* value, const wchar_t* format, int n = 0,
                              const CString* texts = nullptr, int bEdit = 0);
    virtual CETCell* AddDouble(int hang, int lie, double* value, const wchar_t* format, int n = 0,
                               const CString* texts = nullptr, int bEdit = 0);
    virtual CETCell* AddChar(int hang, int lie, Corvane::TextBuffer text, int n = 0, const CString* texts = nullptr,
                             int bEdit = 0);
    virtual CETCell* AddCString(int hang, int lie, CString* text, int n = 0, const CString* texts = nullptr,
                                int bEdit = 0);
    /// In these two the variable holds the choice's entry of `values`.
    virtual CETCell* AddCharEx(int hang, int lie, Corvane::TextBuffer text, int n = 0, const CString* texts = nullptr,
                               const CString* values = nullptr, int bEdit = 0);
    virtual CETCell* AddCStringEx(int hang, int lie, CString* text, int n = 0, const CString* texts = nullptr,
                                  const CString* values = nullptr, int bEdit = 0);
    /// `texts` are those for unchecked and checked, in place of "ㄨ" and "√".
    virtual CETCell* AddCheck(int hang, int lie, int* value, const CString* texts = nullptr);

    // For a host's subclass; here they add nothing and return null.
    // clang-format off
    virtual CETCell* AddInt(int, int, unsigned int*, char*, CString*, int*, CString*, int) { return nullptr; }
    virtual CETCell* AddInt(int, int, char*, int*, CString*, int*, CString*, int) { return nullptr; }
    virtual CETCell* Add_GangJin_String(int, int, CString*, GANGJIN_TYPE, int = 0, int = 0) { return nullptr; }
    virtual CETCell* Add_GangJin_String(int, int, char*, GANGJIN_TYPE, int = 0, int = 0) { return nullptr; }
    virtual CETCell* Add_GangJin_ZhiJin(int, int, int*, int = 0) { return nullptr; }  ///< Bar diameter.
    virtual CETCell* Add_ZongJin_JiBie(int, int, int*) { return nullptr; }            ///< Longitudinal bar grade.
    virtual CETCell* Add_GuJin_JieBie(int, int, int*) { return nullptr; }             ///< Stirrup grade.
    virtual CETCell* Add_HunNingTu_JieBie(int, int, int*) { return nullptr; }         ///< Concrete grade.
    virtual CETCell* Add_KangZhen_DengJi(int, int, int*) { return nullptr; }          ///< Seismic grade.
    virtual CETCell* Add_KangZhen_LieDu(int, int, int*) { return nullptr; }           ///< Seismic intensity.
    virtual CETCell* Add_QiTi_LeiBie(int, int, int*, int = 0) { return nullptr; }     ///< Masonry category.
    virtual CETCell* Add_QiTi_JiBie(int, int, int*, int = 0) { return nullptr; }      ///< Masonry grade.
    virtual CETCell* Add_ShaJiang_JiBie(int, int, int*, int = 0) { return nullptr; }  ///< Mortar grade.
    // clang-format on

    /// The shared list of these texts, or else of these bitmaps, made when it is new. Null without either.
    CETControl* AddOneCombo(const CStringArray* texts, const CArray<int>* bitmapIds, const CString* values, int bEdit);
    /// The cell that was added first at this place, or null.
    CETCell* FindCell(int hang, int lie);
    /// Sets a cell's background; 0 when there is no cell.
    int SetCellColor(int hang, int lie, COLORREF colour);

    // States. A locked row wins over the column, the column over an editable row, and all over the cell's own state.

    /// `ETCS_GRAY` switches the hints off too.
    void SetTableState(ETCELL_STATE state);
    /// The column is as added, here and below.
    void SetLieState(int lie, ETCELL_STATE state);
    void SetHangState(int hang, ETCELL_STATE state);
    ETCELL_STATE GetSetedCellState(int hang, int lie);

    // Changes.

    /// Builds the cells anew at each initialisation, in a subclass.
    virtual int ReSetCellData();
    /// Follows each stored entry, and may rebuild the table. The column is as added.
    virtual void AfterDataChange(int hang, int lie);
    /// Appends a rule that runs after each edit, before the cell's own.
    virtual int AddReact(ETCELL_REACT kind, int a = 0, int b = 0, INT_PTR c = 0);
    /// Carries a rule out for a cell, or for none. 0: nothing done; 1: done; 2: the table was rebuilt.
    int DealReact(CETReact* rule, CETCell* cell);
    /// With `m_bSameLieValue`, copies a value to the editable cells of its column in the selected rows. Returns 0.
    int SetSameLieValue(int hang, int lie);

    /// Sorts the rows by the texts of a column. Cells keep their variables; states and selection stay with the numbers.
    int SortCell(int lie);
    /// Inserts a node at its place in the order of `m_bSortUp`.
    int Add2PxNodeArray(CArray<CPxNode>& nodes, CPxNode node);
    int FirstIsLarger(CPxNode a, CPxNode b);

    /// Runs the table in a modal dialog that shows `nHangShow` rows, or all. 1 for OK. Cancel undoes nothing.
    int DoInput(CString title = {}, int bCancel = 1, int bOK = 1, int nHangShow = 0);
    /// Gives what the current cell's combo box shows; 0 when it has none or is locked.
    int GetComboText(CString& out);

    /// Text titles: all of them, one, and one line of one.
    void DrawTextTitle(CDC* pDC);
    void DrawTextTitle(CDC* pDC, int lie, CString text);
    void DrawTextTitle(CDC* pDC, int lie, CRect rect, CString line);
    /// Draws a title bitmap with its columns in display order.
    void DrawBmpTitle_New(CDC* pDC, UINT id);

    /// Keep the result while asking about many cells: it makes places without a cell as quick to find as the others.
    [[nodiscard]] Corvane::CellIndex::Pass BeginCellPass() { return Corvane::CellIndex::Pass(m_index); }

    // The grid's questions, answered from the cells.

    void InitialAllData() override;
    void DealChangeData(int hang, int lie, CString text) override;
    CString GetHangLieString(int hang, int lie) override;
    int CanEdit(int hang, int lie) override;
    COLORREF GetHangLieTextColor(int hang, int lie) override;
    COLORREF GetHangLieBkColor(int hang, int lie) override;
    int IsTextUnderLine(int hang, int lie) override;
    int IsTextEscape(int hang, int lie) override;
    int IsMutiLine(int hang, int lie) override;
    int IsCheck(int hang, int lie) override;
    int SetCheck(int hang, int lie) override;
    int GetCheckValue(int hang, int lie) override;
    int GetCheckImage(int hang, int lie, int value) override;
    int IsButton(int hang, int lie) override;
    int GetButtonID(int hang, int lie) override;
    CComboBox* GetComboPtr(int hang, int lie) override;
    int GetComboCurSel(int hang, int lie, CString text) override;
    CString GetComboText(int hang, int lie, int index) override;
    CString GetHangLieTiShi(int hang, int lie) override;
    UINT GetHangLieTiShi_Bmp(int hang, int lie) override;
    CString GetHangLieSelectList(int hang, int lie) override;
    CPoint TiShiShift(int hang, int lie) override;
    int DealTitleClicked(int lie) override;
    /// Pastes tab-separated lines from the current cell on, and runs no rules. 0 when the clipboard has no text.
    int DealMenuCmdPaste_New() override;
    void BeforeMoveEditTo(int hang, int lie, int bVisible) override;
    void BeforeMoveComboTo(int hang, int lie, int bVisible) override;
    void DrawContent(CDC* pDC) override;
    void DrawTitle(CDC* pDC) override;

    int m_nEasyHangNum = 0;                  ///< Data rows.
    UINT m_nTitleBmpID = 0;                  ///< A bitmap resource shown as the title row, or 0.
    int m_bTextTitle = 0;                    ///< The titles are the cells of row 0.
    int m_bTitleEscape = 0;                  ///< They are marked up for `Draw_Text_Ext`.
    CPtrArray m_arControl;                   ///< `CETControl*`, owned.
    CPtrArray m_arCell;                      ///< `CETCell*`, owned, in the order added.
    CPtrArray m_arReact;                     ///< `CETReact*`, owned.
    ETCELL_STATE m_eTableState = ETCS_EDIT;  ///< The state of the whole table.
    int m_bSameLieValue = 0;   ///< An entry is copied to the same column (lie) of the other selected rows.
    CArray<int> m_arLieState;  ///< These three have -1 where nothing was set.
    CArray<int> m_arHangState;
    CArray<int> m_arSetLieWidth;
    int m_bTitleSort = 0;  ///< A click on a title sorts, and so does each initialisation.
    int m_bSortUp = 1;     ///< Sorts are ascending.
    int m_nSortLie = 1;    ///< The column of the last title sort.

protected:
    int OnCreate(CREATESTRUCT* cs);

    DECLARE_MESSAGE_MAP()

private:
    int AddedColumnCount() const { return m_LiePos.GetUpperBound(); }
    CETCell* ShownCell(int hang, int lie) { return hang <= m_nHangNum ? FindCell(hang, lie) : nullptr; }
    CETCell* AddCell(int hang, int lie, int type, void* variable, const wchar_t* format, CETControl* list);
    CETControl* NumberList(int n, const CString* texts, const int* bitmapIds, const CString* values, int bEdit);
    CETControl* TextList(int n, const CString* texts, const CString* values, int bEdit);
    void SetStateAt(CArray<int>& states, int position, ETCELL_STATE state);
    void CreateCombos();
    void TakeTitleHeightFromBitmap();
    const void* VariableAt(int hang, int lie);
    bool FollowVariable(const void* variable, int& hang, int& lie);

    CETCell* SameCell(int hang, int lie, std::uint64_t serial);
    CETCell* RunStateRules(int hang, int lie, CETCell& cell);
    void RunRulesAfterEdit(int hang, int lie, std::uint64_t serial);
    int SetStates(const CETReact& rule, ETCELL_STATE state);
    void SortRows(int lie);
    void PastePiece(int hang, int lie, const CString& text);

    Corvane::CellIndex m_index;
    const void* m_pEditedVariable = nullptr;  ///< What the editor was filled from. Only compared, never read.
};

/// Whether two lists have equal entries in the same order, which is when cells share one.
CORVANE_API int IsSameStringArray(const CStringArray& a, const CStringArray& b);
CORVANE_API int IsSameIntArray(const CArray<int>& a, const CArray<int>& b);
