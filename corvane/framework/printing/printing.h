// Printing and the print preview.
#pragma once

#include <corvane/framework/printing/device_settings.h>
#include <corvane/framework/printing/preview_view.h>
#include <corvane/framework/printing/print_dialog.h>
#include <corvane/framework/printing/print_info.h>
#include <corvane/framework/printing/rich_edit_view.h>
