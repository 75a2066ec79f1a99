// Scalar fields, the OpenGL window and its solids.
#pragma once

#include <corvane/view3d/field/field.h>
#include <corvane/view3d/gl/gl.h>
#include <corvane/view3d/solids/solids.h>
