// Reading, writing, drawing and picking an INSERT.
#include <corvane/drawing/entities/insert.h>

#include <corvane/drawing/entities/dimension.h>
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/drawing/entities/extrusion.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/header_groups.h>
#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/placed_entities.h>
#include <corvane/drawing/entities/plan_geometry.h>
#include <corvane/drawing/entities/transformation.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Corvane {
namespace {

// Treats a reference as the entities of its block, each placed where the reference shows it.
// Extents, drawing and picking are walks over those placed entities: a callback gets one at a time
// and returns whether to go on. A placed entity may be a temporary copy, so no callback may keep
// it. Reading turns the record's own plane into world terms, and writing and placement rely on
// that. Transform changes the placement alone, not the block.
constexpr int ScaleXCode = 41;
constexpr int ScaleYCode = 42;

/// Entities without an extent are left out: they would drag the union to the origin. The walk stops early once
/// `isEnough` holds for the union so far.
template <class Measure, class IsEnough>
CFRect UniteExtents(const ACAD_INSERT& reference, Measure measure, IsEnough isEnough) {
    std::optional<CFRect> united;
    VisitPlacedEntitiesInPlace(reference, [&](ACAD_ENTITY& placed) {
        const CFRect extent = measure(placed);
        if (extent.minX != 0 || extent.minY != 0 || extent.maxX != 0 || extent.maxY != 0)
            united = united ? *united | extent : extent;
        // An empty optional means that nothing has counted yet, which keeps isEnough from being
        // asked about a rectangle that no entity gave.
        return !united || !isEnough(*united);
    });
    return united.value_or(CFRect());
}

template <class Measure>
CFRect UniteExtents(const ACAD_INSERT& reference, Measure measure) {
    return UniteExtents(reference, measure, [](const CFRect&) { return false; });
}

}  // namespace

void ACAD_INSERT::Ini() {
    *this = ACAD_INSERT();
}

// A record that is no INSERT returns false with the fields already reset.
bool ACAD_INSERT::ReadRecord(GroupReader& reader) {
    Ini();
    if (!reader.OpenRecord("INSERT")) return false;
    // The groups of the plane may come after the point and the angle, so both are converted only
    // once the whole record is read.
    ObjectCoordinates plane;
    while (const Group* group = reader.NextInRecord()) {
        if (group->CopyTo(m_ptInsert, GroupCode::X) || plane.Read(*group)) continue;
        switch (group->code) {
            case GroupCode::Name: group->CopyTo(m_szBlockName); break;
            case ScaleXCode: m_dScaleX = group->Real(); break;
            case ScaleYCode: m_dScaleY = group->Real(); break;
            case GroupCode::Angle: m_dRotation = group->Real(); break;
            default: ReadCommonGroup(reader, *group, HeaderGroups::Layer);
        }
    }
    m_ptInsert = plane.ToWorld(m_ptInsert);
    m_dRotation = plane.ToWorld(m_dRotation);
    // Seen from above, a block laid face down is mirrored across its own x axis.
    if (plane.FacesDown()) m_dScaleY = 0 - m_dScaleY;
    return true;
}

// No plane is written here; a block that was read face down goes out with world coordinates and
// its negated y scale.
void ACAD_INSERT::WriteRecord(GroupWriter& writer, DxfForm form) {
    WriteHeader(writer, form, "INSERT", HeaderGroups::Layer);
    WriteSubclass(writer, form, "AcDbBlockReference");
    writer.Text(GroupCode::Name, m_szBlockName);
    writer.Point(GroupCode::X, m_ptInsert);
    writer.Real(ScaleXCode, m_dScaleX);
    writer.Real(ScaleYCode, m_dScaleY);
    writer.Real(GroupCode::Angle, m_dRotation);
    WriteExtendedData(writer);
}

void ACAD_INSERT::SetTransferCondition(float* translation, float* rotation, float* scale) const {
    const CFPoint position = ToFloat(m_ptInsert);
    const float cosine = static_cast<float>(std::cos(Radians(m_dRotation)));
    const float sine = static_cast<float>(std::sin(Radians(m_dRotation)));
    const float moving[] = {position.x, position.y, position.z};
    // Row by row, for column vectors: at 90 degrees the rows are (0, -1, 0), (1, 0, 0), (0, 0, 1),
    // which takes (1, 0) to (0, 1). Heights are neither turned nor scaled.
    const float turning[] = {cosine, -sine, 0, sine, cosine, 0, 0, 0, 1};
    const float scaling[] = {static_cast<float>(m_dScaleX), 0, 0, 0, static_cast<float>(m_dScaleY), 0, 0, 0, 1};
    std::ranges::copy(moving, translation);
    std::ranges::copy(turning, rotation);
    std::ranges::copy(scaling, scale);
}

CFRect ACAD_INSERT::GetFRect() {
    return UniteExtents(*this, [](ACAD_ENTITY& placed) { return placed.GetFRect(); });
}

CFRect ACAD_INSERT::GetFRect3D(double a, double b) {
    return UniteExtents(*this, [=](ACAD_ENTITY& placed) { return placed.GetFRect3D(a, b); });
}

// Answers as a test against GetFRect would, but can stop partway through a large block. A host's
// own class may override GetFRect, so it is asked directly.
bool ExtentMeets(ACAD_ENTITY& entity, const CFRect& area) {
    const ACAD_Entity_Type type = entity.GetType();
    if ((type != ENTITY_INSERT && type != ENTITY_DIMENSION) || IsOfHostClass(entity))
        return area.IntersectWith(entity.GetFRect());
    // The union only grows as parts are added, so once it meets the area the whole extent does.
    const auto meets = [&](const CFRect& united) { return area.IntersectWith(united); };
    const auto extentOf = [&](const ACAD_INSERT& reference) {
        return UniteExtents(
            reference, [](ACAD_ENTITY& placed) { return placed.GetFRect(); }, meets);
    };
    if (type == ENTITY_INSERT) return area.IntersectWith(extentOf(static_cast<ACAD_INSERT&>(entity)));
    ACAD_INSERT reference;
    static_cast<ACAD_DIMENSION&>(entity).SetVirtDimInsert(reference);
    return area.IntersectWith(extentOf(reference));
}

void ACAD_INSERT::Draw(CDC* dc, CFCoor* coor, double, double) {
    VisitPlacedEntitiesInPlace(*this, [=](ACAD_ENTITY& placed) {
        placed.Draw(dc, coor, 0, 0);
        return true;
    });
}

void ACAD_INSERT::Draw3D(CDC* dc, CFCoor* coor, double a, double b) {
    VisitPlacedEntities(*this, [=](ACAD_ENTITY& placed) {
        placed.Draw3D(dc, coor, a, b);
        return true;
    });
}

int ACAD_INSERT::HitTest(const CFRegion& region, int mode, double a, double b) {
    const bool needsAll = mode != 0;
    bool hit = false;
    VisitPlacedEntities(*this, [&](ACAD_ENTITY& placed) {
        if (IsHatchWithoutOutline(placed)) return true;
        hit = placed.HitTest(region, mode, a, b) != 0;
        // With mode 0 the first hit ends the walk; with any other mode the first miss does. Either
        // way the variable holds the answer of the last entity tested, and it stays false when
        // none was.
        return hit == needsAll;
    });
    return hit;
}

int ACAD_INSERT::Transform(const Transformation& transformation) {
    transformation.Apply(m_ptInsert);
    transformation.MapPlacement(m_dRotation, m_dScaleX, m_dScaleY);
    return 1;
}

}  // namespace Corvane
