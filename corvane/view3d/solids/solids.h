// The solids and surfaces that hosts draw in an OpenGL window.
#pragma once

#include <corvane/view3d/solids/column.h>
#include <corvane/view3d/solids/cylinder.h>
#include <corvane/view3d/solids/flat_polygon.h>
#include <corvane/view3d/solids/hole.h>
#include <corvane/view3d/solids/object.h>
#include <corvane/view3d/solids/pole.h>
#include <corvane/view3d/solids/polygon_pole.h>
#include <corvane/view3d/solids/terrain.h>
