// Where the lines, arrowheads and text of linear, radius and angular dimensions lie.
#include <corvane/drawing/document/dimensions/dimension_block.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/plane/primitives.h>

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace Corvane;

namespace {

constexpr float LeastRadius = 1e-6f;  // Of an angle's arc.

float ToRadians(double degrees) {
    return static_cast<float>(Radians(degrees));
}
float ToDegrees(double radians) {
    return static_cast<float>(Degrees(radians));
}

LayoutPoint InPlan(const DxfPoint& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}
LayoutPoint Polar(float radius, float radians) {
    return LayoutPoint{radius, 0}.Turned(radians);
}
float Distance(LayoutPoint a, LayoutPoint b) {
    return get_dist(a.x, a.y, b.x, b.y);
}
double Direction(LayoutPoint from, LayoutPoint to) {
    return get_line_angle(from.x, from.y, to.x, to.y);
}

/// A text changes sides where its line is upright, so the rounding of two points must not tip the line over.
float Squared(float degrees) {
    constexpr float Rounding = 0.01f;
    const float square = 90 * std::round(degrees / 90);
    return std::abs(degrees - square) < Rounding ? square : degrees;
}

/// The point in axes that start at `origin` and are turned by `radians`.
LayoutPoint SeenFrom(LayoutPoint origin, float radians, LayoutPoint point) {
    return LayoutPoint{point.x - origin.x, point.y - origin.y}.Turned(-radians);
}

/// Adds the text of a dimension line of that length and angle that runs along y = `height` of the block's frame.
void AddTextAlong(DimensionBlock& block, const ACAD_DIMENSION& dimension, const DimensionMetrics& metrics, float length,
                  float angle, float height) {
    LayoutPoint start;
    float textAngle = 0;
    DXF::Cal_Text_Position(metrics.style, metrics.scale, dimension.m_szTextPosition, length, angle, metrics.textWidth,
                           0, start.x, start.y, textAngle);
    block.AddText(start + LayoutPoint{0, height}, textAngle);
}

/// Adds the extension line from a measured point to the dimension line y = `height`, which may lie on either side.
void AddExtensionLine(DimensionBlock& block, const DimensionMetrics& metrics, LayoutPoint measured, float height) {
    const float x = measured.x;
    if (height >= measured.y)
        block.AddLine({x, height + metrics.extensionOvershoot}, {x, measured.y + metrics.extensionOffset});
    else
        block.AddLine({x, measured.y - metrics.extensionOffset}, {x, height - metrics.extensionOvershoot});
}

/// Adds a filled arrowhead on a line along x; `length` runs from the tip to the back.
void AddStraightArrow(DimensionBlock& block, LayoutPoint tip, float length, float halfWidth) {
    const LayoutPoint upper = tip + LayoutPoint{length, halfWidth};
    block.AddSolid({tip, tip + LayoutPoint{length, -halfWidth}, upper, upper});
}

/// One of the two rays of an angular dimension.
struct Ray {
    float direction;  ///< Radians, 0 to below 2 pi.
    float reach;      ///< The distance of its measured point from the vertex.
};

/// Adds a filled arrowhead on an arc about the frame's origin, between two directions of the frame.
void AddCurvedArrow(DimensionBlock& block, float radius, float halfWidth, float tipDirection, float backDirection) {
    const LayoutPoint tip = Polar(radius, tipDirection);
    block.AddSolid({Polar(radius - halfWidth, backDirection), Polar(radius + halfWidth, backDirection), tip, tip});
}

/// Adds the text outside the middle of the arc, turned so that it reads from below.
void AddTextOnArc(DimensionBlock& block, const DimensionMetrics& metrics, float radius, float start, float sweep) {
    double middle = start + sweep / 2;
    if (middle >= TwoPi) middle -= TwoPi;
    const bool onTop = middle > 0 && middle < Pi;
    const LayoutPoint offset = onTop ? LayoutPoint{-metrics.textWidth / 2, metrics.textGap}
                                     : LayoutPoint{metrics.textWidth / 2, metrics.textGap + metrics.textHeight};
    block.AddText(Polar(radius, sweep / 2) + offset.Turned(static_cast<float>(sweep / 2 - HalfPi)),
                  ToDegrees(onTop ? middle - HalfPi : middle + HalfPi));
}

}  // namespace

int DXF::Write_DimVirtualBlock(const ACAD_DIMENSION* dimension) {
    if (!dimension) return 0;
    switch (dimension->m_nDimType) {
        case DimensionRotated:
        case DimensionAligned: return Write_LengthDimVirtualBlock(dimension);
        case DimensionRadius: return Write_RadiusDimVirtualBlock(dimension);
        case DimensionThreePointAngle: return Write_AngularDimVirtualBlock(dimension);
        default: return 0;
    }
}

int DXF::Write_LengthDimVirtualBlock(const ACAD_DIMENSION* dimension) {
    if (!dimension) return 0;
    const DimensionMetrics metrics = DimensionMetrics::Of(*this, *dimension, L"Write_AlignedDimVirtualBlock()");
    if (!metrics.HasArrowBlocksIn(*this)) return 0;

    LayoutPoint first = InPlan(dimension->m_ptFirst), second = InPlan(dimension->m_ptSecond);
    const bool aligned = dimension->m_nDimType == DimensionAligned;
    const float angle = aligned ? ToDegrees(Direction(first, second)) : static_cast<float>(dimension->m_dRotation);
    const float direction = ToRadians(angle);
    if (SeenFrom(first, direction, second).x < 0) std::swap(first, second);
    const LayoutPoint end = aligned ? LayoutPoint{Distance(first, second), 0} : SeenFrom(first, direction, second);
    const float length = end.x;
    const float height = SeenFrom(first, direction, InPlan(dimension->m_ptDefinition)).y;
    // A dimension of no length is drawn too, its text between two arrowheads at one point.
    if (!(length >= 0)) return 0;

    DimensionBlock block(*this, *dimension, metrics, first, direction);
    AddExtensionLine(block, metrics, {0, 0}, height);
    AddExtensionLine(block, metrics, end, height);
    block.AddLine({0, height}, {length, height});
    AddTextAlong(block, *dimension, metrics, length, aligned ? Squared(angle) : angle, height);
    if (metrics.UsesArrowBlock()) {
        block.AddArrowBlock({0, height}, angle + 180);
        block.AddArrowBlock({length, height}, angle);
    } else {
        AddStraightArrow(block, {0, height}, metrics.arrowSize, metrics.ArrowHalfWidth());
        AddStraightArrow(block, {length, height}, -metrics.arrowSize, metrics.ArrowHalfWidth());
    }
    return block.Finish();
}

int DXF::Write_RadiusDimVirtualBlock(const ACAD_DIMENSION* dimension) {
    if (!dimension) return 0;
    const DimensionMetrics metrics = DimensionMetrics::Of(*this, *dimension, L"Write_RadiusDimVirtualBlock()");
    if (!metrics.HasArrowBlocksIn(*this)) return 0;

    const LayoutPoint centre = InPlan(dimension->m_ptCentre);
    const float radius = Distance(centre, InPlan(dimension->m_ptSecond));
    const auto angle = static_cast<float>(dimension->m_dRotation);
    if (!(radius >= 0)) return 0;

    DimensionBlock block(*this, *dimension, metrics, centre, ToRadians(angle));
    const LayoutPoint tip{radius, 0};
    block.AddLine({0, 0}, tip);
    AddTextAlong(block, *dimension, metrics, radius, angle, metrics.extensionOffset);
    if (metrics.UsesArrowBlock()) {
        block.AddArrowBlock(tip, angle + 180);
    } else {
        const LayoutPoint upper{radius - metrics.arrowSize, metrics.ArrowHalfWidth()};
        const LayoutPoint lower{upper.x, -upper.y};
        block.AddSolid({tip, upper, lower, tip});
        block.AddLine(upper, lower);
        block.AddLine(upper, tip);
        block.AddLine(lower, tip);
    }
    return block.Finish();
}

int DXF::Write_AngularDimVirtualBlock(const ACAD_DIMENSION* dimension) {
    if (!dimension) return 0;
    const DimensionMetrics metrics = DimensionMetrics::Of(*this, *dimension, L"Write_AngularDimVirtualBlock()");

    const LayoutPoint vertex = InPlan(dimension->m_ptCentre);
    const auto rayTo = [vertex](const DxfPoint& point) {
        return Ray{static_cast<float>(Direction(vertex, InPlan(point))), Distance(vertex, InPlan(point))};
    };
    Ray start = rayTo(dimension->m_ptFirst), end = rayTo(dimension->m_ptSecond);
    const auto [through, radius] = rayTo(dimension->m_ptDefinition);
    if (!(radius >= LeastRadius)) return 0;
    if (start.direction > end.direction) std::swap(start, end);
    float sweep = end.direction - start.direction;
    if (through < start.direction || through > end.direction) {
        std::swap(start, end);
        sweep = static_cast<float>(TwoPi - sweep);
    }

    DimensionBlock block(*this, *dimension, metrics, vertex, start.direction);
    const float outer = radius + metrics.extensionOvershoot;
    block.AddLine(Polar(start.reach + metrics.extensionOffset, 0), Polar(outer, 0));
    block.AddLine(Polar(end.reach + metrics.extensionOffset, sweep), Polar(outer, sweep));
    block.AddArc(radius, ToDegrees(start.direction), ToDegrees(end.direction));
    AddTextOnArc(block, metrics, radius, start.direction, sweep);
    // The angle of a chord as long as the arrow. As a sine it stays exact for small arrows on large arcs.
    const float arrowAngle = 2 * std::asin(std::min(std::abs(metrics.arrowSize) / (2 * radius), 1.0f));
    AddCurvedArrow(block, radius, metrics.ArrowHalfWidth(), 0, arrowAngle);
    AddCurvedArrow(block, radius, metrics.ArrowHalfWidth(), sweep, sweep - arrowAngle);
    return block.Finish();
}

void DXF::Cal_Text_Position(const ACAD_DIMSTYLE* style, float scale, const wchar_t* position, float length, float angle,
                            float textWidth, int /*unused*/, float& x, float& y, float& textAngle) {
    const std::wstring_view code = position ? position : L"";
    const float gap = style ? static_cast<float>(scale * style->DIMGAP) : 0;
    const float height = style ? static_cast<float>(scale * style->DIMTXT) : 0;
    x = length / 2 - textWidth / 2;
    if (code == L"TL" || code == L"BL") x = -textWidth;
    if (code == L"TR" || code == L"BR") x = length;
    y = code == L"BL" || code == L"BC" || code == L"BR" ? -height - gap : gap;
    textAngle = angle;
    // A text that would stand on its head is turned about the middle of the dimension line.
    if (angle > 90 && angle <= 270) {
        x = length - x;
        y = -y;
        textAngle += 180;
    }
    if (textAngle >= 360) textAngle = std::fmod(textAngle, 360.0f);
}

bool DXF::get_ChiCunJieXian_Left(float baseX, float baseY, float angle, float x, float y) {
    return SeenFrom({baseX, baseY}, angle, {x, y}).y >= 0;
}

float DXF::get_dist_point_line(float x1, float y1, float x2, float y2, float x, float y) {
    return get_dist_point_line(x1, y1, static_cast<float>(Direction({x1, y1}, {x2, y2})), x, y);
}

float DXF::get_dist_point_line(float baseX, float baseY, float angle, float x, float y) {
    return std::abs(SeenFrom({baseX, baseY}, angle, {x, y}).y);
}
