// Forces in a single-span beam.
#pragma once

#include <corvane/export.h>

namespace QvJGFunEx {

/// The sagging moment M at x from the left end of a span L, and optionally the span moment S (the largest sagging
/// moment; for a cantilever the one at mid-span) and the shear V. The sign of V depends on the arrangement.
///
/// `supports` holds the left and the right one: 1 simple, 2 fixed, else free. Load case 0 falls from q at the left
/// end to 0 at a; case 1 is q from the left end to a. `b`, the load's start, must be 0. An `a` of 0 means the whole
/// span, and `b` is then not read.
///
/// 0, with nothing written, for a span below 0.001 or an unknown load case, and after a report for a mechanism or for
/// what has no formula here: cases 2 to 4, b > 0, and a partial load when only the right end is fixed.
CORVANE_API int JG_CalOneSpanBeamForce(float L, const int* supports, float q, float x, float& M, float* S, float* V,
                                       int loadCase, float a, float b);

}  // namespace QvJGFunEx
