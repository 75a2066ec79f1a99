// A cell-bound table with frozen first columns.
#pragma once

#include <corvane/export.h>
#include <corvane/tables/bound/easy_table_wnd.h>

/// Its first columns (lie) stay while the others scroll under them. It always has grid lines and its own border.
class CORVANE_API CEasyTableWnd_FixedLie : public CEasyTableWnd {
public:
    void GetHangLieRect(int hang, int lie, RECT& rect) override;
    void DrawTable(CDC* pDC) override;

    int m_nFixedLie = 1;  ///< How many columns stay.

private:
    void DrawFrozenColumn(CDC& dc, int lie, bool last);
};
