// Documents, views, frames and their bars.
#pragma once

#include <corvane/framework/frames/dialog_bar.h>
#include <corvane/framework/frames/doc_template.h>
#include <corvane/framework/frames/mdi.h>
#include <corvane/framework/frames/status_bar.h>
#include <corvane/framework/frames/tool_bar.h>
#include <corvane/framework/frames/view.h>
