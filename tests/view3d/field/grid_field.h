// Fields on a regular grid, for the tests and the benchmark.
#pragma once

#include <corvane/view3d/field/chang.h>

namespace Corvane::Testing {

/// Adds the square of integer points from `low` to `high`, each cell cut from (x, y) to (x + 1, y + 1).
template <class Function>
void AddGrid(CChang& field, int low, int high, Function valueAt) {
    const auto node = [&](float x, float y) { return CFPoint(x, y, valueAt(x, y)); };
    for (int y = low; y < high; ++y)
        for (int x = low; x < high; ++x) {
            const CFPoint lower[] = {node(x, y), node(x + 1, y), node(x + 1, y + 1)};
            const CFPoint upper[] = {node(x, y), node(x + 1, y + 1), node(x, y + 1)};
            field.AddTri(lower);
            field.AddTri(upper);
        }
}

}  // namespace Corvane::Testing
