// The tessellator's callbacks and the vertices that it makes.
#include <corvane/view3d/gl/tessellator.h>

#include <corvane/view3d/gl/primitives.h>

#include <array>
#include <deque>

namespace {

// Passes a caller's contours to the GLU tessellator and sends the resulting vertices to OpenGL. A
// vertex travels as a pointer to its nine doubles, from Render_Contour through GLU to the vertex
// callback; where edges cross, the combine callback makes a new record of the same layout. The
// order is Init, Begin_Polygon, the contours, End_Polygon.
constexpr int ColourAt = 3;
constexpr int NormalAt = 6;
constexpr int Neighbours = 4;

/// A deque, because the tessellator keeps pointers into it.
using Crossings = std::deque<std::array<double, Tess_Poly::RecordSize>>;

void CALLBACK OnVertex(const double* record) {
    // The normal and colour must be set before glVertex, which takes up their current values.
    glNormal3dv(record + NormalAt);
    glColor3dv(record + ColourAt);
    glVertex3dv(record);
}

void CALLBACK OnCombine(const double* position, const double* const* neighbours, const float* weights, double** result,
                        Crossings* crossings) {
    if (!crossings) return;
    auto& record = crossings->emplace_back();
    std::copy_n(position, ColourAt, record.begin());
    // GLU can leave some of the four neighbours null. The others are blended by weight: reds of 1
    // and 0 at weights 0.25 and 0.75 give 0.25.
    for (int i = 0; i < Neighbours; ++i)
        for (int k = ColourAt; neighbours[i] && k < Tess_Poly::RecordSize; ++k)
            record[k] += weights[i] * neighbours[i][k];
    *result = record.data();
}

}  // namespace

struct Tess_Poly::State {
    std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> tessellator{Corvane::NewTessellator(), &gluDeleteTess};
    Crossings crossings;
};

int Tess_Poly::Init() {
    m_pState = std::make_shared<State>();
    // A plain pointer for the calls below; m_pState owns the tessellator and keeps it alive.
    m_pTess = m_pState->tessellator.get();
    if (!m_pTess) return 1;
    Corvane::SetTessCallback(m_pTess, GLU_TESS_VERTEX, &OnVertex);
    Corvane::SetTessCallback(m_pTess, GLU_TESS_COMBINE_DATA, &OnCombine);
    return 1;
}

int Tess_Poly::End() {
    m_pState.reset();
    m_pTess = nullptr;
    return 1;
}

int Tess_Poly::Set_Winding_Rule(GLenum rule) {
    if (m_pTess) gluTessProperty(m_pTess, GLU_TESS_WINDING_RULE, rule);
    return 1;
}

int Tess_Poly::Begin_Polygon() {
    // The address given here comes back as the last argument of OnCombine.
    if (m_pTess) gluTessBeginPolygon(m_pTess, m_pState ? &m_pState->crossings : nullptr);
    return 1;
}

int Tess_Poly::Begin_Contour() {
    if (m_pTess) gluTessBeginContour(m_pTess);
    return 1;
}

int Tess_Poly::Render_Contour(double vertices[][RecordSize], int count) {
    // The record serves twice: GLU reads its first three doubles as the position and hands the
    // same pointer to OnVertex.
    for (int i = 0; m_pTess && vertices && i < count; ++i) gluTessVertex(m_pTess, vertices[i], vertices[i]);
    return 1;
}

int Tess_Poly::Next_Contour(GLenum type) {
    if (m_pTess) gluNextContour(m_pTess, type);
    return 1;
}

int Tess_Poly::End_Contour() {
    if (m_pTess) gluTessEndContour(m_pTess);
    return 1;
}

int Tess_Poly::End_Polygon() {
    if (m_pTess) gluTessEndPolygon(m_pTess);
    // Cleared only after gluTessEndPolygon, whose callbacks may still read these records.
    if (m_pState) m_pState->crossings.clear();
    return 1;
}
