// Finding the named object under a pixel. Internal to the 3D views.
#pragma once

#include <functional>
#include <optional>

namespace Corvane {

/// Has the scene drawn in selection mode, under the projection that is in force, and gives the outermost name of the
/// nearest named object at that point of the viewport (y downward). The scene may be drawn more than once.
std::optional<unsigned> PickNearest(int x, int y, const std::function<void()>& drawScene);

}  // namespace Corvane
