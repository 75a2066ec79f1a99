// The rotation, scale and translation of a Transfer call, and what they mean for lengths and angles.
#pragma once

#include <corvane/drawing/entities/groups/group.h>

namespace Corvane {

/// Maps a point p to S (M p) + T. M and S are 3 x 3 matrices by rows, T has three values; each may be null.
/// The arrays are copied. Made from floats, it maps points in single precision.
class CORVANE_API Transformation {
public:
    Transformation(const double* rotation, const double* translation, const double* scale);
    Transformation(const float* rotation, const float* translation, const float* scale);

    /// Maps the point in place.
    void Apply(DxfPoint& point) const;
    /// Maps the point (x, y, 0) in place and drops the resulting z.
    void Apply(double& x, double& y) const;
    /// The direction in degrees, 0 to below 360, that a direction in the plan takes.
    double MapDirection(double degrees) const;

    /// |S[0]|: the factor of radii, heights, widths and linetype scales.
    double LengthScale() const;
    /// The factors of the height and of the width factor of a text whose baseline runs at `degrees`. Where S stretches
    /// the plan evenly, `LengthScale` and 1. Otherwise the height follows the stretch square to the mapped baseline
    /// and the width the stretch along it, so that a text keeps its place among the lines that it is written between.
    void TextScales(double degrees, double& height, double& width) const;
    /// Whether S M turns the plan over.
    bool Mirrors() const { return RotationMirrors() != ScaleMirrors(); }
    /// Whether M alone turns the plan over.
    bool RotationMirrors() const;
    /// Whether S alone turns the plan over.
    bool ScaleMirrors() const;
    /// The turn of M about z in degrees, 0 to below 360: the direction of (M[0], -M[1]).
    double Turn() const;
    /// An angle in degrees, grown by `Turn` when M keeps the z axis and by 180 when S reverses both x and y.
    double TurnAngle(double degrees) const;
    /// Whether lines along x and y stay along x and y.
    bool KeepsAxes() const;
    /// Maps the ends of a counter-clockwise arc, in degrees, so that it stays counter-clockwise. A full circle
    /// stays full.
    void MapArc(double& startAngle, double& endAngle) const;
    /// Maps the placement of something that is first scaled along its own axes and then turned by `degrees`.
    void MapPlacement(double& degrees, double& scaleX, double& scaleY) const;

    bool HasRotation() const { return m_bRotation; }
    bool HasScale() const { return m_bScale; }
    /// Element `index` of S; of the identity when there is none.
    double Scale(int index) const { return m_dScale[index]; }

private:
    template <class Real>
    void Store(const Real* rotation, const Real* translation, const Real* scale);
    template <class Real>
    void ApplyIn(DxfPoint& point) const;

    double m_dRotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double m_dScale[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double m_dTranslation[3] = {};
    bool m_bRotation = false;
    bool m_bScale = false;
    bool m_bTranslation = false;
    bool m_bSinglePrecision = false;
};

}  // namespace Corvane
