// The JH_ and _JH_ families of geometric tests.
#pragma once

#include <corvane/geometry/predicates/containment.h>
#include <corvane/geometry/predicates/crossings.h>
#include <corvane/geometry/predicates/intersections.h>
#include <corvane/geometry/predicates/measures.h>
#include <corvane/geometry/predicates/ring_sectors.h>
