// The sketchpad's resources and commands.
#pragma once

#define IDR_SKETCHPAD 100
#define IDD_RESHAPE 101

#define IDC_DRAWING 200

// One command for each drawing state of the tool: ID_DRAW plus the DRAWTYPE.
#define ID_DRAW 300
#define ID_DRAW_POINT 302
#define ID_DRAW_LINE 303
#define ID_DRAW_RECT 304
#define ID_DRAW_SHOOT 305
#define ID_DRAW_CIRCLE 306
#define ID_DRAW_PIE 307
#define ID_DRAW_ARC 308
#define ID_DRAW_POLYGON 309
#define ID_DRAW_POINT_SET 310
#define ID_DRAW_POLYLINE 311

#define ID_DELETE 320
#define ID_RESHAPE 321
#define ID_MEASURE 322
#define ID_VIEW_ANGLES 323
#define ID_SHEET 324
