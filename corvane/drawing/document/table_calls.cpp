// The calls that add records to a document's tables.
#include <corvane/drawing/document/record_table.h>
#include <corvane/foundation/text/encoding.h>

using namespace Corvane;

namespace {

// Adds named records to a document's tables, or changes a style, and returns a pointer to the
// record, or null when the call is refused. Accepts or Give makes a table the document's own, with
// its whole capacity, before a record is handed out, so later additions do not move it. Append
// does not check for room and must follow a successful Accepts. Names are compared with regard to
// case when records are added.
constexpr int MostGivenDashes = 30;

// Serves new and existing styles alike; fields other than these five keep their values.
ACAD_STYLE* Fill(ACAD_STYLE& style, const wchar_t* name, const wchar_t* font, const wchar_t* bigFont, double height,
                 double widthFactor) {
    CopyText(style.m_szName, name);
    CopyText(style.m_szFontFile, font);
    CopyText(style.m_szBigFontFile, bigFont);
    style.m_dFixedHeight = height;
    style.m_dWidthFactor = widthFactor;
    return &style;
}

}  // namespace

ACAD_LTYPE* DXF::Add_LType(const wchar_t* name, const wchar_t* description, int count, float length,
                           const float* dashes, float scale) {
    // A record given to the caller may be kept and changed, so the table becomes the document's own first.
    if (!LinetypesOf(*this).Give()) return nullptr;
    // An existing linetype is returned as it is, and the pattern passed in is ignored. The other
    // Add calls return null for a name already in use.
    if (ACAD_LTYPE* existing = LinetypesOf(*this).Find(name)) return existing;
    // A count of 0 is a linetype without dashes, for which `dashes` may be null.
    if (!LinetypesOf(*this).Accepts(name) || count < 0 || count > MostGivenDashes || (count > 0 && !dashes))
        return nullptr;
    ACAD_LTYPE& linetype = LinetypesOf(*this).Append();
    CopyText(linetype.m_szName, name);
    CopyText(linetype.m_szDescription, description);
    linetype.m_nDashCount = count;
    linetype.m_dPatternLength = length;
    std::copy_n(dashes, count, linetype.m_dDashes);
    linetype.m_dScale = scale;
    return &linetype;
}

ACAD_LAYER* DXF::Add_Layer(const wchar_t* name, int colour, const wchar_t* linetype) {
    // The linetype is checked before Append, so a refusal leaves no half-filled layer in the
    // table.
    if (!LayersOf(*this).Accepts(name) || !ReadLType(*this, linetype)) return nullptr;
    ACAD_LAYER& layer = LayersOf(*this).Append();
    CopyText(layer.m_szName, name);
    // The layer refers to its linetype by name, not by pointer.
    CopyText(layer.m_szLType, linetype);
    layer.m_nColor = colour;
    layer.m_nFlags = 0;
    return &layer;
}

ACAD_STYLE* DXF::Add_STyle(const wchar_t* name, const wchar_t* font, const wchar_t* bigFont, double height,
                           double widthFactor) {
    if (!StylesOf(*this).Accepts(name)) return nullptr;
    return Fill(StylesOf(*this).Append(), name, font, bigFont, height, widthFactor);
}

// The face name goes into the font file field, where GetTextWidth takes it from, and the big font
// is left empty.
ACAD_STYLE* DXF::Add_TrueType_STyle(const wchar_t* name, const wchar_t* face, double height, double widthFactor) {
    return Add_STyle(name, face, L"", height, widthFactor);
}

ACAD_STYLE* DXF::Modifi_STyle(const wchar_t* name, const wchar_t* newName, const wchar_t* font, const wchar_t* bigFont,
                              double height, double widthFactor) {
    ACAD_STYLE* style = FindStyle(name);
    // Overwrites the name and all four other values in place, so a caller must pass the old ones
    // to keep them.
    return style ? Fill(*style, newName, font, bigFont, height, widthFactor) : nullptr;
}

ACAD_STYLE* DXF::Modifi_TrueType_STyle(const wchar_t* name, const wchar_t* newName, const wchar_t* face, double height,
                                       double widthFactor) {
    return Modifi_STyle(name, newName, face, L"", height, widthFactor);
}

ACAD_DIMSTYLE* DXF::Add_DimStyle(const wchar_t* name, double dimdle, double dimexe, double dimexo, double dimgap,
                                 double dimasz, int dimdec, const wchar_t* dimtxsty, double dimtxt,
                                 const wchar_t* dimblk, double dimscale, double dimlfac, double dimrnd, int dimclrt) {
    if (!DimStylesOf(*this).Accepts(name)) return nullptr;
    ACAD_DIMSTYLE style;
    // The assignment at the end overwrites the document pointer that Append set, so the local
    // record needs it too.
    style.m_pDxf = this;
    CopyText(style.m_szName, name);
    CopyText(style.DIMTXSTY, dimtxsty);
    CopyText(style.DIMBLK, dimblk);
    style.DIMDLE = dimdle;
    style.DIMEXE = dimexe;
    style.DIMEXO = dimexo;
    style.DIMGAP = dimgap;
    style.DIMASZ = dimasz;
    style.DIMDEC = dimdec;
    style.DIMTXT = dimtxt;
    style.DIMSCALE = dimscale;
    style.DIMLFAC = dimlfac;
    style.DIMRND = dimrnd;
    style.DIMCLRT = dimclrt;
    // A style that names a block keeps the default values of these two fields.
    if (!style.DIMBLK[0]) {
        style.DIMAUNIT = 1;
        style.DIMTAD = 2;
    }
    return &(DimStylesOf(*this).Append() = style);
}
