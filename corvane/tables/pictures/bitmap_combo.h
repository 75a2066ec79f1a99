// A combo box for dialogs whose items are bitmap resources.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/controls/lists.h>

/// Shows one bitmap for each item. Create it owner-drawn and without CBS_HASSTRINGS.
class CORVANE_API CBitmapComBox : public CComboBox {
public:
    /// Appends an item that shows this bitmap resource.
    void AddBitmapItem(unsigned long id);

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    int CompareItem(COMPAREITEMSTRUCT* items) override;

protected:
    /// Fills the box with grey, for a derived class that routes WM_ERASEBKGND here.
    BOOL OnEraseBkgnd(CDC* pDC);
};
