// The hue ramp and the table of field colours.
#include <corvane/foundation/startup/colour_ramp.h>
#include <corvane/framework/core/numbers.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int Full = 255;
constexpr int TableSize = 256;
constexpr int HueStep = 5;

}  // namespace

void Get_RGB(int value, int& red, int& green, int& blue) {
    const size_t segment = HIBYTE(value);
    const int rising = LOBYTE(value);
    const int falling = Full - rising;
    const struct {
        int red, green, blue;
    } hues[] = {
        {Full, rising, 0},   // red to yellow
        {falling, Full, 0},  // to green
        {0, Full, rising},   // to cyan
        {0, falling, Full},  // to blue
        {rising, 0, Full},   // to magenta
        {Full, 0, falling},  // to red
    };
    if (segment >= std::size(hues)) return;
    red = hues[segment].red;
    green = hues[segment].green;
    blue = hues[segment].blue;
}

void InitIndexColorTable() {
    g_cChangColorIndex.RemoveAll();
    for (int entry = 0; entry < TableSize; ++entry) {
        int red = 0;
        int green = 0;
        int blue = 0;
        Get_RGB(entry * HueStep, red, green, blue);
        g_cChangColorIndex.Add(static_cast<int>(RGB(red, green, blue)));
    }
}

int Corvane::RampPosition(float value, float min, float max, float scale) {
    const int last = g_cChangColorIndex.GetUpperBound();
    const float position = max == min ? 0 : (value * scale - min) * static_cast<float>(last) / (max - min);
    return std::min(position > 0 ? SaturatedInt(position) : 0, last);
}

COLORREF GlobalGetIndexColorByRange(float value, float min, float max, float scale) {
    return static_cast<COLORREF>(g_cChangColorIndex[Corvane::RampPosition(value, min, max, scale)]);
}
