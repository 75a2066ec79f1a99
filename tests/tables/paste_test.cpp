// Pasting spreadsheet text from the real clipboard.
#include <corvane/foundation/text/clipboard.h>
#include <tests/tables/sample_table.h>

using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

void PasteAt(SampleTable& table, int hang, int lie, const std::wstring& text) {
    CopyToClipboard(table, text);
    TypeInto(table, hang, lie, L"-1");
    table.SendMessage(WM_COMMAND, ID_TABLE_PASTE_TEXT);
    table.GetParent()->SetFocus();
}

}  // namespace

TEST(Paste, EmptyCellsKeepTheirColumnsInAnyNumberOfLines) {
    HostWindow host;
    for (const int rows : {2, 2000}) {
        std::vector<CString> texts(2 * rows + 2, L"old");
        SampleTable table(rows + 1, 3);
        for (int i = 0; CString & text : texts) {
            table.AddCString(i / 2 + 1, i % 2 + 2, &text);
            ++i;
        }
        std::wstring clipboard;
        std::vector<CString> expected;
        for (int i = 0; i < rows / 2; ++i) {
            clipboard += L"1\t2\r\n\t4\r\n";
            expected.insert(expected.end(), {L"1", L"2", L"", L"4"});
        }
        expected.insert(expected.end(), 2, L"old");
        table.Show(host);
        PasteAt(table, 1, 2, clipboard);
        EXPECT_TRUE(texts == expected) << rows;
    }
}

TEST(Paste, PiecesThatAPlaceCannotTakeAreDropped) {
    const CString entries = L"0,1,2,3,4";
    std::vector<int> values(7, 9);
    HostWindow host;
    SampleTable table(1, 8);
    table.AddInt(1, 2, &values[0]);
    table.AddInt(1, 3, &values[1])->SetState(ETCS_GRAY);
    table.AddCheck(1, 4, &values[2]);
    table.AddInt(1, 5, &values[3], 0, &entries);
    table.AddInt(1, 6, &values[4])->SetButton(1, 1);
    table.AddInt(1, 7, &values[5]);
    table.AddInt(1, 8, &values[6]);
    table.AddReact(ETCR_SENDMESSAGE, WM_APP);
    table.Show(host, 800);
    PasteAt(table, 1, 2, L"1\t2\t3\t4\t5\t---\t7\t8\r\n9");
    EXPECT_THAT(values, ElementsAre(1, 9, 9, 9, 9, 9, 7));
    EXPECT_EQ(host.Received(WM_APP).size(), 1u) << "rules ran for the typed text only";

    CopyToClipboard(table, L"");
    EXPECT_EQ(table.DealMenuCmdPaste_New(), 0);
}

TEST(Paste, LinesStayTogetherWhenEachChangeSortsAgain) {
    std::vector<int> keys = {1, 2}, others = {0, 0};
    HostWindow host;
    SampleTable table(2, 3);
    table.AddInts(2, keys);
    table.AddInts(3, others);
    table.m_bTitleSort = 1;
    table.m_nSortLie = 2;
    table.afterChange = [&] { table.UpdateTable(); };
    table.Show(host);
    PasteAt(table, 1, 2, L"8\t80\r\n7\t70\r\n");
    EXPECT_THAT(keys, ElementsAre(8, 7));
    EXPECT_THAT(others, ElementsAre(80, 70));
}

TEST(Paste, APieceForFixedTextIsDroppedEvenWhenTheRowsMove) {
    std::vector<int> keys = {1, 2};
    int other = 0;
    HostWindow host;
    SampleTable table(2, 3);
    table.AddInts(2, keys);
    table.AddText(1, 3, L"fixed");
    table.AddInt(2, 3, &other);
    table.m_bTitleSort = 1;
    table.m_nSortLie = 2;
    table.afterChange = [&] { table.UpdateTable(); };
    table.Show(host);
    PasteAt(table, 1, 2, L"8\t80\r\n");
    EXPECT_THAT(keys, ElementsAre(8, 2));
    EXPECT_EQ(other, 0);
}

TEST(Clipboard, TheFixedBufferGetsTheStartOfALongText) {
    HostWindow host;
    std::wstring buffer(5001, L'!');
    CopyToClipboard(host, std::wstring(6000, L'x'));
    EXPECT_EQ(GetClipBoard(buffer.data()), 1);
    EXPECT_EQ(buffer, std::wstring(4999, L'x') + L'\0' + L'!');
}
