// How an entity's lines and arcs reach a device context. Internal to the entities.
#pragma once

#include <corvane/drawing/entities/entity.h>
#include <corvane/drawing/entities/plan_geometry.h>
#include <corvane/drawing/entities/tables/ltype.h>
#include <corvane/geometry/shapes/coor.h>

#include <vector>

namespace Corvane {

/// Whether the linetype is "CONTINUOUS", which is solid whatever dashes it holds.
bool IsContinuous(const ACAD_LTYPE& linetype);

/// The dashes of a linetype in pixels.
class DashPattern {
public:
    /// `scale` is the entity's linetype scale; the owner's multiplies it.
    DashPattern(const ACAD_LTYPE& linetype, CFCoor& coor, double scale, const DXF* owner);

    int Count() const { return static_cast<int>(m_Lengths.size()); }
    /// Null for a solid line.
    const int* Lengths() const { return m_Lengths.empty() ? nullptr : m_Lengths.data(); }

private:
    std::vector<int> m_Lengths;
};

/// Draws through `G_SafeDC` with one entity's colour, dashes and selection, for as long as it lives.
class Stroke {
public:
    Stroke(const ACAD_ENTITY& entity, const ACAD_LTYPE& linetype, double linetypeScale, COLORREF colour, CFCoor& coor);
    ~Stroke();
    Stroke(const Stroke&) = delete;
    Stroke& operator=(const Stroke&) = delete;

    /// Widths are in pixels.
    void Line(POINT from, POINT to, int startWidth = 0, int endWidth = 0);
    /// The arc of the circle in `bounds`, counter-clockwise on the screen.
    void Arc(const RECT& bounds, POINT from, POINT to, int startWidth = 0, int endWidth = 0);
    /// The whole circle as two halves between the ends of a diameter.
    void Circle(const RECT& bounds, POINT first, POINT opposite);

    /// Whether the entity's own linetype is one with texts, drawn from the linetype file.
    bool IsComplex() const;
    /// A segment in that linetype, in drawing units, moved by (dx, dy).
    void ComplexLine(CDC* dc, const DxfPoint& from, const DxfPoint& to, double dx, double dy);

private:
    const ACAD_ENTITY& m_Entity;
    CFCoor& m_Coor;
    double m_dLinetypeScale;
    COLORREF m_nColour;
    DashPattern m_Dashes;
};

/// The device point of an entity's point, moved by (dx, dy) drawing units.
inline POINT ToDevice(CFCoor& coor, const DxfPoint& point, double dx, double dy) {
    return coor.FP2toDP(InPlan(point, dx, dy));
}

/// How much of a small circle or text is drawn while its level-of-detail switch is on.
enum class Detail { Dot, Box, Full };

/// The detail for a radius or height in pixels.
Detail DetailAt(double pixels);

/// The grip boxes of an entity, if it is selected.
void DrawGrips(const ACAD_ENTITY& entity, CDC* dc, std::span<const POINT> points);

}  // namespace Corvane
