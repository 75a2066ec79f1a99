// All of Corvane. Each folder also has a header of its own name, which compiles faster.
#pragma once

#include <corvane/calculation/calculation.h>
#include <corvane/display/display.h>
#include <corvane/drawing/drawing.h>
#include <corvane/foundation/foundation.h>
#include <corvane/framework/framework.h>
#include <corvane/geometry/geometry.h>
#include <corvane/platform/platform.h>
#include <corvane/tables/tables.h>
#include <corvane/view3d/view3d.h>
