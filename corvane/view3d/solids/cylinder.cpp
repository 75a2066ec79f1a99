// Forming hollow tubes.
#include <corvane/view3d/solids/cylinder.h>

#include <corvane/view3d/solids/arc_steps.h>

#include <array>
#include <cmath>
#include <numbers>

using Corvane::ArcSteps;

namespace {

// Builds hollow tubes from four rings with equally many points, stored in the order of Ring, so
// that point i of a ring has the index ring * n + i. Wall turns the given radii and heights into a
// usable section, and its refined step goes into the ArcSteps. FormTube then lays the points and
// adds edges and triangles from index tables. The polygonal form afterwards moves outer points
// onto straight sides, which leaves the indices valid.
constexpr float SmallestRadius = 1e-5f;
/// The wall of a tube whose radii were given in the wrong order.
constexpr float FallbackThickness = 0.1f;
/// Bounds the mesh of a very thin wall.
constexpr float FinestStep = 0.01f;
constexpr int PolygonRingPoints = 120;

// The order is also that of Wall::heights, so a change here must be made there too.
enum Ring { InnerTop, OuterTop, InnerBottom, OuterBottom, RingCount };

/// A corner of the piece of tube between one step and the next.
struct Corner {
    Ring ring;
    bool next;
};

// clang-format off
constexpr Corner PieceTriangles[][3] = {
    {{OuterTop, false}, {InnerTop, false}, {OuterTop, true}},
    {{InnerTop, false}, {InnerTop, true}, {OuterTop, true}},
    {{OuterBottom, true}, {InnerBottom, false}, {OuterBottom, false}},
    {{InnerBottom, false}, {OuterBottom, true}, {InnerBottom, true}},
    {{InnerTop, true}, {InnerTop, false}, {InnerBottom, true}},
    {{InnerBottom, true}, {InnerTop, false}, {InnerBottom, false}},
    {{OuterBottom, false}, {OuterTop, false}, {OuterBottom, true}},
    {{OuterBottom, true}, {OuterTop, false}, {OuterTop, true}},
};
// clang-format on

constexpr Ring StartTriangles[][3] = {{OuterTop, InnerBottom, InnerTop}, {OuterTop, OuterBottom, InnerBottom}};
// The two ends of a sector look in opposite directions, so these triangles run the other way round
// the section than the starting ones.
constexpr Ring EndTriangles[][3] = {{InnerTop, OuterBottom, OuterTop}, {InnerTop, InnerBottom, OuterBottom}};
constexpr Ring CrossEdges[][2] = {
    {InnerTop, OuterTop}, {InnerBottom, OuterBottom}, {InnerTop, InnerBottom}, {OuterTop, OuterBottom}};

}  // namespace

/// The radial section of a tube.
struct CCylinder3D::Wall {
    Wall(float innerRadius, float outerRadius, float innerHeight = 0, float outerHeight = 0, int mode = TopsLevel)
        : inner(innerRadius > SmallestRadius ? innerRadius : 0.5f),
          outer(outerRadius > SmallestRadius ? outerRadius : 1),
          length(std::max(innerHeight, outerHeight)) {
        // Radii of 5 and 3 become 2.9 and 3. An outer radius of 0.1 or less leaves no room for
        // that subtraction, so it is halved: 0.08 gives an inner radius of 0.04.
        if (inner > outer) inner = outer > FallbackThickness ? outer - FallbackThickness : outer / 2;

        // For an inner height of 10 and an outer one of 6, the rings lie at 5, 5, -5, -1 with
        // level tops, at 5, 1, -5, -5 with level bottoms and at 5, 3, -5, -3 when centred.
        const float half = innerHeight / 2;
        if (mode == TopsLevel)
            heights = {half, half, -half, half - outerHeight};
        else if (mode == BottomsLevel)
            heights = {half, outerHeight - half, -half, -half};
        else
            heights = {half, outerHeight / 2, -half, -outerHeight / 2};
    }

    /// The step, or a finer one whose arc on the inner circle is as long as the wall is thick.
    float Refined(float step) const {
        // A wall without thickness would otherwise give a coarsest step of 0, and FinestStep would
        // then make 36000 pieces of a full turn.
        if (inner == outer) return 1;
        // Arc length divided by radius is the angle in radians: radii of 10 and 10.1 give 0.01, or
        // about 0.57 degrees.
        const auto coarsest = static_cast<float>(Corvane::Degrees((outer - inner) / inner));
        return std::max(FinestStep, std::min(step > 0 ? step : 1, coarsest));
    }

    float Radius(int ring) const { return ring == InnerTop || ring == InnerBottom ? inner : outer; }

    float inner;
    float outer;
    float length;
    std::array<float, RingCount> heights{};
};

void CCylinder3D::FormTube(float cx, float cy, const Wall& wall, const ArcSteps& arc) {
    BeginForm(cx, cy, wall.length);
    for (int ring = 0; ring < RingCount; ++ring)
        for (int i = 0; i < arc.PointCount(); ++i)
            AddPoint(arc.Point(i, {cx, cy, wall.heights[ring]}, wall.Radius(ring)));
    AddTubeEdges(arc);
    AddTubeFaces(arc);
}

void CCylinder3D::AddTubeEdges(const ArcSteps& arc) {
    const int n = arc.PointCount();
    // In a full turn the last edge wraps to the ring's first point. A sector has one point more
    // than steps, so its rings stay open.
    for (int ring = 0; ring < RingCount; ++ring)
        for (int i = 0; i < arc.count; ++i) AddLine(ring * n + i, ring * n + (i + 1) % n);
    for (int i = 0; i < n; ++i)
        for (const auto& [from, to] : CrossEdges) AddLine(from * n + i, to * n + i);
}

void CCylinder3D::AddTubeFaces(const ArcSteps& arc) {
    const int n = arc.PointCount();
    const auto addToPiece = [&](int piece, const Corner(&corners)[3]) {
        const auto point = [&](Corner corner) { return corner.ring * n + (piece + corner.next) % n; };
        AddFace(point(corners[0]), point(corners[1]), point(corners[2]));
    };
    // The order of the faces differs by case. A full turn adds one kind of triangle for all pieces
    // before the next kind, so the top comes first; a sector adds the eight triangles of a piece
    // together and its two end faces last.
    if (!arc.IsSector()) {
        for (const auto& triangle : PieceTriangles)
            for (int piece = 0; piece < arc.count; ++piece) addToPiece(piece, triangle);
        return;
    }
    for (int piece = 0; piece < arc.count; ++piece)
        for (const auto& triangle : PieceTriangles) addToPiece(piece, triangle);
    for (const auto& [a, b, c] : StartTriangles) AddFace(a * n, b * n, c * n);
    for (const auto& [a, b, c] : EndTriangles) AddFace(a * n + arc.count, b * n + arc.count, c * n + arc.count);
}

// The number of points in a ring must be a multiple of the sides. With 6 sides and 120 points,
// every 20th point is a corner and stays on the circle, while the 19 between are spread evenly
// along the chord.
void CCylinder3D::FlattenOutside(int sides) {
    const int n = m_nPointNum / RingCount, perSide = n / sides;
    for (const int ring : {OuterTop * n, OuterBottom * n})
        for (int corner = 0; corner < n; corner += perSide) {
            const CVector3 from = PointAt(ring + corner), to = PointAt(ring + (corner + perSide) % n);
            for (int j = 1; j < perSide; ++j)
                SetPoint(ring + corner + j, from + (to - from) * (static_cast<float>(j) / perSide));
        }
}

void CCylinder3D::FormTaperCylinder(float cx, float cy, float innerRadius, float outerRadius, float innerHeight,
                                    float outerHeight, int mode, float step) {
    const Wall wall(innerRadius, outerRadius, innerHeight, outerHeight, mode);
    FormTube(cx, cy, wall, ArcSteps::Covering(ArcSteps::UsualStart, ArcSteps::FullTurn, wall.Refined(step)));
}

void CCylinder3D::FormCylinder(float cx, float cy, float innerRadius, float outerRadius, float height, float step) {
    FormTaperCylinder(cx, cy, innerRadius, outerRadius, height, height, TopsLevel, step);
}

int CCylinder3D::FormTaperCylinderEx(float cx, float cy, float innerRadius, float outerRadius, float innerHeight,
                                     float outerHeight, int sides, int mode) {
    const Wall wall(innerRadius, outerRadius, innerHeight, outerHeight, mode);
    // This is decided before the clamp, after which no count exceeds 120.
    const bool round = sides > PolygonRingPoints;
    sides = std::clamp(sides, 3, PolygonRingPoints);
    // Beyond the middle of the sides the inner wall would pass through the outer one.
    const double inradius = wall.outer * std::cos(std::numbers::pi / sides);
    // With 4 sides and an outer radius of 10, the middle of a side is 7.07 from the axis, so an
    // inner radius of 8 is refused. The earlier solid is still intact at this point.
    if (!round && wall.inner > inradius) return 0;

    // The division drops the remainder: 7 sides get 17 points each, 119 in all.
    int perSide = PolygonRingPoints / sides;
    const float step = ArcSteps::Equal(perSide * sides).step;
    // Rounding up per side keeps the corners on mesh points: a refined step of 0.5 gives a hexagon
    // 120 points per side.
    if (const float refined = wall.Refined(step); refined < step)
        perSide = Corvane::SaturatedInt(std::ceil(ArcSteps::FullTurn / refined / sides));

    FormTube(cx, cy, wall, ArcSteps::Equal(perSide * sides));
    if (!round) FlattenOutside(sides);
    return 1;
}

void CCylinder3D::FormCylinder(float innerRadius, float outerRadius, float x1, float y1, float z1, float x2, float y2,
                               float z2, float startAngle, float sweep, float step) {
    // Without heights all four rings lie at z = 0, and Place sets the two ends.
    const Wall wall(innerRadius, outerRadius);
    FormTube(x1, y1, wall, ArcSteps::Limited(startAngle, sweep, wall.Refined(step)));
    Place({x1, y1, z1}, {x2, y2, z2});
}
