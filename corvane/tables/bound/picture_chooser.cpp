// A table of pictures, one of which is chosen.
#include <corvane/tables/bound/picture_chooser.h>
#include <corvane/tables/pictures/bitmap_file.h>
#include <corvane/tables/pictures/picture.h>

#include <algorithm>

namespace {

constexpr int MostPerRow = 100;
// Column 1 can never be clicked, so it gets no width and no pictures.
constexpr int FirstPictureColumn = 2;

}  // namespace

void CEasyBmpSel::Clear() {
    // The cells stay, for their hints, but must not point at the flags.
    for (int i = 0; i < m_nBmpNum; ++i) {
        if (CETCell* const cell = FindCell(i)) cell->m_pData = nullptr;
    }
    m_checks.clear();
    m_pBmpCheck = nullptr;
    m_arBmpID.RemoveAll();
    m_nBmpNum = 0;
}

int CEasyBmpSel::SetData(int* pnSel, const int* ids, int count, int perHang) {
    if (!ids || count < 1) AfxThrowInvalidArgException();
    Clear();
    for (int i = 0; i < count; ++i) m_arBmpID.Add(ids[i]);
    const CSize size = Corvane::Tables::Picture(ids[0]).Size();
    m_nBmpWidth = size.cx;
    m_nBmpHeight = size.cy;
    TakePictures(pnSel, perHang);
    return 1;
}

int CEasyBmpSel::SetData(int* pnSel, const CString* files, int count, int perHang) {
    if (!files || count < 1) return 0;
    Clear();
    CStringArray names;
    for (int i = 0; i < count; ++i) m_arBmpID.Add(-1 - names.Add(files[i]));
    m_arBmpFile.Copy(names);
    GetBMPWH(names[0], m_nBmpWidth, m_nBmpHeight);
    TakePictures(pnSel, perHang);
    return 1;
}

void CEasyBmpSel::TakePictures(int* pnSel, int perHang) {
    m_pnSelBmp = pnSel;
    m_nBmpNum = m_arBmpID.GetSize();
    m_nBmpPerHang = std::clamp(perHang, 1, MostPerRow);
    m_checks.resize(m_nBmpNum + 1);
    m_pBmpCheck = m_checks.data();
    MarkChosenPicture();
}

void CEasyBmpSel::MarkChosenPicture() {
    for (int i = 0; i < m_arBmpID.GetSize(); ++i) m_checks.at(i) = m_pnSelBmp && i == *m_pnSelBmp;
}

int CEasyBmpSel::RowOf(int index) const {
    return index / std::max(m_nBmpPerHang, 1) + 1;
}

int CEasyBmpSel::ColumnOf(int index) const {
    return index % std::max(m_nBmpPerHang, 1) + FirstPictureColumn;
}

CETCell* CEasyBmpSel::FindCell(int index) {
    return index >= 0 && index < m_nBmpNum ? FindCell(RowOf(index), ColumnOf(index)) : nullptr;
}

int CEasyBmpSel::ReSetCellData() {
    constexpr int GridLinesWidth = 2;
    const int count = std::min(m_nBmpNum, m_arBmpID.GetSize());
    CStringArray hints;
    for (int i = 0; i < count; ++i) hints.Add(FindCell(i) ? FindCell(i)->m_strText : CString());
    ClearEasyTable();
    MarkChosenPicture();

    std::vector<int> columns = {0, 0};
    columns.insert(columns.end(), std::clamp(m_nBmpPerHang, 1, MostPerRow), m_nBmpWidth + GridLinesWidth);
    columns.push_back(-1);
    LieWid2LiePos(columns.data());
    IniEasyTable(count > 0 ? RowOf(count - 1) : 0, 0, columns.data());
    if (m_nBmpHeight > 0) m_nHangHeight = m_nBmpHeight;
    AddReact(ETCR_SENDMESSAGE, WM_TABLE_CELLCHANGED);

    for (int i = 0; i < count; ++i) {
        CETCell* const cell = AddCheck(RowOf(i), ColumnOf(i), &m_checks[i]);
        cell->SetTiShi(hints[i]);
        cell->m_nCheckImage[0] = m_arBmpID[i];
        // The rebuild unmarks the other pictures.
        cell->AddReact(ETCR_UPDATETABLE);
    }
    return 1;
}

void CEasyBmpSel::AfterDataChange(int hang, int lie) {
    if (m_pnSelBmp && lie >= FirstPictureColumn) *m_pnSelBmp = (hang - 1) * m_nBmpPerHang + lie - FirstPictureColumn;
}
