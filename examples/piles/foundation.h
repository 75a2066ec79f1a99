// A pile group under its cap, as solids. Metres, with y upward.
#pragma once

#include <corvane/view3d/gl/window.h>
#include <corvane/view3d/solids/solids.h>

#include <vector>

class Foundation {
public:
    /// Forms the solids, and makes texture and font in the window's context.
    void Prepare(COpenGlWnd& view);
    /// Draws a whole picture, with a name for each pile and the cap. Picking needs no labels.
    void Draw(COpenGlWnd& view, bool labelled);
    /// A line on the part with that name.
    static CString Describe(int name);

private:
    void FormCap();
    void FormGround(COpenGlWnd& view);
    void DrawSolids(int selected);

    std::vector<CColumn3D> m_piles;
    CPolygonPole_Ex m_cap;
    CTerrain m_ground;
};
