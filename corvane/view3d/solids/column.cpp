// Forming round columns and cones.
#include <corvane/view3d/solids/column.h>

#include <corvane/view3d/solids/arc_steps.h>

using Corvane::ArcSteps;

// Forms round columns and cones as two rings of points, the top one first, joined by walls and
// closed by caps. The forms pass through BeginForm, which empties the solid and records axis and
// length, and then FormRings, which lays points and triangles half the length above and below z =
// 0. The forms between two points build with length 0 and leave it to Place to set the ends.
CColumn3D::CColumn3D() {
    FormColumn(1, 3, 360, 10, 360, 10);
}

void CColumn3D::BeginForm(float cx, float cy, float length) {
    m_fLength = length;
    m_fCenterX = cx;
    m_fCenterY = cy;
    clear();
}

void CColumn3D::FormRings(std::optional<float> topRadius, float bottomRadius, float sweep, float step) {
    const ArcSteps arc = ArcSteps::Limited(ArcSteps::UsualStart, sweep, step);
    const CVector3 top(m_fCenterX, m_fCenterY, m_fLength / 2), bottom(m_fCenterX, m_fCenterY, -m_fLength / 2);
    const auto addRing = [&](CVector3 centre, float radius) {
        for (int i = 0; i < arc.PointCount(); ++i) AddPoint(arc.Point(i, centre, radius));
        if (arc.IsSector()) AddPoint(centre);
    };
    // A cone still gets a full top ring, with all its points on the centre, so that both halves of
    // the point list have the same size.
    addRing(top, topRadius.value_or(0));
    addRing(bottom, bottomRadius);
    AddWalls();

    const int n = m_nPointNum / 2;
    for (int i = 0; i < arc.count; ++i) {
        // A full turn in steps of 90 has n = 4, and the last step wraps to point 0. A 90-degree
        // sector in steps of 30 has n = 5 with its centre, and next stops at 3.
        const int next = (i + 1) % n;
        if (topRadius) AddTopTriangle(top, PointAt(next), PointAt(i));
        AddBottomTriangle(bottom, PointAt(n + i), PointAt(n + next));
    }
    for (auto& coordinates : m_pTexCoord) coordinates.Reset(m_nPointNum);
}

void CColumn3D::FormColumn(float cx, float cy, float radius, float length, float sweep, float step) {
    BeginForm(cx, cy, length);
    FormRings(radius, radius, sweep, step);
}

void CColumn3D::FormTaper(float cx, float cy, float topRadius, float bottomRadius, float length, float sweep,
                          float step) {
    constexpr float LargestTip = 0.001f;
    BeginForm(cx, cy, length);
    if (topRadius > LargestTip)
        FormRings(topRadius, bottomRadius, sweep, step);
    else
        FormRings(std::nullopt, bottomRadius, sweep, step);
}

void CColumn3D::FormColumn(float radius, float x1, float y1, float z1, float x2, float y2, float z2, float sweep,
                           float step) {
    FormColumn(x1, y1, radius, 0, sweep, step);
    Place({x1, y1, z1}, {x2, y2, z2});
}

void CColumn3D::FormTaper(float topRadius, float bottomRadius, float x1, float y1, float z1, float x2, float y2,
                          float z2, float sweep, float step) {
    FormTaper(x1, y1, topRadius, bottomRadius, 0, sweep, step);
    Place({x1, y1, z1}, {x2, y2, z2});
}
