// The drawing entities, their table records and what draws them.
#pragma once

#include <corvane/drawing/entities/arc.h>
#include <corvane/drawing/entities/block.h>
#include <corvane/drawing/entities/circle.h>
#include <corvane/drawing/entities/dimension.h>
#include <corvane/drawing/entities/entity.h>
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/drawing/entities/face.h>
#include <corvane/drawing/entities/groups/groups.h>
#include <corvane/drawing/entities/hatch/hatch.h>
#include <corvane/drawing/entities/image.h>
#include <corvane/drawing/entities/insert.h>
#include <corvane/drawing/entities/line.h>
#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/point.h>
#include <corvane/drawing/entities/polyline.h>
#include <corvane/drawing/entities/render/render.h>
#include <corvane/drawing/entities/solid.h>
#include <corvane/drawing/entities/tables/dimstyle.h>
#include <corvane/drawing/entities/tables/layer.h>
#include <corvane/drawing/entities/tables/ltype.h>
#include <corvane/drawing/entities/tables/style.h>
#include <corvane/drawing/entities/text.h>
#include <corvane/drawing/entities/text_helpers.h>
#include <corvane/drawing/entities/transformation.h>
#include <corvane/drawing/entities/wipeout.h>
