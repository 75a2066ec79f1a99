// Translucent copying between device contexts.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/gdi/dc.h>

/// The weighted sum of two colours, channel by channel, truncated and taken modulo 256.
CORVANE_API COLORREF BlendColor(COLORREF first, double firstWeight, COLORREF second, double secondWeight);

/// Copies an area so that the result is `percentage` percent source and the rest what `target` showed.
CORVANE_API void BlendBitBlt(CDC* target, int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                             int percentage);
