// Reading, writing, measuring and picking the entities of four corners.
#include <corvane/drawing/entities/four_corners.h>

#include <corvane/drawing/entities/extrusion.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/header_groups.h>
#include <corvane/drawing/entities/opengl_stroke.h>
#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/stroke.h>
#include <corvane/drawing/entities/transformation.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/geometry/shapes/region.h>

#include <numeric>

namespace Corvane {
namespace {

// Handles a shape of four points kept in the order of the record and in world coordinates. Reading
// gathers the corners and, for a kind given in its own plane, the plane's direction, and places
// the corners at the end, so that measuring, picking, drawing and writing need no plane. The order
// around the edge depends on the kind and is applied to copies of the corners, so the stored order
// stays fit for writing.
constexpr int CornerCount = 4;
constexpr double SameCornerDistance = 1e-5;

// The order holds indices into the corners: {0, 1, 3, 2} would give the first two as they are and
// swap the last two.
template <class Point>
std::array<Point, 4> InOrder(const std::array<Point, 4>& corners, const std::array<int, 4>& order) {
    return {corners[order[0]], corners[order[1]], corners[order[2]], corners[order[3]]};
}

std::array<CFPoint, 4> Projected(const std::array<DxfPoint, 4>& corners, double a, double b) {
    std::array<CFPoint, 4> projected;
    for (int i = 0; i < CornerCount; ++i) projected[i] = InPlan(Project(corners[i], a, b));
    return projected;
}

}  // namespace

void FourCornerEntity::Ini() {
    ResetCommonFields();
    m_ptCorner = {};
}

bool FourCornerEntity::ReadRecord(GroupReader& reader) {
    Ini();
    if (!reader.OpenRecord(GetKind().name)) return false;
    // A 3DFACE is given in the world; a SOLID in its own plane.
    ObjectCoordinates plane;
    const bool inPlane = GetType() == ENTITY_SOLID;
    bool hasFourthCorner = false;
    while (const Group* group = reader.NextInRecord()) {
        // The last digit picks the corner and the copy checks the rest: 23 is the y of corner 3,
        // while 62 picks corner 2, matches none of 12, 22 and 32, and goes on to the common
        // groups. An unrecognised code, -1, leaves a remainder of -1, which must not become an
        // index.
        const int corner = group->code % 10;
        const bool isCorner =
            corner >= 0 && corner < CornerCount && group->CopyTo(m_ptCorner[corner], GroupCode::X + corner);
        hasFourthCorner |= isCorner && corner == CornerCount - 1;
        if (!isCorner && !(inPlane && plane.Read(*group))) ReadCommonGroup(reader, *group);
    }
    // A triangle may be given by three corners.
    if (!hasFourthCorner) m_ptCorner[3] = m_ptCorner[2];
    // Placing waits for the end of the record, as it needs all three coordinates of a corner and
    // the whole direction, and their groups may come in any order.
    for (DxfPoint& corner : m_ptCorner) corner = plane.ToWorld(corner);
    return true;
}

void FourCornerEntity::WriteRecord(GroupWriter& writer, DxfForm form) {
    WriteHeader(writer, form, GetKind().name);
    WriteSubclass(writer, form, GetKind().subclass);
    for (int corner = 0; corner < CornerCount; ++corner) writer.Point(GroupCode::X + corner, m_ptCorner[corner]);
    WriteExtendedData(writer);
}

CFRect FourCornerEntity::GetFRect() {
    return {Get_Min_Point(), Get_Max_Point()};
}

CFRect FourCornerEntity::GetFRect3D(double a, double b) {
    return BoundsOf(Projected(m_ptCorner, a, b));
}

int FourCornerEntity::HitTest(const CFRegion& region, int mode, double a, double b) {
    const std::array<CFPoint, 4> corners = Projected(m_ptCorner, a, b);
    // Judged after projection, so a corner pair that coincides only in this view counts too.
    // Leaving out the last outline point needs an order that ends with corners 2 and 3, either way
    // round.
    const bool triangle = get_dist(corners[2].x, corners[2].y, corners[3].x, corners[3].y) < SameCornerDistance;
    const std::array<CFPoint, 4> outline = InOrder(corners, GetKind().outline);
    return RegionHitTest(region, CFRegion(outline.data(), triangle ? CornerCount - 1 : CornerCount), mode);
}

void FourCornerEntity::Draw3D_Opengl() {
    UseGlColour(*this);
    DrawGlPoints(GL_LINE_LOOP, InOrder(m_ptCorner, GetKind().outline));
}

CFPoint FourCornerEntity::Get_Max_Point() {
    // The start value is a corner met again in the range, which doesn't change a maximum.
    return std::transform_reduce(m_ptCorner.begin(), m_ptCorner.end(), ToFloat(m_ptCorner[0]), UpperCorner, ToFloat);
}

CFPoint FourCornerEntity::Get_Min_Point() {
    return std::transform_reduce(m_ptCorner.begin(), m_ptCorner.end(), ToFloat(m_ptCorner[0]), LowerCorner, ToFloat);
}

int FourCornerEntity::Transform(const Transformation& transformation) {
    for (DxfPoint& corner : m_ptCorner) transformation.Apply(corner);
    return 1;
}

std::array<POINT, 4> FourCornerEntity::DeviceOutline(CFCoor& coor, double dx, double dy) const {
    std::array<POINT, 4> corners{};
    for (int i = 0; i < CornerCount; ++i) corners[i] = ToDevice(coor, m_ptCorner[i], dx, dy);
    return InOrder(corners, GetKind().outline);
}

void FourCornerEntity::ProjectCorners(double a, double b) {
    for (DxfPoint& corner : m_ptCorner) corner = Project(corner, a, b);
}

}  // namespace Corvane
