// Forming prisms, and drawing those with holes.
#include <corvane/view3d/solids/polygon_pole.h>

#include <corvane/view3d/gl/primitives.h>
#include <corvane/view3d/owned.h>

#include <utility>

using namespace Corvane;

namespace {

/// The outline of one of the ready-made prisms.
struct Section {
    int count;
    float xs[4];
    float ys[4];

    void Form(CPolygonPole& pole, float length) const { pole.FormPolygonPole(count, xs, ys, length); }

    void Form(CPolygonPole& pole, CVector3 start, CVector3 end) const {
        // Place changes heights only, so the section itself has to be moved to the start in x and
        // y. The copy leaves this section as it was.
        Section moved = *this;
        for (float& x : moved.xs) x += start.x;
        for (float& y : moved.ys) y += start.y;
        pole.FormPolygonPole(count, moved.xs, moved.ys, start.x, start.y, start.z, end.x, end.y, end.z);
    }
};

Section IsoscelesTrapezium(float a, float b, float h) {
    // Side a lies at +y and b at -y, centred on the axis: a = 4, b = 6, h = 2 give (-2, 1), (2,
    // 1), (3, -1), (-3, -1). This runs clockwise, as AddWalls needs for outward walls.
    return {4, {-a / 2, a / 2, b / 2, -b / 2}, {h / 2, h / 2, -h / 2, -h / 2}};
}

Section RightTrapezium(float a, float b, float h) {
    return {4, {0, a, b, 0}, {h, h, 0, 0}};
}

Section RightTriangle(float a) {
    // The right angle is at the origin, so the axis runs along that edge of the prism and not
    // through its middle.
    return {3, {0, a, 0}, {a, 0, 0}};
}

/// Whether walls wound as for a column would face inward: the top ring runs counter-clockwise as seen from beyond it.
bool RunsInsideOut(std::span<const CVector3> top, std::span<const CVector3> bottom) {
    CVector3 normal, up;
    for (std::size_t i = 0; i < top.size(); ++i) {
        // Newell's normal, which an outline of any shape gives by its direction.
        const CVector3 a = top[i], b = top[(i + 1) % top.size()];
        normal.x += (a.y - b.y) * (a.z + b.z);
        normal.y += (a.z - b.z) * (a.x + b.x);
        normal.z += (a.x - b.x) * (a.y + b.y);
        up = up + (top[i] - bottom[i]);
    }
    // Only the sign counts, so neither sum is scaled. A unit square running counter-clockwise at z
    // = 1 over one at z = 0 has normal z = 2 and up z = 4, and 8 > 0 gives true. Swapping the
    // heights makes up negative and gives false. Empty rings give false.
    return normal * up > 0;
}

/// Turns every triangle of the walls and caps round, so that it faces the other way.
void TurnInsideOut(CPole3D& pole) {
    // Swapping two corners reverses the winding, and the normal with it, since that is worked out
    // from the corners: (0, 5, 4) becomes (0, 4, 5). A second call undoes the first.
    for (int i = 0, count = HeldCount(pole.m_nFaceNum, pole.m_pFaces); i < count; ++i)
        std::swap(pole.m_pFaces[1][i], pole.m_pFaces[2][i]);
    // The caps go in by pointer so that the swaps reach the pole's own arrays.
    for (auto [cap, triangles] :
         {std::pair{&pole.m_pTopTri, pole.m_nTopTriNum}, {&pole.m_pBottomTri, pole.m_nBottomTriNum}})
        for (int i = 0, count = HeldCount(triangles, *cap); i < count; ++i) std::swap((*cap)[1][i], (*cap)[2][i]);
}

}  // namespace

CPolygonPole::CPolygonPole(int count, const float* xs, const float* ys, float length) {
    CPolygonPole::FormPolygonPole(count, xs, ys, length);
}

void CPolygonPole::FormBetween(std::span<const CVector3> top, std::span<const CVector3> bottom) {
    // Clearing comes before the test, so rings of unequal size, as when the array of one is
    // missing, leave an empty solid and not the old one. In CPolygonPole_Ex this call also drops
    // the holes.
    clear();
    if (top.size() != bottom.size()) return;
    for (const auto ring : {top, bottom})
        for (const CVector3 point : ring) AddPoint(point);
    // Walls and caps take their ring size from m_nPointNum, so all points come before them. The
    // turning comes last because it reaches only triangles that exist.
    AddWalls();
    AddCaps();
    if (RunsInsideOut(top, bottom)) TurnInsideOut(*this);
}

void CPolygonPole::AddCaps() {
    const int n = m_nPointNum / 2;
    // Each cap is a fan about its ring's first point. With n = 4 the top gets (1, 0, 2) and (2, 0,
    // 3), the bottom (4, 5, 6) and (4, 6, 7). The opposite orders make the two caps face apart.
    // Fewer than 3 points give no cap.
    for (int i = 2; i < n; ++i) {
        AddTopTriangle(PointAt(i - 1), PointAt(0), PointAt(i));
        AddBottomTriangle(PointAt(n), PointAt(n + i - 1), PointAt(n + i));
    }
}

void CPolygonPole::FormPolygonPole(int count, const float* xs, const float* ys, float length) {
    FormBetween(PointsAtHeight(count, xs, ys, length / 2), PointsAtHeight(count, xs, ys, -length / 2));
    m_fLength = length;
}

void CPolygonPole::FormPolygonPole(int count, const float* xs, const float* ys, float x1, float y1, float z1, float x2,
                                   float y2, float z2) {
    const CVector3 start(x1, y1, z1), end(x2, y2, z2);
    FormPolygonPole(count, xs, ys, start.Dist(end));
    // Placing has to follow forming, which clears the rotation and centres the heights on z = 0.
    Place(start, end);
}

void CPolygonPole::FormPolygonPole_FuZa(int count, const float* topXs, const float* topYs, const float* topZs,
                                        const float* bottomXs, const float* bottomYs, const float* bottomZs) {
    FormBetween(PointsOf(count, topXs, topYs, topZs), PointsOf(count, bottomXs, bottomYs, bottomZs));
}

void CPolygonPole::FormPolygonPole_FuZa2(int count, const float* xs, const float* ys, const float* zs) {
    const std::vector<CVector3> top = PointsOf(count, xs, ys, zs);
    std::vector<CVector3> bottom = top;
    // The bottom mirrors the top in the plane z = 0: a corner at z = 3 gets a partner at z = -3,
    // so a slanted top gives a bottom slanted the other way.
    for (CVector3& point : bottom) point.z = -point.z;
    FormBetween(top, bottom);
}

void CPolygonPole::FormCube(float a) {
    FormCuboid(a, a, a);
}

void CPolygonPole::FormCuboid(float a, float b, float length) {
    // Equal parallel sides make the trapezium a rectangle: a runs along x, b along y and the
    // length along z.
    FormTrapePole_Isoceles(a, a, b, length);
}

void CPolygonPole::FormTriPole_Isoceles(float a, float length) {
    RightTriangle(a).Form(*this, length);
}

void CPolygonPole::FormTrapePole_Isoceles(float a, float b, float h, float length) {
    IsoscelesTrapezium(a, b, h).Form(*this, length);
}

void CPolygonPole::FormTrapePole_RightAngle(float a, float b, float h, float length) {
    RightTrapezium(a, b, h).Form(*this, length);
}

void CPolygonPole::FormCube(float a, float x1, float y1, float z1, float x2, float y2, float z2) {
    // Here `a` sets only the section. The length is the distance between the two points, so the
    // solid is a cube only when they are `a` apart.
    FormCuboid(a, a, x1, y1, z1, x2, y2, z2);
}

void CPolygonPole::FormCuboid(float a, float b, float x1, float y1, float z1, float x2, float y2, float z2) {
    FormTrapePole_Isoceles(a, a, b, x1, y1, z1, x2, y2, z2);
}

void CPolygonPole::FormTriPole_Isoceles(float a, float x1, float y1, float z1, float x2, float y2, float z2) {
    RightTriangle(a).Form(*this, {x1, y1, z1}, {x2, y2, z2});
}

void CPolygonPole::FormTrapePole_Isoceles(float a, float b, float h, float x1, float y1, float z1, float x2, float y2,
                                          float z2) {
    IsoscelesTrapezium(a, b, h).Form(*this, {x1, y1, z1}, {x2, y2, z2});
}

void CPolygonPole::FormTrapePole_RightAngle(float a, float b, float h, float x1, float y1, float z1, float x2, float y2,
                                            float z2) {
    RightTrapezium(a, b, h).Form(*this, {x1, y1, z1}, {x2, y2, z2});
}

void CPolygonPole_Ex::clear() {
    CPolygonPole::clear();
    m_vTopHoles.clear();
    m_vBottomHoles.clear();
    m_vHolePoles.clear();
}

void CPolygonPole_Ex::FormPolygonPoleEx(int count, const float* xs, const float* ys, float x1, float y1, float z1,
                                        float x2, float y2, float z2) {
    CPolygonPole::FormPolygonPole(count, xs, ys, x1, y1, z1, x2, y2, z2);
    // AddHole forms its walls along this same axis, so the pole has to be formed here before holes
    // are added. Forming it again drops them.
    m_fX[0] = x1;
    m_fY[0] = y1;
    m_fZ[0] = z1;
    m_fX[1] = x2;
    m_fY[1] = y2;
    m_fZ[1] = z2;
}

void CPolygonPole_Ex::AddHole(int count, const float* xs, const float* ys) {
    CPolygonPole wall;
    // The null keeps the wall's default emission, and its shininess is passed back to itself. The
    // values are copied now, so later changes to the pole's material don't reach this wall.
    wall.SetMaterial(m_fAmbient, m_fDiffuse, m_fSpecular, nullptr, wall.m_fShininess);
    wall.FormPolygonPole(count, xs, ys, m_fX[0], m_fY[0], m_fZ[0], m_fX[1], m_fY[1], m_fZ[1]);
    // The wall of a hole faces into it, by its winding as well as its normals, and is open at both ends.
    TurnInsideOut(wall);
    wall.m_nTopTriNum = wall.m_nBottomTriNum = 0;
    m_vHolePoles.emplace_back(wall);

    std::vector<CVector3> bottom = PointsAtHeight(count, xs, ys, m_fZ[0]);
    // Draw_UpDownFaces takes the bottom ring backwards too, so the hole keeps its direction
    // relative to the outline.
    std::ranges::reverse(bottom);
    m_vTopHoles.emplace_back(CPolygonHole(PointsAtHeight(count, xs, ys, m_fZ[0] + wall.m_fLength)));
    m_vBottomHoles.emplace_back(CPolygonHole(bottom));
}

void CPolygonPole_Ex::Draw_Object() {
    CPolygonPole::Draw_Object();
    Draw_Holes();
}

void CPolygonPole_Ex::Draw_Holes() {
    // Each wall applies its own placement. Drawn after ApplyPlacement below, it would be turned
    // twice.
    for (CPolygonPole* wall : m_vHolePoles) wall->Draw_Object();
    const ScopedMatrix matrix;
    ApplyPlacement();
    Draw_UpDownFaces();
}

void CPolygonPole_Ex::Draw_UpDownFaces() {
    const int n = PointCount() / 2;
    if (n < 3) return;
    std::vector<CVector3> top, bottom;
    for (int i = 0; i < n; ++i) {
        top.push_back(PointAt(i));
        // With n = 4 this takes points 7, 6, 5, 4, so that the bottom runs the other way round
        // from the top.
        bottom.push_back(PointAt(2 * n - 1 - i));
    }
    // Drawing points, segments or the box may have left the lighting off.
    LightFaces();
    // The normals are along z because the faces are given upright; Draw_Holes has already put the
    // rotation into the matrix.
    DrawFaceWithHoles(top, m_vTopHoles, {0, 0, 1});
    DrawFaceWithHoles(bottom, m_vBottomHoles, {0, 0, -1});
}
