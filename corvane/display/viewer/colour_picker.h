// Choosing a colour number from the palette of the drawings.
#pragma once

#include <corvane/display/viewer/dxf_wnd.h>
#include <corvane/framework/windows/dialog.h>

#include <memory>

class CBase_SGT;

/// The colours 1 to 249 as squares. A click chooses one, and a double click also closes the dialog.
class CORVANE_API CDlgSelColor : public CDialog {
public:
    explicit CDlgSelColor(CWnd* pParent = nullptr);
    ~CDlgSelColor() override;

    BOOL OnInitDialog() override;
    /// The colour whose square holds a point of the palette drawing, or -1.
    static int HitPalette(const CFPoint& point);

    WORD* m_pTemplate;                         ///< Stands in for the dialog resource where that cannot be found. Owned.
    std::unique_ptr<CBase_SGT> m_pPaletteDxf;  ///< A square for each colour that can be chosen.
    std::unique_ptr<CBase_SGT> m_pColorDxf;    ///< The chosen colour and its number.
    CDxfWnd m_wndPalette;                      ///< Shows the squares.
    CDxfWnd m_wndColor;                        ///< Shows the chosen colour.
    int m_nSelColor = 0;                       ///< The chosen colour number.

protected:
    LRESULT OnDxfWndNotify(WPARAM code, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void DrawPalette();
    void ShowSelColor();
};

/// Lets the user choose a colour number, starting from `color`, which is also the result on cancel.
CORVANE_API int SelAcadColor(int color);
