// Flat polygons, with and without holes.
#pragma once

#include <corvane/view3d/solids/hole.h>
#include <corvane/view3d/solids/object.h>

/// A flat polygon that is triangulated once, as seen along y. Its faces look towards +y.
class CORVANE_API CPolygonSimple : public C3DObject {
public:
    CPolygonSimple() = default;
    /// Forms the polygon at once.
    CPolygonSimple(int count, const float* xs, const float* ys, const float* zs);

    /// An outline that can't be triangulated in the x-z plane gets its segments and no triangles.
    void FormPolygonSimple(int count, const float* xs, const float* ys, const float* zs);
};

/// A flat polygon with holes, in any plane. It faces the side from which its outline runs counter-clockwise.
class CORVANE_API CPolygon_Ex : public C3DObject {
public:
    /// Also drops the holes.
    void clear() override;
    void FormPolygonEx(int count, const float* xs, const float* ys, const float* zs);
    /// A hole must cross neither the outline nor another hole.
    void AddHole(int count, const float* xs, const float* ys, const float* zs);
    /// Draws the face, whatever the m_bShow switches say.
    void Draw_Object() override;

    Corvane::HoleList m_vHoles;  ///< Owned.
};
