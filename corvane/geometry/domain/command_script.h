// AutoCAD command scripts, one drawing command to a line, and two constructions that go with them.
//
// The caller opens and closes the stream, and learns of a failed write from ferror. Numbers get two decimals.
// A line break within a text becomes a blank, since what follows it would run as a command.
#pragma once

#include <corvane/export.h>

#include <cstdio>

/// A straight line.
CORVANE_API void acad_line(FILE* script, float x1, float y1, float x2, float y2);
/// An arc about (cx, cy), counter-clockwise from the first point to the second.
CORVANE_API void acad_arc(FILE* script, float cx, float cy, float x1, float y1, float x2, float y2);
/// A circle.
CORVANE_API void acad_circle(FILE* script, float x, float y, float r);
/// A face with three corners.
CORVANE_API void acad_3dface(FILE* script, float x1, float y1, float x2, float y2, float x3, float y3);
/// A polyline of two points.
CORVANE_API void acad_pline(FILE* script, float x1, float y1, float x2, float y2, float width);
/// A polyline of any number of points; nothing without a point.
CORVANE_API void acad_pline_mut_p(FILE* script, int count, const float* xs, const float* ys, float width);

/// The layer command with two words, such as "m" and the layer's name.
CORVANE_API void acad_layer(FILE* script, const wchar_t* first, const wchar_t* second);
/// Sets the colour.
CORVANE_API void acad_color(FILE* script, const wchar_t* colour);
/// The zoom command with its option.
CORVANE_API void acad_zoom(FILE* script, const wchar_t* option);

/// A level text. Its height gets three decimals.
CORVANE_API void acad_text(FILE* script, float x, float y, const wchar_t* text, float height);
/// A text turned by an angle in degrees.
CORVANE_API void acad_text_angle(FILE* script, float x, float y, const wchar_t* text, float height, float degrees);
/// A text that starts `part` of `parts` along a segment and runs with it. Rows 0, 1, ... stack up to the segment's
/// left, rows -1, -2, ... to its right.
CORVANE_API void acad_text_along_line(FILE* script, float x1, float y1, float x2, float y2, int parts, int part,
                                      const wchar_t* text, float height, int row);
/// The same, with the text turned a quarter turn to the left.
CORVANE_API void acad_text_vertical_line(FILE* script, float x1, float y1, float x2, float y2, int parts, int part,
                                         const wchar_t* text, float height, int row);
/// A text centred `part` of `parts` along a counter-clockwise arc. Rows from 0 up lie inside the arc.
CORVANE_API void acad_text_along_arc(FILE* script, float cx, float cy, float x1, float y1, float x2, float y2,
                                     int parts, int part, const wchar_t* text, float height, float row);

/// The segment moved to its left by `distance`.
CORVANE_API void line_offset_left(float x1, float y1, float x2, float y2, float distance, float* outX1, float* outY1,
                                  float* outX2, float* outY2);
/// The four corners (JiaoDian) of a rectangle turned counter-clockwise about its centre, from its lower left one.
CORVANE_API void get_rect_jiaodian(float cx, float cy, float width, float height, float degrees, float* xs, float* ys);
