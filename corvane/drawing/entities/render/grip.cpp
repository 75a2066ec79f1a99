// The grip mark of a selected entity.
#include <corvane/drawing/entities/render/grip.h>

#include <corvane/drawing/entities/render/drawing_pass.h>

// Turns down a null context or a point out of range before it makes a pen.
void DrawJiaDianBox(CDC* pDC, int x, int y) {
    constexpr int Reach = 2000;
    constexpr int HalfSide = 3;
    if (!pDC || x < 0 || x > Reach || y < 0 || y > Reach) return;
    const bool onPaper = pDC->IsPrinting() || pDC->IsMetaFile();
    const Corvane::StrokePen pen(*pDC, PS_SOLID, onPaper ? RGB(0, 0, 0) : RGB(0, 0, 255));
    // GDI leaves out the right and bottom edges, so six pixels are covered each way.
    pDC->Rectangle(x - HalfSide, y - HalfSide, x + HalfSide, y + HalfSide);
}
