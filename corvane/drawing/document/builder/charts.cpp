// Charts in a construction drawing: gridded frames, curves and value diagrams.
#include <corvane/drawing/document/builder/drafting.h>
#include <corvane/drawing/document/builder/shared_steps.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/framework/core/format.h>

using namespace Corvane;

namespace {

// Draws value charts out of plain lines and texts. A Scale maps the values of one direction to
// lengths on the drawing and picks round grid marks; a Chart joins two of them at an origin and
// may exchange their directions. The frame comes first and leaves the pen at the chart's origin,
// then the curve is laid over it segment by segment in the builder's current colour. Curves are
// not clipped, so values outside the range fall outside the frame. Draw_XY does without scales: it
// limits the values itself and labels the notable ones.
constexpr wchar_t GridColour[] = L"8";
constexpr int MostSteps = 1000;

/// One direction of a chart.
struct Scale {
    float min;
    float max;
    float size;  ///< On the drawing.
    int steps;
    const wchar_t* title;

    // The floor keeps Offset from dividing by zero when min equals max.
    float Range() const { return std::max(0.00001f, max - min); }
    float Offset(double value) const { return (value - min) * size / Range(); }

    /// The multiples, within the range, of a step with one significant digit.
    std::vector<double> Marks() const {
        constexpr double Rounding = 1e-3;
        std::vector<double> marks;
        if (steps < 1 || !std::isfinite(min) || !std::isfinite(max)) return marks;
        // Rounding to one digit makes steps a wish, not the number of marks: from 3 to 47 in 5
        // steps, 8.8 becomes 9 and the marks are 9, 18, 27, 36 and 45.
        const double step = ParseReal(Format(L"%.0e", Range() / std::min(steps, MostSteps)).View());
        // The tolerance of a thousandth of a step keeps a mark at the end of the range when the
        // division comes out slightly off.
        const double first = std::ceil(min / step - Rounding), count = std::floor(max / step + Rounding) - first + 1;
        for (int k = 0; k < count && k < 2 * MostSteps; ++k) marks.push_back((first + k) * step);
        return marks;
    }
};

CString MarkText(double value, int decimals) {
    // The inner Format builds the pattern, such as %.3f; a count outside 0 to 5 falls back to two
    // decimals.
    return Format(Format(L"%%.%df", decimals >= 0 && decimals <= 5 ? decimals : 2), value);
}

void DrawGrid(CBase_SGT& builder, const CFPoint& origin, const Scale& across, const Scale& up) {
    const Frame chart(origin, 0.0);
    // More steps give smaller labels, so that they stay apart: a grid of 100 by 80 with 4 steps up
    // gets a height of 6.
    const float height = 0.3f * std::min(across.size, up.size) / std::max(up.steps, 1);
    const Drafter draft(builder);
    for (const double mark : across.Marks()) {
        const float u = across.Offset(mark);
        // This temporary Drafter ends with the statement and puts the former colour back before
        // the label is drawn.
        Drafter(builder, GridColour).Line(chart.At(u, 0), chart.At(u, up.size));
        draft.Text(chart.At(u, -2 * height), height, 0, MarkText(mark, builder.m_nAxisDecimalX));
    }
    for (const double mark : up.Marks()) {
        const float v = up.Offset(mark);
        Drafter(builder, GridColour).Line(chart.At(0, v), chart.At(across.size, v));
        draft.Text(chart.At(across.size + height, v), height, 0, MarkText(mark, builder.m_nAxisDecimalY));
    }
    draft.Lines({origin, chart.At(across.size, 0), chart.At(across.size, up.size), chart.At(0, up.size), origin});

    const auto titleStart = [&](const Scale& scale) {
        // Centres by estimate: the title is 2 * height high and a character counts as 0.4 of that,
        // so half the title is this wide.
        return scale.size / 2 - CharacterCount(scale.title) * height * 0.4f;
    };
    builder.SetCurStyle(ChineseStyle);
    draft.Text(chart.At(titleStart(across), up.size + height), 2 * height, 0, across.title);
    draft.Text(chart.At(-height, titleStart(up)), 2 * height, 90, up.title);
}

struct Chart {
    void DrawFrame() const {
        DrawGrid(builder, origin, swapped ? y : x, swapped ? x : y);
        // Has to follow DrawGrid, whose Drafter restores the whole environment on return, the pen
        // position included.
        builder.MoveTo(origin.x, origin.y);
    }

    CFPoint At(float xValue, float yValue) const {
        const float u = x.Offset(xValue), v = y.Offset(yValue);
        return origin + (swapped ? CFPoint(v, u) : CFPoint(u, v));
    }

    void DrawSegment(float x1, float y1, float x2, float y2) const {
        const CFPoint from = At(x1, y1), to = At(x2, y2);
        builder.MoveTo(from.x, from.y);
        builder.LineTo(to.x, to.y);
    }

    CBase_SGT& builder;
    CFPoint origin;
    Scale x;
    Scale y;
    bool swapped;
};

/// Whether a value is a peak or a trough, or an end of a level stretch.
bool IsExtreme(float before, float value, float after) {
    // 1, 3, 2 and 1, 2, 2 count as extremes; 1, 2, 3 and 2, 2, 2 do not.
    const bool passes = (before < value && value < after) || (before > value && value > after);
    return !passes && !(before == value && value == after);
}

}  // namespace

void CBase_SGT::Draw_Axis(float x0, float y0, float xMin, float xMax, float yMin, float yMax, float width, float height,
                          int nx, int ny, const wchar_t* xTitle, const wchar_t* yTitle) {
    Chart{*this, {x0, y0}, {xMin, xMax, width, nx, xTitle}, {yMin, yMax, height, ny, yTitle}, false}.DrawFrame();
}

void CBase_SGT::Draw_Curve(float x0, float y0, int count, const float* x, const float* y, float xMin, float xMax,
                           float yMin, float yMax, float width, float height, int nx, int ny, const wchar_t* xTitle,
                           const wchar_t* yTitle, int drawAxis, int drawCurve, int swapXY) {
    const Chart chart = {
        *this, {x0, y0}, {xMin, xMax, width, nx, xTitle}, {yMin, yMax, height, ny, yTitle}, swapXY != 0};
    if (drawAxis) chart.DrawFrame();
    for (int i = 1; drawCurve && x && y && i < count; ++i) chart.DrawSegment(x[i - 1], y[i - 1], x[i], y[i]);
}

void CBase_SGT::Draw_Curve2(float x0, float y0, int count, const float* x, const float* arriving, const float* leaving,
                            float xMin, float xMax, float yMin, float yMax, float width, float height, int nx, int ny,
                            const wchar_t* xTitle, const wchar_t* yTitle, int drawAxis, int drawCurve, int swapXY) {
    const Chart chart = {
        *this, {x0, y0}, {xMin, xMax, width, nx, xTitle}, {yMin, yMax, height, ny, yTitle}, swapXY != 0};
    if (drawAxis) chart.DrawFrame();
    for (int i = 0; drawCurve && x && arriving && leaving && i + 1 < count; ++i) {
        // With x 0, 5, arriving 0, -4 and leaving 6, 0 this draws the jump from 0 to 6 at 0, then
        // the line to -4 at 5.
        chart.DrawSegment(x[i], arriving[i], x[i], leaving[i]);
        chart.DrawSegment(x[i], leaving[i], x[i + 1], arriving[i + 1]);
    }
}

int CBase_SGT::Draw_XY(CURVEINFO info, const CArray<float, float>& x, const CArray<float, float>& y) {
    constexpr float Millimetres = 1000;
    // y is read at each index of x, so it must be at least as long.
    const int last = x.GetUpperBound();
    if (last < 1) return 0;
    // Cuts curve and labels alike: with fMaxY 50 and fHeight 2, a value of 80 is drawn at 2 and
    // labelled as 50 times fFactor.
    const auto limited = [&](float value) { return std::clamp(value, -std::abs(info.fMaxY), std::abs(info.fMaxY)); };
    const auto rise = [&](float value) { return info.fMaxY == 0 ? 0 : limited(value) * info.fHeight / info.fMaxY; };
    const auto plotted = [&](float along, float up) {
        return CFPoint((along + info.fOrgX) * Millimetres, (up + info.fOrgY) * Millimetres);
    };
    const Drafter draft(*this);
    const auto label = [&](const CFPoint& at, float value) {
        if (std::isfinite(value * info.fFactor))
            draft.Text(at, info.fHeight / 8 * Millimetres, 0, Format(L"%.2f", value * info.fFactor));
    };

    for (int i = 0; i <= last; ++i) {
        const CFPoint point = plotted(x[i], rise(y[i]));
        if (i > 0) draft.Line(plotted(x[i - 1], rise(y[i - 1])), point);
        // The end tests come first to keep i - 1 and i + 1 within the array. Comparing rises makes
        // a stretch cut at fMaxY count as level, labelled at its ends.
        const bool notable = i == 0 || i == last || IsExtreme(rise(y[i - 1]), rise(y[i]), rise(y[i + 1]));
        if (notable && std::abs(rise(y[i])) > 0.0000001f) label(point, limited(y[i]));
    }
    if (info.fLimit == 0 || !std::isfinite(info.fLimit)) return 1;
    SetCurColor(L"1");
    draft.Line(plotted(x[0], rise(info.fLimit)), plotted(x[last], rise(info.fLimit)));
    SetCurColor(L"3");
    label(plotted((x[0] + x[last]) / 2, rise(info.fLimit) - info.fHeight / 16), info.fLimit);
    return 1;
}
