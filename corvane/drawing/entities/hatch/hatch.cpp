// The fields of a hatch: copying, setting and getting them, and the geometry that follows from them.
#include <corvane/drawing/entities/hatch/hatch.h>

#include <corvane/drawing/entities/picking.h>
#include <corvane/drawing/entities/plan_geometry.h>
#include <corvane/drawing/entities/pointer_list_view.h>
#include <corvane/drawing/entities/polyline.h>
#include <corvane/drawing/entities/transformation.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/geometry/shapes/region.h>

#include <algorithm>
#include <memory>

namespace Corvane {
namespace {

using Families = PointerListView<ACAD_HATCH::HATCH_PATTERN_DATA>;

template <class To, class From>
CArray<To, To> Converted(const CArray<From, From>& values) {
    CArray<To, To> converted;
    // From double to float this loses precision, and from float to double it is exact.
    for (const From value : values) converted.Add(static_cast<To>(value));
    return converted;
}

}  // namespace

ACAD_HATCH::~ACAD_HATCH() {
    // The list holds untyped pointers and wouldn't delete the families itself. The edges are freed
    // by the destructor of m_Boundary.
    DeletePatternLines();
}

ACAD_HATCH& ACAD_HATCH::operator=(const ACAD_HATCH& source) {
    Copy(&source);
    m_nID = source.m_nID;
    m_bSelected = source.m_bSelected;
    return *this;
}

void ACAD_HATCH::Copy(const ACAD_HATCH* source) {
    // Copying a hatch to itself has to stop here, because CopyHatchFields deletes this hatch's
    // families before it reads those of the source.
    if (!source || source == this) return;
    CopyAttributes(*source);
    CopyHatchFields(*source);
}

void ACAD_HATCH::Ini() {
    // One default hatch, built at the first call, supplies the values, so the initialisers in the
    // class are the one place where the defaults are stated.
    static const ACAD_HATCH defaults;
    ResetCommonFields();
    CopyHatchFields(defaults);
}

// Copy, assignment and Ini all rely on this list of fields. A field added to the class must be
// added here too, or a copy would lose it and Ini would leave its old value.
void ACAD_HATCH::CopyHatchFields(const ACAD_HATCH& source) {
    m_ptElevation = source.m_ptElevation;
    m_ptNormal = source.m_ptNormal;
    std::ranges::copy(source.m_szPatternName, m_szPatternName);
    m_nSolidFlag = source.m_nSolidFlag;
    m_nAssociative = source.m_nAssociative;
    m_nBoundaryNum = source.m_nBoundaryNum;
    m_nHatchStyle = source.m_nHatchStyle;
    m_nPatternType = source.m_nPatternType;
    m_dPatternAngle = source.m_dPatternAngle;
    m_dPatternScale = source.m_dPatternScale;
    m_nDoubleFlag = source.m_nDoubleFlag;
    m_nPatternLineNum = source.m_nPatternLineNum;
    m_nSeedNum = source.m_nSeedNum;
    m_arrSeedX = source.m_arrSeedX;
    m_arrSeedY = source.m_arrSeedY;
    m_dClosingReal = source.m_dClosingReal;
    // The path's assignment operator is deleted because it owns its edges. Its Copy makes new
    // ones, so the two hatches don't share any.
    m_Boundary.Copy(source.m_Boundary);
    DeletePatternLines();
    // Each family is assigned as a whole, its dashes included, to a new object that this hatch
    // owns.
    for (const HATCH_PATTERN_DATA& family : Families(source.m_PatternList)) AddPatternLine() = family;
}

ACAD_HATCH::HATCH_PATTERN_DATA& ACAD_HATCH::AddPatternLine() {
    auto family = std::make_unique<HATCH_PATTERN_DATA>();
    // The unique_ptr still owns the family here, in case AddTail throws. The reference returned
    // below stays valid until the family is removed from the list and deleted.
    m_PatternList.AddTail(family.get());
    return *family.release();
}

void ACAD_HATCH::DeletePatternLines() {
    while (!m_PatternList.IsEmpty()) delete static_cast<HATCH_PATTERN_DATA*>(m_PatternList.RemoveHead());
}

CFRect ACAD_HATCH::GetFRect() {
    const auto& outline = m_Boundary.m_Polyline;
    // A temporary closed polyline does the measuring, so the side from the last vertex to the
    // first counts and each vertex brings its bulge. A path made of edges alone adds no vertices.
    ACAD_POLYLINE polyline;
    polyline.m_nFlags = ACAD_POLYLINE::Closed;
    for (int i = 0; i < outline.VertexCount(); ++i)
        polyline.AddVertex({outline.m_arrX[i], outline.m_arrY[i]}).m_dBulge = outline.Bulge(i);
    return polyline.GetFRect();
}

int ACAD_HATCH::HitTest(const CFRegion& region, int mode, double /*a*/, double /*b*/) {
    const auto& outline = m_Boundary.m_Polyline;
    std::vector<CFPoint> corners;
    for (int i = 0; i < outline.VertexCount(); ++i) corners.push_back(InPlan({outline.m_arrX[i], outline.m_arrY[i]}));
    // The corners hold exactly VertexCount points, so pointer and count agree; without vertices
    // both the list and the count are empty.
    return RegionHitTest(region, CFRegion(corners.data(), outline.VertexCount()), mode);
}

int ACAD_HATCH::Transform(const Transformation& transformation) {
    m_Boundary.Transform(transformation);
    const double scale = transformation.LengthScale();
    // The lengths of a family follow the scale of the mapping: at a factor of 2, the dashes 5 and
    // -2.5 become 10 and -5. Position and angle of the mapping have no effect here, so a plain
    // move leaves the families as they are.
    for (HATCH_PATTERN_DATA& family : Families(m_PatternList)) {
        for (double* length : {&family.m_dBaseX, &family.m_dBaseY, &family.m_dOffsetX, &family.m_dOffsetY})
            *length *= scale;
        for (double& dash : family.m_arrDash) dash *= scale;
    }
    return 1;
}

void ACAD_HATCH::setLayer(const wchar_t* name) {
    CopyText(m_szLayer, name);
}

void ACAD_HATCH::setPatLines(float angle, float baseX, float baseY, float offsetX, float offsetY, int dashCount,
                             const CArray<float, float>& dashes) {
    setPatLines(angle, baseX, baseY, offsetX, offsetY, dashCount, Converted<double>(dashes));
}

void ACAD_HATCH::setPatLines(double angle, double baseX, double baseY, double offsetX, double offsetY, int dashCount,
                             const CArray<double, double>& dashes) {
    // The values are matched to the fields by their order in HATCH_PATTERN_DATA, so moving a field
    // there would silently swap values here. A count of 5 with three dashes becomes 3, and a
    // negative one becomes 0.
    AddPatternLine() = {angle, baseX, baseY, offsetX, offsetY, std::clamp(dashCount, 0, dashes.GetSize()), dashes};
}

void ACAD_HATCH::setBoundary(int type, const CArray<float, float>& xs, const CArray<float, float>& ys,
                             const CArray<float, float>& bulges) {
    setBoundary(type, Converted<double>(xs), Converted<double>(ys), Converted<double>(bulges));
}

void ACAD_HATCH::setBoundary(int type, const CArray<double, double>& xs, const CArray<double, double>& ys,
                             const CArray<double, double>& bulges) {
    // The type is stored as given. WriteGroups writes this outline if the type contains
    // PolylinePath, as 2 or 3 does; with 1 it writes the edges, which this call leaves in place.
    m_Boundary.m_nPathType = type;
    // The assignment replaces the whole outline, so nothing of the old one remains. Shorter arrays
    // are allowed: VertexCount limits the number of vertices to the y values, and Bulge answers 0
    // where a bulge is missing.
    m_Boundary.m_Polyline = {.m_bHasBulge = 1,
                             .m_bClosed = 1,
                             .m_nVertexNum = xs.GetSize(),
                             .m_arrX = xs,
                             .m_arrY = ys,
                             .m_arrBulge = bulges};
}

void ACAD_HATCH::normal(float& x, float& y, float& z) const {
    const CFPoint direction = ToFloat(m_ptNormal);
    x = direction.x;
    y = direction.y;
    z = direction.z;
}

void ACAD_HATCH::normal(double& x, double& y, double& z) const {
    x = m_ptNormal.x;
    y = m_ptNormal.y;
    z = m_ptNormal.z;
}

void ACAD_HATCH::parttern(int& type, wchar_t* name, float& angle, float& scale, int& doubled, int& lineCount) const {
    // The double locals select the other overload, and the results are narrowed afterwards.
    double exactAngle = 0, exactScale = 0;
    parttern(type, name, exactAngle, exactScale, doubled, lineCount);
    angle = static_cast<float>(exactAngle);
    scale = static_cast<float>(exactScale);
}

void ACAD_HATCH::parttern(int& type, wchar_t* name, double& angle, double& scale, int& doubled, int& lineCount) const {
    type = m_nPatternType;
    // A null name skips the text, for a caller that wants just the numbers.
    if (name) CopyText(name, EntityNameSize, m_szPatternName);
    angle = m_dPatternAngle;
    scale = m_dPatternScale;
    doubled = m_nDoubleFlag;
    lineCount = m_nPatternLineNum;
}

void ACAD_HATCH::boundary(int& type, CArray<float, float>& xs, CArray<float, float>& ys,
                          CArray<float, float>& bulges) const {
    type = m_Boundary.m_nPathType;
    // The arrays are given in full, without regard to m_nVertexNum, so there may be more points
    // than VertexCount reports. The double form does the same.
    xs.Append(Converted<float>(m_Boundary.m_Polyline.m_arrX));
    ys.Append(Converted<float>(m_Boundary.m_Polyline.m_arrY));
    bulges.Append(Converted<float>(m_Boundary.m_Polyline.m_arrBulge));
}

void ACAD_HATCH::boundary(int& type, CArray<double, double>& xs, CArray<double, double>& ys,
                          CArray<double, double>& bulges) const {
    type = m_Boundary.m_nPathType;
    xs.Copy(m_Boundary.m_Polyline.m_arrX);
    ys.Copy(m_Boundary.m_Polyline.m_arrY);
    bulges.Copy(m_Boundary.m_Polyline.m_arrBulge);
}

}  // namespace Corvane
