// Parallels of segments and of closed polygons.
#include <corvane/geometry/shapes/offset.h>

#include <corvane/geometry/detail/drawing_plane.h>

#include <vector>

using namespace Corvane::Figures;

namespace {

using Corner = Point<float>;

// Sides that meet at a smaller sine run straight on, or straight back.
constexpr float LeastTurn = 0.0001f;

// Moves segments and closed polygons sideways. Both polygon functions copy their vertices into a
// vector, and OffsetPolygon finds each new corner from the unmoved vertex and its nearest distinct
// neighbours before anything is written to the caller's arrays or region. Segments need no
// corners, as both ends take one shift worked out in double. For the same positive distance,
// polygon sides move to their left and segments to their right (y up).
Corner UnitVector(Corner vector) {
    const float length = Length(vector);
    return {vector.x / length, vector.y / length};
}

// Where the two sides of a corner meet once each has moved to its left.
Corner OffsetCorner(Corner previous, Corner corner, Corner next, float distance) {
    const Corner incoming = corner - previous;
    const Corner along = UnitVector(incoming), back = UnitVector(corner - next);
    const float sine = Cross(back, along);
    // Dividing by a sine near 0 would throw the corner far away, so it moves at right angles to
    // the incoming side instead.
    if (std::abs(sine) < LeastTurn) {
        const float factor = distance / Length(incoming);
        return {corner.x - incoming.y * factor, corner.y + incoming.x * factor};
    }
    // For sides (0, 0)-(1, 0)-(1, 1) and distance 0.1, along is (1, 0), back is (0, -1) and the
    // sine 1, which gives (0.9, 0.1).
    const float factor = distance / sine;
    return {corner.x - (back.x + along.x) * factor, corner.y - (back.y + along.y) * factor};
}

// The first vertex, going round in steps of `step`, that lies apart from this one; itself when there is none.
Corner DistinctNeighbour(const std::vector<Corner>& polygon, std::size_t index, std::size_t step) {
    for (std::size_t i = (index + step) % polygon.size(); i != index; i = (i + step) % polygon.size())
        if (Distance(polygon[i], polygon[index]) != 0) return polygon[i];
    return polygon[index];
}

std::vector<Corner> OffsetPolygon(const std::vector<Corner>& polygon, float distance) {
    std::vector<Corner> moved = polygon;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (i > 0 && polygon[i] == polygon[i - 1]) {
            moved[i] = moved[i - 1];
            continue;
        }
        // A step of size - 1 modulo the size walks backwards: of 4 vertices, 0 leads to 3.
        const Corner previous = DistinctNeighbour(polygon, i, polygon.size() - 1);
        // When all vertices coincide there is no direction to normalise, and the corner keeps its
        // copied place.
        if (previous != polygon[i])
            moved[i] = OffsetCorner(previous, polygon[i], DistinctNeighbour(polygon, i, 1), distance);
    }
    return moved;
}

Point<double> ShiftToTheRight(Point<double> direction, double distance) {
    const double length = Length(direction);
    // A factor of 0 avoids dividing by no length. Direction (10, 0) and distance 2 give (0, -2).
    const double factor = length == 0 ? 0 : distance / length;
    return {direction.y * factor, -direction.x * factor};
}

}  // namespace

void left_line(double x1, double y1, double x2, double y2, double distance, double& movedX1, double& movedY1,
               double& movedX2, double& movedY2) {
    const Point<double> from{x1, y1}, to{x2, y2}, shift = ShiftToTheRight(to - from, distance);
    Store(from + shift, &movedX1, &movedY1);
    Store(to + shift, &movedX2, &movedY2);
}

void leftline(CFPoint p1, CFPoint p2, float distance, CFPoint& moved1, CFPoint& moved2) {
    Point<double> from, to;
    left_line(p1.x, p1.y, p2.x, p2.y, distance, from.x, from.y, to.x, to.y);
    PlaceAt(moved1, from);
    PlaceAt(moved2, to);
}

void offset(int count, const float* xs, const float* ys, float* movedXs, float* movedYs, float distance) {
    if (!xs || !ys || !movedXs || !movedYs) return;
    std::vector<Corner> polygon;
    for (int i = 0; i < count; ++i) polygon.push_back({xs[i], ys[i]});
    for (const Corner corner : OffsetPolygon(polygon, distance)) Store(corner, movedXs++, movedYs++);
}

void offset(const CFRegion& source, CFRegion& moved, float distance) {
    // The vertices are copied before `moved` is emptied, so both arguments may be the same region.
    std::vector<Corner> polygon;
    for (const CFShoot& vertex : source) polygon.push_back(InPlane(vertex));
    moved.RemoveAll();
    for (const Corner corner : OffsetPolygon(polygon, distance)) moved.Add({corner.x, corner.y, 0});
}
