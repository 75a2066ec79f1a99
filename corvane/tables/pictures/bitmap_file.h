// Drawing and measuring BMP files.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/gdi/dc.h>

/// Loads a bitmap file and makes a palette for it; the caller deletes both. On failure 0, with both handles null.
CORVANE_API int LoadBmpFile(const wchar_t* file, HBITMAP* bitmap, HPALETTE* palette);

/// Draws a bitmap file unscaled, one pixel inside the top left corner of `rect`, which cuts it. A file that can't be
/// loaded draws nothing.
CORVANE_API void DrawBMP(const wchar_t* file, CDC* pDC, CRect rect);

/// The size of a bitmap file in pixels; 0 by 0 when it can't be loaded.
CORVANE_API void GetBMPWH(const wchar_t* file, int& width, int& height);
