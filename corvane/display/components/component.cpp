// The base of all components, and the layers that they lie on.
#include <corvane/display/components/component.h>
#include <corvane/display/viewer/scoped_coor.h>
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/drawing/entities/render/grip.h>
#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/binary_writer.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/geometry/shapes/region.h>

#include <cstdint>
#include <cwchar>
#include <optional>
#include <utility>

using namespace Corvane;

// Gives components their shared drawing, picking, extent and storage. GetDXF builds a model
// through the derived class's DrawDXF when one is first needed and keeps one per status; drawing
// and hit tests then work on that model until ReGen drops both. Grips are not part of the model
// but are asked for afresh through GetJiaDian. On a stream the base record comes first and a
// layer's own fields follow, so loading and saving must keep the same order.
CString G_strCurLayer = L"0";

namespace {

using LayerName = wchar_t[CGouJianLayer::NameSize];

// Taking the array by reference makes sizeof cover the whole field. The last character is forced
// to 0 because the stream may hold a name without a terminator.
void ReadName(BinaryReader& reader, LayerName& name) {
    reader.ReadBytes(name, sizeof name);
    name[CGouJianLayer::NameSize - 1] = 0;
}

/// Zeros follow the name in place of whatever the field held before.
void WriteName(BinaryWriter& writer, const LayerName& name) {
    LayerName padded = {};
    // Copies at most 29 characters, so the field ends in a zero even if the name fills its array.
    std::wmemcpy(padded, name, wcsnlen(name, CGouJianLayer::NameSize - 1));
    writer.WriteBytes(padded, sizeof padded);
}

}  // namespace

// The derived part is already destroyed at this point, so an override of ReGen cannot run; the
// qualified name says so.
CGouJian::~CGouJian() {
    CGouJian::ReGen();
}

// The models are owned, so copying the pointers would have two components delete the same model.
// The target keeps its own models and its layer.
CGouJian& CGouJian::operator=(const CGouJian& source) {
    m_dwGouJianID = source.m_dwGouJianID;
    m_dwGouJianNO = source.m_dwGouJianNO;
    m_byteStatus = source.m_byteStatus;
    return *this;
}

// Each member is null before its model is deleted, and deleting null is harmless, so repeated
// calls are fine. A pointer obtained from GetDXF earlier is dangling afterwards.
int CGouJian::ReGen() {
    delete std::exchange(m_pDxfNormal, nullptr);
    delete std::exchange(m_pDxfSelected, nullptr);
    return 1;
}

DXF* CGouJian::GetDXF() {
    if (m_byteStatus != StatusNormal && m_byteStatus != StatusSelected) return nullptr;
    // A reference to the member itself, so that the assignment below stores the new model in the
    // component.
    CDXF_3D*& model = m_byteStatus == StatusNormal ? m_pDxfNormal : m_pDxfSelected;
    if (model) return model;
    // The result of DrawDXF is ignored: a component that draws nothing still gets a model, with an
    // empty entity list. The member stays null during the build, so DrawDXF must not call GetDXF.
    model = CDXF_3D::NewForComponent([this](CDXF_3D& builder) { DrawDXF(&builder); });
    return model;
}

// Goes by the layer pointer, not the layer name. After LoadData only the name is filled in, and
// without a pointer the component counts as visible.
int CGouJian::IsVisable() const {
    return m_pGouJianLayer ? m_pGouJianLayer->m_bVisible : 1;
}

int CGouJian::UseLayerColor(CDXF_3D* pDxf) {
    if (!pDxf || !m_pGouJianLayer || std::wcscmp(m_pGouJianLayer->m_szLayerName, L"0") == 0) return -1;
    // The colour goes into the model being built, so a later change of the layer's colour shows
    // only after ReGen.
    pDxf->SetCurColor(m_pGouJianLayer->m_nColor);
    return m_pGouJianLayer->m_nColor;
}

int CGouJian::Draw(CDC* pDC, CFCoor* pCoor) {
    DXF* const model = pDC && pCoor && IsVisable() ? GetDXF() : nullptr;
    if (!model) return 0;
    const ScopedCoor keptCoor(model);
    model->Draw3D(pDC, pCoor, pCoor->m_fAngle1, pCoor->m_fAngle2);
    if (m_byteStatus != StatusSelected) return 1;
    CArray<CFPoint> grips;
    // Grips are drawn after the model and so lie on top of it.
    GetJiaDian(grips);
    for (const CFPoint& grip : grips) {
        const CPoint place = pCoor->FPtoDP(grip);
        DrawJiaDianBox(pDC, place.x, place.y);
    }
    return 1;
}

int CGouJian::HitTest(const CFRegion& region, int mode, CFCoor* pCoor) {
    DXF* const model = pCoor && IsVisable() ? GetDXF() : nullptr;
    // An empty model is never hit, whatever the mode. The && also reduces the model's answer to 0
    // or 1.
    return model && !model->m_EntityList.IsEmpty() && model->HitTest(region, mode, pCoor->m_fAngle1, pCoor->m_fAngle2);
}

int CGouJian::HitTest(const CFRect& rect, int mode, CFCoor* pCoor) {
    // The qualified call runs this class's region test even if a derived class overrides it, so
    // such a class must override both forms.
    return CGouJian::HitTest(CFRegion(rect), mode, pCoor);
}

// Visibility isn't asked for, so a hidden component has an extent too. The optional keeps "nothing
// yet" apart from a rectangle at the origin: a single grip projected to (5, 5) gives 5, 5, 5, 5,
// where starting from an empty rectangle would pull in 0, 0.
CFRect CGouJian::GetFrect(CFCoor* pCoor) {
    if (!pCoor) return {};
    std::optional<CFRect> extent;
    if (DXF* const model = GetDXF(); model && !model->m_EntityList.IsEmpty())
        extent = model->GetFRect3D(pCoor->m_fAngle1, pCoor->m_fAngle2);
    CArray<CFPoint> grips;
    GetJiaDian(grips);
    for (const CFPoint& grip : grips) {
        const CFPoint projected = pCoor->PointTouYing(grip);
        const CFRect spot(projected, projected);
        extent = extent.value_or(spot) | spot;
    }
    return extent.value_or(CFRect());
}

// Where grips overlap, the first in the order of GetJiaDian wins. The index is the one that
// OnDragJiaDian takes, so both must number the grips alike.
int CGouJian::HitTestJiaDian(CPoint point, CFCoor* pCoor) {
    if (!pCoor || !IsVisable() || m_byteStatus != StatusSelected) return -1;
    constexpr int Reach = 3;
    const CRect box(point.x - Reach, point.y - Reach, point.x + Reach, point.y + Reach);
    CArray<CFPoint> grips;
    GetJiaDian(grips);
    for (int i = 0; i < grips.GetSize(); ++i)
        if (box.PtInRect(pCoor->FPtoDP(grips[i]))) return i;
    return -1;
}

// Reads into locals and assigns only when everything arrived, so a failed read leaves the
// component as it was. The layer pointer isn't set; it has to be found from the name.
int CGouJian::LoadData(FILE* stream) {
    BinaryReader reader(stream);
    const auto id = reader.Read<std::uint32_t>();
    const auto number = reader.Read<std::uint32_t>();
    const auto status = reader.Read<std::uint8_t>();
    const CString layer = reader.ReadString();
    if (!reader.Ok()) return 0;
    m_dwGouJianID = id;
    m_dwGouJianNO = number;
    m_byteStatus = status;
    m_strLayer = layer;
    return 1;
}

int CGouJian::SaveData(FILE* stream) {
    BinaryWriter writer(stream);
    // The ID must stay first, because GetNextGouJianType peeks at it to find the type.
    writer.Write(m_dwGouJianID, m_dwGouJianNO, m_byteStatus);
    writer.WriteString(m_strLayer);
    return writer.Ok();
}

// An ID of 0x99000005 gives 0x99, which is 153, the type of a layer.
unsigned char GetNextGouJianType(FILE* stream) {
    if (!stream) return 0;
    std::uint32_t id = 0;
    const std::size_t read = std::fread(&id, 1, sizeof id, stream);
    // Steps back by the bytes really read, which may be fewer than four at the end. The cast comes
    // before the minus, since negating an unsigned size would wrap round.
    std::fseek(stream, -static_cast<long>(read), SEEK_CUR);
    return static_cast<unsigned char>(id >> CGouJian::TypeShift);
}

CGouJianLayer::~CGouJianLayer() = default;

// The second reader carries on where the base class stopped, as the position belongs to the
// stream. If a later field fails, the result is 0 although the base fields have already been
// replaced.
int CGouJianLayer::LoadData(FILE* stream) {
    if (!CGouJian::LoadData(stream)) return 0;
    BinaryReader reader(stream);
    ReadName(reader, m_szLayerName);
    reader.ReadInto(m_nColor, m_bVisible);
    ReadName(reader, m_szLineType);
    return reader.Ok();
}

int CGouJianLayer::SaveData(FILE* stream) {
    if (!CGouJian::SaveData(stream)) return 0;
    BinaryWriter writer(stream);
    WriteName(writer, m_szLayerName);
    writer.Write(m_nColor, m_bVisible);
    WriteName(writer, m_szLineType);
    return writer.Ok();
}
