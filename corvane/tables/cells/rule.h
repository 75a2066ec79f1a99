// The states of cells, and the rules that react to their values.
#pragma once

#include <corvane/framework/core/string.h>

/// Whether a value is shown and can be edited.
enum ETCELL_STATE : int {
    ETCS_NONE = 0,  ///< Shown as "---".
    ETCS_EDIT = 1,
    ETCS_GRAY = 2,  ///< Shown, not editable.
};

/// What a rule does with its parameters a, b and c. Columns are counted as displayed.
enum ETCELL_REACT : int {
    ETCR_INVALIDATEHANG = 1,  ///< Redraws row a.
    ETCR_INVALIDATELIE = 2,   ///< Redraws column a.
    ETCR_INVALIDATECELL = 3,  ///< Redraws cell (a, b).
    ETCR_UPDATETABLE = 4,     ///< Rebuilds the table, unsorted. No later rule runs.
    ETCR_SENDMESSAGE = 5,     ///< Sends message a, with b and c, to the notification window.
    ETCR_HANGSTATE = 6,       ///< Gives the cells of row a the state that the expression chooses.
    ETCR_LIESTATE = 7,        ///< Likewise for column a.
    ETCR_CELLSTATE = 8,       ///< Likewise for cell (a, b).
};

/// A rule of a cell or of a whole table.
struct CETReact {
    bool SetsState() const { return m_eReact >= ETCR_HANGSTATE && m_eReact <= ETCR_CELLSTATE; }

    ETCELL_REACT m_eReact{};
    int m_nParam1 = 0;
    int m_nParam2 = 0;
    INT_PTR m_nParam3 = 0;
    CString m_strExpression{};  ///< See `CETCell::GetResponseReact`.
    bool m_bReported = false;   ///< The user has been told that the expression is malformed.
};
