// The cross-section of a reinforced beam.
#include <corvane/drawing/document/builder/drafting.h>
#include <corvane/framework/core/format.h>

#include <span>

using namespace Corvane;

namespace {

using Group = CBase_SGT::CLiangZongJin;

// The same numbers as ToTheRight and ToTheLeft of LabelSide in bar_labels.cpp, to which they are
// passed as plain integers.
constexpr int LabelToTheRight = 2, LabelToTheLeft = 4;

// The place and side of a label and the angle of its leaders in degrees, in the form that
// Draw_GangJin_BiaoZhu() takes them.
struct RowLabel {
    CFPoint at;
    float angle;
    int side;
};

/// Where a group's rows lie, and where the first of them are labelled.
struct GroupLayout {
    // Bars at the first position lie at `start` and those at the last at `end`. `rowStep` leads
    // from one row to the next, into the section.
    CFPoint start;
    CFPoint end;
    CFPoint rowStep;
    // One for each row from the first on. Rows beyond them are drawn without a label.
    std::vector<RowLabel> labels;
};

/// Draws in the axes of the section, whose lower-left corner is the origin.
class Section {
public:
    // Width and height are those on the drawing, already scaled. The builder and the drafter are
    // only referred to and must outlive the section.
    Section(CBase_SGT& builder, const Drafter& draft, float width, float height)
        : m_builder(builder), m_draft(draft), m_width(width), m_height(height), m_paper(builder.m_fBiLiChi) {}

    /// `overhang` is negative on the left.
    void DrawSide(float x, float overhang, float thickness, bool cut) const {
        // A flange needs an overhang and a thickness of more than 1; otherwise the side is one
        // straight line. Put as a negation, the test also sends values that are not numbers this
        // way.
        if (!(std::abs(overhang) > 1 && thickness > 1)) return m_draft.Line({x, 0}, {x, m_height});
        const CFPoint lowerTip(x + overhang, m_height - thickness), upperTip(x + overhang, m_height);
        // For a height of 600, a thickness of 100 and an overhang of -300 this goes from (0, 0) up
        // to (0, 500) and out to (-300, 500). The top edge then runs from (0, 600) to (-300, 600).
        m_draft.Lines({{x, 0}, {x, lowerTip.y}, lowerTip});
        m_draft.Line({x, m_height}, upperTip);
        if (cut)
            m_builder.Draw_Cut_Sym(lowerTip.x, lowerTip.y, upperTip.x, upperTip.y);
        else
            m_draft.Line(lowerTip, upperTip);
    }

    void DrawFacesAndAxis(const wchar_t* axisText) const {
        for (const float y : {0.0f, m_height}) m_draft.Line({0, y}, {m_width, y});
        m_builder.Draw_ZhouFu(m_width / 2, 1.1f * m_height, m_width / 2, -15 * m_paper, axisText);
    }

    void DrawStirrup(const CBase_SGT::CLiangGuJin& stirrup) const {
        // The stirrup is drawn around the middle of the section, so the cover is taken off twice
        // in each direction.
        const float cover = 1.5f * m_builder.m_fGangJinWidth;
        m_builder.Draw_RectGangJin_C(m_width - 2 * cover, m_height - 2 * cover, m_width / 2, m_height / 2, 0, 0);
        wchar_t notation[100] = {};
        CBase_SGT::FormString_GJ_qdas(notation, stirrup.m_nGrade, stirrup.m_nDiameter, stirrup.m_nSpacing);
        m_builder.Draw_GangJin_BiaoZhu(m_width - cover, m_height / 4, 5, 0, 5, stirrup.m_nMark, notation);
    }

    void DrawBars(Group* top, Group* bottom, Group* left, Group* right) const {
        // Places the dots just inside the stirrup. With a bar width of 4 and a dot size of 10 the
        // stirrup lies 6 from the face and the dots 13, which is two bar widths and half a dot.
        const float s = m_paper, dot = m_builder.m_fGangJinDotSize, inset = 2 * m_builder.m_fGangJinWidth + dot / 2;
        const CFPoint lowLeft(inset, inset), lowRight(m_width - inset, inset);
        const CFPoint highLeft(inset, m_height - inset), highRight(m_width - inset, m_height - inset);
        // `away` is 1 above the section and -1 below it. For a height of 500 and a scale of 1 the
        // two rows of the top are labelled at 505 and 512, those of the bottom at -5 and -12.
        const auto faceLabels = [&](float y, float away) {
            return std::vector<RowLabel>{{{m_width + 20 * s, y + away * 5 * s}, 45, LabelToTheRight},
                                         {{m_width + 20 * s, y + away * 12 * s}, 60, LabelToTheRight}};
        };
        // Each row step is one dot size and points inwards, so further rows lie against the first.
        DrawGroup(top, {highLeft, highRight, {0, -dot}, faceLabels(m_height, 1)});
        DrawGroup(bottom, {lowLeft, lowRight, {0, dot}, faceLabels(0, -1)});
        DrawGroup(left, {lowLeft, highLeft, {dot, 0}, {{{-23 * s, m_height / 2}, 60, LabelToTheLeft}}});
        DrawGroup(right, {lowRight, highRight, {-dot, 0}, {{{m_width + 23 * s, m_height / 2}, 60, LabelToTheRight}}});
    }

    void DrawDimensions(float realWidth, float realHeight) const {
        const float s = m_paper;
        m_builder.m_fDimExtLen1 = m_builder.m_fDimExtLen2 = 7 * s;
        // The points are in drawn size, but the text gives the real one, which the section's own
        // scale would otherwise distort.
        m_builder.Draw_Dim_Points(-25 * s, 0, -25 * s, m_height, Format(L"%.0f", realHeight), 1, 0);
        m_builder.Draw_Dim_Points(0, -30 * s, m_width, -30 * s, Format(L"%.0f", realWidth), 1, 1);
    }

private:
    // Changes the caller's group: the number of positions is raised to at least 2, and each drawn
    // row gets its list of marks.
    void DrawGroup(Group* group, const GroupLayout& layout) const {
        if (!group) return;
        // Two positions at least keep `lastPosition` at 1 or more, so the share below has no zero
        // divisor.
        group->m_nPosNum = std::max(group->m_nPosNum, 2);
        const int lastPosition = group->m_nPosNum - 1;
        for (int index = 0; index < std::min(group->m_nRowNum, Group::MostRows); ++index) {
            Group::Row& row = group->m_Rows[index];
            const std::span<const Group::Bar> bars(row.m_Bars, std::clamp(row.m_nBarNum, 0, Group::MostBars));
            std::vector<CFPoint> points;
            for (const Group::Bar& bar : bars) {
                // Position 2 of 5 is 2 / 4, half way from start to end. A position out of range is
                // moved to the nearer end.
                const float share = Share(std::clamp(bar.m_nPos, 0, lastPosition), lastPosition);
                points.push_back(layout.start + (layout.end - layout.start) * CFPoint(share, share) +
                                 layout.rowStep * CFPoint(index, index));
                m_builder.Draw_YuanDianGangJin(points.back().x, points.back().y, 0, 0);
            }
            // Has to come before the labels, which are drawn one for each mark collected here.
            CollectMarks(row, bars);
            if (index >= std::ssize(layout.labels)) continue;
            for (const int mark : std::span(row.m_nMarks, row.m_nMarkNum))
                Label(mark, bars, points, layout.labels[index]);
        }
    }

    // Lists each mark once, in the order of its first bar: 3, 3, 5, 3 becomes 3, 5. The count
    // starts again at 0, so drawing the same group twice adds nothing.
    static void CollectMarks(Group::Row& row, std::span<const Group::Bar> bars) {
        row.m_nMarkNum = 0;
        for (const Group::Bar& bar : bars)
            if (std::count(row.m_nMarks, row.m_nMarks + row.m_nMarkNum, bar.m_nMark) == 0)
                row.m_nMarks[row.m_nMarkNum++] = bar.m_nMark;
    }

    // `points` must run parallel to `bars`. Grade and diameter are taken from the last bar with
    // the mark, so bars that share a mark are expected to be alike.
    void Label(int mark, std::span<const Group::Bar> bars, const std::vector<CFPoint>& points,
               const RowLabel& label) const {
        std::vector<float> x, y;
        Group::Bar last;
        for (size_t i = 0; i < bars.size(); ++i) {
            if (bars[i].m_nMark != mark) continue;
            x.push_back(points[i].x);
            y.push_back(points[i].y);
            last = bars[i];
        }
        wchar_t notation[100] = {};
        CBase_SGT::FormString_GJ_nqd(notation, x.size(), last.m_nGrade, last.m_nDiameter);
        // Converts the coordinates it is given in place. They are copies, so `points` still holds
        // for the next mark.
        m_builder.Draw_GangJin_BiaoZhu(label.at.x, label.at.y, x.size(), x.data(), y.data(), label.angle, label.side, 0,
                                       mark, notation);
    }

    CBase_SGT& m_builder;
    const Drafter& m_draft;
    float m_width;
    float m_height;
    float m_paper;  ///< A millimetre of paper.
};

}  // namespace

void CBase_SGT::Draw_Liang_Section(float x, float y, float ownScale, float width, float height, float leftFlangeWidth,
                                   float leftFlangeHeight, float rightFlangeWidth, float rightFlangeHeight, int cutLeft,
                                   int cutRight, float, const wchar_t*, const wchar_t* axisText, CLiangZongJin* top,
                                   CLiangZongJin* bottom, CLiangZongJin* left, CLiangZongJin* right,
                                   const CLiangGuJin* stirrup, const CLiangGuJin*) {
    // Stops before the division below for a scale of 0, a negative one or one that is not a
    // number.
    if (!(ownScale > 0)) return;
    const Drafter draft(*this);
    // The corner has to be converted while the former origin still holds. After that the origin is
    // the corner itself, and Section can count from 0.
    Convert_XY(x, y);
    m_fOrgX = x;
    m_fOrgY = y;

    // With an m_fBiLiChi of 100 and an own scale of 20 the factor is 5, so a width of 300 is drawn
    // as 1500. Texts and label distances follow m_fBiLiChi alone.
    const float factor = m_fBiLiChi / ownScale;
    const Section section(*this, draft, width * factor, height * factor);
    // A negative flange width counts as none. The sign then tells DrawSide() to go left.
    section.DrawSide(0, -std::max(leftFlangeWidth * factor, 0.0f), leftFlangeHeight * factor, cutLeft);
    section.DrawSide(width * factor, std::max(rightFlangeWidth * factor, 0.0f), rightFlangeHeight * factor, cutRight);
    section.DrawFacesAndAxis(axisText);
    if (stirrup) section.DrawStirrup(*stirrup);
    section.DrawBars(top, bottom, left, right);
    section.DrawDimensions(width, height);
}
