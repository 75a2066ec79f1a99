// Solids between a top and a bottom ring, which can be laid along any axis.
#pragma once

#include <corvane/view3d/solids/object.h>

/// A solid that is formed along z: the first half of its points is its top, the second its bottom. A placed form
/// stands on its first point, and is turned towards its second only when drawn. Angles are in degrees.
class CORVANE_API CPole3D : public C3DObject {
public:
    /// Also drops the caps and the placement.
    void clear() override;
    void Draw_Lines() override;
    /// Walls and caps, without texture coordinates.
    void Draw_Faces() override;
    /// Draws the solid in its placement.
    void Draw_Object() override;

    /// The length of the segment, and the rotation that turns +z onto its direction.
    float GetRotateParam(float x1, float y1, float z1, float x2, float y2, float z2, float& angle,
                         CVector3& axis) const;

    // The plan is x and y of the top points, whatever the placement. An empty plan or polygon gives 0.

    /// 1 when the polygon lies inside this pole's plan.
    int IsPoleInMe(int count, const float* xs, const float* ys) const;
    int IsPoleInMe(const CPole3D* other) const;
    /// 1 when the polygon and this pole's plan overlap (Insect: intersect).
    int IsPoleInsectMe(int count, const float* xs, const float* ys) const;
    int IsPoleInsectMe(const CPole3D* other) const;

    float m_fLength = 1;                         ///< From the top ring to the bottom one.
    int m_nTopTriNum = 0;                        ///< The triangles of the top cap, and below those of the bottom cap.
    Corvane::OwnedArray<CVector3> m_pTopTri[3];  ///< The first, second and third corners of the top cap's triangles.
    int m_nBottomTriNum = 0;
    Corvane::OwnedArray<CVector3> m_pBottomTri[3];
    int m_bReverse = 0;  ///< Normals point inwards, and a cap is drawn only when its switch is on.
    int m_bDrawTop = 0;  ///< Draw the top cap, and the bottom one, of a reversed pole.
    int m_bDrawBottom = 0;
    float m_fRotAngle = 0;  ///< The placement: a rotation about m_vRotAxis through m_vRotCenter.
    CVector3 m_vRotAxis;
    CVector3 m_vRotCenter;

protected:
    /// Joins the top ring to the bottom ring by segments and wall triangles.
    void AddWalls();
    void AddTopTriangle(CVector3 a, CVector3 b, CVector3 c);
    void AddBottomTriangle(CVector3 a, CVector3 b, CVector3 c);
    /// Stands the formed solid on `start`, as long as the way to `end`, and records the rotation towards it.
    void Place(CVector3 start, CVector3 end);
    /// Multiplies the current matrix by the placement.
    void ApplyPlacement() const;

private:
    std::vector<CFPoint> Plan() const;
};
