// The structural function library, namespace QvJGFunEx.
#pragma once

#include <corvane/geometry/structural/beam.h>
#include <corvane/geometry/structural/float_table.h>
#include <corvane/geometry/structural/integral.h>
#include <corvane/geometry/structural/layout.h>
#include <corvane/geometry/structural/sections.h>
#include <corvane/geometry/structural/soil.h>
#include <corvane/geometry/structural/strings.h>
#include <corvane/geometry/structural/utilities.h>
