// The application, windows, dialogs, menus and message maps.
#pragma once

#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/command_ids.h>
#include <corvane/framework/windows/command_target.h>
#include <corvane/framework/windows/data_exchange.h>
#include <corvane/framework/windows/dialog.h>
#include <corvane/framework/windows/image_menu.h>
#include <corvane/framework/windows/menu.h>
#include <corvane/framework/windows/message_box.h>
#include <corvane/framework/windows/message_loop.h>
#include <corvane/framework/windows/message_map.h>
#include <corvane/framework/windows/module.h>
#include <corvane/framework/windows/toolbar_resource.h>
#include <corvane/framework/windows/window_dc.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/framework/windows/wnd.h>
