// The rules by which values become colours.
#include <corvane/drawing/entities/render/colour_index.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/startup/colour_ramp.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/view3d/field/colouring.h>

namespace Corvane {

// Turns values into colours by one of four rules: the field's own list of ranges, the global ramp,
// 20 classes or a continuous hue. A Colouring fixes its value range and its table of hues when
// built, but reads the field's other switches and ranges at each call, so the field must outlive
// it. The legend lookups at the end depend on m_arrayTuLiColor being filled first.
COLORREF HueColour(int step) {
    int red = 0, green = 0, blue = 0;
    Get_RGB(step, red, green, blue);
    return RGB(red, green, blue);
}

// With a span of 38, an offset of 4 falls in part 2 and gives index 30; the clamp keeps indices
// within 10 to 200.
COLORREF ClassColour(double offset, double span) {
    constexpr int Parts = 19, NumbersApart = 10;
    return IndexedColour(NumbersApart * (1 + std::clamp(SaturatedInt(offset * Parts / span), 0, Parts)));
}

COLORREF RangeColour(int colour) {
    if (colour == CModeRange::NoColour) return Uncoloured;
    // A negative number is a negated COLORREF: -255 gives 0x0000FF, pure red. The mask clears the
    // top byte.
    return colour >= 0 ? IndexedColour(colour) : -static_cast<COLORREF>(colour) & RGB(255, 255, 255);
}

Colouring::Colouring(const CChang& field, ValueRange range)
    : m_field(field),
      m_byHue(!field.m_bModeRange && !field.m_bColorByRange && !field.m_bAciColor),
      m_min(range.min),
      m_span(range.Span()) {
    for (int step = 0; step <= LastHue; ++step) m_hues[step] = HueColour(step);
}

COLORREF Colouring::Other(double value) const {
    if (m_field.m_bModeRange) return RangeColour(m_field.GetModeColor(value));
    return m_field.m_bColorByRange ? m_field.GetIndexColorByRange(value) : ClassColour(value - m_min, m_span);
}

}  // namespace Corvane

using namespace Corvane;

int CChang::ClearModeRange() {
    m_arrayModeRange.RemoveAll();
    return 1;
}

int CChang::AddModeRange(float min, float max, int color) {
    m_arrayModeRange.Add({min, max, color});
    return 1;
}

// Both ends belong to a range and the first match wins, so with 0 to 5 added before 5 to 10, the
// value 5 takes the first colour.
int CChang::GetModeColor(float value) const {
    for (const CModeRange& range : m_arrayModeRange)
        if (range.m_fMin <= value && value <= range.m_fMax) return range.m_nColor;
    return CModeRange::NoColour;
}

void CChang::GetRangeIndex(float first, float second, int& firstIndex, int& secondIndex) const {
    firstIndex = RampPosition(first, m_fRangeMin, m_fRangeMax, m_fRangeValueScale);
    secondIndex = RampPosition(second, m_fRangeMin, m_fRangeMax, m_fRangeValueScale);
}

COLORREF CChang::GetIndexColorByRange(float value) const {
    if (g_cChangColorIndex.IsEmpty()) return RGB(0, 0, 0);
    return GlobalGetIndexColorByRange(value, m_fRangeMin, m_fRangeMax, m_fRangeValueScale);
}

int CChang::GetColorIndex(float value) const {
    constexpr int Hint = 100;
    const int count = m_arrayTuLiColor.GetSize();
    if (count == 0) {
        tell_error(Hint, L"取验算值前请先画图例");
        return 0;
    }
    const auto [min, max] = RangeOf(*this, ValueInUse());
    if (max - min < 1e-7f) return 0;
    // Index 0 is the largest value. With 8 colours over 0 to 100, 75 gives 2, and the minimum's 8
    // is clamped to 7.
    return std::clamp(SaturatedInt((value - max) / (min - max) * count), 0, count - 1);
}

COLORREF CChang::GetIndexColor(float value) const {
    if (m_bColorByRange) return GetIndexColorByRange(value);
    const int fromLargest = GetColorIndex(value);
    // The list is read from its end, so index 0 takes the last colour.
    return m_arrayTuLiColor.IsEmpty() ? RGB(0, 0, 0) : m_arrayTuLiColor[m_arrayTuLiColor.GetUpperBound() - fromLargest];
}
