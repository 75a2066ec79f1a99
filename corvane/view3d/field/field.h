// Scalar fields on triangle meshes.
#pragma once

#include <corvane/view3d/field/chang.h>
#include <corvane/view3d/field/records.h>
