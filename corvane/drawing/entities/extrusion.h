// The plane that an entity's own coordinates lie in, as its extrusion direction gives it, and the way to the world.
#pragma once

#include <corvane/drawing/entities/groups/group.h>
#include <corvane/drawing/entities/transformation.h>

namespace Corvane {

/// The coordinate system of a record whose extrusion direction is given by groups 210, 220 and 230: its z axis is that
/// direction and its x and y axes follow DXF's arbitrary-axis rule. Without those groups it is the world's.
/// Entities are placed in the world as they are read, so that the library holds and writes world coordinates.
class CORVANE_API ObjectCoordinates {
public:
    /// The world's coordinates, until groups of a direction are read.
    ObjectCoordinates() = default;
    /// The coordinates of the plane square to the direction.
    explicit ObjectCoordinates(const DxfPoint& direction) : m_ptDirection(direction) {}

    /// Stores the group when it is one of the extrusion direction's, and says whether it was.
    bool Read(const Group& group) { return group.CopyTo(m_ptDirection, GroupCode::Extrusion); }

    /// Whether the record's coordinates are the world's: the direction points up, or is not given in a usable form.
    /// Nearly every entity's are, so this and the maps below are quick for them.
    bool IsWorld() const {
        return (m_ptDirection.x == 0 && m_ptDirection.y == 0 && m_ptDirection.z > 0) || !HasUsableDirection();
    }
    /// Whether the plane lies in the plan, facing up or down, so that the plan shows its shapes as they are.
    bool IsFlat() const;
    /// Whether the plane faces down, so that the plan shows it mirrored and its turns run the other way.
    bool FacesDown() const;

    /// The world point of a point given in the plane's coordinates.
    DxfPoint ToWorld(const DxfPoint& point) const { return IsWorld() ? point : Placed(point); }
    /// The direction in the plan, in degrees from 0 to below 360, of a direction of the plane given in degrees.
    double ToWorld(double degrees) const { return IsWorld() ? degrees : Placed(degrees); }
    /// Maps a counter-clockwise arc of the plane, given by its end directions in degrees, to the counter-clockwise
    /// arc that the plan shows: the start from 0 to below 360, the end above it by the same sweep.
    void MapArc(double& startAngle, double& endAngle) const {
        if (!IsWorld()) PlaceArc(startAngle, endAngle);
    }
    /// The map from the plane's coordinates to the world's, for the `Transform` of parts.
    Transformation Map() const;

private:
    bool HasUsableDirection() const;
    DxfPoint Placed(const DxfPoint& point) const;
    double Placed(double degrees) const;
    void PlaceArc(double& startAngle, double& endAngle) const;

    struct Axes {
        DxfPoint x, y, z;
    };
    /// The unit axes; those of the world when the direction has no length or is not finite.
    Axes UnitAxes() const;

    DxfPoint m_ptDirection{0, 0, 1};
};

}  // namespace Corvane
