// The tools with which the construction-drawing builder lays its symbols out.
#pragma once

#include <corvane/drawing/document/builder/sheet_builder.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/plane/primitives.h>

#include <cmath>
#include <cwchar>
#include <initializer_list>

namespace Corvane {

/// The radius of a bar mark's circle in millimetres of paper.
inline constexpr float MarkRadius = 2.5f;

/// Local axes: u runs along a direction from an origin, and v to its left.
class Frame {
public:
    Frame(const CFPoint& origin, double radians) : m_origin(origin), m_radians(radians) {}
    /// From the first point towards the second.
    Frame(const CFPoint& from, const CFPoint& to) : Frame(from, get_line_angle(from.x, from.y, to.x, to.y)) {}

    float Angle() const { return Degrees(m_radians); }
    CFPoint At(double u, double v) const {
        const double cosine = std::cos(m_radians), sine = std::sin(m_radians);
        return CFPoint(m_origin.x + u * cosine - v * sine, m_origin.y + u * sine + v * cosine);
    }

private:
    CFPoint m_origin;
    double m_radians;
};

inline float Length(const CFPoint& from, const CFPoint& to) {
    return get_dist(from.x, from.y, to.x, to.y);
}

inline float CharacterCount(const wchar_t* text) {
    return text ? std::wcslen(text) : 0;
}

/// The share position / divisions; without divisions, 0.
inline float Share(int position, int divisions) {
    return divisions ? static_cast<float>(position) / divisions : 0;
}

/// Draws by points. When it ends, the builder has the environment that it had at the start.
class Drafter {
public:
    explicit Drafter(CBase_SGT& builder) : m_builder(builder), m_saved(builder) {}
    /// Draws in a colour.
    Drafter(CBase_SGT& builder, const wchar_t* colour) : Drafter(builder) { builder.SetCurColor(colour); }
    Drafter(const Drafter&) = delete;
    ~Drafter() { static_cast<SheetEnvironment&>(m_builder) = m_saved; }

    /// Where the builder's present transform puts a point.
    CFPoint Placed(float x, float y) const {
        m_builder.Convert_XY(x, y);
        return {x, y};
    }
    /// From here on points are taken as they are.
    void DropTransform() const {
        m_builder.m_fOrgX = m_builder.m_fOrgY = m_builder.m_fRotate = 0;
        m_builder.m_fScale = 1;
    }
    /// So are text heights and widths, so that a symbol has its size on paper.
    void UsePaperSizes() const {
        DropTransform();
        m_builder.m_fTextScale = m_builder.m_fWidthScale = 1;
    }

    void Lines(std::initializer_list<CFPoint> points) const {
        for (auto to = points.begin() + 1; to < points.end(); ++to)
            m_builder.Draw_Line(to[-1].x, to[-1].y, to->x, to->y);
    }
    void Line(const CFPoint& from, const CFPoint& to) const { Lines({from, to}); }
    void Stroke(const CFPoint& from, const CFPoint& to, float width) const {
        m_builder.Draw_Pline(from.x, from.y, to.x, to.y, width, width);
    }
    void Circle(const CFPoint& centre, float radius) const { m_builder.Draw_Circle(centre.x, centre.y, radius); }
    /// An empty text draws nothing.
    void Text(const CFPoint& at, float height, float angle, const wchar_t* text) const {
        if (CharacterCount(text) > 0) m_builder.Draw_Text(at.x, at.y, height, angle, text);
    }

private:
    CBase_SGT& m_builder;
    SheetEnvironment m_saved;
};

/// The width of a text in the builder's current style.
float TextWidth(CBase_SGT& builder, const wchar_t* text, float height);

/// A polyline of one width through points that are not yet transformed.
ACAD_POLYLINE* DrawWidePolyline(CBase_SGT& builder, const std::vector<CFPoint>& points, float width,
                                bool closed = false, float bulge = 0);

}  // namespace Corvane
