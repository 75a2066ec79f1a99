// Rectangles of a construction drawing, whole and cut, and segments that stop at a band.
#include <corvane/drawing/document/builder/drafting.h>

#include <optional>

using namespace Corvane;

namespace {

// Turns rectangles and segments into lines, or into polylines when a pen width is given. A
// rectangle becomes a Box, a turned frame plus its extent, which DrawBox draws whole and
// DrawCutBox as two pieces on the same frame. Which sides appear is read from the builder's
// m_nRectSide while drawing. Segments that stop at a band go through DrawOutsideBand, which reads
// what Set_Para_Draw_Out_2PraLine stored, so that call has to come first.
enum Side { Bottom, Right, Top, Left };

/// The width of polylines; without one, plain lines are drawn.
using Pen = std::optional<float>;

void DrawSegment(CBase_SGT& builder, const CFPoint& from, const CFPoint& to, Pen pen) {
    // Tests whether a width was given, not its value: a width of 0 still makes a polyline.
    if (pen)
        builder.Draw_Pline(from.x, from.y, to.x, to.y, *pen, *pen);
    else
        builder.Draw_Line(from.x, from.y, to.x, to.y);
}

/// A rectangle in axes whose origin is its lower-left corner.
struct Box {
    static Box FromCorner(float width, float height, CFPoint corner, float angle, Pen pen) {
        return {Frame(corner, Radians(pen ? -angle : angle)), width, 0, height, pen};
    }
    static Box FromCentre(float width, float height, CFPoint centre, float angle, Pen pen) {
        // The inner box has no size and only lends its frame, turned about the centre by the same
        // pen rule. Unturned, a 4 by 2 box centred at (10, 5) gets its corner at (8, 4).
        return FromCorner(width, height, FromCorner(0, 0, centre, angle, pen).frame.At(-width / 2, -height / 2), angle,
                          pen);
    }

    /// The corner at which a side starts, counter-clockwise.
    CFPoint Corner(int side) const {
        // Wraps so that Corner(side + 1) ends any side: after Left, 3, comes the corner where
        // Bottom starts.
        side %= 4;
        return frame.At(side == Right || side == Top ? width : 0, side >= Top ? top : bottom);
    }

    Frame frame;
    float width;
    float bottom;
    float top;
    Pen pen;
};

/// Each run of neighbouring sides is one polyline, so that its corners are joined.
void DrawJoinedSides(CBase_SGT& builder, const Box& box) {
    const auto has = [&](int side) { return builder.m_nRectSide[side % 4] != 0; };
    const bool closed = has(Bottom) && has(Right) && has(Top) && has(Left);
    for (int first = 0; first < 4; ++first) {
        // A run starts at a side that is on while the one before it, first + 3 modulo 4, is off.
        // With all four on none qualifies, so the closed outline is started once, at Bottom.
        if (closed ? first > 0 : !has(first) || has(first + 3)) continue;
        std::vector<CFPoint> corners = {box.Corner(first)};
        // With only Top off, the run starts at Left and takes corners 3, 0, 1 and 2 as one open
        // polyline. The limit of four ends the closed case, where has(side) stays true.
        for (int side = first; has(side) && corners.size() < 4; ++side) corners.push_back(box.Corner(side + 1));
        DrawWidePolyline(builder, corners, *box.pen, closed);
    }
}

void DrawBox(CBase_SGT& builder, const Box& box) {
    if (box.pen) return DrawJoinedSides(builder, box);
    for (const Side side : {Bottom, Right, Top, Left})
        if (builder.m_nRectSide[side]) DrawSegment(builder, box.Corner(side), box.Corner(side + 1), {});
}

void DrawOpenPiece(CBase_SGT& builder, const Box& piece, Side open, bool breakLine) {
    // Has to precede the change below: the flags belong to the builder, and a Top left off after
    // the lower piece would be missing from the upper one too.
    const Drafter restoresSides(builder);
    builder.m_nRectSide[open] = 0;
    DrawBox(builder, piece);
    const float level = open == Top ? piece.top : piece.bottom;
    const CFPoint left = piece.frame.At(0, level), right = piece.frame.At(piece.width, level);
    if (breakLine) builder.Draw_Cut_Sym(left.x, left.y, right.x, right.y);
}

void DrawCutBox(CBase_SGT& builder, const Box& box, float gapAt, float gap) {
    Box lower = box, upper = box;
    // With gapAt 4 and gap 2, a box 10 high gives pieces from 0 to 3 and from 5 to 10.
    lower.top = gapAt - gap / 2;
    upper.bottom = gapAt + gap / 2;
    DrawOpenPiece(builder, lower, Top, builder.m_nCutSymEnd[0]);
    DrawOpenPiece(builder, upper, Bottom, builder.m_nCutSymEnd[1]);
}

void DrawOutsideBand(CBase_SGT& builder, const CFPoint& first, const CFPoint& second, Pen pen) {
    const CFPoint origin(builder.m_fPraLineX[0], builder.m_fPraLineY[0]);
    // A unit step to the left of the centre line, so that levels are distances comparable with
    // half the width. The two points give only a place and a direction; the band runs on beyond
    // them.
    const CFPoint across = Frame({}, CFPoint(builder.m_fPraLineX[1], builder.m_fPraLineY[1]) - origin).At(0, 1);
    struct End {
        CFPoint point;
        float level;  ///< To the left of the band's centre line.
    };
    const auto endAt = [&](const CFPoint& point) {
        return End{point, (point.x - origin.x) * across.x + (point.y - origin.y) * across.y};
    };
    End high = endAt(first), low = endAt(second);
    if (high.level < low.level) std::swap(high, low);

    const float edge = builder.m_fPraLineWidth / 2;
    const bool apart = low.level >= edge || high.level <= -edge, within = high.level <= edge && low.level >= -edge;
    // Equal levels, as of a segment parallel to the band, end here too, so crossing never divides
    // by zero.
    if (apart || within || high.level == low.level) return DrawSegment(builder, first, second, pen);
    const auto crossing = [&](double level) {
        // Counted from the low end. With levels 3 and -5 and a band 2 wide, the edges at 1 and -1
        // are crossed at 0.75 and 0.5, and the quarter between is left out.
        const double share = (level - low.level) / (high.level - low.level);
        return CFPoint(low.point.x + share * (high.point.x - low.point.x),
                       low.point.y + share * (high.point.y - low.point.y));
    };
    if (high.level > edge) DrawSegment(builder, high.point, crossing(edge), pen);
    if (low.level < -edge) DrawSegment(builder, low.point, crossing(-edge), pen);
}

}  // namespace

void CBase_SGT::Draw_Rect_C(float width, float height, float x, float y, float angle) {
    DrawBox(*this, Box::FromCentre(width, height, {x, y}, angle, {}));
}

void CBase_SGT::Draw_Rect_C(float width, float height, float x, float y, float angle, float penWidth) {
    DrawBox(*this, Box::FromCentre(width, height, {x, y}, angle, penWidth));
}

void CBase_SGT::Draw_Rect_LB(float width, float height, float x, float y, float angle) {
    DrawBox(*this, Box::FromCorner(width, height, {x, y}, angle, {}));
}

void CBase_SGT::Draw_Rect_LB(float width, float height, float x, float y, float angle, float penWidth) {
    DrawBox(*this, Box::FromCorner(width, height, {x, y}, angle, penWidth));
}

void CBase_SGT::Draw_Rect_C_CutL(float width, float height, float x, float y, float angle, float gapAt, float gap) {
    DrawCutBox(*this, Box::FromCentre(width, height, {x, y}, angle, {}), gapAt, gap);
}

void CBase_SGT::Draw_Rect_C_CutL(float width, float height, float x, float y, float angle, float penWidth, float gapAt,
                                 float gap) {
    DrawCutBox(*this, Box::FromCentre(width, height, {x, y}, angle, penWidth), gapAt, gap);
}

void CBase_SGT::Draw_Rect_LB_CutL(float width, float height, float x, float y, float angle, float gapAt, float gap) {
    DrawCutBox(*this, Box::FromCorner(width, height, {x, y}, angle, {}), gapAt, gap);
}

void CBase_SGT::Draw_Rect_LB_CutL(float width, float height, float x, float y, float angle, float penWidth, float gapAt,
                                  float gap) {
    DrawCutBox(*this, Box::FromCorner(width, height, {x, y}, angle, penWidth), gapAt, gap);
}

void CBase_SGT::Draw_Line_Rotate_Shift(float radians, float dx, float dy, float x1, float y1, float x2, float y2) {
    const Frame frame({dx, dy}, radians);
    DrawSegment(*this, frame.At(x1, y1), frame.At(x2, y2), {});
}

void CBase_SGT::Draw_PLine_Rotate_Shift(float radians, float dx, float dy, float x1, float y1, float x2, float y2,
                                        float width) {
    // The angle keeps its sign here, so a polyline turns the same way as a plain line, unlike the
    // rectangles.
    const Frame frame({dx, dy}, radians);
    DrawSegment(*this, frame.At(x1, y1), frame.At(x2, y2), width);
}

void CBase_SGT::Set_Para_Draw_Out_2PraLine(float x0, float y0, float x1, float y1, float width) {
    m_fPraLineX[0] = x0;
    m_fPraLineY[0] = y0;
    m_fPraLineX[1] = x1;
    m_fPraLineY[1] = y1;
    m_fPraLineWidth = width;
}

void CBase_SGT::Draw_Line_Out_2PraLine(float x1, float y1, float x2, float y2) {
    DrawOutsideBand(*this, {x1, y1}, {x2, y2}, {});
}

void CBase_SGT::Draw_PLine_Out_2PraLine(float x1, float y1, float x2, float y2, float width) {
    DrawOutsideBand(*this, {x1, y1}, {x2, y2}, width);
}
