// Pasting spreadsheet text from the real clipboard.
#include <corvane/foundation/text/clipboard.h>
#include <tests/tables/sample_table.h>

#include <regex>
#include <sstream>

using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

// Pastes tabbed text from the system clipboard into tables and checks the variables bound to their
// cells. For random tables the result is predicted apart from the table: RaggedLines makes the
// pieces, Joined turns them into clipboard text, and AfterPaste cuts that text up again and lays
// it over the present values. The other tests spell out their results by hand. They all share the
// system's one clipboard, so each puts its own text there before reading it.
std::vector<std::wstring> CutAtTabs(const std::wstring& line) {
    // Starting with one empty piece turns an empty line into one empty cell, and keeps the empty
    // cell before a leading tab: a tab and 4 give an empty piece and 4.
    std::vector<std::wstring> pieces(1);
    for (const wchar_t character : line) {
        if (character == L'\t') {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

/// What the table's variables hold after a paste of the text from the start on, worked out without the table: every
/// CR LF, LF and CR ends a line, a line end at the very end starts no other, and tabs part the cells of a line.
std::vector<std::wstring> AfterPaste(const MixedTable& table, Place start, const std::wstring& text) {
    std::vector<std::wstring> values = table.Values();
    // The pair has to come first in the pattern. With CR tried first, CR LF would become two line
    // feeds and an empty line would slip in.
    std::wistringstream lines(std::regex_replace(text, std::wregex(L"\r\n|\r"), L"\n"));
    int hang = start.first;
    for (std::wstring line; std::getline(lines, line); ++hang) {
        int lie = start.second;
        // A dropped piece still uses up its column, so those after it keep their places. The
        // column is compared with the last one before KindOf is asked, which has no entry beyond
        // it.
        for (const std::wstring& piece : CutAtTabs(line)) {
            // A list takes no pasted text.
            const bool takes =
                hang <= table.m_nHangNum && lie <= table.ColumnCount() && table.KindOf(lie) != MixedTable::Kind::List;
            // IndexOf counts from column 2: with 4 columns, row 2 and column 3 give (2 - 1) * 3 +
            // 3 - 2 = 4.
            if (takes) values[table.IndexOf(hang, lie)] = piece;
            ++lie;
        }
    }
    return values;
}

/// Lines of tabbed pieces, as many programs copy them: of any length, some reaching past the table's last row or
/// column, each piece a text that its column stores as it stands.
std::vector<std::vector<std::wstring>> RaggedLines(const MixedTable& table, Place start, std::mt19937& random) {
    const auto any = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    std::vector<std::vector<std::wstring>> lines(any(1, table.m_nHangNum + 2));
    for (std::vector<std::wstring>& line : lines) {
        // With 4 columns, a start at column 2 leaves room for 3 pieces, while up to 5 are made.
        line.resize(any(1, table.ColumnCount() + 1));
        for (int lie = start.second; std::wstring & piece : line) {
            // Typed needs a column that has a kind, so a piece past the last column gets a text of
            // its own.
            piece = lie <= table.ColumnCount() ? table.Typed(lie, any(0, 500)) : L"w" + std::to_wstring(any(-500, 500));
            ++lie;
        }
    }
    return lines;
}

/// The lines, their pieces parted by tabs, each ended by one of the line ends, and the last only when asked.
std::wstring Joined(const std::vector<std::vector<std::wstring>>& lines, const std::vector<const wchar_t*>& ends,
                    bool endsTheLast, std::mt19937& random) {
    std::wstring text;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = 0; j < lines[i].size(); ++j) text += (j > 0 ? L"\t" : L"") + lines[i][j];
        if (i + 1 < lines.size() || endsTheLast)
            text += ends[std::uniform_int_distribution<size_t>(0, ends.size() - 1)(random)];
    }
    return text;
}

// The paste arrives while the editor is open on the start cell with -1 typed but not yet left, and
// callers expect the first piece to replace that -1. Moving the focus to the parent takes it out
// of the editor before the variables are checked.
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
        // Sized once and not grown afterwards, because the cells are bound to the addresses of
        // these strings. The last two belong to the row below the pasted ones, which has to stay
        // old.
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

TEST(Paste, EveryLineEndEndsALineAndNoPieceReachesAnotherLine) {
    const std::pair<const char*, std::vector<const wchar_t*>> styles[] = {
        {"CR LF", {L"\r\n"}}, {"LF", {L"\n"}}, {"CR", {L"\r"}}, {"mixed", {L"\r\n", L"\n", L"\r"}}};
    HostWindow host;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        for (const auto& [name, ends] : styles) {
            for (const bool endsTheLast : {true, false}) {
                SCOPED_TRACE(testing::Message() << name << ", seed " << seed << (endsTheLast ? ", ended" : ""));
                // Seeding anew for each run gives all styles the same table, start and pieces for
                // a seed, so that only the line ends differ.
                std::mt19937 random(seed);
                const auto any = [&](int least, int most) {
                    return std::uniform_int_distribution(least, most)(random);
                };
                MixedTable table(random, any(3, 8), any(3, 6));
                table.Create(CRect(0, 0, 700, 300), &host, 1);
                table.ShowWindow(SW_SHOW);
                // Column 1 is bound to no variables, and KindOf would index before its first entry
                // for it.
                const Place start(any(1, table.m_nHangNum), any(2, table.ColumnCount()));

                const std::wstring text = Joined(RaggedLines(table, start, random), ends, endsTheLast, random);
                // This has to precede the paste, since AfterPaste starts from what the variables
                // hold at the time of the call.
                const std::vector<std::wstring> expected = AfterPaste(table, start, text);
                CopyToClipboard(table, text);
                ClickCell(table, start.first, start.second);
                table.SendMessage(WM_COMMAND, ID_TABLE_PASTE_TEXT);
                host.SetFocus();
                EXPECT_EQ(table.Values(), expected);
                table.DestroyWindow();
            }
        }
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
    // Only columns 2 and 8 take their pieces, 1 and 7. The grey cell, the check, the list and the
    // cell with a button refuse 2 to 5, --- is no number, 8 lies past the last column and 9 past
    // the only row.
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
    // Runs after each stored change, so the rows can change order between the pieces of one line.
    // Once 8 is stored beside a key of 2, the 80 must still reach the variable paired with the 8.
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
    // The 80 is aimed at the fixed text in row 1. If the target were looked up again after a sort,
    // it could land in the number cell of the other row.
    PasteAt(table, 1, 2, L"8\t80\r\n");
    EXPECT_THAT(keys, ElementsAre(8, 2));
    EXPECT_EQ(other, 0);
}

TEST(Clipboard, TheFixedBufferGetsTheStartOfALongText) {
    HostWindow host;
    std::wstring buffer(5001, L'!');
    CopyToClipboard(host, std::wstring(6000, L'x'));
    EXPECT_EQ(GetClipBoard(buffer.data()), 1);
    // At most 5000 characters are written, 4999 of text and the terminator, so the last element
    // keeps its mark.
    EXPECT_EQ(buffer, std::wstring(4999, L'x') + L'\0' + L'!');
}
