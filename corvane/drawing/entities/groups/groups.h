// The group-code layer of DXF texts.
#pragma once

#include <corvane/drawing/entities/groups/group.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/groups/group_writer.h>
