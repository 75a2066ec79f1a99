// The rules by which values become colours, shared by the maps and their legends.
#pragma once

#include <corvane/view3d/field/mesh_access.h>

namespace Corvane {

inline constexpr COLORREF kUncoloured = CLR_INVALID;
inline constexpr int kLastHue = 1280;  ///< Magenta; 0 is red.

/// The hue, from 0 to kLastHue, of a value that lies `offset` into a span.
int HueStep(double offset, double span);
COLORREF HueColour(int step);
/// The colour of one of 20 classes: 19 equal parts of the span, and its very end.
COLORREF ClassColour(double offset, double span);
/// What a range's colour stands for; kUncoloured where it has none.
COLORREF RangeColour(int colour);

/// The colouring that a field's switches choose: by ranges, by the global ramp, by classes, or by hue.
class Colouring {
public:
    Colouring(const CChang& field, ValueRange range);
    COLORREF operator()(double value) const;

private:
    const CChang& m_field;
    double m_min;
    double m_span;
    std::array<COLORREF, kLastHue + 1> m_hues{};
};

}  // namespace Corvane
