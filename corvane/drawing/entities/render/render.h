// What the entities draw with: the clipping context, fonts, linetypes, colours and options.
#pragma once

#include <corvane/drawing/entities/render/colour_index.h>
#include <corvane/drawing/entities/render/complex_linetype.h>
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/drawing/entities/render/grip.h>
#include <corvane/drawing/entities/render/options.h>
#include <corvane/drawing/entities/render/safe_dc.h>
#include <corvane/drawing/entities/render/shx.h>
#include <corvane/drawing/entities/render/true_type.h>
