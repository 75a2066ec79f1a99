// A GLU tessellator for a host's own coloured polygons.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/win32.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <memory>

/// Draws polygons of any shape into the current context. Copies share the tessellator, which goes with the last of
/// them. Every operation gives 1, and does nothing before Init.
class CORVANE_API Tess_Poly {
public:
    /// The doubles of a vertex: x, y, z; red, green, blue; the normal's x, y, z.
    static constexpr int RecordSize = 9;

    /// Makes the tessellator, whose pieces go straight to glBegin, glVertex and glEnd.
    int Init();
    /// Gives up the tessellator.
    int End();
    /// One of the GLU_TESS_WINDING_... rules.
    int Set_Winding_Rule(GLenum rule);

    /// The GLU calls of the same names.
    int Begin_Polygon();
    int Begin_Contour();
    /// The records must live until End_Polygon.
    int Render_Contour(double vertices[][RecordSize], int count);
    /// Ends one contour and begins the next.
    int Next_Contour(GLenum type);
    int End_Contour();
    /// Draws the polygon. Where edges cross, colour and normal are interpolated.
    int End_Polygon();

    GLUtesselator* m_pTess = nullptr;  ///< Null before Init and after End.

private:
    struct State;

    std::shared_ptr<State> m_pState;
};
