// Colour, stippling and coordinates of entities in OpenGL.
#include <corvane/drawing/entities/opengl_stroke.h>

#include <corvane/drawing/entities/stroke.h>

namespace Corvane {
namespace {

// Draws entities with immediate OpenGL calls. DrawGlLines sets the colour and, for a dashed
// linetype, the stipple, then hands the points to DrawGlPoints, which converts each through
// ToScene. Lighting stays off afterwards.
constexpr double SceneScale = 0.001f;
constexpr GLint StippleFactor = 3;
constexpr GLushort StipplePattern = 0xAAAA;

}  // namespace

// The point (1000, 2000, 500) becomes about (1, 0.5, -2); negating y keeps the axes right-handed.
DxfPoint ToScene(const DxfPoint& point) {
    return {point.x * SceneScale, point.z * SceneScale, -point.y * SceneScale};
}

void UseGlColour(ACAD_ENTITY& entity) {
    const COLORREF colour = entity.GetColorNew(entity.m_nColor);
    glDisable(GL_LIGHTING);
    glColor3f(GetRValue(colour) / 255.0f, GetGValue(colour) / 255.0f, GetBValue(colour) / 255.0f);
}

void UseThinGlLines() {
    glLineWidth(1);
    glEnable(GL_LINE_SMOOTH);
}

void DrawGlPoints(GLenum mode, std::span<const DxfPoint> points) {
    glBegin(mode);
    for (const DxfPoint& point : points) {
        const DxfPoint vertex = ToScene(point);
        glVertex3d(vertex.x, vertex.y, vertex.z);
    }
    glEnd();
}

void DrawGlLines(ACAD_ENTITY& entity, GLenum mode, std::span<const DxfPoint> points) {
    const ACAD_LTYPE* linetype = LTypeToDraw(entity, entity.m_szLType);
    if (!linetype) return;
    const bool dashed = linetype->m_nDashCount > 0 && !IsContinuous(*linetype);

    UseGlColour(entity);
    if (dashed) {
        glEnable(GL_LINE_STIPPLE);
        // Each bit covers three pixels, so the line alternates three off and three on.
        glLineStipple(StippleFactor, StipplePattern);
    }
    DrawGlPoints(mode, points);
    // Stippling is OpenGL state and would otherwise dash the lines drawn next.
    if (dashed) glDisable(GL_LINE_STIPPLE);
}

}  // namespace Corvane
