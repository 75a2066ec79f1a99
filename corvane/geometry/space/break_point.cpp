// Where two straight members of a space model must be broken to share a node.
#include <corvane/geometry/space/break_point.h>

#include <corvane/geometry/detail/space_vector.h>

#include <optional>

using namespace Corvane::Figures;

namespace {

using Node = Vector<double>;

// A point lies on a member when the detour through it is below this part of the member's length.
constexpr double RelativeDetour = 1e-5;
// Members whose triple product is no larger lie in one plane, whatever the caller's tolerance.
constexpr double FlatVolume = 1e-6;

Node NodeAt(const float* numbers) {
    return {numbers[0], numbers[1], numbers[2]};
}

struct Member {
    Node start;
    Node end;

    Node Axis() const { return end - start; }
    double DistanceToNearerEnd(Node node) const { return std::min(Length(node - start), Length(node - end)); }

    bool Holds(Node node) const {
        const double length = Length(Axis());
        return std::abs(Length(node - start) + Length(node - end) - length) < length * RelativeDetour;
    }
};

std::optional<Node> EndInside(const Member& ending, const Member& through, double tolerance) {
    for (const Node end : {ending.start, ending.end})
        if (through.Holds(end) && through.DistanceToNearerEnd(end) > tolerance) return end;
    return std::nullopt;
}

// The point of the first member's line that the second one's passes, unless they are parallel or skew.
std::optional<Node> CrossingOfLines(const Member& first, const Member& second, double tolerance) {
    if (!(SineBetween(first.Axis(), second.Axis()) >= ParallelSlope<double>)) return std::nullopt;
    const Node normal = Cross(first.Axis(), second.Axis()), between = second.start - first.start;
    const double volume = std::abs(Dot(between, normal));
    if (volume > FlatVolume && volume > tolerance * Length(normal)) return std::nullopt;
    return first.start + first.Axis() * (Dot(Cross(between, second.Axis()), normal) / Dot(normal, normal));
}

}  // namespace

int get_break_point(const float* a, const float* b, const float* c, const float* d, float* point, float tolerance) {
    if (!Corvane::AllGiven(a, b, c, d, point)) return 0;
    const Member first{NodeAt(a), NodeAt(b)}, second{NodeAt(c), NodeAt(d)};

    std::optional<Node> joint = EndInside(second, first, tolerance);
    if (!joint) joint = EndInside(first, second, tolerance);
    if (joint) {
        Store(*joint, point);
        return 1;
    }

    const bool shareANode =
        first.DistanceToNearerEnd(second.start) < tolerance || first.DistanceToNearerEnd(second.end) < tolerance;
    if (!shareANode) joint = CrossingOfLines(first, second, tolerance);
    Store(joint.value_or(first.end), point);
    return joint && first.Holds(*joint) && second.Holds(*joint);
}
