// The bitmaps of the table tests.
#pragma once

#define IDB_RED 101
#define IDB_BLUE 102
#define IDB_TITLE 103
