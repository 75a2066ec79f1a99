// The items of owner-drawn lists whose item data is the id of a bitmap resource.
#include <corvane/framework/windows/window_dc.h>
#include <corvane/tables/pictures/bitmap_items.h>
#include <corvane/tables/pictures/painting.h>
#include <corvane/tables/pictures/picture.h>

namespace Corvane::Tables {
namespace {

void DrawItemFrame(CDC& dc, const CRect& r, COLORREF colour) {
    constexpr int Width = 2;
    DrawLines(dc, colour, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right, r.top}}, Width);
    DrawLines(dc, colour, {{r.left + 1, r.bottom - 1}, {r.right, r.bottom - 1}, {r.right, r.top}}, Width);
}

}  // namespace

void DrawBitmapItem(const DRAWITEMSTRUCT& item) {
    BorrowedDC dc(item.hDC);
    dc.SetBkColor(Silver);
    if (static_cast<int>(item.itemData) <= 0) return;

    const CRect rect(item.rcItem);
    const bool entire = item.itemAction & ODA_DRAWENTIRE;
    const bool selectionChanged = item.itemAction & ODA_SELECT;
    if (entire) {
        CBrush background(White);
        dc.FillRect(rect, &background);
        Picture picture(item.itemData);
        picture.CopyTo(dc, CRect(rect.TopLeft(), picture.Size()), {1, 1});
    }
    if (item.itemState & ODS_SELECTED) {
        if (entire || selectionChanged) DrawItemFrame(dc, rect, Blue);
    } else if (selectionChanged) {
        DrawItemFrame(dc, rect, White);
    }
}

void MeasureBitmapItem(MEASUREITEMSTRUCT& item) {
    if (const int height = Picture(item.itemData).Size().cy; height > 0) item.itemHeight = height;
}

int CompareBitmapItems(const COMPAREITEMSTRUCT& items) {
    const int first = static_cast<int>(items.itemData1), second = static_cast<int>(items.itemData2);
    return (first > second) - (first < second);
}

}  // namespace Corvane::Tables
