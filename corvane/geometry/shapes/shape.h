// One element of a plane boundary: a point, a segment, an arc or a circle.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/shapes/point.h>

/// A boundary element in six floats. The inherited point is the start of a segment or the centre of an arc.
///
/// R = 0 makes a point, B = 0 a segment, |B| of a full turn or more a circle, and anything else an arc.
/// A negative R is a second encoding: (R, A) is the same element as (-R, A + pi). The getters give the positive form.
class CORVANE_API CFShape : public CFPoint {
public:
    float R = 0;  ///< Length of a segment, radius of an arc.
    float A = 0;  ///< Direction of a segment, start angle of an arc.
    float B = 0;  ///< Sweep of an arc, counter-clockwise positive.

    /// Point elements. Every constructor sets z to 0.
    CFShape() = default;
    CFShape(float atX, float atY) : CFPoint(atX, atY) {}
    CFShape(const CFPoint& point) : CFPoint(point.x, point.y) {}
    /// The segment of length 1 from `start` in the given direction.
    CFShape(const CFPoint& start, float direction) : CFShape(start, 1, direction, 0) {}
    /// The element with these fields.
    CFShape(const CFPoint& point, float r, float a, float b) : CFPoint(point.x, point.y), R(r), A(a), B(b) {}
    /// The segment from p1 to p2.
    CFShape(const CFPoint& p1, const CFPoint& p2);
    /// The element from p1 to p2 that leaves p1 at the angle `bulge` to the chord: its sweep is -2 * bulge.
    CFShape(const CFPoint& p1, const CFPoint& p2, float bulge);
    /// The arc that runs FROM p2 through p3 TO p1. Collinear points give the segment from p1 to p2.
    CFShape(const CFPoint& p1, const CFPoint& p2, const CFPoint& p3);

    /// Length or radius, never negative.
    float GetR() const;
    double GetRadius() const { return GetR(); }
    /// Direction or start angle that goes with GetR.
    float GetA() const { return static_cast<float>(GetStartAngle()); }
    float GetB() const { return B; }
    /// These take the positive form and keep the stored sign of R.
    void SetR(float r) { R = R >= 0 ? r : -r; }
    void SetA(float a);
    void SetB(float b) { B = b; }

    /// Where an arc starts, seen from its centre, or the direction of a segment: A for a positive R.
    double GetStartAngle() const;
    double GetEndAngle() const { return GetStartAngle() + B; }
    /// The ends of the element. The start of a segment or a point is the stored point, z included; any other end has
    /// z = 0.
    CFPoint GetStartPoint() const;
    CFPoint GetEndPoint() const;
    /// The point half way along; for a circle its top.
    CFPoint GetMiddlePoint() const;
    /// The length along the element.
    double GetLength() const;

    /// Exactly one of these four is 1.
    int IsPoint() const { return R == 0; }
    int IsLine() const { return R != 0 && B == 0; }
    int IsArc() const;
    int IsCircle() const;

    /// These transform the element in place, as CFPoint's do a point.
    CFShape& Offset(const CFPoint& by);
    CFShape& Rotate(const CFPoint& centre, double angle);
    CFShape& Mirror(const CFPoint& a, const CFPoint& b);
    CFShape& Stretch(const CFPoint& centre, double factor);
    /// A parallel copy: a segment moved to the right of its stored direction A, an arc with `distance` added to R.
    CFShape VertMove(float distance) const;

    /// 1 when the point lies strictly left of the line through the element's point in the stored direction A.
    int AtLeft(const CFPoint& point) const;
    /// The distance to the element's whole line or whole circle.
    double Distance(const CFPoint& point) const;

    /// 1 when the point lies on the element within the tolerance. The ends of an arc get no tolerance.
    int OnShape(const CFPoint& point, float tolerance) const;
    /// The same as OnShape.
    int HitTest(const CFPoint& point, float tolerance) const { return OnShape(point, tolerance); }
    /// 1 when the element meets the half-line from `origin` in the direction `angle` within |reach| of the origin.
    /// A negative reach looks the opposite way and 0 means no limit. A parallel segment never counts.
    int OverLine(const CFPoint& origin, float angle, float reach) const;
    /// 1 when the rectangle dragged from a to b selects the element: it lies wholly inside, or the drag ran from
    /// right to left and the element crosses the rectangle's outline.
    int Contain(const CFPoint& a, const CFPoint& b) const;
    /// Writes x and y of the corners of the bounding box.
    void GetRect(CFPoint& low, CFPoint& high) const;
    /// 1 when the elements cross or touch. A point element meets nothing.
    int Intersect(const CFShape& other, float tolerance) const;
    /// Writes x and y of up to two common points and returns their number, or -1 when the elements overlap along a
    /// stretch. With both flags set, two segments stand for their whole lines. Null `points` give 0.
    int Intersect(const CFShape& other, CFPoint* points, int extendThis, int extendOther) const;
    /// 1 when the stored fields agree: the points within 1e-5, the rest within the tolerance as a length.
    int Similar(const CFShape& other, float tolerance) const;

    /// Stores or loads x, y, z, R, A and B: 24 bytes.
    void Serialize(CArchive& archive);
};
