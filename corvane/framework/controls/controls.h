// The controls and the file dialog.
#pragma once

#include <corvane/framework/controls/button.h>
#include <corvane/framework/controls/control.h>
#include <corvane/framework/controls/edit.h>
#include <corvane/framework/controls/file_dialog.h>
#include <corvane/framework/controls/lists.h>
#include <corvane/framework/controls/progress.h>
#include <corvane/framework/controls/rich_edit.h>
#include <corvane/framework/controls/tool_tip.h>
