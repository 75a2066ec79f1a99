// What the viewer example shows when it is given no file.
#include "pile_group.h"

#include <corvane/framework/core/format.h>

namespace {

// Draws the pile group and the ground as entities of a DXF drawing. Draw empties the drawing, then
// adds the cap and the piles, setting the entity ID ahead of each part so that a selection can be
// traced to its pile. The plan follows from the spacing and edge distance, and the cap's top lies
// above z = 0 with the piles below.
constexpr int Columns = 3;
constexpr double Spacing = 2400, EdgeDistance = 1000;
// 6800 by 4400 with the present numbers.
constexpr double CapLength = 2 * Spacing + 2 * EdgeDistance, CapWidth = Spacing + 2 * EdgeDistance;
constexpr double CapHeight = 900, PileLength = 4000;
constexpr int CapId = -2;
constexpr wchar_t Layer[] = L"0", Linetype[] = L"BYLAYER";

void DrawCap(DXF& drawing) {
    // The fifth point repeats the first, so the last side closes the outline.
    const double x[] = {0, CapLength, CapLength, 0, 0}, y[] = {0, 0, CapWidth, CapWidth, 0};
    drawing.SetCurEntityID(CapId);
    for (int i = 0; i < 4; ++i) {
        for (const double z : {0.0, CapHeight})
            drawing.Write_Line(x[i], y[i], z, x[i + 1], y[i + 1], z, 1, Layer, L"4", Linetype);
        drawing.Write_Line(x[i], y[i], 0, x[i], y[i], CapHeight, 1, Layer, L"4", Linetype);
    }
}

void DrawPile(DXF& drawing, int index, int diameter) {
    // Index 4 falls in column 1 of row 1, so x = y = 1000 + 2400 = 3400.
    const double x = EdgeDistance + Spacing * (index % Columns), y = EdgeDistance + Spacing * (index / Columns);
    const double radius = diameter / 2.0;
    drawing.SetCurEntityID(index + 1);
    for (const double z : {0.0, -PileLength}) drawing.Write_Circle(x, y, z, radius, 1, Layer, L"3", Linetype);
    for (const double side : {x - radius, x + radius})
        drawing.Write_Line(side, y, 0, side, y, -PileLength, 1, Layer, L"3", Linetype);
    drawing.Write_Text(x - 400, y - radius - 250, 0, 160, 0, Corvane::Format(L"桩%d D=%d", index + 1, diameter),
                       L"STANDARD", Layer, L"7", Linetype);
}

}  // namespace

void PileGroup::Draw(DXF& drawing) const {
    drawing.New_MemDxf();
    DrawCap(drawing);
    for (int index = 0; const int diameter : diameters) DrawPile(drawing, index++, diameter);
}

void PileGroup::DrawGround(DXF& drawing, int colour) {
    drawing.New_MemDxf();
    // A DXF solid takes its last two corners crosswise: (0, 4400) comes before (2000, 4400), or
    // the shape would cross itself.
    drawing.Write_Solid(0, 0, 0, 4500, 0, 0, 0, CapWidth, 0, 2000, CapWidth, 0, Layer, Corvane::Format(L"%d", colour),
                        Linetype);
}
