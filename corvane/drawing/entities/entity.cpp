// The entity base: its empty operations, colours, and lookups in the owner document.
#include <corvane/drawing/entities/entity.h>

#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/render/colour_index.h>
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/drawing/entities/stroke.h>
#include <corvane/drawing/entities/transformation.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/framework/gdi/dc.h>
#include <corvane/geometry/shapes/region.h>

#include <algorithm>
#include <cstdlib>

namespace Corvane {
namespace {

// Smallest handle that NewEntityHandle gives, since rand() is not negative.
constexpr int FirstHandle = 5000;
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);
// As a 32-bit COLORREF this is 0xFFFE7960. Its high byte is set, while RGB() leaves that byte 0,
// so no colour made by RGB() can be mistaken for it.
constexpr COLORREF MissingLayerColour = static_cast<COLORREF>(-100000);

constexpr const wchar_t* MissingStyle = L"找不到字型%s!";
constexpr const wchar_t* MissingLayer = L"找不到层%s!";
constexpr const wchar_t* MissingLinetype = L"找不到线型%s!";

/// Once for each drawing and name: entities ask at every paint.
void ReportMissing(const DXF& owner, const wchar_t* format, const wchar_t* name) {
    if (!owner.IsFirstReport(format, name)) return;
    // Named so that it lives until tell_error1 has returned; an unnamed temporary would end before
    // the call.
    const KeptBinding binding;
    tell_error1(Report::Note, format, name);
}

template <class Record>
using Lookup = Record* (*)(const DXF&, const wchar_t*);

// Taking the lookup as a pointer lets the Get and the ToDraw functions share one way of reporting.
// A null owner or name gives null without a report; a name that is not found is reported and gives
// null too.
template <class Record>
Record* RecordOf(DXF* owner, Lookup<Record> lookup, const wchar_t* complaint, const wchar_t* name) {
    if (!owner || !name) return nullptr;
    Record* record = lookup(*owner, name);
    if (!record) ReportMissing(*owner, complaint, name);
    return record;
}

// Finds a linetype in two steps: "BYLAYER" is first swapped for the name that the entity's layer
// holds, then that name is looked up. The swap happens once, so a layer whose own linetype is
// "BYLAYER" has that word looked up as an ordinary name.
ACAD_LTYPE* LinetypeOf(ACAD_ENTITY& entity, Lookup<ACAD_LTYPE> lookup, const wchar_t* name) {
    DXF* const owner = entity.m_pDxf;
    if (!owner || !name) return nullptr;
    if (SameNameIgnoringCase(name, LinetypeByLayer)) {  // Other programs write "ByLayer".
        // The layer is borrowed just for its linetype name, so the reading lookup is enough even
        // when the caller asked through GetLType. A missing layer has been reported by the time
        // null comes back.
        const ACAD_LAYER* layer = LayerToDraw(entity, entity.m_szLayer);
        if (!layer) return nullptr;
        name = layer->m_szLType;
    }
    if (ACAD_LTYPE* linetype = lookup(*owner, name)) return linetype;
    // A drawing without linetypes gives no report, and its m_pLType is returned as it stands.
    if (owner->m_nNumLType > 0) ReportMissing(*owner, MissingLinetype, name);
    return owner->m_pLType;
}

// The lookups that give a record to the caller, who may keep and change it.
ACAD_LTYPE* GivenLType(const DXF& owner, const wchar_t* name) {
    return owner.FindLType(name);
}
ACAD_LAYER* GivenLayer(const DXF& owner, const wchar_t* name) {
    return owner.FindLayer(name);
}
ACAD_STYLE* GivenStyle(const DXF& owner, const wchar_t* name) {
    return owner.FindStyle(name);
}

// Apply works on a copy of all three coordinates, and the results are cast back to the caller's
// type, so float coordinates are rounded to float.
template <class Real>
int TransformCoordinates(Real& x, Real& y, Real& z, const Transformation& transformation) {
    DxfPoint point{x, y, z};
    transformation.Apply(point);
    x = static_cast<Real>(point.x);
    y = static_cast<Real>(point.y);
    z = static_cast<Real>(point.z);
    return 1;
}

}  // namespace

// Each call takes one step in the shared rand() sequence, so creating an entity also shifts the
// handles that later ones receive.
int NewEntityHandle() {
    return std::rand() + FirstHandle;
}

ACAD_ENTITY::~ACAD_ENTITY() = default;

void ACAD_ENTITY::Ini() {
    m_pDxf = nullptr;
    m_nID = 0;
    m_bSelected = 0;
    m_bWriteR12 = 1;
    m_bPaperSpace = 0;
    m_nHandle = NewEntityHandle();
    std::ranges::fill(m_nXData, 0);
}

// Assigns the base part alone: the fields of a derived kind keep their values and must be reset by
// that kind. The owner becomes null, so a caller that needs table lookups afterwards has to set
// m_pDxf again.
void ACAD_ENTITY::ResetCommonFields() {
    *this = ACAD_ENTITY();
}

// Owner, handle, host tag, selection and paper space stay those of the target.
void ACAD_ENTITY::CopyAttributes(const ACAD_ENTITY& source) {
    std::ranges::copy(source.m_szLayer, m_szLayer);
    std::ranges::copy(source.m_szLType, m_szLType);
    std::ranges::copy(source.m_nXData, m_nXData);
    m_nColor = source.m_nColor;
}

ACAD_Entity_Type ACAD_ENTITY::GetType() {
    return ENTITY_NONE;
}

CFRect ACAD_ENTITY::GetFRect() {
    return {};
}

CFRect ACAD_ENTITY::GetFRect3D(double, double) {
    return {};
}

void ACAD_ENTITY::Draw(CDC*, CFCoor*, double, double) {}

void ACAD_ENTITY::Draw3D(CDC*, CFCoor*, double, double) {}

int ACAD_ENTITY::HitTest(const CFRegion&, int, double, double) {
    return 0;
}

// Goes through the virtual region form, so a kind that overrides that one answers for rectangles
// as well.
int ACAD_ENTITY::HitTest(const CFRect& rect, int mode, double a, double b) {
    return HitTest(CFRegion(rect), mode, a, b);
}

void ACAD_ENTITY::Draw3D_Opengl() {}

CFPoint ACAD_ENTITY::Get_Max_Point() {
    return {};
}

CFPoint ACAD_ENTITY::Get_Min_Point() {
    return {};
}

// Both precisions end in the virtual Transform, so a kind has one function to override for the
// two.
int ACAD_ENTITY::Transfer(const double* rotation, const double* translation, const double* scale) {
    return Transform(Transformation(rotation, translation, scale));
}

int ACAD_ENTITY::Transfer(const float* rotation, const float* translation, const float* scale) {
    return Transform(Transformation(rotation, translation, scale));
}

int ACAD_ENTITY::Transform(const Transformation&) {
    return 0;
}

int ACAD_ENTITY::TransOne(float& x, float& y, float& z, const float* rotation, const float* translation,
                          const float* scale) {
    return TransformCoordinates(x, y, z, Transformation(rotation, translation, scale));
}

int ACAD_ENTITY::TransOne(double& x, double& y, double& z, const float* rotation, const float* translation,
                          const float* scale) {
    return TransformCoordinates(x, y, z, Transformation(rotation, translation, scale));
}

int ACAD_ENTITY::TransOne(double& x, double& y, double& z, const double* rotation, const double* translation,
                          const double* scale) {
    return TransformCoordinates(x, y, z, Transformation(rotation, translation, scale));
}

// The layer's colour takes the place of 256 or -1 before the sign is looked at. Without that order
// -1 would be taken for a negated COLORREF and come out as colour 1.
unsigned long ACAD_ENTITY::GetColorNew(int colour) {
    if (colour == ColourByLayer || colour == ColourFromLayer) {
        const ACAD_LAYER* layer = LayerToDraw(*this, m_szLayer);
        if (!layer) return MissingLayerColour;
        colour = layer->m_nColor;
    }
    // A negative value is a negated COLORREF: -255 gives 255, which is RGB(255, 0, 0). Subtracting
    // as unsigned also avoids signed overflow for the smallest int.
    return colour >= 0 ? IndexedColour(colour) : COLORREF{0} - static_cast<COLORREF>(colour);
}

unsigned long ACAD_ENTITY::GetColor(int colour) {
    const COLORREF resolved = GetColorNew(colour);
    const CDC* dc = G_SafeDC.m_pDC;
    // The marker for a missing layer must leave unchanged, or a metafile would turn it into black
    // and callers could no longer recognise it.
    if (!dc || resolved == MissingLayerColour) return resolved;
    if (dc->IsMetaFile()) return g_bDXFPrintColor ? resolved : Black;
    // The mask clears the high byte that the complement sets: black on a black background becomes
    // 0xFFFFFFFF, then 0x00FFFFFF, which is white.
    return resolved == dc->GetBkColor() ? ~resolved & White : resolved;
}

// Black is chosen before any layer lookup, so in that case a missing layer is neither reported nor
// returned as its marker. The context must not be null.
COLORREF ACAD_ENTITY::DrawingColour(CDC* dc, int colour) {
    if (!g_bDXFPrintColor && (dc->IsPrinting() || dc->IsMetaFile())) return Black;
    return GetColor(colour);
}

int ACAD_ENTITY::GetPenStyle() const {
    return m_bSelected ? PS_DOT : PS_SOLID;
}

// Those that give a record make the owner's table its own first, since the drawing of a component otherwise shares
// it with others; the library reads while drawing, and copies nothing.

ACAD_STYLE* ACAD_ENTITY::GetStyle(const wchar_t* name) {
    return RecordOf(m_pDxf, GivenStyle, MissingStyle, name);
}

ACAD_STYLE* ACAD_ENTITY::StyleToRead(const wchar_t* name) {
    return GetStyle(name);
}

ACAD_LAYER* ACAD_ENTITY::GetLayer(const wchar_t* name) {
    return RecordOf(m_pDxf, GivenLayer, MissingLayer, name);
}

ACAD_LAYER* ACAD_ENTITY::LayerToRead(const wchar_t* name) {
    return GetLayer(name);
}

ACAD_LTYPE* ACAD_ENTITY::GetLType(const wchar_t* name) {
    return LinetypeOf(*this, GivenLType, name);
}

ACAD_LTYPE* ACAD_ENTITY::LTypeToRead(const wchar_t* name) {
    return GetLType(name);
}

ACAD_STYLE* StyleToDraw(ACAD_ENTITY& entity, const wchar_t* name) {
    return RecordOf(entity.m_pDxf, ReadStyle, MissingStyle, name);
}

ACAD_LAYER* LayerToDraw(ACAD_ENTITY& entity, const wchar_t* name) {
    return RecordOf(entity.m_pDxf, ReadLayer, MissingLayer, name);
}

ACAD_LTYPE* LTypeToDraw(ACAD_ENTITY& entity, const wchar_t* name) {
    return LinetypeOf(entity, ReadLType, name);
}

// Unlike the table lookups above, a missing block is not reported.
ACAD_BLOCK* ACAD_ENTITY::GetBlock(const wchar_t* name) {
    return m_pDxf && name ? m_pDxf->FindBlock(name) : nullptr;
}

int* ACAD_ENTITY::LineType_FP2DP(ACAD_LTYPE* linetype, CFCoor* coor, double scale, int& count) {
    // Set first, so that a null result comes with a count of 0.
    count = 0;
    if (!linetype || !coor || IsContinuous(*linetype)) return nullptr;
    DashPattern dashes(*linetype, *coor, scale, m_pDxf);
    count = dashes.Count();
    // The lengths go into an array that the caller owns, because the pattern ends with this
    // function. Even with a count of 0 the array is not null and has to be deleted.
    int* lengths = new int[count];
    std::copy_n(dashes.Lengths(), count, lengths);
    return lengths;
}

}  // namespace Corvane
