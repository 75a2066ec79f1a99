// Writing, drawing and picking an IMAGE or WIPEOUT.
#include <corvane/drawing/entities/image.h>

#include <corvane/drawing/entities/header_groups.h>
#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/render/safe_dc.h>
#include <corvane/drawing/entities/stroke.h>
#include <corvane/drawing/entities/transformation.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/dc.h>
#include <corvane/framework/gdi/objects.h>
#include <corvane/geometry/shapes/region.h>

#include <algorithm>
#include <cmath>

namespace Corvane {
namespace {

// Writes the image record in the 2000 form and treats the image everywhere else as its clip
// outline. The clip points are kept as offsets from the insertion point; ClipPoints turns them
// into drawing coordinates, and Boundary makes the corners of an outline of them. Drawing, picking
// and the projected extent start from Boundary, while WriteClipBoundary turns the stored offsets
// straight into pixel positions.
constexpr int Decimals = 6;

constexpr int UVectorCode = 11;
constexpr int VVectorCode = 12;
constexpr int SizeUCode = 13;
constexpr int SizeVCode = 23;
constexpr int ClipXCode = 14;
constexpr int ClipYCode = 24;
constexpr int ClipTypeCode = 71;
constexpr int ClipCountCode = 91;
constexpr int DefinitionCode = 340;
constexpr int ReactorCode = 360;
// Stored drawings have these code lines in this spacing.
constexpr CodeLine OwnerCode = "  330";
constexpr CodeLine VersionCode = "90";
constexpr CodeLine ClipStateCode = " 280";
constexpr CodeLine BrightnessCode = " 281";
constexpr CodeLine ContrastCode = " 282";
constexpr CodeLine FadeCode = " 283";

void WriteVector(GroupWriter& writer, int xCode, const CFPoint& vector) {
    writer.Point(xCode, {vector.x, vector.y, vector.z}, Decimals);
}

void WriteSettings(GroupWriter& writer, const ImageSettings& image) {
    writer.Integer(VersionCode, 0);
    WriteVector(writer, GroupCode::X, image.m_ptInsert);
    WriteVector(writer, UVectorCode, image.m_vecU);
    WriteVector(writer, VVectorCode, image.m_vecV);
    writer.Real(SizeUCode, image.m_fSizeU, Decimals);
    writer.Real(SizeVCode, image.m_fSizeV, Decimals);
    writer.Handle(DefinitionCode, 0);
    writer.Integer(GroupCode::Flags, image.m_nDisplayFlags);
    writer.Integer(ClipStateCode, image.m_nClipState);
    writer.Integer(BrightnessCode, image.m_nBrightness);
    writer.Integer(ContrastCode, image.m_nContrast);
    writer.Integer(FadeCode, image.m_nFade);
    writer.Handle(ReactorCode, 0);
}

// Only the length of the pixel vector counts. An offset of 50 with a pixel vector of {0.5, 0, 0}
// is 100 pixels; a zero vector gives 0 instead of a division by zero.
double InPixels(double offset, const CFPoint& pixel) {
    const double size = std::hypot(double{pixel.x}, double{pixel.y}, double{pixel.z});
    return size > 0 ? offset / size : 0;
}

std::vector<CFPoint> AllInPlan(const std::vector<DxfPoint>& points) {
    std::vector<CFPoint> inPlan(points.size());
    std::ranges::transform(points, inPlan.begin(), ToFloat);
    return inPlan;
}

}  // namespace

ACAD_IMAGE& ACAD_IMAGE::operator=(const ACAD_IMAGE& source) {
    if (this == &source) return *this;
    CopyAttributes(source);
    // Assigns the base part alone, so a field added to ImageSettings is copied without a change
    // here, but one added to ACAD_IMAGE needs its own line.
    static_cast<ImageSettings&>(*this) = source;
    m_arrClipX.Copy(source.m_arrClipX);
    m_arrClipY.Copy(source.m_arrClipY);
    return *this;
}

void ACAD_IMAGE::Ini() {
    static_cast<ImageSettings&>(*this) = {};
}

CString ACAD_IMAGE::GetObjectName() {
    return L"IMAGE";
}

CString ACAD_IMAGE::GetSubClassName() {
    return L"AcDbRasterImage";
}

void ACAD_IMAGE::WriteRecord(GroupWriter& writer, DxfForm form) {
    if (form == DxfForm::R12) return;
    writer.Text(GroupCode::Start, GetObjectName().View());
    // Two consecutive numbers are used up: with a handle of 40 the record gets 40 and 41, and the
    // entity is left with 42.
    for (const CodeLine code : {CodeLine(GroupCode::Handle), OwnerCode}) {
        writer.Handle(code, m_nHandle);
        m_nHandle = WrappingSum(m_nHandle, 1);
    }
    writer.Subclass("AcDbEntity");
    WriteAttributes(writer, HeaderGroups::LayerAndColour);
    writer.Text(GroupCode::Subclass, GetSubClassName().View());
    WriteSettings(writer, *this);
    WriteClipBoundary(writer);
    WriteExtendedData(writer);
}

void ACAD_IMAGE::WriteClipBoundary(GroupWriter& writer) const {
    const int count = ClipPointCount();
    // A polygon is closed by repeating its first point: three points are written as four, with
    // indices 0, 1, 2, 0. With no points the loop never reaches the remainder by count.
    const int written = m_nClipType == ClipRectangle || count == 0 ? count : count + 1;
    writer.Integer(ClipTypeCode, m_nClipType);
    writer.Integer(ClipCountCode, written);
    // A file counts in pixels from the middle of the top left one, with y downward.
    for (int i = 0; i < written; ++i) {
        writer.Real(ClipXCode, InPixels(m_arrClipX[i % count], m_vecU) - 0.5, Decimals);
        // Rows are counted from the top: with 200 of them, an offset of 0 gives 199.5 and one of
        // 200 pixels gives -0.5.
        writer.Real(ClipYCode, m_fSizeV - 0.5 - InPixels(m_arrClipY[i % count], m_vecV), Decimals);
    }
}

int ACAD_IMAGE::ClipPointCount() const {
    return std::min(m_arrClipX.GetSize(), m_arrClipY.GetSize());
}

std::vector<DxfPoint> ACAD_IMAGE::ClipPoints() const {
    std::vector<DxfPoint> points;
    for (int i = 0; i < ClipPointCount(); ++i)
        points.push_back({m_ptInsert.x + m_arrClipX[i], m_ptInsert.y + m_arrClipY[i], 0});
    return points;
}

std::vector<DxfPoint> ACAD_IMAGE::Boundary() const {
    const std::vector<DxfPoint> points = ClipPoints();
    if (m_nClipType != ClipRectangle || points.size() < 2) return points;
    // Corners (0, 0) and (4, 3) become (0, 0), (4, 0), (4, 3), (0, 3), in order around the edge so
    // that the outline does not cross itself.
    return {points[0], {points[1].x, points[0].y, 0}, points[1], {points[0].x, points[1].y, 0}};
}

CFRect ACAD_IMAGE::GetFRect() {
    return BoundsOf(AllInPlan(ClipPoints()));
}

CFRect ACAD_IMAGE::GetFRect3D(double a, double b) {
    // A turned view can make any of the four corners the outermost, so the two stored ones are not
    // enough.
    std::vector<DxfPoint> points = Boundary();
    for (DxfPoint& point : points) point = Project({point.x, point.y, m_ptInsert.z}, a, b);
    return BoundsOf(AllInPlan(points));
}

void ACAD_IMAGE::Draw(CDC* dc, CFCoor* coor, double, double) {
    if (dc->IsMetaFile()) return;
    std::vector<POINT> outline;
    for (const DxfPoint& point : Boundary()) outline.push_back(ToDevice(*coor, point, 0, 0));
    CBrush background(dc->GetBkColor());
    G_SafeDC.FillPolygon(outline, background, ALTERNATE);
}

int ACAD_IMAGE::HitTest(const CFRegion& region, int mode, double, double) {
    const std::vector<CFPoint> outline = AllInPlan(Boundary());
    return RegionHitTest(region, CFRegion(outline.data(), static_cast<int>(outline.size())), mode);
}

int ACAD_IMAGE::Transform(const Transformation& transformation) {
    // The points are taken before the clip type and the insertion point change, because Boundary
    // depends on both. Two corners cannot describe a rectangle that no longer lies along the axes,
    // so it becomes a polygon of four points.
    std::vector<DxfPoint> points = transformation.KeepsAxes() ? ClipPoints() : Boundary();
    if (m_nClipType == ClipRectangle && !transformation.KeepsAxes()) m_nClipType = ClipPolygon;

    DxfPoint origin{m_ptInsert.x, m_ptInsert.y, m_ptInsert.z};
    transformation.Apply(origin);
    m_ptInsert = ToFloat(origin);
    m_arrClipX.RemoveAll();
    m_arrClipY.RemoveAll();
    for (DxfPoint& point : points) {
        transformation.Apply(point);
        // Offsets are taken anew from the moved origin: a quarter turn counter-clockwise about (0,
        // 0) takes an insertion point of (10, 0) to (0, 10) and an offset of (4, 3) to (-3, 4).
        m_arrClipX.Add(point.x - origin.x);
        m_arrClipY.Add(point.y - origin.y);
    }
    return 1;
}

}  // namespace Corvane
