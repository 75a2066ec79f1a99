// Labels of reinforcement: leaders, notation and numbered circles.
#include <corvane/drawing/document/builder/drafting.h>
#include <corvane/framework/core/format.h>

using namespace Corvane;

namespace {

// In millimetres of paper.
constexpr float ShortestText = 10, Clearance = 5;

// Callers pass these as plain integers, and the range test in Draw_GangJin_BiaoZhu() relies on
// Below being the lowest and ToTheLeft the highest, so the values must stay as they are.
enum LabelSide { Below = 1, ToTheRight, Above, ToTheLeft };

// Allows one text height for each character, but at least 10 mm of paper. At a scale of 1 and a
// height of 3, eight characters get 24 and two get 10 instead of 6.
float RoomFor(const CBase_SGT& builder, const wchar_t* text) {
    return std::max(CharacterCount(text) * builder.m_fDimTextHeight, ShortestText * builder.m_fBiLiChi);
}

// A mark of 0 or less means a label without a circle.
void DrawMark(CBase_SGT& builder, const CFPoint& centre, int mark) {
    if (mark > 0) builder.Draw_GJH(centre.x, centre.y, 0, mark);
}

/// The line that gathers the leaders of several bars: upright for a label below or above them, otherwise level.
class Collector {
public:
    Collector(const CFPoint& label, int side, float angle, bool flipped)
        : m_upright(side == Below || side == Above), m_label(label) {
        // A leader parallel to the line would never reach it.
        const double sine = std::abs(std::sin(Radians(angle)));
        // 90 degrees is parallel to an upright line and 0 to a level one. Either is replaced by a
        // square crossing, which also keeps the quotient below finite.
        if (m_upright ? 1 - sine < 0.0001 : sine < 0.0001) angle = m_upright ? 0 : 90;
        const double tangent = std::tan(Radians(angle));
        m_forwards = side == ToTheRight || side == Above ? 1 : -1;
        // How far a leader moves along the line for each unit that it crosses towards it. At 45
        // degrees a bar at y = 100, 20 away from an upright line above it, meets the line at 120,
        // or at 80 when flipped.
        m_slope = (flipped ? -m_forwards : m_forwards) * (m_upright ? tangent : 1 / tangent);
    }

    /// 1 when the label lies towards larger coordinates.
    float Forwards() const { return m_forwards; }
    float Angle() const { return m_upright ? 90 : 0; }
    float Along(const CFPoint& point) const { return m_upright ? point.y : point.x; }
    /// The point at a coordinate along the line, moved to the line's left.
    CFPoint At(float along, float left = 0) const {
        return m_upright ? CFPoint(m_label.x - left, along) : CFPoint(along, m_label.y + left);
    }
    /// The coordinate at which a bar's leader meets the line.
    float Meeting(const CFPoint& bar) const {
        return Along(bar) + m_slope * std::abs(m_upright ? m_label.x - bar.x : m_label.y - bar.y);
    }

private:
    bool m_upright;
    CFPoint m_label;
    float m_forwards = 1;
    double m_slope = 0;
};

}  // namespace

// Only x and y are placed in the drawing; dx, dy and `length` are millimetres of paper. The sign
// of `length` chooses the side on which the notation is written. At 0 there is no notation, and
// the circle continues the leader.
void CBase_SGT::Draw_GangJin_BiaoZhu(float x, float y, float dx, float dy, float length, int mark,
                                     const wchar_t* text) {
    const Drafter draft(*this, m_strDimColor);
    const float s = m_fBiLiChi, radius = MarkRadius * s;
    const CFPoint bar = draft.Placed(x, y), knee = bar + CFPoint(dx * s, dy * s);
    draft.UsePaperSizes();
    draft.Line(bar, knee);
    if (std::abs(length * s) <= 0.00001f)
        return DrawMark(*this, Frame(bar, knee).At(Length(bar, knee) + radius, 0), mark);

    // `length` is the stretch before the text. With a scale of 1, the knee at 100, a length of 5
    // and a room of 24 the line ends at 129 and the text starts at 105. With -5 it ends at 71 and
    // the text starts at 72.
    const float sense = length > 0 ? 1 : -1, room = RoomFor(*this, text), end = knee.x + length * s + sense * room;
    draft.Line(knee, {end, knee.y});
    draft.Text({length > 0 ? end - room : end + s, knee.y + m_fDimTextGap}, m_fDimTextHeight, 0, text);
    DrawMark(*this, {end + sense * radius, knee.y}, mark);
}

// Without both arrays there are no leaders, but the notation and the circle are still drawn.
void CBase_SGT::Draw_GangJin_BiaoZhu(float x, float y, int count, float* xs, float* ys, float angle, int side, int flip,
                                     int mark, const wchar_t* text) {
    const Drafter draft(*this, m_strDimColor);
    const CFPoint label = draft.Placed(x, y);
    if (!xs || !ys) count = 0;
    // Converts the caller's own arrays in place, so they can't be passed a second time as they
    // are.
    for (int i = 0; i < count; ++i) Convert_XY(xs[i], ys[i]);
    if (side < Below || side > ToTheLeft) return;
    draft.UsePaperSizes();

    // Positions are counted towards the label, so that all four sides are alike.
    const Collector line(label, side, angle, flip == 1);
    const float s = m_fBiLiChi, radius = MarkRadius * s, forwards = line.Forwards();
    // Multiplying by `forwards` makes larger mean nearer to the label's side. The circle starts at
    // the label and is pushed outwards if a leader would meet the line too close: a label at 100
    // and a meeting at 110 give 110 + radius + 5 at a scale of 1.
    float farthest = INFINITY, circle = forwards * line.Along(label);
    for (int i = 0; i < count; ++i) {
        const float meeting = line.Meeting({xs[i], ys[i]});
        draft.Line({xs[i], ys[i]}, line.At(meeting));
        farthest = std::min(farthest, forwards * meeting);
        circle = std::max(circle, forwards * meeting + radius + Clearance * s);
    }
    // A second multiplication by `forwards`, which is 1 or -1, turns the position back into a real
    // coordinate.
    const float rim = forwards * (circle - radius);
    // With no bars `farthest` is still infinite and there is no line to draw.
    if (count > 0) draft.Line(line.At(forwards * farthest), line.At(rim));
    draft.Text(line.At(forwards > 0 ? rim - RoomFor(*this, text) : rim + s, m_fDimTextGap), m_fDimTextHeight,
               line.Angle(), text);
    DrawMark(*this, line.At(forwards * circle), mark);
}

void CBase_SGT::Draw_Line_BiaoZhu(float x1, float y1, float x2, float y2) {
    Drafter(*this, m_strDimColor).Line({x1, y1}, {x2, y2});
}

// Expects coordinates that are already placed. The number is centred by taking each digit as one
// text height wide: 12 at a height of 3 starts 3 to the left of the centre and 1.5 below it,
// measured along `angle`, which is in degrees.
void CBase_SGT::Draw_GJH(float x, float y, float angle, int mark) {
    const Drafter draft(*this, m_strDimColor);
    const CString number = Format(L"%d", mark);
    draft.Circle({x, y}, MarkRadius * m_fBiLiChi);
    draft.Text(Frame({x, y}, Radians(angle)).At(-number.GetLength() * m_fDimTextHeight / 2, -m_fDimTextHeight / 2),
               m_fDimTextHeight, angle, number);
}

void CBase_SGT::Draw_GJH_And_Text_Along_Line(float x1, float y1, float x2, float y2, int mark, int divisions,
                                             int position, const wchar_t* text, float, float offset) {
    const CFPoint from(x1, y1), to(x2, y2);
    const Frame segment(from, to);
    const float along = Share(position, divisions) * Length(from, to), radius = MarkRadius * m_fBiLiChi;
    Drafter(*this, m_strDimColor).Text(segment.At(along, offset), m_fDimTextHeight, segment.Angle(), text);
    // One radius back from the start of the text and one up from its base line, so that the circle
    // stands just before the text.
    const CFPoint centre = segment.At(along - radius, offset + radius);
    Draw_GJH(centre.x, centre.y, segment.Angle(), mark);
}
