// Translucent copying between device contexts.
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/surfaces.h>
#include <corvane/tables/popups/blend.h>

#include <algorithm>

COLORREF BlendColor(COLORREF first, double firstWeight, COLORREF second, double secondWeight) {
    const auto channel = [&](BYTE a, BYTE b) {
        return static_cast<BYTE>(Corvane::SaturatedInt(a * firstWeight + b * secondWeight));
    };
    return RGB(channel(GetRValue(first), GetRValue(second)), channel(GetGValue(first), GetGValue(second)),
               channel(GetBValue(first), GetBValue(second)));
}

void BlendBitBlt(CDC* target, int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                 int percentage) {
    if (percentage >= 100) {
        target->BitBlt(x, y, width, height, source, xSource, ySource, SRCCOPY);
        return;
    }
    Corvane::DibDC above(width, height), below(width, height);
    if (!above.IsValid() || !below.IsValid()) return;
    above.BitBlt(0, 0, width, height, source, xSource, ySource, SRCCOPY);
    below.BitBlt(0, 0, width, height, target, x, y, SRCCOPY);

    const double weight = percentage / 100.0;
    const auto result = below.Pixels();
    std::ranges::transform(above.Pixels(), result, result.begin(),
                           [&](COLORREF a, COLORREF b) { return BlendColor(a, weight, b, 1 - weight); });
    target->BitBlt(x, y, width, height, &below, 0, 0, SRCCOPY);
}
