// What tables, picture choosers and bitmap lists paint.
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/tables/resource_ids.h>
#include <tests/tables/sample_table.h>

using namespace Corvane::Testing;

namespace {

// Paints tables, picture choosers and bitmap lists onto an off-screen canvas and checks single
// pixels or counts of a colour. Draw clears the canvas before it calls DrawTable, so each count
// belongs to one painting. Sample tables have columns 100 pixels wide and, by default, a title and
// rows 20 pixels high, from which the coordinates follow: row 2 of column 3 starts at (200, 40).
// Clicks and scroll messages go to the real window in the host, and the canvas then shows their
// effect.
class Drawing : public testing::Test {
protected:
    void Draw(CTableWnd& table) {
        canvas.Clear();
        table.DrawTable(&canvas);
    }
    // The right and bottom edges are excluded, as usual for a CRect: {0, 10, 46, 11} covers 46
    // pixels of one line.
    int CountIn(const CRect& rect, const std::function<bool(COLORREF)>& counts) const {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) count += counts(canvas.At(x, y));
        }
        return count;
    }
    int CountIn(const CRect& rect, COLORREF colour) const {
        return CountIn(rect, [=](COLORREF pixel) { return pixel == colour; });
    }

    HostWindow host;
    Canvas canvas{500, 300};
};

}  // namespace

TEST_F(Drawing, CellsShowTheirStateAndLeaveTheContextAsItWas) {
    const CString entries = L"a,b";
    const int pictures[] = {IDB_RED, IDB_BLUE};
    std::vector<int> values = {1, 1, 1, 1};
    SampleTable table(4, 3);
    table.AddInts(2, values);
    table.FindCell(2, 2)->SetState(ETCS_GRAY);
    table.SetCellColor(3, 2, Green);
    table.AddInt(1, 3, &values[0], 0, &entries);
    table.AddInt(2, 3, &values[0], 2, nullptr, pictures);
    table.AddInt(3, 3, &values[0])->SetButton(1, -1);
    table.SetShowBckClor(1);
    table.Show(host);
    table.DirectSelectHang(4);

    // Painting once before counting keeps objects that are created at the first painting and then
    // reused from looking like a leak.
    Draw(table);
    const int objects = CountGdiObjects();
    const HGDIOBJ pen = GetCurrentObject(canvas, OBJ_PEN), font = GetCurrentObject(canvas, OBJ_FONT);
    // Style 1 comes last because the pixel checks below look at the final painting.
    for (const int style : {2, 3, 1}) {
        table.m_nBorderStyle = style;
        Draw(table);
    }
    canvas.Save(L"table");
    EXPECT_EQ(CountGdiObjects(), objects);
    EXPECT_TRUE(GetCurrentObject(canvas, OBJ_PEN) == pen && GetCurrentObject(canvas, OBJ_FONT) == font);
    EXPECT_EQ(canvas.GetBkMode(), OPAQUE);

    const COLORREF backgrounds[] = {White, GetSysColor(COLOR_BTNFACE), Green, 0xE6DCA0};
    // With hang from 1 to 4, y becomes 30, 50, 70 and 90, the middle of each row: plain, gray, own
    // colour and selected.
    for (int hang = 1; const COLORREF background : backgrounds) EXPECT_EQ(canvas.At(180, 20 * hang++ + 10), background);
    EXPECT_EQ(canvas.At(100, 50), table.m_crGrib);
    EXPECT_EQ(canvas.At(210, 50), Blue);
    EXPECT_GT(CountIn(RectOf(table, 4, 1), 0xB4B4B4), 0) << "the selection pointer";
    EXPECT_EQ(CountIn(RectOf(table, 3, 1), 0xB4B4B4), 0);
    EXPECT_EQ(canvas.At(5, 0), table.m_crBorderDark);
    EXPECT_EQ(canvas.At(5, 3), 0xDCE4E6u) << "a title lightens upwards";
    // Each colour channel is 0x14 lower here than at y = 3, for instance 0xC8 against 0xDC.
    EXPECT_EQ(canvas.At(5, 19), 0xC8D0D2u);
}

TEST_F(Drawing, TextIsClippedToItsCellUnderAMovedOrigin) {
    SampleTable table(2, 3);
    table.m_nTitleHeight = 0;
    table.AddText(1, 2, L"%s", CString(L'国', 30))->SetTextColor(Red);
    table.Show(host);
    // GDI takes clip regions in device units but draws in logical ones. Without adding the origin
    // to the clip rectangle, the text would be cut in the wrong place.
    canvas.SetViewportOrg(150, 80);
    table.DrawTable(&canvas);
    canvas.SetViewportOrg(0, 0);

    // Smoothed glyph edges blend red with the background, so a comparison with pure red would miss
    // them.
    const auto reddish = [](COLORREF pixel) { return GetRValue(pixel) > GetBValue(pixel) + 60; };
    const int inCell = CountIn(RectOf(table, 1, 2) + CPoint(150, 80), reddish);
    EXPECT_GT(inCell, 100);
    EXPECT_EQ(CountIn(canvas.Bounds(), reddish), inCell);
}

TEST_F(Drawing, ACheckCellShowsThePictureOfItsValue) {
    int checked = 0;
    SampleTable table(1, 2);
    int(&images)[2] = table.AddCheck(1, 2, &checked)->m_nCheckImage;
    table.m_arBmpFile.Add(Fixture(L"palette.bmp"));
    table.Show(host);
    images[0] = IDB_BLUE;
    // Value 5 counts as checked, like 1. Picture -1 takes the first file of m_arBmpFile, while -5
    // names a file that is not in the list and paints nothing. With 0 the checked cell reuses the
    // unchecked picture and gets a red frame to tell the two apart.
    const struct {
        int value, checkedImage;
        COLORREF picture;
        bool framed;
    } cases[] = {
        {0, -1, Blue, false}, {1, -1, Green, false}, {5, -1, Green, false}, {1, 0, Blue, true}, {1, -5, White, false}};
    for (const auto& [value, checkedImage, picture, framed] : cases) {
        checked = value;
        images[1] = checkedImage;
        Draw(table);
        EXPECT_EQ(canvas.At(115, 30), picture) << checkedImage;
        EXPECT_EQ(canvas.Count(Red) > 0, framed) << checkedImage;
    }
}

TEST_F(Drawing, ATitleBitmapScrollsAndFollowsTheColumnOrder) {
    const int boundaries[] = {0, 60, 140, -1}, swapped[] = {2, 1, -1};
    CEasyTableWnd table;
    table.IniEasyTable(1, IDB_TITLE, boundaries);
    table.m_bDrawBorder = 0;
    table.Create(CRect(0, 0, 100, 100), &host, 1);
    EXPECT_EQ(table.m_nTitleHeight, 30);
    for (int i = 0; i < 2; ++i) table.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    Draw(table);
    // The boundaries give columns of 60 and 80 pixels, and two line steps scroll by 14. So 60 - 14
    // = 46 red pixels remain, then blue. After the swap the wider column leads, with 80 - 14 = 66.
    EXPECT_EQ(CountIn({0, 10, 46, 11}, Red) + CountIn({46, 10, 100, 11}, Blue), 100);

    table.ReSetLieXu(swapped);
    table.UpdateTable();
    Draw(table);
    EXPECT_EQ(CountIn({0, 10, 66, 11}, Blue) + CountIn({66, 10, 100, 11}, Red), 100);
}

TEST_F(Drawing, FrozenColumnsStayAtEveryScrollPosition) {
    SampleOf<CEasyTableWnd_FixedLie> table(2, 3);
    table.AddText(1, 1, L"")->SetBkColor(Green);
    table.AddText(1, 2, L"")->SetBkColor(Blue);
    table.Show(host, 250);
    for (const int request : {SB_LINERIGHT, SB_PAGERIGHT, SB_PAGERIGHT, SB_LINELEFT}) {
        table.SendMessage(WM_HSCROLL, request);
        EXPECT_EQ(RectOf(table, 1, 1), CRect(0, 20, 100, 40));
        EXPECT_EQ(RectOf(table, 1, 2).left, 100 + table.m_nXOffset);
        Draw(table);
        // The moving columns pass beneath the frozen one; a single pixel painted over it would
        // lower this count.
        EXPECT_EQ(CountIn({1, 30, 99, 31}, Green), 98);
        EXPECT_EQ(canvas.At(105, 30), Blue);
    }
}

TEST_F(Drawing, BitmapFilesAreMeasuredAndCutAtTheRectangle) {
    // Starting from -1 shows that the function sets both values itself, also to zero for the
    // missing file.
    int width = -1, height = -1;
    for (const wchar_t* const name : {L"red.bmp", L"palette.bmp"}) {
        GetBMPWH(Fixture(name).c_str(), width, height);
        EXPECT_EQ(CSize(width, height), CSize(32, 20));
        canvas.Clear();
        DrawBMP(Fixture(name).c_str(), &canvas, {10, 10, 30, 30});
        EXPECT_EQ(canvas.InkBox(), CRect(11, 11, 31, 30));
    }
    GetBMPWH(L"missing.bmp", width, height);
    EXPECT_EQ(CSize(width, height), CSize());
}

TEST_F(Drawing, ABitmapComboMeasuresSortsAndFramesItsItems) {
    CBitmapComBox combo;
    combo.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT, CRect(0, 0, 100, 200), &host, 5);
    combo.AddBitmapItem(IDB_TITLE);
    combo.AddBitmapItem(IDB_RED);
    // The item data is the resource number. The red bitmap was added second, but sorting puts it
    // first.
    EXPECT_EQ(combo.GetItemData(0), DWORD_PTR{IDB_RED});
    EXPECT_EQ(CSize(combo.GetItemHeight(0), combo.GetItemHeight(1)), CSize(20, 30));

    DRAWITEMSTRUCT item{ODT_COMBOBOX, 5, 0, ODA_DRAWENTIRE, ODS_SELECTED, combo, canvas, {10, 10, 60, 30}, IDB_RED};
    combo.DrawItem(&item);
    EXPECT_TRUE(canvas.At(20, 20) == Red && canvas.Count(Blue) > 0);
    // The canvas is not cleared in between, so the item itself has to paint over the blue frame of
    // its selected state.
    item.itemAction = ODA_SELECT;
    item.itemState = 0;
    combo.DrawItem(&item);
    EXPECT_TRUE(canvas.At(20, 20) == Red && canvas.Count(Blue) == 0);
}

TEST_F(Drawing, ThePictureChooserFramesTheClickedPictureAlone) {
    const std::vector<int> pictures(7, IDB_BLUE);
    int chosen = 2;
    CEasyBmpSel chooser;
    chooser.SetData(&chosen, pictures.data(), 7, 3);
    chooser.Create(CRect(0, 0, 300, 100), &host, 1);
    chooser.FindCell(6)->SetTiShi(L"Last");
    EXPECT_EQ(chooser.m_nHangNum, 3);

    // Pictures start in column 2, so with three per row the index is (row - 1) * 3 + column - 2.
    // Row 2, column 3 gives 4; row 3, column 3 gives 7, one past the last index 6.
    for (int clicks = 0; clicks < 2; ++clicks) ClickCell(chooser, 2, 3);
    ClickCell(chooser, 3, 3);  // After the last picture.
    EXPECT_EQ(chosen, 4);
    // Clicking the chosen picture again is reported too, while the click on the empty place is
    // not.
    EXPECT_EQ(host.Received(WM_TABLE_CELLCHANGED).size(), 2u);
    EXPECT_STREQ(chooser.GetHangLieTiShi(3, 2), L"Last");
    Draw(chooser);
    EXPECT_GT(canvas.Count(Red), 0);
    EXPECT_EQ(CountIn(RectOf(chooser, 2, 3), Red), canvas.Count(Red));

    const CString files[] = {L"missing.bmp", Fixture(L"red.bmp")};
    EXPECT_EQ(chooser.SetData(&chosen, files, 2, 0), 1);
    Draw(chooser);
    chooser.UpdateTable();
    EXPECT_EQ(CSize(chooser.m_nHangNum, chooser.m_nHangHeight), CSize(2, 20));
    EXPECT_THROW(chooser.SetData(&chosen, pictures.data(), 0, 1), CInvalidArgException);
}

TEST_F(Drawing, AShiftedColumnSitsBetweenTheRowsAndHasOneCellLess) {
    const UINT shifted[] = {2, 0xFFFFFFFF};
    int value = 0;
    SampleTable table(2, 3);
    table.SetLieShift(shifted);
    table.AddInt(1, 2, &value)->SetBkColor(Green);
    table.AddInt(2, 2, &value)->SetBkColor(Blue);
    table.Show(host);
    Draw(table);
    // The shift is half a row: cell 1 of this column lies between y = 30 and 50 instead of 20 and
    // 40. A second cell would reach below the table, so it is neither painted nor open to clicks.
    EXPECT_EQ(CountIn({180, 32, 181, 50}, Green), 18);
    EXPECT_EQ(canvas.At(180, 30), table.m_crGrib);
    EXPECT_EQ(canvas.Count(Blue), 0);
    ClickCell(table, 2, 2);
    EXPECT_FALSE(table.m_edit.IsWindowVisible());
}
