// The layer record.
#pragma once

#include <corvane/drawing/entities/tables/table.h>

namespace Corvane {

/// A layer, with the colour and linetype of the entities that have none of their own.
class CORVANE_API ACAD_LAYER : public ACAD_TABLE {
public:
    /// The defaults below, and a new handle.
    ACAD_LAYER();

    bool ReadRecord(GroupReader& reader) override;
    void WriteRecord(GroupWriter& writer, DxfForm form) const override;

    wchar_t m_szName[100] = L"0";
    int m_nFlags = 64;
    int m_nColor = 7;  ///< A colour index; negative while the layer is switched off.
    wchar_t m_szLType[100] = L"CONTINUOUS";
};

}  // namespace Corvane
