// A combo box for dialogs whose items are bitmap resources.
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/pictures/bitmap_combo.h>
#include <corvane/tables/pictures/bitmap_items.h>
#include <corvane/tables/pictures/painting.h>

using namespace Corvane::Tables;

void CBitmapComBox::AddBitmapItem(unsigned long id) {
    Send(CB_ADDSTRING, 0, id);
}

void CBitmapComBox::DrawItem(DRAWITEMSTRUCT* item) {
    DrawBitmapItem(*item);
}

void CBitmapComBox::MeasureItem(MEASUREITEMSTRUCT* item) {
    MeasureBitmapItem(*item);
}

int CBitmapComBox::CompareItem(COMPAREITEMSTRUCT* items) {
    return CompareBitmapItems(*items);
}

BOOL CBitmapComBox::OnEraseBkgnd(CDC* pDC) {
    CBrush brush(Silver);
    pDC->FillRect(ClientRectOf(*this), &brush);
    return TRUE;
}
