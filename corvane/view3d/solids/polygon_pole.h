// Prisms over a polygon, with and without holes.
#pragma once

#include <corvane/view3d/solids/hole.h>
#include <corvane/view3d/solids/pole.h>

/// A prism. Outlines may run either way round: the triangles are wound to face out of the solid. The caps are fans
/// from the first corner, so every other corner must be in sight of it; CPolygonPole_Ex takes any outline.
class CORVANE_API CPolygonPole : public CPole3D {
public:
    CPolygonPole() = default;
    /// Forms the prism at once, from z = -length / 2 to length / 2.
    CPolygonPole(int count, const float* xs, const float* ys, float length);

    /// From the first point to the second. The outline's coordinates are absolute, not counted from (x1, y1).
    virtual void FormPolygonPole(int count, const float* xs, const float* ys, float x1, float y1, float z1, float x2,
                                 float y2, float z2);
    /// From z = -length / 2 to length / 2.
    virtual void FormPolygonPole(int count, const float* xs, const float* ys, float length);
    /// A solid between any two rings (FuZa: complex). m_fLength stays.
    void FormPolygonPole_FuZa(int count, const float* topXs, const float* topYs, const float* topZs,
                              const float* bottomXs, const float* bottomYs, const float* bottomZs);
    /// The same between a ring and its mirror image in z = 0.
    void FormPolygonPole_FuZa2(int count, const float* xs, const float* ys, const float* zs);

    /// Centred on the origin, a along x and b along y.
    void FormCube(float a);
    void FormCuboid(float a, float b, float length);
    /// The right angle is at the origin, with legs a along +x and +y.
    void FormTriPole_Isoceles(float a, float length);
    /// A trapezium of height h with the side a at the top and b at the bottom, centred on the origin.
    void FormTrapePole_Isoceles(float a, float b, float h, float length);
    /// The same with its upright side from the origin along +y.
    void FormTrapePole_RightAngle(float a, float b, float h, float length);

    /// The same five sections, with their origin at the first point, reaching to the second.
    void FormCube(float a, float x1, float y1, float z1, float x2, float y2, float z2);
    void FormCuboid(float a, float b, float x1, float y1, float z1, float x2, float y2, float z2);
    void FormTriPole_Isoceles(float a, float x1, float y1, float z1, float x2, float y2, float z2);
    void FormTrapePole_Isoceles(float a, float b, float h, float x1, float y1, float z1, float x2, float y2, float z2);
    void FormTrapePole_RightAngle(float a, float b, float h, float x1, float y1, float z1, float x2, float y2,
                                  float z2);

protected:
    /// Closes both ends of the formed walls.
    virtual void AddCaps();

private:
    void FormBetween(std::span<const CVector3> top, std::span<const CVector3> bottom);
};

/// A prism over any simple outline, with holes through it. Its ends are tessellated whenever it is drawn.
class CORVANE_API CPolygonPole_Ex : public CPolygonPole {
public:
    /// Also drops the holes.
    void clear() override;
    /// Forms the placed prism and records its axis for the holes.
    void FormPolygonPoleEx(int count, const float* xs, const float* ys, float x1, float y1, float z1, float x2,
                           float y2, float z2);
    /// After FormPolygonPoleEx: an outline, either way round, that crosses no other. Its wall, open at both ends and
    /// facing into the hole, takes the material as it is now.
    void AddHole(int count, const float* xs, const float* ys);

    /// The ends and the walls of the holes are drawn whatever m_bShowFaces says.
    void Draw_Object() override;
    /// The walls of the holes and both ends, in the placement.
    void Draw_Holes();
    /// Both ends, without the placement.
    void Draw_UpDownFaces();

    float m_fX[2] = {};  ///< With the next two, the start and the end of the axis.
    float m_fY[2] = {};
    float m_fZ[2] = {};
    Corvane::HoleList m_vTopHoles;  ///< The outlines of the holes in the top end, and in the bottom one.
    Corvane::HoleList m_vBottomHoles;
    std::vector<Corvane::OwnedPointer<CPolygonPole>> m_vHolePoles;  ///< The wall of each hole.

protected:
    /// Fans would cover the holes.
    void AddCaps() override {}
};
