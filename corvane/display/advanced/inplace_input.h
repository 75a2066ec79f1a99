// A table that the advanced viewer shows over the entities of one ID.
#pragma once

#include <corvane/export.h>

class CEasyTableWnd;

namespace Corvane {
class ACAD_ENTITY;
}

/// What `CAdvDxfWnd::AddInplaceInput` registers.
class CORVANE_API CInplaceInput {
public:
    /// The key of the table that every entity shows while Ctrl is held.
    static constexpr int CtrlKey = -99999999;

    CInplaceInput() = default;
    CInplaceInput(const CInplaceInput& source) { *this = source; }
    /// Copies every field, except that the copy only borrows the table.
    CInplaceInput& operator=(const CInplaceInput& source);
    ~CInplaceInput();

    int m_nKey = 0;                     ///< The entity ID.
    CEasyTableWnd* m_pTable = nullptr;  ///< Shown at the mouse, with its window made on first use.
    int m_nCx = 0;  ///< The table's size in pixels. While either is 0, it is measured when it is first shown.
    int m_nCy = 0;
    Corvane::ACAD_ENTITY* m_pEntity = nullptr;  ///< The entity that was last under the mouse.
    int m_bOwnTable = 0;                        ///< The table is deleted with the record.
};
