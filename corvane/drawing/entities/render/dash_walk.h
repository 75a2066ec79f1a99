// Steps through a repeating dash pattern. Lines, arcs, complex linetypes and hatches all walk this way.
#pragma once

#include <corvane/drawing/entities/render/clipping.h>

#include <algorithm>
#include <cmath>

namespace Corvane {

/// Walks the part `visible` of a line on which a pattern starts at 0 and repeats both ways.
///
/// `lengthOf(k)` is the length of element k, never negative. `visit(k, stretch)` gets each element that touches
/// `visible`, cut to it. Returns false, with nothing visited, when the pattern is shorter than `shortestPeriod` or
/// would repeat more often than any device could show; the caller then draws a continuous line.
template <class LengthOf, class Visit>
bool WalkDashes(int count, LengthOf lengthOf, double shortestPeriod, Stretch visible, Visit visit) {
    constexpr double MostRepeats = 1e5;
    double period = 0;
    for (int k = 0; k < count; ++k) period += lengthOf(k);
    const double length = visible.Length();
    if (!std::isfinite(period) || !(period > 0 && period >= shortestPeriod && length / period <= MostRepeats))
        return false;

    // Distances count from the start of the visible part, so that a short dash is not lost in a large sum.
    const double phase = std::fmod(visible.from, period);
    double start = phase < 0 ? -phase - period : -phase;
    for (int k = 0;; k = (k + 1) % count) {
        const double end = start + lengthOf(k);
        if (end > 0 || start == 0)
            visit(k, Stretch{visible.from + std::max(start, 0.0), visible.from + std::min(end, length)});
        if (end >= length) return true;
        start = end;
    }
}

}  // namespace Corvane
