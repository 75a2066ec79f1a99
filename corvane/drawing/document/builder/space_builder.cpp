// The builder of drawings in space.
#include <corvane/drawing/document/builder/shared_steps.h>
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/drawing/document/record_table.h>
#include <corvane/framework/core/format.h>

#include <new>
#include <optional>

using namespace Corvane;

namespace {

template <class Real>
void Transform(const SpaceNumbers& environment, Real& x, Real& y, Real& z) {
    const auto row = [&, x, y, z](int index) {
        const float* m = environment.m_fMatrix + 3 * index;
        return environment.m_fScale * (m[0] * x + m[1] * y + m[2] * z);
    };
    x = environment.m_fShiftX + row(0);
    y = environment.m_fShiftY + row(1);
    z = environment.m_fShiftZ + row(2);
}

DxfPoint Placed(const CDXF_3D& builder, double x, double y, double z) {
    builder.Convert_XY(x, y, z);
    return {x, y, z};
}

template <class Writer>
void WriteCorners(CDXF_3D& builder, Writer write, std::array<DxfPoint, 4> corners) {
    for (DxfPoint& corner : corners) builder.Convert_XY(corner.x, corner.y, corner.z);
    const auto& [a, b, c, d] = corners;
    (builder.*write)(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, d.x, d.y, d.z, builder.m_szCurLayer,
                     builder.m_szCurColor, builder.m_szCurLType);
}

/// The tables that the drawings of components start with.
struct ComponentDefaults : CDXF_3D {
    ComponentDefaults() {
        StartTemplate(*this);
        Add_Default_LineType();
        TrimTables(*this);
    }
};

/// The texts of the environment of the drawings of components, which are built one at a time.
SpaceTexts& SharedTexts() {
    static SpaceTexts texts;
    return texts;
}

/// Gives the shared texts back as they were, when the drawing of a component is built inside that of another.
class SharedTextsKept {
public:
    SharedTextsKept() {
        if (s_builds++ > 0) m_kept = SharedTexts();
    }
    SharedTextsKept(const SharedTextsKept&) = delete;
    SharedTextsKept& operator=(const SharedTextsKept&) = delete;
    ~SharedTextsKept() {
        if (--s_builds > 0) SharedTexts() = *m_kept;
    }

private:
    static inline int s_builds = 0;  ///< Those under way, on the user-interface thread.
    std::optional<SpaceTexts> m_kept;
};

}  // namespace

CDXF_3D::CDXF_3D() : CDXF_3D(std::make_unique<SpaceTexts>()) {}

CDXF_3D::CDXF_3D(SharingDefaults sharing)
    : DXF(sharing),
      m_szCurColor(SharedTexts().m_szCurColor),
      m_szCurLayer(SharedTexts().m_szCurLayer),
      m_szCurStyle(SharedTexts().m_szCurStyle),
      m_szCurLType(SharedTexts().m_szCurLType),
      m_texts(SharedTexts()) {}

CDXF_3D::CDXF_3D(std::unique_ptr<SpaceTexts> owned)
    : m_szCurColor(owned->m_szCurColor),
      m_szCurLayer(owned->m_szCurLayer),
      m_szCurStyle(owned->m_szCurStyle),
      m_szCurLType(owned->m_szCurLType),
      m_texts(*owned),
      m_pOwnTexts(std::move(owned)) {}

CDXF_3D* CDXF_3D::NewForComponent(const std::function<void(CDXF_3D&)>& draw) {
    static ComponentDefaults defaults;
    const SharedTextsKept kept;
    std::unique_ptr<CDXF_3D> builder;
    try {
        builder.reset(new CDXF_3D(SharingDefaults{}));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    builder->m_bMemDxf = 1;
    builder->m_nMode = ModeWriting;
    ShareTables(*builder, defaults);
    builder->Set_Default_ENV();
    if (draw) draw(*builder);
    TrimTables(*builder);
    return builder.release();
}

CDXF_3D* NewMem3DDxf() {
    CDXF_3D* builder = new (std::nothrow) CDXF_3D;
    if (builder) StartTemplate(*builder);
    return builder;
}

CDXF_3D::~CDXF_3D() = default;

void CDXF_3D::Set_Default_ENV() {
    m_texts = {};
    SpaceNumbers::operator=({});
}

void CDXF_3D::SetCurColor(const wchar_t* colour) {
    SetName(m_szCurColor, colour);
}

void CDXF_3D::SetCurColor(int colour) {
    SetCurColor(Format(L"%d", colour));
}

void CDXF_3D::SetCurLayer(const wchar_t* layer) {
    SetName(m_szCurLayer, layer);
}

void CDXF_3D::SetCurStyle(const wchar_t* style) {
    SetName(m_szCurStyle, style);
}

void CDXF_3D::SetCurLType(const wchar_t* linetype) {
    SetName(m_szCurLType, linetype);
}

int CDXF_3D::Push_ENV() {
    m_EnvList.push_back({m_texts, *this});
    return 1;
}

int CDXF_3D::Pop_ENV() {
    SpaceEnvironment current;
    if (!PopEnvironment(current, m_EnvList)) return 0;
    m_texts = current;
    SpaceNumbers::operator=(current);
    return 1;
}

void CDXF_3D::Add_Default_LineType() {
    AddDefaultLinetypes(*this);
}

void CDXF_3D::Convert_XY(float& x, float& y, float& z) const {
    Transform(*this, x, y, z);
}

void CDXF_3D::Convert_XY(double& x, double& y, double& z) const {
    Transform(*this, x, y, z);
}

void CDXF_3D::Draw_Point(double x, double y, double z) {
    Convert_XY(x, y, z);
    Write_Point(x, y, z, m_szCurLayer);
}

void CDXF_3D::Draw_Line(double x1, double y1, double z1, double x2, double y2, double z2, double ltScale) {
    const DxfPoint a = Placed(*this, x1, y1, z1), b = Placed(*this, x2, y2, z2);
    Write_Line(a.x, a.y, a.z, b.x, b.y, b.z, ltScale, m_szCurLayer, m_szCurColor, m_szCurLType);
}

void CDXF_3D::Draw_Lines(int count, const float* x, const float* y, const float* z) {
    for (int i = 1; x && y && z && i < count; ++i) Draw_Line(x[i - 1], y[i - 1], z[i - 1], x[i], y[i], z[i]);
}

void CDXF_3D::Draw_Text(double x, double y, double z, double height, double angle, const wchar_t* text) {
    Convert_XY(x, y, z);
    Write_Text(x, y, z, height * m_fTextScale, angle + m_fRotate, text, m_szCurStyle, m_szCurLayer, m_szCurColor,
               m_szCurLType);
}

void CDXF_3D::Draw_Circle(double x, double y, double z, double radius, double ltScale) {
    Convert_XY(x, y, z);
    Write_Circle(x, y, z, radius * m_fScale, ltScale, m_szCurLayer, m_szCurColor, m_szCurLType);
}

void CDXF_3D::Draw_Arc(double x, double y, double z, double radius, double startAngle, double endAngle,
                       double ltScale) {
    Convert_XY(x, y, z);
    Write_Arc(x, y, z, radius * m_fScale, startAngle + m_fRotate, endAngle + m_fRotate, ltScale, m_szCurLayer,
              m_szCurColor, m_szCurLType);
}

void CDXF_3D::Draw_Pline(double x1, double y1, double z1, double x2, double y2, double z2, double startWidth,
                         double endWidth, double ltScale) {
    const DxfPoint a = Placed(*this, x1, y1, z1), b = Placed(*this, x2, y2, z2);
    Write_Pline(a.x, a.y, a.z, b.x, b.y, b.z, startWidth * m_fWidthScale, endWidth * m_fWidthScale, ltScale,
                m_szCurLayer, m_szCurColor, m_szCurLType);
}

void CDXF_3D::Draw_Pline(int count, float* x, float* y, float* z, const float* bulges, int closed, float* startWidths,
                         float* endWidths, float ltScale) {
    if (count < 2 || !x || !y || !z) return;
    for (int i = 0; i < count; ++i) Convert_XY(x[i], y[i], z[i]);
    ScaleWidths(count, startWidths, endWidths, m_fScale);
    Write_Pline(count, x, y, z, bulges, closed, startWidths, endWidths, ltScale, m_szCurLayer, m_szCurColor,
                m_szCurLType);
}

void CDXF_3D::Draw_PArc(float x, float y, float z, float radius, float startAngle, float endAngle, float startWidth,
                        float endWidth) {
    Convert_XY(x, y, z);
    PolylineArc({x, y, z}, radius * m_fScale, startAngle + m_fRotate, endAngle + m_fRotate)
        .Write(*this, startWidth, endWidth, m_szCurLayer, m_szCurColor, m_szCurLType);
}

void CDXF_3D::Draw_Solid(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                         double z3, double x4, double y4, double z4) {
    WriteCorners(*this, &DXF::Write_Solid, {{{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}}});
}

void CDXF_3D::Draw_3DFace(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                          double z3, double x4, double y4, double z4) {
    WriteCorners(*this, &DXF::Write_3DFace, {{{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}}});
}

void CDXF_3D::MoveTo(float x, float y, float z) {
    m_fPenX = x;
    m_fPenY = y;
    m_fPenZ = z;
}

void CDXF_3D::MoveTo_Relative(float dx, float dy, float dz) {
    MoveTo(m_fPenX + dx, m_fPenY + dy, m_fPenZ + dz);
}

void CDXF_3D::LineTo(float x, float y, float z) {
    Draw_Line(m_fPenX, m_fPenY, m_fPenZ, x, y, z);
    MoveTo(x, y, z);
}

void CDXF_3D::LineTo_Relative(float dx, float dy, float dz) {
    LineTo(m_fPenX + dx, m_fPenY + dy, m_fPenZ + dz);
}

void CDXF_3D::PlineTo(float x, float y, float z, float startWidth, float endWidth) {
    Draw_Pline(m_fPenX, m_fPenY, m_fPenZ, x, y, z, startWidth, endWidth);
    MoveTo(x, y, z);
}

void CDXF_3D::PlineTo_Relative(float dx, float dy, float dz, float startWidth, float endWidth) {
    PlineTo(m_fPenX + dx, m_fPenY + dy, m_fPenZ + dz, startWidth, endWidth);
}
