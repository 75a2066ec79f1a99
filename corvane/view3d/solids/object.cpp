// Filling and drawing the mesh of a solid.
#include <corvane/view3d/solids/object.h>

#include <corvane/view3d/gl/primitives.h>

using namespace Corvane;

namespace {

// m_pPoints is one flat run of floats, so point k lies at 3k to 3k + 2: point 2 is in elements 6,
// 7 and 8.
constexpr int Coordinates = 3;
constexpr float BlendAlpha = 0.5f;
constexpr GLint BoxStippleFactor = 3;
constexpr GLushort BoxStipplePattern = 0xAAAA;
constexpr float BoxLineWidth = 2;

// Lighting stays off afterwards. LightFaces switches it on again, so the drawing methods don't
// depend on each other's order.
void UseUnlitColour(const float* colour) {
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHTING);
    glColor3fv(colour);
}

void DrawBoxEdges(CVector3 low, CVector3 high) {
    // A corner's number holds one bit for each axis, which picks high over low: corner 5 is 1 + 4,
    // so (high.x, low.y, high.z).
    constexpr int AlongX = 1, AlongY = 2, AlongZ = 4, CornerCount = 8;
    const auto cornerAt = [&](int corner) {
        return CVector3(corner & AlongX ? high.x : low.x, corner & AlongY ? high.y : low.y,
                        corner & AlongZ ? high.z : low.z);
    };
    glBegin(GL_LINES);
    for (int corner = 0; corner < CornerCount; ++corner)
        for (const int along : {AlongX, AlongY, AlongZ}) {
            // An edge is sent only from its low end, which gives each of the 12 edges once instead
            // of twice.
            if (corner & along) continue;
            SendVertex(cornerAt(corner));
            SendVertex(cornerAt(corner | along));
        }
    glEnd();
}

}  // namespace

// If m_nPointNum was 8 it stays 8, but PointCount() then gives 0 as no floats are held. Adding
// points anew needs clear(), or AddPoint would count on from 8.
void C3DObject::Init() {
    m_pPoints.Reset();
    ResetAll(m_pLines);
    ResetAll(m_pFaces);
    ResetAll(m_pTexCoord);
}

void C3DObject::clear() {
    Init();
    m_nPointNum = m_nLineNum = m_nFaceNum = 0;
}

void C3DObject::AddPoint(CVector3 point) {
    for (const float coordinate : {point.x, point.y, point.z}) m_pPoints.Append(coordinate);
    ++m_nPointNum;
}

void C3DObject::AddLine(int from, int to) {
    m_pLines[0].Append(from);
    m_pLines[1].Append(to);
    ++m_nLineNum;
}

void C3DObject::AddFace(int first, int second, int third) {
    m_pFaces[0].Append(first);
    m_pFaces[1].Append(second);
    m_pFaces[2].Append(third);
    ++m_nFaceNum;
}

int C3DObject::PointCount() const {
    // The count is a public field and may disagree with the array: 5 with 10 floats held gives 10
    // / 3 = 3, and a negative count gives 0.
    return std::clamp(m_nPointNum, 0, m_pPoints.Size() / Coordinates);
}

CVector3 C3DObject::PointAt(int index) const {
    const float* point = m_pPoints + Coordinates * index;
    return {point[0], point[1], point[2]};
}

void C3DObject::SetPoint(int index, CVector3 point) {
    std::ranges::copy(std::initializer_list{point.x, point.y, point.z}, m_pPoints + Coordinates * index);
}

bool C3DObject::HasPoints(std::span<const int> indices) const {
    return std::ranges::all_of(indices, [count = PointCount()](int index) { return index >= 0 && index < count; });
}

void C3DObject::SetMaterial(const float* ambient, const float* diffuse, const float* specular, const float* emission,
                            float shininess) {
    const auto take = [](const float* from, float(&to)[4]) {
        // A null array leaves that part of the material as it is; any other must hold four floats.
        if (from) std::copy_n(from, std::size(to), to);
    };
    take(ambient, m_fAmbient);
    take(diffuse, m_fDiffuse);
    take(specular, m_fSpecular);
    take(emission, m_fEmission);
    m_fShininess = shininess;
}

void C3DObject::SetPointsColor(COLORREF color) {
    SplitColour(color, m_fPointsColor);
}

void C3DObject::SetLinesColor(COLORREF color) {
    SplitColour(color, m_fLinesColor);
}

void C3DObject::SetRoundBoxColor(COLORREF color) {
    SplitColour(color, m_fRoundBoxColor);
}

void C3DObject::SetFacesColor(COLORREF color, float alpha) {
    SplitColour(color, m_fFacesColor);
    m_fFacesColor[3] = alpha;
}

void C3DObject::SetTexture(GLuint texture) {
    m_nTexture = texture;
    m_bTexture = 1;
}

void C3DObject::Draw_Object() {
    if (m_bShowPoints) Draw_Points();
    if (m_bShowLines) Draw_Lines();
    if (m_bShowFaces) Draw_Faces();
    if (m_bShowRoundBox) Draw_RoundBox();
}

void C3DObject::Draw_Points() {
    UseUnlitColour(m_fPointsColor);
    glPointSize(1);
    glBegin(GL_POINTS);
    for (int i = 0; i < PointCount(); ++i) SendVertex(PointAt(i));
    glEnd();
}

void C3DObject::Draw_Lines() {
    DrawSegments(1);
}

void C3DObject::DrawSegments(float width) const {
    UseUnlitColour(m_fLinesColor);
    glLineWidth(width);
    glBegin(GL_LINES);
    for (int i = 0, count = HeldCount(m_nLineNum, m_pLines); i < count; ++i) {
        const int ends[] = {m_pLines[0][i], m_pLines[1][i]};
        if (!HasPoints(ends)) continue;
        for (const int end : ends) SendVertex(PointAt(end));
    }
    glEnd();
}

void C3DObject::Draw_Faces() {
    // Both calls change state that OpenGL does not let change between glBegin and glEnd, so they
    // come first.
    LightFaces();
    BindTexture();
    glBegin(GL_TRIANGLES);
    SendTriangles({.textured = m_bTexture != 0});
    glEnd();
}

void C3DObject::LightFaces() {
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    OpenMaterial();
}

void C3DObject::BindTexture() const {
    if (m_bTexture) glBindTexture(GL_TEXTURE_2D, m_nTexture);
}

void C3DObject::OpenMaterial() {
    m_fFacesColor[3] = m_bBlend ? BlendAlpha : 1;
    // m_bBlend alone is enough to leave the material path: with m_bColorMode 0 the faces still
    // take their colour, at alpha 0.5.
    if (!m_bColorMode && !m_bBlend) {
        // While GL_COLOR_MATERIAL is on, the current colour overrides parts of the material, so it
        // goes off first.
        glDisable(GL_COLOR_MATERIAL);
        SetGlMaterial(GL_FRONT, m_fAmbient, m_fDiffuse, m_fSpecular, m_fEmission, m_fShininess);
        return;
    }
    glEnable(GL_COLOR_MATERIAL);
    if (m_bBlend) {
        glEnable(GL_BLEND);
        // At alpha 0.5 a lit red of 1 over a red of 0.2 gives 0.5 + 0.1 = 0.6.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glHint(GL_POLYGON_SMOOTH_HINT, GL_FASTEST);
        glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    } else {
        glDisable(GL_BLEND);
    }
    glColor4fv(m_fFacesColor);
}

void C3DObject::SendTriangles(FaceStyle style) const {
    for (int i = 0, count = HeldCount(m_nFaceNum, m_pFaces); i < count; ++i) {
        const int corners[] = {m_pFaces[0][i], m_pFaces[1][i], m_pFaces[2][i]};
        SendFace(corners, style);
    }
}

void C3DObject::SendFace(std::span<const int> corners, FaceStyle style) const {
    if (!HasPoints(corners)) return;
    // OpenGL gives a vertex the normal that is current when it is sent, so this one call serves
    // all the corners that follow.
    SendFaceNormal(PointAt(corners[0]), PointAt(corners[1]), PointAt(corners[2]), style.reversed);
    // Zero makes the test below fail for every corner of an untextured face. A corner past the
    // held coordinates still sends its vertex.
    const int texturedPoints = style.textured ? HeldCount(m_nPointNum, m_pTexCoord) : 0;
    for (const int corner : corners) {
        if (corner < texturedPoints) glTexCoord2f(m_pTexCoord[0][corner], m_pTexCoord[1][corner]);
        SendVertex(PointAt(corner));
    }
}

void C3DObject::Get_RoundBox() {
    // Starting from a real point keeps the origin out of the box: points at x = 5 and x = 7 give 5
    // to 7, not 0 to 7.
    m_vBoxMin = m_vBoxMax = PointCount() > 0 ? PointAt(0) : CVector3();
    for (int i = 1; i < PointCount(); ++i) {
        const auto [x, y, z] = PointAt(i);
        m_vBoxMin = {std::min(m_vBoxMin.x, x), std::min(m_vBoxMin.y, y), std::min(m_vBoxMin.z, z)};
        m_vBoxMax = {std::max(m_vBoxMax.x, x), std::max(m_vBoxMax.y, y), std::max(m_vBoxMax.z, z)};
    }
}

void C3DObject::Draw_RoundBox() {
    // This runs before the test for points, so that an emptied solid also gets its box fields set
    // back to the origin.
    Get_RoundBox();
    if (PointCount() == 0) return;
    UseUnlitColour(m_fRoundBoxColor);
    glLineStipple(BoxStippleFactor, BoxStipplePattern);
    glEnable(GL_LINE_STIPPLE);
    glLineWidth(BoxLineWidth);
    DrawBoxEdges(m_vBoxMin, m_vBoxMax);
    // Left on, this would dash the segments drawn next. The line width needs no such reset, since
    // DrawSegments sets its own.
    glDisable(GL_LINE_STIPPLE);
}

int C3DDataQv::DrawMe_3D_OpenGL() {
    return 1;
}
