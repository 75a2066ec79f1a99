// A table of pictures, one of which is chosen.
#pragma once

#include <corvane/export.h>
#include <corvane/tables/bound/easy_table_wnd.h>

#include <vector>

/// Shows pictures in cells of the first one's size and frames the chosen one. A click stores its index, from 0, in the
/// host's variable and sends `WM_TABLE_CELLCHANGED`. Call `SetData`, then `Create`.
class CORVANE_API CEasyBmpSel : public CEasyTableWnd {
public:
    /// Pictures from bitmap resources, 1 to 100 in a row (hang). Returns 1; without any, throws
    /// `CInvalidArgException`.
    int SetData(int* pnSel, const int* ids, int count, int perHang);
    /// Pictures from bitmap files; 0 without any.
    int SetData(int* pnSel, const CString* files, int count, int perHang);
    /// Forgets the pictures.
    void Clear();

    /// The cell of a picture, once the window exists. A hint set on it survives rebuilds.
    CETCell* FindCell(int index);
    using CEasyTableWnd::FindCell;

    int ReSetCellData() override;
    void AfterDataChange(int hang, int lie) override;

    int m_nBmpNum = 0;           ///< The number of pictures.
    int m_nBmpPerHang = 1;       ///< Pictures in a row (hang).
    CArray<int> m_arBmpID;       ///< Image ids, as for `GetCheckImage`.
    int* m_pBmpCheck = nullptr;  ///< For each picture, whether it is the chosen one.
    int* m_pnSelBmp = nullptr;   ///< The host's variable.
    int m_nBmpWidth = 0;         ///< The first picture's size in pixels, which every cell takes.
    int m_nBmpHeight = 0;

private:
    void TakePictures(int* pnSel, int perHang);
    void MarkChosenPicture();
    int RowOf(int index) const;
    int ColumnOf(int index) const;

    std::vector<int> m_checks;  ///< What `m_pBmpCheck` points to.
};
