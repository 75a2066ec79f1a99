// The dimension-style record.
#pragma once

#include <corvane/drawing/entities/tables/table.h>

namespace Corvane {

/// A named set of dimension variables, each under its DXF name. Lengths are in drawing units and colours are colour
/// indexes (256 by layer). DIMTXSTY is written as the handle of the owner's style of that name and is never read.
class CORVANE_API ACAD_DIMSTYLE : public ACAD_TABLE {
public:
    /// The defaults below, and a new handle.
    ACAD_DIMSTYLE();

    bool ReadRecord(GroupReader& reader) override;
    void WriteRecord(GroupWriter& writer, DxfForm form) const override;

    wchar_t m_szName[100] = L"STANDARD";
    int m_nFlags = 0;
    int DIMALT = 0;                         ///< Alternate units on.
    int DIMALTD = 0;                        ///< Alternate-unit decimal places.
    double DIMALTF = 1;                     ///< Alternate-unit scale factor.
    int DIMALTTD = 0;                       ///< Alternate-unit tolerance decimal places.
    int DIMALTTZ = 0;                       ///< Alternate-unit tolerance zero suppression.
    int DIMALTU = 0;                        ///< Alternate-unit format.
    int DIMALTZ = 0;                        ///< Alternate-unit zero suppression.
    wchar_t DIMAPOST[100] = {};             ///< Alternate-unit suffix.
    double DIMASZ = 1;                      ///< Arrow size.
    int DIMAUNIT = 0;                       ///< Angle format.
    wchar_t DIMBLK[100] = L"ARCHITECTURE";  ///< Arrow block name.
    wchar_t DIMBLK1[100] = {};              ///< First arrow block name.
    wchar_t DIMBLK2[100] = {};              ///< Second arrow block name.
    double DIMCEN = 0;                      ///< Centre mark size.
    int DIMCLRD = 256;                      ///< Dimension line colour.
    int DIMCLRE = 256;                      ///< Extension line colour.
    int DIMCLRT = 7;                        ///< Text colour.
    int DIMDEC = 0;                         ///< Decimal places.
    double DIMDLE = 0;                      ///< Dimension line extension.
    double DIMDLI = 100;                    ///< Dimension line increment.
    double DIMEXE = 2.5;                    ///< Extension line extension.
    double DIMEXO = 0;                      ///< Extension line offset.
    int DIMFIT = 5;                         ///< Fit.
    double DIMGAP = 0.5;                    ///< Gap around the text.
    int DIMJUST = 0;                        ///< Horizontal text justification.
    double DIMLFAC = 1;                     ///< Linear measurement factor.
    int DIMLIM = 0;                         ///< Limits.
    wchar_t DIMPOST[100] = {};              ///< Prefix and suffix of the text.
    double DIMRND = 0;                      ///< Rounding.
    int DIMSAH = 0;                         ///< Separate arrow blocks.
    double DIMSCALE = 1;                    ///< Overall scale.
    int DIMSD1 = 0;                         ///< Suppress first dimension line.
    int DIMSD2 = 0;                         ///< Suppress second dimension line.
    int DIMSE1 = 0;                         ///< Suppress first extension line.
    int DIMSE2 = 0;                         ///< Suppress second extension line.
    int DIMSOXD = 0;                        ///< Suppress outside dimension lines.
    int DIMTAD = 1;                         ///< Text above the dimension line.
    int DIMTDEC = 0;                        ///< Tolerance decimal places.
    double DIMTFAC = 1;                     ///< Tolerance text height factor.
    int DIMTIH = 0;                         ///< Text inside horizontal.
    int DIMTIX = 1;                         ///< Text inside the extension lines.
    double DIMTM = 0;                       ///< Minus tolerance.
    int DIMTOFL = 1;                        ///< Dimension line forced between extension lines.
    int DIMTOH = 0;                         ///< Text outside horizontal.
    int DIMTOL = 0;                         ///< Tolerances.
    int DIMTOLJ = 0;                        ///< Tolerance vertical justification.
    double DIMTP = 0;                       ///< Plus tolerance.
    double DIMTSZ = 0;                      ///< Tick size.
    double DIMTVP = 0;                      ///< Text vertical position.
    wchar_t DIMTXSTY[100] = L"STANDARD";    ///< Text style name.
    double DIMTXT = 0;                      ///< Text height.
    int DIMTZIN = 0;                        ///< Tolerance zero suppression.
    int DIMUNIT = 2;                        ///< Unit format.
    int DIMUPT = 0;                         ///< User-positioned text.
    int DIMZIN = 0;                         ///< Zero suppression.
};

}  // namespace Corvane
