// The page-layout window, which prints a drawing through a title block.
#pragma once

#include <corvane/export.h>
#include <corvane/platform/windows/graph_wnd.h>

#include <map>
#include <optional>
#include <vector>

class CBase_SGT;
class CPrintDialog;
class CRoZiz;

namespace Corvane {
class ACAD_TEXT;
}

/// A printer as the system lists it.
struct tagPrinter {
    CString strServerName;
    CString strPrinterName;
    CString strPortName;
};

/// Shows one sheet of paper, in millimetres, with a title-block template (muban) and the window's components on it.
///
/// Give it a document of its own in `m_pDxf`, which it rebuilds as the sheet, then call `UpdateMB`. In the template,
/// the texts "[SP]" and "[TP]" mark the points that go to the left and the top margin, and "[EP]" the border between
/// the two groups of keywords. Every other text of the form "[name]" is a keyword, to be filled in by the user.
class CORVANE_API CPrintDxfWnd : public CGraphWnd {
public:
    /// What stands for a keyword.
    struct KeyWord {
        CString strText;
        Corvane::ACAD_TEXT* pText = nullptr;  ///< The text of the sheet that shows it.
    };

    CPrintDxfWnd();
    ~CPrintDxfWnd() override;

    /// Loads a template from a DXF file and lays the sheet out. A file that can't be read gives an empty template.
    void UpdateMB(const wchar_t* path);
    /// Rebuilds the sheet from template, page and margins, and shows all of it. Entered keywords stay.
    void UpdatePage();
    /// Asks for paper and margins.
    void SetUpPage();
    /// Asks for the texts of the keywords of group 0.
    void TestKeyWord();
    /// Asks for a printer and prints the sheet, as large as the printable area allows.
    void Print();

    CFRect GetMaxRect() override;
    void AdditionalDrawBefore(CDC* pDC) override;
    void AdditionalDrawAfter(CDC* pDC) override;

    CFRect m_rcPage{0, 0, 210, 297};  ///< The sheet, from (0, 0) to its width and height in millimetres.
    CFRect m_rcMargin;      ///< minX left, minY bottom, maxX right, maxY top. Set the fields: a constructor sorts them.
    int m_bShowMargin = 0;  ///< The margins are framed on screen.
    CBase_SGT* m_pMB = nullptr;  ///< The template. Owned.
    /// The anchors in the template's coordinates: "[TP]", "[SP]" and "[EP]" at index 0, "[TP1]" and so on at index 1.
    float m_fTPX[2] = {};
    float m_fTPY[2] = {};
    float m_fSPX[2] = {};
    float m_fSPY[2] = {};
    float m_fEPX[2] = {};
    float m_fEPY[2] = {};
    int m_bAutoScale = 1;  ///< The template is stretched to fill the area inside the margins.
    float m_fScaleX = 1;   ///< Its scale on the sheet.
    float m_fScaleY = 1;
    std::map<CString, KeyWord> m_mapKeyWord[2];  ///< Group 0 lies left of "[EP]", group 1 right of it.
    std::vector<CRoZiz*> m_aryPic;               ///< Pictures over the sheet. Borrowed; null entries are skipped.
    int m_bHaveKeyPoint1 = 0;                    ///< The template had an anchor of index 1.
    /// 1 chooses from a plain list, and makes the choice the user's DEFAULT printer; 0 shows the system's dialog.
    int m_bSelPrinter = 1;

protected:
    /// Takes the anchor texts out of a template; a missing anchor lies at 0.
    void FormKeyPoint(DXF* pDxf);
    /// Collects the keywords of a sheet, and fills in those that are known.
    void FormKeyWordAry(DXF* pDxf);
    /// Stores what the sheet shows for each keyword.
    void DealKeyWordAry();
    /// Lists the local and connected printers.
    void GetPrinterAry(std::vector<tagPrinter>& printers);
    /// Whether a printer has paper of the sheet's size, either way round.
    int IsPrinterCanThisPage(CString printer, CString port, DEVMODE* pDevMode);

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    bool StoreAnchor(const Corvane::ACAD_TEXT& text);
    void PlaceTemplate();
    void ForgetMissingKeyWordTexts();
    CFRect AreaInsideMargins() const;
    void DrawPictures(CDC* pDC, CFCoor* pCoor);

    std::optional<tagPrinter> ChoosePrinter(CPrintDialog& dialog);
    std::optional<tagPrinter> ChooseFromList();
    bool PrintSheet(CDC& dc);
    void DrawSheet(CDC& dc);
};
