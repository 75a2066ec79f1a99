// Round columns and cones, whole or as sectors.
#pragma once

#include <corvane/view3d/solids/pole.h>

#include <optional>

/// A round column. Its rings start at 180 degrees and run clockwise through `sweep` in steps of `step`. A sweep above
/// 360 counts as 360; a negative sweep and a step below 1 count as 1.
class CORVANE_API CColumn3D : public CPole3D {
public:
    /// A column of radius 360 and length 10 about (1, 3).
    CColumn3D();

    /// From z = -length / 2 to length / 2.
    void FormColumn(float cx, float cy, float radius, float length, float sweep, float step);
    /// A top radius of at most 0.001 makes a cone.
    void FormTaper(float cx, float cy, float topRadius, float bottomRadius, float length, float sweep, float step);
    /// The same two with the bottom at the first point and the top at the second.
    void FormColumn(float radius, float x1, float y1, float z1, float x2, float y2, float z2, float sweep, float step);
    void FormTaper(float topRadius, float bottomRadius, float x1, float y1, float z1, float x2, float y2, float z2,
                   float sweep, float step);

    float m_fCenterX = 0;  ///< The axis in the plan of the last form.
    float m_fCenterY = 0;

protected:
    /// Empties the solid for a new form about that centre.
    void BeginForm(float cx, float cy, float length);

private:
    /// Without a top radius, the top is the centre and has no cap.
    void FormRings(std::optional<float> topRadius, float bottomRadius, float sweep, float step);
};
