// Triangulation, meshing and the quadtree.
#pragma once

#include <corvane/geometry/mesh/kernel.h>
#include <corvane/geometry/mesh/mesher.h>
#include <corvane/geometry/mesh/polygon.h>
#include <corvane/geometry/mesh/quad_tree.h>
#include <corvane/geometry/mesh/ring_node.h>
