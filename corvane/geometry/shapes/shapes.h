// The value types of drawings: points, elements, rectangles, regions and coordinate systems.
#pragma once

#include <corvane/geometry/shapes/coor.h>
#include <corvane/geometry/shapes/offset.h>
#include <corvane/geometry/shapes/point.h>
#include <corvane/geometry/shapes/rect.h>
#include <corvane/geometry/shapes/region.h>
#include <corvane/geometry/shapes/shape.h>
#include <corvane/geometry/shapes/shoot.h>
#include <corvane/geometry/shapes/vector3.h>
