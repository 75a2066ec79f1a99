// Runs the commands of a compiled shape.
#include <corvane/drawing/entities/render/shape_interpreter.h>

#include <corvane/drawing/entities/render/safe_dc.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/geometry/angles.h>

#include <algorithm>
#include <cmath>

namespace Corvane {
namespace {

/// Every higher byte is a vector.
enum Command {
    // The values are the byte codes of the shape data and also index `OperandCounts`, so their
    // order is fixed.
    End,
    PenDown,
    PenUp,
    DivideScale,
    MultiplyScale,
    Save,
    Restore,
    Subshape,
    Displacement,
    Displacements,
    WholeOctants,
    FractionalOctants,
    Bulge,
    Bulges,
    OnlyWhenVertical,
};

/// By command; the two lists have no fixed number.
constexpr int OperandCounts[] = {0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 2, 5, 3, 0, 0};

// Keeps a shape that calls itself from exhausting the stack.
constexpr int DeepestNesting = 16;
constexpr size_t MostSavedPositions = 64;
constexpr double Octant = Pi / 4;

/// Rounds half away from zero.
int Pixel(float value) {
    // 2.6 gives 5 - 2 = 3, 2.4 gives 4 - 2 = 2 and -2.5 gives -5 + 2 = -3.
    return SaturatedInt(std::trunc(2.0 * value) - std::trunc(value));
}

}  // namespace

int ShapeInterpreter::Frame::Unsigned() {
    // Reading past the end gives 0, which is also `End`, so data that is cut short simply ends the
    // shape.
    if (rest.empty()) return 0;
    const BYTE next = rest.front();
    rest = rest.subspan(1);
    return next;
}

POINTFLOAT ShapeInterpreter::Run(CShx::Shape shape, bool bigFont) {
    if (m_nDepth == DeepestNesting) return m_position;
    ++m_nDepth;
    // Each run has its own pen state and scale, so a subshape can't change its caller's. The
    // position is shared and carries over. A shape without a zero leaves nothing to read and ends
    // at once.
    Frame frame{{std::ranges::find(shape, 0), shape.end()}, bigFont};
    frame.Unsigned();  // The zero after the name.
    // The budget of steps is shared with subshapes and lists, which bounds the total work however
    // the shapes call each other.
    for (int code; m_nStepsLeft-- > 0 && (code = frame.Unsigned()) != End;) Execute(frame, code);
    --m_nDepth;
    return m_position;
}

void ShapeInterpreter::Execute(Frame& frame, int code) {
    switch (code) {
        case PenDown: frame.penDown = true; break;
        case PenUp: frame.penDown = false; break;
        // An operand of 0 counts as 1, which avoids a division by zero.
        case DivideScale: frame.scale /= std::max(frame.Unsigned(), 1); break;
        case MultiplyScale: frame.scale *= std::max(frame.Unsigned(), 1); break;
        case Save: SavePosition(); break;
        case Restore: RestorePosition(); break;
        case Subshape: RunSubshape(frame, frame.Unsigned()); break;
        case Displacement:
        case Bulge: {
            // Separate declarators are evaluated in order, which two arguments of one call would
            // not be. The bytes must be read as dx, then dy.
            const int dx = frame.Signed(), dy = frame.Signed();
            BulgeArc(frame, dx, dy, code == Bulge ? frame.Signed() : 0);
            break;
        }
        case Displacements:
        case Bulges: RunList(frame, code == Bulges); break;
        case WholeOctants: OctantArc(frame, frame.Unsigned(), 0, 0); break;
        case FractionalOctants: {
            const int startOffset = frame.Unsigned(), endOffset = frame.Unsigned();
            // The high byte comes first: 1 and 44 make a radius of 300. `OctantArc` reads the
            // fifth operand itself.
            const int radiusHigh = frame.Unsigned(), radiusLow = frame.Unsigned();
            OctantArc(frame, MAKEWORD(radiusLow, radiusHigh), startOffset, endOffset);
            break;
        }
        // Text runs horizontally here, so the next command is read past with all its operands.
        case OnlyWhenVertical: SkipCommand(frame); break;
        default: {
            float dx = 0, dy = 0;
            CShx::GetXY(static_cast<BYTE>(code), dx, dy);
            Displace(frame, dx, dy);
        }
    }
}

void ShapeInterpreter::SkipCommand(Frame& frame) {
    const int code = frame.Unsigned();
    if (code == End) {
        // Emptying the rest makes the loop in `Run` read 0 and stop.
        frame.rest = {};
    } else if (code == Displacements || code == Bulges) {
        // The single `|` makes both bytes be read even when the first isn't 0; `||` would lose
        // step with the data. The pair 0, 0 ends the list and has no bulge after it.
        while (frame.Unsigned() | frame.Unsigned())
            if (code == Bulges) frame.Unsigned();
    } else if (code < OnlyWhenVertical) {
        for (int i = 0; i < OperandCounts[code]; ++i) frame.Unsigned();
    }
}

void ShapeInterpreter::RunSubshape(const Frame& frame, int code) {
    if (!frame.bigFont) {
        Run(m_font.TxtShape(code), false);
    } else if (const CShx::Shape shape = m_font.HzSubshape(code); !shape.empty()) {
        Run(shape, true);
    } else {
        Run(m_font.TxtShape(L'?'), false);
        Run(m_font.TxtShape(L'?'), false);
    }
}

void ShapeInterpreter::RunList(Frame& frame, bool withBulges) {
    while (m_nStepsLeft-- > 0) {
        const int dx = frame.Signed(), dy = frame.Signed();
        // Returns before a bulge is read, because the closing pair has none.
        if (dx == 0 && dy == 0) return;
        BulgeArc(frame, dx, dy, withBulges ? frame.Signed() : 0);
    }
}

void ShapeInterpreter::SavePosition() {
    // The stack belongs to the font and not to this run, so saved positions outlast the shape.
    auto& [saved, last] = m_font.m_positions;
    // A full stack drops its oldest entry.
    if (saved.size() == MostSavedPositions) saved.erase(saved.begin());
    saved.push_back(last = m_position);
}

void ShapeInterpreter::RestorePosition() {
    auto& [saved, last] = m_font.m_positions;
    // With an empty stack, the position last saved or restored is used again.
    if (!saved.empty()) {
        last = saved.back();
        saved.pop_back();
    }
    m_position = last;
    // Moves without drawing, even while the pen is down.
    SendPosition(false);
}

void ShapeInterpreter::Displace(const Frame& frame, double dx, double dy) {
    GoTo(frame, m_position, dx, dy);
}

// The operand holds the direction in bit 7, the first octant in bits 4 to 6 and the number of octants, 0 for all
// eight, in bits 0 to 2. The offsets are 256ths of an octant into the first and the last one.
void ShapeInterpreter::OctantArc(Frame& frame, double radius, int startOffset, int endOffset) {
    const int operand = frame.Unsigned();
    const int direction = operand & 0x80 ? -1 : 1;
    const int first = (operand >> 4) & 7, count = operand & 7 ? operand & 7 : 8;
    // For operand 0x12 with offsets 128 and 64, `first` is 1, `count` is 2, `from` is 0.5 and `to`
    // is 1.25. The arc starts at 67.5 degrees and sweeps 33.75.
    const double from = startOffset / 256.0, to = endOffset == 0 ? count : count - 1 + endOffset / 256.0;
    Arc(frame, radius, (first + direction * from) * Octant, direction * (to - from) * Octant);
}

// A bulge of 127 is a half circle, counter-clockwise.
void ShapeInterpreter::BulgeArc(const Frame& frame, int dx, int dy, int bulge) {
    // A straight step has no finite radius, and the division below would be by zero.
    if (bulge == 0) return Displace(frame, dx, dy);
    const double sweep = 4 * std::atan(bulge / 127.0);
    // A chord is twice the radius times the sine of half the sweep. For dx = 10, dy = 0 and a
    // bulge of 127, the radius is 5 and the arc runs from -pi to 0, through the lowest point.
    const double radius = std::hypot(dx, dy) / (2 * std::sin(std::abs(sweep) / 2));
    Arc(frame, radius, std::atan2(dy, dx) - sweep / 2 - std::copysign(HalfPi, sweep), sweep);
}

void ShapeInterpreter::Arc(const Frame& frame, double radius, double start, double sweep) {
    constexpr double ChordAngle = Octant / 4;
    const POINTFLOAT from = m_position;
    // A half circle takes 1 + 16 = 17 chords. With the pen up or no output only the end matters,
    // so one step is enough.
    const int chords = frame.penDown && m_pOutput ? 1 + SaturatedInt(std::abs(sweep) / ChordAngle) : 1;
    for (int i = 1; i <= chords; ++i) {
        const double angle = start + sweep * i / chords;
        // Measured from the fixed start and not from the previous chord, so rounding doesn't add
        // up.
        GoTo(frame, from, radius * (std::cos(angle) - std::cos(start)), radius * (std::sin(angle) - std::sin(start)));
    }
}

void ShapeInterpreter::GoTo(const Frame& frame, POINTFLOAT from, double dx, double dy) {
    const float x = static_cast<float>(dx), y = static_cast<float>(dy);
    // The two vectors map the shape's axes to the output, which covers size, rotation and slant at
    // once.
    m_position = {from.x + (m_alongX.x * x + m_alongY.x * y) * frame.scale,
                  from.y + (m_alongX.y * x + m_alongY.y * y) * frame.scale};
    SendPosition(frame.penDown);
}

void ShapeInterpreter::SendPosition(bool penDown) {
    // Without an output the position still advances, so a run can measure a shape.
    if (!m_pOutput) return;
    // Only the output is rounded; `m_position` keeps its fractions for the next step.
    const POINT pixel{Pixel(m_position.x), Pixel(m_position.y)};
    if (penDown)
        m_pOutput->LineTo(pixel);
    else
        m_pOutput->MoveTo(pixel);
}

}  // namespace Corvane
