// A closed plane boundary of straight sides and arcs.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/geometry/shapes/rect.h>
#include <corvane/geometry/shapes/shape.h>
#include <corvane/geometry/shapes/shoot.h>

/// The vertices of a closed boundary, in order. A side joins each vertex to the next, and the last to the first.
///
/// The queries throw the framework's invalid-argument exception when a region that they must walk has no vertex.
class CORVANE_API CFRegion : public CArray<CFShoot, CFShoot> {
public:
    CFRegion() = default;
    /// The polygon through x and y of the points.
    CFRegion(const CFPoint* points, int count);
    /// The rectangle's corners, counter-clockwise from the lower left.
    CFRegion(const CFRect& rect);
    CFRegion(const CFRegion& other);
    CFRegion& operator=(const CFRegion& other);

    /// Copies the other region's vertices.
    void Init(const CFRegion& other);
    /// These make the region a polygon. Vertices that were there before keep their z and reserved words.
    void Init(const float* xs, const float* ys, int count);
    void Init(const CFPoint* points, int count);

    /// 1 when the point lies inside. Points on a right or upper side do; those on a left or lower side do not.
    int InRegion(const CFPoint& point) const;
    /// The same as InRegion: the tolerance takes no part.
    int HitTest(const CFPoint& point, float tolerance) const;
    /// Always 0: elements are not tested.
    int InRegion(const CFShape& shape) const;
    /// Always 0: regions are not compared.
    int Similar(const CFRegion& other, float tolerance) const;

    /// Writes the points where the element meets the boundary and returns their number, or -1 when it runs along a
    /// side. `points` needs room for two per side; null gives 0.
    int Intersect(const CFShape& shape, CFPoint* points) const;
    /// Whether that call would give anything but 0. It needs no room.
    bool BoundaryMeets(const CFShape& shape) const;
    /// The same for every side of the other region; `points` needs room for two per pair of sides. With `first` it
    /// stops after the first side of the other region that meets, and needs room for two per side of this one.
    int Intersect(const CFRegion& other, CFPoint* points, int first) const;
    /// 1 when the regions overlap or, with `all`, when every vertex of the other lies inside this one.
    int Intersect(const CFRegion& other, int all) const;
    /// 1 when the rectangle dragged from a to b selects the region, by the rule of CFShape::Contain.
    int Contain(const CFPoint& a, const CFPoint& b) const;
    /// Writes x and y of the corners of the bounding box, arcs included.
    void GetRect(CFPoint& low, CFPoint& high) const;
    /// 1 when the boundary turns left at vertex 0: counter-clockwise, provided that this corner is convex.
    /// 0 for fewer than two vertices.
    int IsOrder() const;

    /// These transform the region in place, as CFPoint's do a point.
    CFRegion& Offset(const CFPoint& by);
    CFRegion& Rotate(const CFPoint& centre, double angle);
    CFRegion& Mirror(const CFPoint& a, const CFPoint& b);
    CFRegion& Stretch(const CFPoint& centre, double factor);

    /// Stores or loads a 4-byte count and 16 bytes a vertex. A damaged record throws and leaves the region as it was.
    void Serialize(CArchive& archive) override;
};
