// Small steps that the solids and the fonts share. Internal to the 3D views.
#pragma once

#include <corvane/framework/core/win32.h>
#include <corvane/geometry/shapes/vector3.h>

#include <GL/gl.h>
#include <GL/glu.h>

namespace Corvane {

/// Writes red, green and blue, each from 0 to 1.
inline void SplitColour(COLORREF colour, float* components) {
    components[0] = GetRValue(colour) / 255.0f;
    components[1] = GetGValue(colour) / 255.0f;
    components[2] = GetBValue(colour) / 255.0f;
}

inline void SendVertex(CVector3 point) {
    glVertex3f(point.x, point.y, point.z);
}

/// Sends the unit normal of the side from which a, b and c run counter-clockwise, or else of the other side.
inline void SendFaceNormal(CVector3 a, CVector3 b, CVector3 c, bool reversed) {
    CVector3 normal = reversed ? (c - a) ^ (b - a) : (b - a) ^ (c - a);
    normal.Normalize();
    glNormal3f(normal.x, normal.y, normal.z);
}

inline void SetGlMaterial(GLenum faces, const float* ambient, const float* diffuse, const float* specular,
                          const float* emission, float shininess) {
    glMaterialfv(faces, GL_AMBIENT, ambient);
    glMaterialfv(faces, GL_DIFFUSE, diffuse);
    glMaterialfv(faces, GL_SPECULAR, specular);
    glMaterialfv(faces, GL_EMISSION, emission);
    glMaterialf(faces, GL_SHININESS, shininess);
}

/// Puts the matrix in use back as it was.
class ScopedMatrix {
public:
    ScopedMatrix() { glPushMatrix(); }
    ScopedMatrix(const ScopedMatrix&) = delete;
    ScopedMatrix& operator=(const ScopedMatrix&) = delete;
    ~ScopedMatrix() { glPopMatrix(); }
};

/// Registers a CALLBACK function, which GLU takes without its type.
template <class Function>
void SetTessCallback(GLUtesselator* tessellator, GLenum which, Function* function) {
    gluTessCallback(tessellator, which, reinterpret_cast<void(CALLBACK*)()>(function));
}

/// A tessellator that sends its primitives to the current context; null when there is no memory.
inline GLUtesselator* NewTessellator() {
    GLUtesselator* tessellator = gluNewTess();
    if (!tessellator) return nullptr;
    SetTessCallback(tessellator, GLU_TESS_BEGIN, &glBegin);
    SetTessCallback(tessellator, GLU_TESS_END, &glEnd);
    return tessellator;
}

}  // namespace Corvane
