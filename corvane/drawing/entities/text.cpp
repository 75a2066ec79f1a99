// Reading, writing, measuring and picking a TEXT.
#include <corvane/drawing/entities/text.h>

#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/extrusion.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/header_groups.h>
#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/plan_geometry.h>
#include <corvane/drawing/entities/text_symbols.h>
#include <corvane/drawing/entities/transformation.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/geometry/plane/transforms.h>
#include <corvane/geometry/shapes/region.h>

#include <array>
#include <cmath>

namespace Corvane {
namespace {

// Moves a TEXT between ACAD_TEXT and its groups, and works out the rectangle it covers. Measuring
// starts in GetWidth, which asks the owner document; CornersOf turns that width, the height and
// the rotation into four plan corners, on which the outline, the bounds and the hit test are
// built. The methods that take a view's two angles work on a projected copy, so the entity itself
// stays as it is.
constexpr int StyleCode = 7;
constexpr int AlignPointCode = 11;
constexpr int HeightCode = 40;
constexpr int WidthFactorCode = 41;
constexpr int HorzJustifyCode = 72;
constexpr int VertJustifyCode = 73;

// These values are stored in the file as groups 72 and 73, so their order is fixed. GetDxDy treats
// any other horizontal value as right and any other vertical one as top.
enum { JustifyLeft, JustifyCentre };
enum { JustifyBaseLine, JustifyBottom, JustifyMiddle };

constexpr double LeastWrittenWidthFactor = 1e-5;
/// Degrees.
constexpr double LeastRotation = 0.001;

// Moves the insertion point alone: height, rotation and the align point stay those of the plan, so
// the text faces the viewer undistorted.
ACAD_TEXT Projected(ACAD_TEXT text, double a, double b) {
    text.m_ptInsert = Project(text.m_ptInsert, a, b);
    return text;
}

// Bottom counts as the baseline: neither shifts the text in GetDxDy, and neither is written as
// group 73.
bool StandsOnBaseLine(const ACAD_TEXT& text) {
    return text.m_nVertJustify == JustifyBaseLine || text.m_nVertJustify == JustifyBottom;
}

void WriteContent(GroupWriter& writer, const ACAD_TEXT& text) {
    writer.Text(GroupCode::Text, EncodeSymbols(text.m_szText));
    writer.Text(StyleCode, text.m_szStyle);
    writer.Real(GroupCode::Angle, text.m_dRotation);
}

void WriteR12Groups(GroupWriter& writer, const ACAD_TEXT& text) {
    writer.Point(AlignPointCode, text.m_ptAlign);
    writer.Real(WidthFactorCode, text.m_dWidthFactor);
    writer.Integer(HorzJustifyCode, text.m_nHorzJustify);
    if (!StandsOnBaseLine(text)) writer.Integer(VertJustifyCode, text.m_nVertJustify);
    WriteContent(writer, text);
}

void Write2000Groups(GroupWriter& writer, const ACAD_TEXT& text) {
    // A factor of practically zero is left out, and reading then takes it as 1.
    if (std::abs(static_cast<float>(text.m_dWidthFactor)) > LeastWrittenWidthFactor)
        writer.Real(WidthFactorCode, text.m_dWidthFactor);
    WriteContent(writer, text);
    // Left and baseline are what a missing group means, so the justification and the align point
    // are written when they differ from that.
    if (text.m_nHorzJustify != JustifyLeft) writer.Integer(HorzJustifyCode, text.m_nHorzJustify);
    if (text.m_nHorzJustify != JustifyLeft || text.m_nVertJustify != JustifyBaseLine)
        writer.Point(AlignPointCode, text.m_ptAlign);
    // In the 2000 form a TEXT carries this marker twice, and the vertical justification belongs
    // after the second.
    writer.Subclass("AcDbText");
    if (!StandsOnBaseLine(text)) writer.Integer(VertJustifyCode, text.m_nVertJustify);
}

// Corners run from the insertion point along the baseline, up and back, whatever the
// justification. Unrotated at (5, 5) with width 10 and height 2 they are (5, 5), (15, 5), (15, 7)
// and (5, 7).
std::array<CFPoint, 4> CornersOf(ACAD_TEXT& text) {
    const float width = text.GetWidth();
    const float height = static_cast<float>(text.m_dHeight);
    std::array<CFPoint, 4> corners{{{0, 0}, {width, 0}, {width, height}, {0, height}}};
    // The turn is about the origin, so it has to come before the move to the insertion point.
    for (CFPoint& corner : corners) {
        if (std::abs(text.m_dRotation) > LeastRotation)
            rotate_coordinate(static_cast<float>(-Radians(text.m_dRotation)), &corner.x, &corner.y);
        corner = InPlan(text.m_ptInsert, corner.x, corner.y);
    }
    return corners;
}

}  // namespace

void ACAD_TEXT::Ini() {
    *this = ACAD_TEXT();
}

bool ACAD_TEXT::ReadRecord(GroupReader& reader) {
    // Reset before the record's kind is checked, so nothing carries over from an earlier read, and
    // a failed read leaves a new text.
    Ini();
    if (!reader.OpenRecord("TEXT")) return false;
    // A file leaves out a width factor of 1, which is not that of a new text.
    m_dWidthFactor = 1;
    // Gathers the plane's groups as they come. They may follow the points, so the conversion waits
    // until the loop has ended.
    ObjectCoordinates plane;
    while (const Group* group = reader.NextInRecord()) {
        if (group->CopyTo(m_ptInsert, GroupCode::X) || group->CopyTo(m_ptAlign, AlignPointCode) || plane.Read(*group))
            continue;
        switch (group->code) {
            case GroupCode::Text: {
                const std::wstring text = DecodeSymbols(group->Text());
                // The limit applies to the decoded text. Text that does not fit is cut and
                // counted, and the record still reads as good.
                if (CopyText(m_szText, std::size(m_szText), text) < text.size()) reader.CountCutText();
                break;
            }
            case StyleCode: group->CopyTo(m_szStyle); break;
            case HeightCode: m_dHeight = group->Real(); break;
            case GroupCode::Angle: m_dRotation = group->Real(); break;
            case HorzJustifyCode: m_nHorzJustify = group->Integer(); break;
            case VertJustifyCode: m_nVertJustify = group->Integer(); break;
            case WidthFactorCode:
                m_dWidthFactor = group->Real();
                // Tells a factor that the file gave from the 1 assumed above.
                m_bWidthFactorRead = 1;
                break;
            default: ReadCommonGroup(reader, *group);
        }
    }
    // The text then runs from the same point in the same direction; its letters stand on the plan's side.
    m_ptInsert = plane.ToWorld(m_ptInsert);
    m_ptAlign = plane.ToWorld(m_ptAlign);
    m_dRotation = plane.ToWorld(m_dRotation);
    return true;
}

void ACAD_TEXT::WriteRecord(GroupWriter& writer, DxfForm form) {
    WriteHeader(writer, form, "TEXT");
    WriteSubclass(writer, form, "AcDbText");
    writer.Point(GroupCode::X, m_ptInsert);
    writer.Real(HeightCode, m_dHeight);
    if (form == DxfForm::R12)
        WriteR12Groups(writer, *this);
    else
        Write2000Groups(writer, *this);
    // Extended data comes last in an entity.
    WriteExtendedData(writer);
}

int ACAD_TEXT::IsEmpty() const {
    // An empty string counts as empty as well as one of spaces; a tab is content.
    return std::wstring_view(m_szText).find_first_not_of(L' ') == std::wstring_view::npos;
}

float ACAD_TEXT::GetWidth() {
    // Without an owner there are no fonts to measure with, and the rectangle shrinks to a line as
    // high as the text.
    if (!m_pDxf) return 0;
    return m_pDxf->GetTextWidth(CollapsePercentSigns(m_szText).c_str(), static_cast<float>(m_dHeight),
                                static_cast<float>(m_dWidthFactor), m_szStyle);
}

// The offset from the anchor to the text's lower left corner, worked out unrotated and then
// turned. Centred and middle with width 10 and height 2, it is (-5, -1) before the turn.
int ACAD_TEXT::GetDxDy(float width, float& dx, float& dy) const {
    const float height = static_cast<float>(m_dHeight);
    dx = m_nHorzJustify == JustifyLeft ? 0 : m_nHorzJustify == JustifyCentre ? -width / 2 : -width;
    dy = StandsOnBaseLine(*this) ? 0 : m_nVertJustify == JustifyMiddle ? -height / 2 : -height;
    rotate_coordinate(static_cast<float>(-Radians(m_dRotation)), &dx, &dy);
    return 1;
}

// Both arrays need room for four values, filled in the order of CornersOf.
int ACAD_TEXT::GetOutLook(float* xs, float* ys) {
    for (const CFPoint& corner : CornersOf(*this)) {
        *xs++ = corner.x;
        *ys++ = corner.y;
    }
    return 1;
}

CFRect ACAD_TEXT::GetFRect() {
    return BoundsOf(CornersOf(*this));
}

CFRect ACAD_TEXT::GetFRect3D(double a, double b) {
    return Projected(*this, a, b).GetFRect();
}

void ACAD_TEXT::Draw3D(CDC* dc, CFCoor* coor, double a, double b) {
    Projected(*this, a, b).Draw(dc, coor, 0, 0);
}

int ACAD_TEXT::HitTest(const CFRegion& region, int mode, double a, double b) {
    ACAD_TEXT projected = Projected(*this, a, b);
    const std::array<CFPoint, 4> corners = CornersOf(projected);
    return RegionHitTest(region, CFRegion(corners.data(), corners.size()), mode);
}

int ACAD_TEXT::Transform(const Transformation& transformation) {
    double height = 1, width = 1;
    // The scales depend on the direction of the text before the change, so they are fetched before
    // the rotation is overwritten.
    transformation.TextScales(m_dRotation, height, width);
    transformation.Apply(m_ptInsert);
    transformation.Apply(m_ptAlign);
    m_dRotation = transformation.TurnAngle(m_dRotation);
    m_dHeight *= height;
    m_dWidthFactor *= width;
    return 1;
}

}  // namespace Corvane
