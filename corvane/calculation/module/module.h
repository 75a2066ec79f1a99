// The frame of a host's calculation module.
#pragma once

#include <corvane/calculation/module/calculation_base.h>
#include <corvane/calculation/module/item_index.h>
#include <corvane/calculation/module/module_data.h>
#include <corvane/calculation/module/query_data.h>
#include <corvane/calculation/module/result_base.h>
#include <corvane/calculation/module/sectioned_file.h>
