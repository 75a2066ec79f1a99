// All of the geometry.
#pragma once

#include <corvane/geometry/angles.h>
#include <corvane/geometry/domain/domain.h>
#include <corvane/geometry/mesh/mesh.h>
#include <corvane/geometry/plane/plane.h>
#include <corvane/geometry/predicates/predicates.h>
#include <corvane/geometry/shapes/shapes.h>
#include <corvane/geometry/space/space.h>
#include <corvane/geometry/structural/structural.h>
