// A slide on a device, as a command script and as drawing entities.
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/document/pictures/slide.h>
#include <corvane/drawing/entities/render/colour_index.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/foundation/text/text_writer.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/geometry/plane/primitives.h>

#include <array>
#include <ranges>

using namespace Corvane;

namespace {

// Puts the items of a slide out as pixels on a device, as lines of a command script and as DXF
// entities. Items are taken in stored order, and a colour item holds for the vectors and fills
// after it, so the order carries meaning. Draw ignores its rectangle and maps points through the
// scale and origin that SetScale derives from the extent, so SetScale has to come first to fit a
// slide into a rectangle.
constexpr int FirstColour = 7, LastColour = 255;
// An extent 100 wide in a rectangle 220 wide gets the scale 220 / 110 = 2, which leaves 10 pixels
// free on either side.
constexpr float Margin = 1.1f;

struct Corner {
    double x, y;
};
using Corners = std::array<Corner, 4>;

// The cast is unchecked, so m_Items may hold nothing but CSlideItem objects. The view is lazy and
// must not outlive the slide.
auto ItemsOf(const CQvSlide& slide) {
    return slide.m_Items | std::views::transform([](const CObject* item) -> const CSlideItem& {
               return static_cast<const CSlideItem&>(*item);
           });
}

int CornerCount(const CSlideItem& item) {
    return item.m_nKind == CSlideItem::Vector ? 2 : item.m_nKind == CSlideItem::Fill ? 4 : 0;
}

// A kind that is neither Vector nor Fill is itself the colour number; 300 would be written as 255.
int ColourNumber(const CSlideItem& item) {
    return std::min<int>(item.m_nKind, LastColour);
}

// Two segments cross when the ends of each lie on opposite sides of the other. An end exactly on
// the other line gives a product of 0 and does not count.
bool SidesCross(Corner a, Corner b, Corner c, Corner d) {
    const auto turn = [](Corner p, Corner q, Corner r) { return det_tri(p.x, p.y, q.x, q.y, r.x, r.y); };
    return turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
}

/// A fill's corners round its outline. Files store them so; wide segments are stored in the order of a SOLID.
Corners Outline(const CSlideItem& fill) {
    Corners corners;
    for (int i = 0; i < 4; ++i) corners[i] = {fill.m_fX[i], fill.m_fY[i]};
    // The SOLID order (0,0) (4,0) (0,2) (4,2) makes the second and fourth sides cross at (2,1);
    // the swap gives the outline (0,0) (4,0) (4,2) (0,2).
    if (SidesCross(corners[1], corners[2], corners[3], corners[0])) std::swap(corners[2], corners[3]);
    return corners;
}

// Going through Outline first brings both stored orders to the same result; swapping the last two
// corners then gives the zigzag order that SOLID expects.
Corners SolidCorners(const CSlideItem& fill) {
    Corners corners = Outline(fill);
    std::swap(corners[2], corners[3]);
    return corners;
}

void DrawFill(const CQvSlide& slide, const CSlideItem& fill, CDC& dc, COLORREF colour) {
    CPoint points[4];
    std::ranges::transform(Outline(fill), points, [&](Corner corner) { return slide.FPtoDP(corner.x, corner.y); });
    const ScopedBrush brush(dc, colour);
    dc.Polyline(points, 4);
    dc.Polygon(points, 4);
}

}  // namespace

CRect CQvSlide::GetRect() const {
    // Starts inside out, so that the first point sets all four sides. With no vector or fill it
    // stays so, and the result is an empty rectangle.
    CRect extent(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (const CSlideItem& item : ItemsOf(*this))
        for (int i = 0; i < CornerCount(item); ++i) {
            const LONG x = SaturatedInt(item.m_fX[i]), y = SaturatedInt(item.m_fY[i]);
            extent = CRect(std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x),
                           std::max(extent.bottom, y));
        }
    return extent.left <= extent.right ? extent : CRect(0, 0, 0, 0);
}

int CQvSlide::SetScale(CRect rc) {
    const CRect extent = GetRect();
    // A slide that is one horizontal or vertical line has no height or width to divide by, so it
    // is refused and the old scale and origin stay.
    if (rc.Width() < 2 || rc.Height() < 2 || extent.Width() < 1 || extent.Height() < 1) return 0;
    // The smaller ratio lets both directions fit without distortion.
    m_fScale = std::min(rc.Width() / (extent.Width() * Margin), rc.Height() / (extent.Height() * Margin));
    const auto middle = [](float low, float high) { return (low + high) / 2; };
    // Maps the middle of the extent to the middle of the rectangle: for 0 to 100 in 0 to 220 at
    // scale 2 the origin is 50 - 110 / 2 = -5, and x = 50 lands on (50 + 5) * 2 = 110.
    m_fOrgX = middle(extent.left, extent.right) - middle(rc.left, rc.right) / m_fScale;
    // Added here, since device y grows downward while slide y grows upward.
    m_fOrgY = middle(extent.top, extent.bottom) + middle(rc.top, rc.bottom) / m_fScale;
    return 1;
}

CPoint CQvSlide::FPtoDP(float x, float y) const {
    return CPoint(SaturatedInt((x - m_fOrgX) * m_fScale + 0.5), SaturatedInt((m_fOrgY - y) * m_fScale + 0.5));
}

// A colour equal to the background is inverted to stay visible: white on white becomes black.
COLORREF CQvSlide::GetColor(CDC* pDC, int color) const {
    const COLORREF colour = IndexedColour(color);
    return pDC && !pDC->IsMetaFile() && pDC->GetBkColor() == colour ? colour ^ RGB(255, 255, 255) : colour;
}

void CQvSlide::Draw(CDC* pDC, CRect) const {
    if (!pDC) return;
    const ScopedDCState state(*pDC);
    pDC->SetPolyFillMode(WINDING);
    COLORREF colour = 0;
    std::optional<ScopedPen> pen;
    const auto useColour = [&](int number) {
        // Printers and metafiles get black whatever the colour items say.
        colour = pDC->IsPrinting() || pDC->IsMetaFile() ? RGB(0, 0, 0) : GetColor(pDC, number);
        pen.emplace(*pDC, PS_SOLID, 1, colour);
    };

    useColour(FirstColour);
    for (const CSlideItem& item : ItemsOf(*this)) {
        if (item.m_nKind == CSlideItem::Vector) {
            pDC->MoveTo(FPtoDP(item.m_fX[0], item.m_fY[0]));
            pDC->LineTo(FPtoDP(item.m_fX[1], item.m_fY[1]));
        } else if (item.m_nKind == CSlideItem::Fill) {
            DrawFill(*this, item, *pDC, colour);
        } else {
            useColour(item.m_nKind);
        }
    }
}

int CQvSlide::Form_SCR(const wchar_t* path) const {
    ReplacingFile file(path, L"wt");
    TextWriter script(file.Stream());
    for (const CSlideItem& item : ItemsOf(*this)) {
        if (item.m_nKind == CSlideItem::Vector) {
            // The space ends the second point, and the line end then answers the prompt for a
            // further point, which finishes the command.
            script.Print(L"line %.3f,%.3f %.3f,%.3f \n", item.m_fX[0], item.m_fY[0], item.m_fX[1], item.m_fY[1]);
        } else if (item.m_nKind == CSlideItem::Fill) {
            const auto [a, b, c, d] = SolidCorners(item);
            script.Print(L"solid %.3f,%.3f %.3f,%.3f %.3f,%.3f %.3f,%.3f \n", a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
        } else {
            script.Print(L"color %d\n", ColourNumber(item));
        }
    }
    return script.Flush() ? file.Commit() : file.Fail();
}

int Form_Dxf(DXF* pDxf, CQvSlide* pSlide) {
    if (!pDxf || !pSlide) return 0;
    // Kept as text between items, since Write_Line and Write_Solid take the colour that way.
    CString colour = Format(L"%d", FirstColour);
    for (const CSlideItem& item : ItemsOf(*pSlide)) {
        if (item.m_nKind == CSlideItem::Vector) {
            pDxf->Write_Line(item.m_fX[0], item.m_fY[0], 0, item.m_fX[1], item.m_fY[1], 0, 1, L"0", colour, L"BYLAYER");
        } else if (item.m_nKind == CSlideItem::Fill) {
            const auto [a, b, c, d] = SolidCorners(item);
            pDxf->Write_Solid(a.x, a.y, 0, b.x, b.y, 0, c.x, c.y, 0, d.x, d.y, 0, L"0", colour, L"BYLAYER");
        } else {
            colour.Format(L"%d", ColourNumber(item));
        }
    }
    return 1;
}
