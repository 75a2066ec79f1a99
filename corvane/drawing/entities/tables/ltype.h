// The linetype record.
#pragma once

#include <corvane/drawing/entities/tables/table.h>

namespace Corvane {

/// A named dash pattern. The linetype "CONTINUOUS" draws solid whatever its dashes are.
class CORVANE_API ACAD_LTYPE : public ACAD_TABLE {
public:
    static constexpr int MaxDashes = 100;

    /// The defaults below, and a new handle.
    ACAD_LTYPE();

    /// The dashes in use.
    std::span<const double> Dashes() const;

    bool ReadRecord(GroupReader& reader) override;
    void WriteRecord(GroupWriter& writer, DxfForm form) const override;

    wchar_t m_szName[100] = L"CONTINUOUS";
    wchar_t m_szDescription[100] = L"Solid Line";
    int m_nAlignment = 'A';
    int m_nDashCount = 0;              ///< Entries of m_dDashes in use.
    double m_dPatternLength = 0;       ///< Drawing units.
    double m_dDashes[MaxDashes] = {};  ///< Drawing units: positive a dash, negative a gap, 0 a dot.
    double m_dScale = 1;  ///< Multiplied into the linetype scale of the lines and polylines that a document creates.
};

}  // namespace Corvane
