// The interactive drawing platform.
#pragma once

#include <corvane/platform/dialogs/layer_dialog.h>
#include <corvane/platform/model/axis_grid.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/windows/graph_wnd.h>
#include <corvane/platform/windows/print_dxf_wnd.h>
