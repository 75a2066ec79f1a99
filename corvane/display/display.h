// Everything that shows drawings: the viewers, their dialogs, the components and the window room.
#pragma once

#include <corvane/display/advanced/adv_dxf_wnd.h>
#include <corvane/display/advanced/window_room.h>
#include <corvane/display/components/component.h>
#include <corvane/display/components/rubber_bands.h>
#include <corvane/display/print/print_preview.h>
#include <corvane/display/resource_ids.h>
#include <corvane/display/viewer/client_capture.h>
#include <corvane/display/viewer/colour_picker.h>
#include <corvane/display/viewer/drawing_dialog.h>
#include <corvane/display/viewer/dxf_wnd.h>
#include <corvane/display/viewer/metafile_export.h>
