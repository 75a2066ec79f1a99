// A ground surface on a regular grid.
#pragma once

#include <corvane/view3d/solids/object.h>

/// A flat grid in the plane y = 0, centred on the origin and covered once by its texture. For relief, write the y of
/// m_pPoints: the point in row r (along x) and column c (along z) has the number (nZ + 1) * r + c.
class CORVANE_API CTerrain : public C3DObject {
public:
    /// A grid with more points than this stays empty.
    static constexpr int MostPoints = 1 << 23;

    CTerrain() = default;
    /// Forms the triangles at once.
    CTerrain(int nZ, float sizeZ, int nX, float sizeX);

    /// Also drops the quadrilaterals.
    void clear() override;
    /// Triangles, for Draw_Object. There is at least one division each way.
    void FormTerrain(int nZ, float sizeZ, int nX, float sizeX);
    /// Quadrilaterals, for Draw_Object_Quads; m_nFaceNum counts them.
    void FormTerrain_Quads(int nZ, float sizeZ, int nX, float sizeX);
    /// One quadrilateral from four points.
    void FormTerrain_Quads_One(const float* xs, const float* ys, const float* zs);
    /// Draws what the m_bShow switches ask for, except the bounding box.
    void Draw_Object_Quads();

    Corvane::OwnedArray<int> m_pQuads[4];  ///< The first to fourth corners of the quadrilaterals.

private:
    enum class Cells { Triangles, Quads };

    void FormGrid(int nZ, float sizeZ, int nX, float sizeX, Cells cells);
    void AddTexturedPoint(CVector3 point, float s, float t);
    void AddQuad(std::initializer_list<int> corners);
};
