// Everything of the tables: the grid, the cell-bound tables, their editors and their popups.
#pragma once

#include <corvane/tables/bound/easy_table_wnd.h>
#include <corvane/tables/bound/fixed_columns.h>
#include <corvane/tables/bound/input_form.h>
#include <corvane/tables/bound/picture_chooser.h>
#include <corvane/tables/cells/rebar_converter.h>
#include <corvane/tables/grid/input_dialog.h>
#include <corvane/tables/grid/table_wnd.h>
#include <corvane/tables/pictures/bitmap_combo.h>
#include <corvane/tables/pictures/bitmap_file.h>
#include <corvane/tables/popups/blend.h>
#include <corvane/tables/popups/marked_text.h>
#include <corvane/tables/popups/popup_tip.h>
#include <corvane/tables/resource_ids.h>
