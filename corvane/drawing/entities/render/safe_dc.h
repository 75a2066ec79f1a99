// The clipping context that stands between the entities and a device context.
#pragma once

#include <corvane/drawing/entities/render/clipping.h>
#include <corvane/export.h>
#include <corvane/framework/gdi/dc.h>

/// Cuts figures to the device before GDI sees them, so that no zoom hands it huge coordinates and the cost follows
/// what is visible. A `CMetaFileDC` is never clipped. Without a device context nothing is drawn.
///
/// Coordinates are pixels. Angles are radians from +x towards +y, which is clockwise on a screen. In a dash array a
/// positive length is a dash, a negative one a gap and 0 a dot; a null array, or one that never advances, is a
/// continuous line. Operations that take a colour bring their own pen; the others use the context's.
class CORVANE_API CSafeDC {
public:
    /// The area that is drawn on.
    struct Limit {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// Borrows the context; the limit starts as the primary screen.
    explicit CSafeDC(CDC* pDC = nullptr);

    /// Sets the limit to the printer's page or else the primary screen, grown by the margin. Every clipped operation
    /// does this first. 0 without a device context.
    int SetLimit(float margin);
    /// Cuts a segment to the limit; 0 when none of it is visible.
    int CutLine(float& x1, float& y1, float& x2, float& y2) const;
    /// Stores the visible pieces of the arc from a1 up to a2 and returns their number, at most five.
    int CutArc(float cx, float cy, float r, float a1, float a2, float* starts, float* ends) const;

    /// An arc as chords of about two pixels. With `flip` the angles run counter-clockwise on the screen.
    void DrawArc(int cx, int cy, int r, float a0, float sweep, int flip);
    /// A filled band along an arc that is already cut, from width w1 at a1 to w2 at a2.
    void DrawPolyArc(float cx, float cy, float r, float a1, float a2, COLORREF colour, float w1, float w2);
    /// The same with dashes. Widths up to 1 give a thin line.
    void DrawPolyArc(float cx, float cy, float r, float a1, float a2, COLORREF colour, int nDash, const int* dashes,
                     float w1, float w2);
    /// A segment that is already cut, with dashes and widths.
    void DrawPolyLine(float x1, float y1, float x2, float y2, COLORREF colour, int nDash, const int* dashes, float w1,
                      float w2);

    /// Returns the colour, whether or not the pixel is visible.
    unsigned long SetPixel(int x, int y, unsigned long colour);
    unsigned long SetPixel(POINT point, unsigned long colour) { return SetPixel(point.x, point.y, colour); }
    /// Only stores the current point, and returns the NEW one.
    CPoint MoveTo(int x, int y) { return m_ptCur = CPoint(x, y); }
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    /// 0 when the line is wholly outside. The current point moves either way.
    int LineTo(int x, int y);
    int LineTo(POINT point) { return LineTo(point.x, point.y); }
    /// A segment with dashes, from width w1 at p1 to w2 at p2. The dashes start where it enters the limit. Returns 1.
    int PolyLine(POINT p1, POINT p2, COLORREF colour, int nDash, const int* dashes, int w1, int w2);
    /// The same for an arc about the middle of `bounds`, from the direction of `start` counter-clockwise on the screen
    /// to `end`. 0 when it has no sweep.
    int PolyArc(const RECT* bounds, POINT start, POINT end, COLORREF colour, int nDash, const int* dashes, int w1,
                int w2);
    /// A thin arc about the middle of a box, from (x3, y3) counter-clockwise on the screen to the direction of
    /// (x4, y4). 0 when the box is wholly outside.
    int Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    /// The same, but 0 also when start and end are one point.
    int Arc(const RECT* bounds, POINT start, POINT end);
    /// The outline of the circle about the middle of the box that is as wide as the box. 0 when it is wholly outside.
    int Ellipse(int x1, int y1, int x2, int y2);
    int Ellipse(const RECT* bounds) { return Ellipse(bounds->left, bounds->top, bounds->right, bounds->bottom); }
    /// 0 when the region is outside the limit or reaches beyond +-30000.
    int FillRgn(CRgn* region, CBrush* brush);
    /// Fills a polygon of any size by the WINDING or ALTERNATE rule. 0 when none of it is visible.
    int FillPolygon(std::span<const POINT> polygon, CBrush& brush, int fillMode = WINDING);
    /// These draw the outline only, and return 1.
    int Polygon(const POINT* points, int count);
    int Rectangle(int x1, int y1, int x2, int y2);
    int Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }

    /// The limit as it stands.
    Corvane::ClipBox LimitBox() const { return {m_rcLimit.left, m_rcLimit.top, m_rcLimit.right, m_rcLimit.bottom}; }
    /// The length of an arc's chords, and of the shortest dash pattern that is drawn as such.
    double FinestDetail() const { return m_nPenStyle == PS_SOLID ? 2 : 5; }

    int m_nPenStyle = PS_SOLID;  ///< Any other style means "selected": coarser arcs, outlined and hatched bands.
    CDC* m_pDC = nullptr;        ///< Borrowed.
    CPoint m_ptCur{0, 0};        ///< The current point.
    Limit m_rcLimit;
    int m_bPrinting = 0;  ///< The context's printing flag at the last `SetLimit`.
};

/// The context through which all entities draw. `Corvane::DrawingPass` binds it.
extern CORVANE_API CSafeDC G_SafeDC;
