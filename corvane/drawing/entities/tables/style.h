// The text-style record.
#pragma once

#include <corvane/drawing/entities/tables/table.h>

namespace Corvane {

/// A text style with its fonts.
class CORVANE_API ACAD_STYLE : public ACAD_TABLE {
public:
    /// The defaults below, and a new handle.
    ACAD_STYLE();

    bool ReadRecord(GroupReader& reader) override;
    void WriteRecord(GroupWriter& writer, DxfForm form) const override;

    wchar_t m_szName[100] = L"STANDARD";
    int m_nFlags = 64;
    double m_dFixedHeight = 0;      ///< Drawing units; 0 lets each text choose.
    double m_dWidthFactor = 0.85f;  ///< Stored drawings hold this default, and the last height's, in single precision.
    double m_dObliqueAngle = 0;     ///< Degrees.
    int m_nGenerationFlags = 0;
    double m_dLastHeight = 0.2f;
    wchar_t m_szFontFile[255] = L"txt";  ///< An SHX file, or the face of a TrueType style.
    wchar_t m_szBigFontFile[255] = {};   ///< The SHX file for double-byte text.
    wchar_t m_szFaceName[100] = {};      ///< The TrueType face that a file named; carried, never drawn with.
};

}  // namespace Corvane
