// The edges of a hatch boundary: lines, circular and elliptic arcs, and splines.
#include <corvane/drawing/entities/hatch/hatch.h>

#include <corvane/drawing/entities/hatch/part_groups.h>
#include <corvane/drawing/entities/plan_geometry.h>
#include <corvane/drawing/entities/transformation.h>
#include <corvane/framework/core/numbers.h>

#include <utility>

namespace Corvane {
namespace {

using Boundary = ACAD_HATCH::HATCH_BOUNDARY_DATA;

namespace Code {
using GroupCode::X;
using GroupCode::Y;
constexpr int SecondX = 11;
constexpr int SecondY = 21;
// Group 40 means something different in each kind of edge: the radius of an arc, the ratio of an
// ellipse, a knot of a spline. Group 73 likewise is the sense of an arc or the rational flag of a
// spline. Each class's Store therefore looks at the codes of its own kind.
constexpr int Radius = 40;
constexpr int Ratio = 40;
constexpr int Knot = 40;
constexpr int Weight = 42;
constexpr int StartAngle = 50;
constexpr int EndAngle = 51;
constexpr int CounterClockwise = 73;
constexpr int Rational = 73;
constexpr int Periodic = 74;
constexpr int Degree = 94;
constexpr int KnotCount = 95;
constexpr int ControlCount = 96;
}  // namespace Code

/// Stores a group that circular and elliptic arcs have in common.
template <class Arc>
void StoreArcGroup(Arc& arc, const Group& group) {
    // Other codes are ignored, so a caller may pass on any group it doesn't handle itself.
    switch (group.code) {
        case Code::X: arc.m_dCentreX = group.Real(); break;
        case Code::Y: arc.m_dCentreY = group.Real(); break;
        case Code::StartAngle: arc.m_dStartAngle = group.Real(); break;
        case Code::EndAngle: arc.m_dEndAngle = group.Real(); break;
        case Code::CounterClockwise: arc.m_bCounterClockwise = static_cast<unsigned char>(group.Integer()); break;
    }
}

template <class Arc>
void WriteSweep(GroupWriter& writer, const Arc& arc) {
    writer.Real(Code::StartAngle, arc.m_dStartAngle);
    writer.Real(Code::EndAngle, arc.m_dEndAngle);
    writer.Integer(Code::CounterClockwise, arc.m_bCounterClockwise);
}

/// Turns the negated angles of a clockwise edge into those of the same arc run counter-clockwise, and back.
void Reverse(double& start, double& end) {
    // The ends swap as they are subtracted, which keeps the length of the sweep: 30 to 90 becomes
    // 270 to 330, and a second call gives 30 to 90 again. An arc that runs past a full turn is
    // taken from two turns so that its angles don't go negative: 300 to 400 becomes 320 to 420 and
    // returns to 300 to 400.
    const double turns = std::max(start, end) > FullTurn ? 2 * FullTurn : FullTurn;
    start = turns - std::exchange(end, turns - start);
}

}  // namespace

Boundary::HATCH_EDGE_DATA::~HATCH_EDGE_DATA() = default;

int Boundary::HATCH_EDGE_DATA::Read(FILE* stream) {
    return ReadFromStream(*this, stream);
}

int Boundary::HATCH_EDGE_DATA::Write(FILE* stream) {
    return WriteToStream(*this, stream);
}

int Boundary::HATCH_EDGE_DATA::Write2000(FILE* stream) {
    return WriteToStream(*this, stream);
}

void Boundary::HATCH_EDGE_DATA::ReadGroups(GroupReader& reader) {
    using namespace HatchCode;
    // An edge of the base class has no fields to fill, so it leaves the reader where it is. For
    // the others the loop hands each group to the Store of the actual class, up to a group that
    // starts the next edge or belongs to the path or the hatch.
    if (GetKind() == NoEdge) return;
    while (const Group* group = NextInPart(reader, {EdgeType, SourceCount, PathType, Style})) Store(*group);
}

void Boundary::HATCH_EDGE_DATA::Store(const Group&) {}

// An edge of the base class writes nothing at all, not even its type, yet Boundary::WriteGroups
// would still count it.
void Boundary::HATCH_EDGE_DATA::WriteGroups(GroupWriter&) const {}

void Boundary::HATCH_EDGE_DATA::Transform(const Transformation&) {}

void Boundary::HATCH_LINE_EDGEDATA::Store(const Group& group) {
    switch (group.code) {
        case Code::X: m_dStartX = group.Real(); break;
        case Code::Y: m_dStartY = group.Real(); break;
        case Code::SecondX: m_dEndX = group.Real(); break;
        case Code::SecondY: m_dEndY = group.Real(); break;
    }
}

void Boundary::HATCH_LINE_EDGEDATA::WriteGroups(GroupWriter& writer) const {
    // The number comes from the public field, which the constructor sets to the kind plus 1.
    // Boundary::ReadGroups picks the class by it, so the field has to stay in step with GetKind.
    writer.Integer(HatchCode::EdgeType, m_nEdgeType);
    WritePlanPoint(writer, Code::X, m_dStartX, m_dStartY);
    WritePlanPoint(writer, Code::SecondX, m_dEndX, m_dEndY);
}

void Boundary::HATCH_LINE_EDGEDATA::Transform(const Transformation& transformation) {
    transformation.Apply(m_dStartX, m_dStartY);
    transformation.Apply(m_dEndX, m_dEndY);
}

void Boundary::HATCH_ARC_EDGEDATA::Store(const Group& group) {
    // StoreArcGroup has no case for the radius, since an ellipse uses the same code for its ratio.
    if (group.code == Code::Radius) m_dRadius = group.Real();
    StoreArcGroup(*this, group);
}

void Boundary::HATCH_ARC_EDGEDATA::WriteGroups(GroupWriter& writer) const {
    writer.Integer(HatchCode::EdgeType, m_nEdgeType);
    WritePlanPoint(writer, Code::X, m_dCentreX, m_dCentreY);
    writer.Real(Code::Radius, m_dRadius);
    WriteSweep(writer, *this);
}

void Boundary::HATCH_ARC_EDGEDATA::Transform(const Transformation& transformation) {
    transformation.Apply(m_dCentreX, m_dCentreY);
    m_dRadius *= transformation.LengthScale();
    // MapArc is given the angles of a counter-clockwise arc, so those of a clockwise edge are
    // converted first. Stored angles of 30 and 90 go in as 270 and 330; if they come out as 280
    // and 340, they are stored as 20 and 80.
    if (!m_bCounterClockwise) Reverse(m_dStartAngle, m_dEndAngle);
    transformation.MapArc(m_dStartAngle, m_dEndAngle);
    // The sense must change between the two conversions, because the second one depends on the new
    // sense. Under a mirror, a clockwise edge is converted just before the mapping and a
    // counter-clockwise one just after it.
    if (transformation.Mirrors()) m_bCounterClockwise = !m_bCounterClockwise;
    if (!m_bCounterClockwise) Reverse(m_dStartAngle, m_dEndAngle);
}

void Boundary::HATCH_ELLIPSE_EDGEDATA::Store(const Group& group) {
    switch (group.code) {
        // In an ellipse, groups 11 and 21 hold the major axis as a vector from the centre, not a
        // second point.
        case Code::SecondX: m_dMajorX = group.Real(); break;
        case Code::SecondY: m_dMajorY = group.Real(); break;
        case Code::Ratio: m_dRatio = group.Real(); break;
        default: StoreArcGroup(*this, group);
    }
}

void Boundary::HATCH_ELLIPSE_EDGEDATA::WriteGroups(GroupWriter& writer) const {
    writer.Integer(HatchCode::EdgeType, m_nEdgeType);
    WritePlanPoint(writer, Code::X, m_dCentreX, m_dCentreY);
    WritePlanPoint(writer, Code::SecondX, m_dMajorX, m_dMajorY);
    writer.Real(Code::Ratio, m_dRatio);
    WriteSweep(writer, *this);
}

// The angles count from the major axis in the edge's own sense, so not even a mirror changes them.
void Boundary::HATCH_ELLIPSE_EDGEDATA::Transform(const Transformation& transformation) {
    // Apply maps points, but the axis is a vector, so its end is mapped as a point and the new
    // centre is subtracted again. With centre (10,0) and axis (5,0), a shift by 3 along x gives
    // the end 18 and the centre 13, and the axis stays 5. The end has to be computed before the
    // centre is overwritten.
    double endX = m_dCentreX + m_dMajorX, endY = m_dCentreY + m_dMajorY;
    transformation.Apply(endX, endY);
    transformation.Apply(m_dCentreX, m_dCentreY);
    m_dMajorX = endX - m_dCentreX;
    m_dMajorY = endY - m_dCentreY;
    if (transformation.Mirrors()) m_bCounterClockwise = !m_bCounterClockwise;
}

void Boundary::HATCH_SPLINE_EDGEDATA::Store(const Group& group) {
    switch (group.code) {
        case Code::Degree: m_nDegree = group.Integer(); break;
        case Code::Rational: m_dRational = group.Real(); break;
        case Code::Periodic: m_dPeriodic = group.Real(); break;
        // A new knot count drops the two default knots and any points held, so it must come before
        // the knots and the control points, as WriteGroups writes it.
        case Code::KnotCount:
            m_nKnotNum = group.Integer();
            m_arrKnots.clear();
            m_arrControls.clear();
            break;
        case Code::ControlCount: m_nControlNum = group.Integer(); break;
        case Code::Knot: m_arrKnots.push_back(group.Real()); break;
        // An X opens a control point with y 0 and weight 1, and a following Y and weight complete
        // it. The single-point fields take each value as well and so end up holding the last point
        // read.
        case Code::X: m_arrControls.push_back({m_dControlX = group.Real(), 0, 1}); break;
        case Code::Y:
            m_dControlY = group.Real();
            if (!m_arrControls.empty()) m_arrControls.back().y = m_dControlY;
            break;
        case Code::Weight:
            // A weight that comes before the first control point has nothing to belong to and is
            // dropped.
            if (!m_arrControls.empty()) m_arrControls.back().z = group.Real();
            break;
    }
}

void Boundary::HATCH_SPLINE_EDGEDATA::WriteGroups(GroupWriter& writer) const {
    // Several control points are written from the lists, with counts taken from the lists too, so
    // the announced numbers match what follows. Otherwise the single-point fields are written.
    const bool whole = m_arrControls.size() > 1;
    const int knotsHeld = static_cast<int>(m_arrKnots.size());
    const int knots = whole ? knotsHeld : std::clamp(m_nControlNum, 0, knotsHeld);
    writer.Integer(HatchCode::EdgeType, m_nEdgeType);
    writer.Integer(Code::Degree, m_nDegree);
    writer.Integer(Code::Rational, SaturatedInt(m_dRational));
    writer.Integer(Code::Periodic, SaturatedInt(m_dPeriodic));
    writer.Integer(Code::KnotCount, whole ? knots : m_nKnotNum);
    writer.Integer(Code::ControlCount, whole ? static_cast<int>(m_arrControls.size()) : knots);
    for (int i = 0; i < knots; ++i) writer.Real(Code::Knot, m_arrKnots[i]);
    if (!whole) return WritePlanPoint(writer, Code::X, m_dControlX, m_dControlY);
    for (const DxfPoint& control : m_arrControls) {
        WritePlanPoint(writer, Code::X, control.x, control.y);
        // A spline that isn't rational leaves out the weights, and on reading they become 1 again.
        if (m_dRational != 0) writer.Real(Code::Weight, control.z);
    }
}

void Boundary::HATCH_SPLINE_EDGEDATA::Transform(const Transformation& transformation) {
    // Both forms are moved, since WriteGroups may use either. Knots are parameters along the curve
    // and weights are plain factors, so neither changes.
    transformation.Apply(m_dControlX, m_dControlY);
    for (DxfPoint& control : m_arrControls) transformation.Apply(control.x, control.y);
}

}  // namespace Corvane
