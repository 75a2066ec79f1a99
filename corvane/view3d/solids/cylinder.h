// Hollow tubes: round or polygonal outside, whole or as sectors.
#pragma once

#include <corvane/view3d/solids/column.h>

namespace Corvane {
struct ArcSteps;
}

/// A tube of four rings: inner top, outer top, inner bottom, outer bottom. An outer radius of 0 or less counts as 1 and
/// an inner one as 0.5; an inner radius above the outer is brought inside it. A step is refined until it is no longer
/// than the wall is thick.
class CORVANE_API CCylinder3D : public CColumn3D {
public:
    /// The `mode` of the tapered forms: how the outer wall lies to the inner one. Any other value centres it.
    enum WallMode { TopsLevel = 0, BottomsLevel = 1, Centred = 2 };

    /// The inner wall runs from z = -innerHeight / 2 to innerHeight / 2. A step of 0 or less counts as 1.
    void FormTaperCylinder(float cx, float cy, float innerRadius, float outerRadius, float innerHeight,
                           float outerHeight, int mode, float step);
    void FormCylinder(float cx, float cy, float innerRadius, float outerRadius, float height, float step);
    /// The outside is the regular polygon in the outer circle, with a corner at 180 degrees; above 120 sides, round.
    /// 1, or 0 with nothing formed when the inner circle reaches beyond the middle of the polygon's sides.
    int FormTaperCylinderEx(float cx, float cy, float innerRadius, float outerRadius, float innerHeight,
                            float outerHeight, int sides, int mode);
    /// A tube from the first point to the second, or its sector from `startAngle` clockwise through `sweep`.
    void FormCylinder(float innerRadius, float outerRadius, float x1, float y1, float z1, float x2, float y2, float z2,
                      float startAngle, float sweep, float step);

private:
    struct Wall;

    void FormTube(float cx, float cy, const Wall& wall, const Corvane::ArcSteps& arc);
    void AddTubeEdges(const Corvane::ArcSteps& arc);
    void AddTubeFaces(const Corvane::ArcSteps& arc);
    void FlattenOutside(int sides);
};
