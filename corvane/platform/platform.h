// The interactive drawing platform.
#pragma once

#include <corvane/platform/dialogs/catch_dialog.h>
#include <corvane/platform/dialogs/layer_dialog.h>
#include <corvane/platform/dialogs/point_dialogs.h>
#include <corvane/platform/dialogs/step_dialog.h>
#include <corvane/platform/dialogs/view_angle_dialog.h>
#include <corvane/platform/model/axis_grid.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/tool/draw_methods.h>
#include <corvane/platform/tool/draw_tool.h>
#include <corvane/platform/view/commands.h>
#include <corvane/platform/view/dt_view.h>
#include <corvane/platform/view/dt_work.h>
#include <corvane/platform/view/main_frame.h>
#include <corvane/platform/view/resource_ids.h>
#include <corvane/platform/windows/graph_wnd.h>
#include <corvane/platform/windows/print_dxf_wnd.h>
