// The walls, caps and placement of a pole.
#include <corvane/view3d/solids/pole.h>

#include <corvane/geometry/angles.h>
#include <corvane/view3d/gl/primitives.h>

#include <cmath>

using namespace Corvane;

namespace {

constexpr float Tolerance = 1e-5f;
constexpr float EdgeWidth = 1.5f;

using Cap = OwnedArray<CVector3>[3];

void AppendTriangle(Cap& cap, CVector3 a, CVector3 b, CVector3 c) {
    cap[0].Append(a);
    cap[1].Append(b);
    cap[2].Append(c);
}

void SendCap(const Cap& cap, int triangles, bool reversed) {
    for (int i = 0, count = HeldCount(triangles, cap); i < count; ++i) {
        SendFaceNormal(cap[0][i], cap[1][i], cap[2][i], reversed);
        for (const auto& corners : cap) SendVertex(corners[i]);
    }
}

void MoveCap(Cap& cap, float z) {
    for (auto& corners : cap)
        for (CVector3& corner : corners) corner.z = z;
}

}  // namespace

void CPole3D::clear() {
    C3DObject::clear();
    ResetAll(m_pTopTri);
    ResetAll(m_pBottomTri);
    m_nTopTriNum = m_nBottomTriNum = 0;
    m_fRotAngle = 0;
    m_vRotAxis = m_vRotCenter = {};
}

void CPole3D::AddWalls() {
    // Both rings must already be in, top first, with no other points. With 4 points each, side 3
    // joins back to point 0 and gives the triangles (3, 4, 7) and (3, 0, 4). They face outward
    // when the rings run clockwise as seen from the top.
    const int n = m_nPointNum / 2;
    for (const int ring : {0, n})
        for (int i = 0; i < n; ++i) AddLine(ring + i, ring + (i + 1) % n);
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        AddLine(i, n + i);
        AddFace(i, n + next, n + i);
        AddFace(i, next, n + next);
    }
}

void CPole3D::AddTopTriangle(CVector3 a, CVector3 b, CVector3 c) {
    AppendTriangle(m_pTopTri, a, b, c);
    ++m_nTopTriNum;
}

void CPole3D::AddBottomTriangle(CVector3 a, CVector3 b, CVector3 c) {
    AppendTriangle(m_pBottomTri, a, b, c);
    ++m_nBottomTriNum;
}

float CPole3D::GetRotateParam(float x1, float y1, float z1, float x2, float y2, float z2, float& angle,
                              CVector3& axis) const {
    const CVector3 direction(x2 - x1, y2 - y1, z2 - z1);
    const float length = direction.Magnitude();
    const CVector3 upright(0, 0, length);

    // The cross product is square to both directions, so turning about it takes one to the other.
    // For (3, 0, 4) the length is 5, the axis (0, 1, 0) and the cosine 20 / 25 = 0.8, about 36.87
    // degrees.
    axis = upright ^ direction;
    // Along z, up or down, the cross product vanishes and has no direction. Any horizontal axis
    // serves a turn of 0 or 180 degrees.
    if (axis.Magnitude() <= Tolerance) axis = {0, 1, 0};
    axis.Normalize();

    float cosine = length * length > 0 ? (upright * direction) / (length * length) : 1;
    // Rounding can carry the cosine just past 1 or -1, where acos gives NaN.
    if (cosine - 1 > -Tolerance) cosine = 1;
    if (cosine + 1 < Tolerance) cosine = -1;
    angle = static_cast<float>(Degrees(std::acos(static_cast<double>(cosine))));
    return length;
}

void CPole3D::Place(CVector3 start, CVector3 end) {
    m_fLength = GetRotateParam(start.x, start.y, start.z, end.x, end.y, end.z, m_fRotAngle, m_vRotAxis);
    m_vRotCenter = start;

    // Only heights change, so x and y must already lie about `start`. From (1, 2, 3) to (1, 2, 8)
    // the bottom gets z = 3 and the top z = 8.
    const float top = start.z + m_fLength;
    for (int i = 0, count = PointCount(); i < count; ++i) {
        const CVector3 point = PointAt(i);
        SetPoint(i, {point.x, point.y, i < count / 2 ? top : start.z});
    }
    MoveCap(m_pTopTri, top);
    MoveCap(m_pBottomTri, start.z);
}

void CPole3D::ApplyPlacement() const {
    if (!(m_fRotAngle > Tolerance)) return;
    // The call nearest the drawing acts on the points first: the centre goes to the origin, the
    // solid turns, and the centre goes back.
    glTranslatef(m_vRotCenter.x, m_vRotCenter.y, m_vRotCenter.z);
    glRotatef(m_fRotAngle, m_vRotAxis.x, m_vRotAxis.y, m_vRotAxis.z);
    glTranslatef(-m_vRotCenter.x, -m_vRotCenter.y, -m_vRotCenter.z);
}

void CPole3D::Draw_Object() {
    const ScopedMatrix matrix;
    ApplyPlacement();
    // The box is found from the unturned points and turns with the solid, so it need not lie along
    // the world's axes.
    C3DObject::Draw_Object();
}

void CPole3D::Draw_Lines() {
    DrawSegments(EdgeWidth);
}

void CPole3D::Draw_Faces() {
    const bool reversed = m_bReverse != 0;
    LightFaces();
    BindTexture();
    glBegin(GL_TRIANGLES);
    // `reversed` affects only the normals here; the vertices keep their order.
    SendTriangles({.reversed = reversed});
    if (!reversed || m_bDrawTop) SendCap(m_pTopTri, m_nTopTriNum, reversed);
    if (!reversed || m_bDrawBottom) SendCap(m_pBottomTri, m_nBottomTriNum, reversed);
    glEnd();
}
