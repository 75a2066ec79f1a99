// The free functions of space geometry.
#pragma once

#include <corvane/geometry/space/break_point.h>
#include <corvane/geometry/space/frames.h>
#include <corvane/geometry/space/vectors.h>
