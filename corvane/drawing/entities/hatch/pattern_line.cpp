// One family of lines of a hatch pattern: its groups and its drawing.
#include <corvane/drawing/entities/hatch/hatch.h>

#include <corvane/drawing/entities/hatch/part_groups.h>
#include <corvane/drawing/entities/plan_geometry.h>
#include <corvane/drawing/entities/render/dash_walk.h>
#include <corvane/drawing/entities/render/visible_area.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/dc.h>
#include <corvane/geometry/shapes/coor.h>

#include <cmath>

namespace Corvane {
namespace {

using Family = ACAD_HATCH::HATCH_PATTERN_DATA;

namespace Code {
using namespace HatchCode;
constexpr int BaseX = 43;
constexpr int BaseY = 44;
constexpr int OffsetX = 45;
constexpr int OffsetY = 46;
constexpr int Dash = 49;
constexpr int DashCount = 79;
}  // namespace Code

/// Draws the lines of a family where a rectangle and the device both have room for them.
class FamilyPainter {
public:
    // The angle is passed apart from the family because DrawLine brings its own. The area is kept
    // in the hatch's coordinates, before the shift by (dx, dy), which PaintStretch adds to each
    // point.
    FamilyPainter(CDC& dc, CFCoor& coor, const Family& family, double degrees, const CFRect& rect, double dx, double dy)
        : m_dc(dc),
          m_coor(coor),
          m_family(family),
          m_dx(dx),
          m_dy(dy),
          m_dCos(std::cos(Radians(degrees))),
          m_dSin(std::sin(Radians(degrees))),
          m_dPixel(std::abs(coor.DPtoFP(1))),
          m_area(ClipBox{rect.minX, rect.minY, rect.maxX, rect.maxY}.Grown(m_dPixel) &
                 VisibleWorldArea(dc, coor).Moved(-dx, -dy)) {}

    /// Line 0 passes through (x, y).
    void PaintLines(double x, double y) const {
        // Lines closer than this fill every pixel at any angle, so those between them are left out.
        constexpr double SolidSpacing = 0.7;
        constexpr double MostLines = 1e5;
        // Expects the offset in the line's own axes, X along and Y across. An offset of 0 across
        // makes the count below infinite or NaN, and nothing is drawn.
        const double spacing = std::abs(m_family.m_dOffsetY);
        const Stretch across = ExtentAcross(x, y);
        // Numbers the lines that meet the area, counting to the right. With a spacing of 2 and an
        // extent from -5 to 7, first is -2 and count is 6: lines -2 to 3, at -4 to 6.
        const double first = std::ceil(across.from / spacing), count = std::floor(across.to / spacing) - first + 1;
        if (m_area.IsEmpty() || !std::isfinite(count)) return;
        // With a pixel of 10 and a spacing of 2, the stride is floor(3.5) = 3, so lines are drawn
        // 6 apart. A count of 250000 forces at least 3 too. The stride stays whole so that each
        // line keeps its true number, on which its stagger depends.
        const double stride =
            std::max({1.0, std::floor(SolidSpacing * m_dPixel / spacing), std::ceil(count / MostLines)});
        for (double passed = 0; passed < count; passed += stride) {
            const double number = first + passed;
            PaintLine(x + m_dSin * number * spacing, y - m_dCos * number * spacing, number);
        }
    }

    void PaintLine(double x, double y, double number) const {
        const Stretch visible = m_area.CutLine(x, y, m_dCos, m_dSin);
        if (m_area.IsEmpty() || visible.IsEmpty()) return;

        // Each line starts its dashes further along than the one before.
        const double stagger = number * (m_family.m_dOffsetY > 0 ? m_family.m_dOffsetX : -m_family.m_dOffsetX);
        const std::span<const double> dashes = m_family.Dashes();
        // A negative entry is a gap, which takes up its length but is not painted. A dot gets a
        // pixel's length.
        const auto lengthOf = [&](int k) { return IsDot(dashes[k]) ? m_dPixel : std::abs(dashes[k]); };
        const auto paintDash = [&](int k, Stretch part) {
            if (dashes[k] > 0 || IsDot(dashes[k]))
                PaintStretch(x, y, {part.from - stagger, part.to - stagger}, IsDot(dashes[k]));
        };
        // The walk runs in the pattern's own distances, so the stagger is added here and taken off
        // again in paintDash. If it returns false, the whole visible stretch is drawn as one line.
        if (!WalkDashes(static_cast<int>(dashes.size()), lengthOf, ShortestPeriod(),
                        {visible.from + stagger, visible.to + stagger}, paintDash))
            PaintStretch(x, y, visible, false);
    }

private:
    static bool IsDot(double dash) { return std::abs(dash) < 1e-5; }

    /// A pattern that is finer than this cannot be told from a continuous line, and could take hours to walk.
    double ShortestPeriod() const {
        constexpr double LeastPixels = 2;
        constexpr double MostDashesPerPixel = 8;
        // Up to 16 dashes the limit is 2 pixels; 40 dashes need a period of 5.
        return std::max(LeastPixels, m_family.Dashes().size() / MostDashesPerPixel) * m_dPixel;
    }

    /// How far to the right of the line through (x, y) the area reaches.
    Stretch ExtentAcross(double x, double y) const {
        // The unit vector to the right is (sin, -cos), so the extremes of each axis can be found
        // apart and added. At angle 0 with y = 4 and an area from 0 to 10, the result is -6 to 4.
        // The braces matter: minmax of two plain arguments returns references, here to temporaries
        // already gone.
        const auto [fromX, toX] = std::minmax({(m_area.minX - x) * m_dSin, (m_area.maxX - x) * m_dSin});
        const auto [fromY, toY] = std::minmax({(y - m_area.minY) * m_dCos, (y - m_area.maxY) * m_dCos});
        return {fromX + fromY, toX + toY};
    }

    void PaintStretch(double x, double y, Stretch part, bool isDot) const {
        const auto pointAt = [&](double t) {
            return m_coor.FP2toDP(InPlan({x + t * m_dCos, y + t * m_dSin}, m_dx, m_dy));
        };
        // LineTo leaves out its end point, so a dot must end one unit further on to show.
        const CPoint from = pointAt(part.from), to = isDot ? from + CSize(1, 0) : pointAt(part.to);
        if (from == to) return;
        MoveToEx(m_dc, from.x, from.y, nullptr);
        m_dc.LineTo(to);
    }

    CDC& m_dc;
    const CFCoor& m_coor;
    const Family& m_family;
    double m_dx;
    double m_dy;
    double m_dCos;
    double m_dSin;
    double m_dPixel;  ///< The world length of a pixel.
    // Must stay declared after m_dPixel, which its initializer uses; members are initialized in
    // the order of declaration.
    ClipBox m_area;
};

}  // namespace

void Family::Copy(const HATCH_PATTERN_DATA* source) {
    if (source) *this = *source;
}

void Family::Ini() {
    *this = {};
}

int Family::Read(FILE* stream) {
    return ReadFromStream(*this, stream);
}

int Family::Write(FILE* stream) const {
    return WriteToStream(*this, stream);
}

// Drawing and writing go through this view, since m_nDashNum can be set apart from the array. A
// negative number gives no dashes, one too large gives those there are.
std::span<const double> Family::Dashes() const {
    return {m_arrDash.GetData(), static_cast<size_t>(std::clamp(m_nDashNum, 0, m_arrDash.GetSize()))};
}

void Family::ReadGroups(GroupReader& reader) {
    Ini();
    // The same code that opens this family ends it in the loop below, so it has to be taken first.
    // Otherwise the loop would stop at once with nothing read.
    if (const Group* first = reader.Peek(); first && first->code == Code::LineAngle) m_dAngle = reader.Next()->Real();
    while (const Group* group = NextInPart(reader, {Code::LineAngle, Code::SeedCount})) {
        switch (group->code) {
            case Code::BaseX: m_dBaseX = group->Real(); break;
            case Code::BaseY: m_dBaseY = group->Real(); break;
            case Code::OffsetX: m_dOffsetX = group->Real(); break;
            case Code::OffsetY: m_dOffsetY = group->Real(); break;
            case Code::Dash: m_arrDash.Add(group->Real()); break;
        }
    }
    // Taken from the dashes found; the announced DashCount is passed over.
    m_nDashNum = m_arrDash.GetSize();
}

void Family::WriteGroups(GroupWriter& writer) const {
    writer.Real(Code::LineAngle, m_dAngle);
    writer.Real(Code::BaseX, m_dBaseX);
    writer.Real(Code::BaseY, m_dBaseY);
    writer.Real(Code::OffsetX, m_dOffsetX);
    writer.Real(Code::OffsetY, m_dOffsetY);
    writer.Integer(Code::DashCount, static_cast<int>(Dashes().size()));
    for (const double dash : Dashes()) writer.Real(Code::Dash, dash);
}

int Family::Cell(double value) {
    return SaturatedInt(std::ceil(value - 0.5));
}

void Family::DrawPattern(CDC* dc, const HATCH_PATTERN_DATA* line, const CFRect* rect, CFCoor* coor, double dx,
                         double dy) {
    const double middleX = (double(rect->minX) + rect->maxX) / 2, middleY = (double(rect->minY) + rect->maxY) / 2;
    FamilyPainter(*dc, *coor, *line, line->m_dAngle, *rect, dx, dy)
        .PaintLines(middleX + line->m_dBaseX, middleY + line->m_dBaseY);
}

// The point must already lie on line i, which is used only to stagger the dashes. The angle given
// replaces the family's own.
void Family::DrawLine(CDC* dc, double x0, double y0, double angle, CFRect rect, int i, const HATCH_PATTERN_DATA* line,
                      CFCoor* coor, int /*n*/, double dx, double dy) {
    FamilyPainter(*dc, *coor, *line, angle, rect, dx, dy).PaintLine(x0, y0, i);
}

}  // namespace Corvane
