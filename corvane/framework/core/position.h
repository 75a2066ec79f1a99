// POSITION, the cursor of lists and maps.
#pragma once

namespace Corvane {
struct OpaquePosition;
}

/// Names one element of a list or map for as long as that element stays in it. Null is "no element".
using POSITION = Corvane::OpaquePosition*;
