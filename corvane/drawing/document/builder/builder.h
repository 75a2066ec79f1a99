// The drawing builders: construction drawings, and drawings in space.
#pragma once

#include <corvane/drawing/document/builder/sheet_builder.h>
#include <corvane/drawing/document/builder/space_builder.h>
