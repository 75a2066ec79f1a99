// Area, centroid, perimeter and containment for polygons.
#include <corvane/geometry/plane/polygons.h>

#include <corvane/geometry/detail/containing.h>
#include <corvane/geometry/detail/drawing_plane.h>

#include <optional>

using namespace Corvane::Figures;

namespace {

// A polygon with less than this for twice its area has no centroid of its own.
constexpr double LeastDoubleArea = 1e-7;
// How near to an edge the array form of in_domain takes a point to lie on it.
constexpr double BoundaryReach = 0.0001f;

// Adds up twice the signed area of the triangle from the origin to each edge. The square (0,0),
// (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0, so its area is 1, or -1 when run clockwise.
template <std::floating_point Real>
Real SignedArea(const PolygonView<Real>& polygon) {
    Real sum = 0;
    for (int i = 0; i < polygon.Count(); ++i) sum += WideDeterminant({}, polygon.Vertex(i), polygon.Edge(i).to);
    return sum / 2;
}

// Sums in double about the first vertex: a small figure far from the origin would otherwise drown in rounding.
template <std::floating_point Real>
void StoreCentroid(const PolygonView<Real>& polygon, Real* x, Real* y) {
    if (polygon.Count() == 0 || !Corvane::AllGiven(x, y)) return;
    const auto origin = Converted<double>(polygon.Vertex(0));
    double doubleArea = 0;
    Point<double> moment;
    for (int i = 0; i < polygon.Count(); ++i) {
        const Segment<Real> edge = polygon.Edge(i);
        const Point<double> a = Converted<double>(edge.from) - origin, b = Converted<double>(edge.to) - origin;
        const double weight = Cross(a, b);
        doubleArea += weight;
        // (a + b) / 3 is the centroid of the triangle on this edge, weighted by twice its signed
        // area. For a 2 by 2 square at the origin the two weights are 4 and 4 and the moments add
        // up to (8, 8), which divided by 8 gives (1, 1).
        moment = moment + Point<double>{(a.x + b.x) * weight / 3, (a.y + b.y) * weight / 3};
    }
    // Taking the magnitude lets clockwise polygons through: their area and moment both change
    // sign, which cancels in the quotient. A zero offset stands for the first vertex.
    const Point<double> centroid = std::abs(doubleArea) < LeastDoubleArea
                                       ? Point<double>{}
                                       : Point<double>{moment.x / doubleArea, moment.y / doubleArea};
    Store(Converted<Real>(origin + centroid), x, y);
}

Segment<double> Widened(Segment<float> edge) {
    return {Converted<double>(edge.from), Converted<double>(edge.to)};
}

bool NearEdge(Point<double> point, Segment<double> edge) {
    return InBox(point, BoxOf(edge), BoundaryReach) && DistanceToSegment(point, edge) < BoundaryReach;
}

// The code for a point near an edge. A horizontal edge leaves its ends to its neighbours.
std::optional<int> BoundaryCode(Point<double> point, Segment<double> edge, int count) {
    constexpr int atEndOfEdge = 2;
    const int atStartOfEdge = count + 1, onEdge = -count;
    // The product is negative strictly between the ends: on an edge from x = 0 to 4, a point at 1
    // gives -1 * 3. At an end it is 0, and the missing code sends the caller on to the next edge.
    if (std::abs(edge.Vector().y) <= BoundaryReach)
        return (edge.from.x - point.x) * (edge.to.x - point.x) < 0 ? std::optional(onEdge) : std::nullopt;
    if (Distance(point, edge.from) < BoundaryReach) return atStartOfEdge;
    return Distance(point, edge.to) < BoundaryReach ? atEndOfEdge : onEdge;
}

// A zero cross product holds along the whole line, so the box is what limits the match to the edge
// itself.
bool ExactlyOn(Point<float> point, Segment<float> edge) {
    return Cross(edge.Vector(), point - edge.from) == 0 && InBox(point, BoxOf(edge), 0.0f);
}

}  // namespace

float area_poli(int count, const float* xs, const float* ys) {
    return SignedArea<float>({count, xs, ys});
}

double area_poli(int count, const double* xs, const double* ys) {
    return SignedArea<double>({count, xs, ys});
}

void centroid_poli(int count, const float* xs, const float* ys, float* cx, float* cy) {
    StoreCentroid({count, xs, ys}, cx, cy);
}

void centroid_poli(int count, const double* xs, const double* ys, double* cx, double* cy) {
    StoreCentroid({count, xs, ys}, cx, cy);
}

float zhouchang_poli(int count, const float* xs, const float* ys) {
    const PolygonView polygon(count, xs, ys);
    float perimeter = 0;
    for (int i = 0; i < polygon.Count(); ++i) perimeter += Length(polygon.Edge(i).Vector());
    return perimeter;
}

int in_domain(int count, const float* xs, const float* ys, float px, float py) {
    const PolygonView polygon(count, xs, ys);
    const Point<double> point{px, py};
    bool inside = false, onBoundary = false;
    for (int i = 0; i < polygon.Count(); ++i) {
        const Segment<double> edge = Widened(polygon.Edge(i));
        if (NearEdge(point, edge)) {
            // The first edge with a code decides. In the square (0,0), (4,0), (4,4), (0,4), the
            // point (4,0) gets no code from horizontal edge 0 and 5 from edge 1, which starts
            // there; (0,0) gets 2 from the last edge.
            if (const auto code = BoundaryCode(point, edge, count)) return *code;
            // Needed where two horizontal edges meet: neither gives a code there, so the result
            // falls back to -count after the loop.
            onBoundary = true;
        }
        inside ^= RayCrosses(point, edge);
    }
    return onBoundary ? -count : inside;
}

int in_domain(int count, const CFPoint* vertices, CFPoint point, double) {
    enum Position { Inside = 0, OnBoundary = 1, Outside = 2 };
    bool inside = false;
    // A null array or a count of 0 skips the loop and gives Outside. The remainder joins the last
    // vertex to the first.
    for (int i = 0; vertices && i < count; ++i) {
        const Segment<float> edge{InPlane(vertices[i]), InPlane(vertices[(i + 1) % count])};
        if (ExactlyOn(InPlane(point), edge)) return OnBoundary;
        inside ^= RayCrosses(Converted<double>(InPlane(point)), Widened(edge));
    }
    return inside ? Inside : Outside;
}
