// The free functions of plane geometry.
#pragma once

#include <corvane/geometry/plane/arcs.h>
#include <corvane/geometry/plane/polygons.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/geometry/plane/projection.h>
#include <corvane/geometry/plane/transforms.h>
#include <corvane/geometry/plane/triangles.h>
#include <corvane/geometry/plane/values.h>
