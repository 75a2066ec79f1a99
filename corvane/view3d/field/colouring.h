// The rules by which values become colours, shared by the maps and their legends.
#pragma once

#include <corvane/view3d/field/mesh_access.h>

namespace Corvane {

inline constexpr COLORREF Uncoloured = CLR_INVALID;
inline constexpr int LastHue = 1280;  ///< Magenta; 0 is red.

/// The hue, from 0 to LastHue, of a value that lies `offset` into a span.
inline int HueStep(double offset, double span) {
    const double step = offset * LastHue / span;
    return step > 0 ? static_cast<int>(std::min<double>(step, LastHue)) : 0;
}
COLORREF HueColour(int step);
/// The colour of one of 20 classes: 19 equal parts of the span, and its very end.
COLORREF ClassColour(double offset, double span);
/// What a range's colour stands for; Uncoloured where it has none.
COLORREF RangeColour(int colour);

/// The colouring that a field's switches choose: by ranges, by the global ramp, by classes, or by hue.
class Colouring {
public:
    Colouring(const CChang& field, ValueRange range);
    COLORREF operator()(double value) const { return m_byHue ? m_hues[HueStep(value - m_min, m_span)] : Other(value); }

private:
    COLORREF Other(double value) const;

    const CChang& m_field;
    bool m_byHue;
    double m_min;
    double m_span;
    std::array<COLORREF, LastHue + 1> m_hues{};
};

}  // namespace Corvane
