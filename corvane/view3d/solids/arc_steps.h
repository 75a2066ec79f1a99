// The clockwise steps in which a round section is divided. Internal to the solids.
#pragma once

#include <corvane/framework/core/numbers.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/shapes/vector3.h>

#include <algorithm>
#include <cmath>

namespace Corvane {

/// Angles are in degrees. The last step is cut short at the end of the sweep.
struct ArcSteps {
    static constexpr float FullTurn = 360;
    static constexpr float UsualStart = 180;

    float start = UsualStart;
    float sweep = FullTurn;
    float step = 1;
    int count = 0;

    /// As many steps as cover the sweep. The step must be positive.
    static ArcSteps Covering(float start, float sweep, float step) {
        step = std::min(step, FullTurn);
        return {start, sweep, step, SaturatedInt(std::ceil(sweep / step))};
    }
    /// The same from a host's values: a negative sweep and a step below 1 become 1.
    static ArcSteps Limited(float start, float sweep, float step) {
        return Covering(start, sweep >= 0 ? std::min(sweep, FullTurn) : 1, step >= 1 ? step : 1);
    }
    /// A full turn in equal steps.
    static ArcSteps Equal(int count) { return {UsualStart, FullTurn, FullTurn / count, count}; }

    bool IsSector() const { return sweep < FullTurn; }
    /// A full turn ends on its first point.
    int PointCount() const { return IsSector() ? count + 1 : count; }

    /// The point after `index` steps on a circle about `centre`.
    CVector3 Point(int index, CVector3 centre, float radius) const {
        const double angle = Radians(start - std::min(index * step, sweep));
        return {static_cast<float>(centre.x + radius * std::cos(angle)),
                static_cast<float>(centre.y + radius * std::sin(angle)), centre.z};
    }
};

}  // namespace Corvane
