// The sectioned data file and the item index.
#include <corvane/calculation/module/module.h>
#include <corvane/foundation/foundation.h>
#include <gmock/gmock.h>
#include <io.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>
#include <functional>
#include <map>
#include <vector>

using namespace Corvane::Testing;

namespace {

// The test framework builds a new fixture for each test, so the files and the open state of one
// test do not reach the next. The tests pass bare names such as "data" both to the folder and to
// the data file. The two meet at the same file because the constructor points the global work path
// at the folder.
class SectionedFile : public testing::Test {
protected:
    SectionedFile() { G_strWorkPath = folder.Path(); }

    // Members are destroyed in reverse order, so the data file goes before its folder does. Keep
    // this order: several tests end with the file still open.
    WorkFolder folder;
    CDataBaseFile file;
};

// Checks the written bytes first and then the same file through the reader, so a mistake that
// writer and reader share would still show in the bytes. Offsets in the index count raw bytes: a
// section starts at its header and ends just after its last line. With "V1" and its CRLF taking 4
// bytes, "first" starts at 4 and ends where the free line begins.
TEST_F(SectionedFile, ReadsBackAndIndexesTheRawBytes) {
    const CString longValue(L'桩', 295);
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    file.Write_FileVersion(L"V1");
    file.Begin_Segment(L"first");
    file.Add_Item(L"long", L"%s", longValue);
    // The key is used twice in one section. The first value is the one that stays, as the read of
    // "long" near the end of this test shows.
    file.Add_Item(L"long", L"ignored");
    file.Write_Segment();
    file.Write_Line(L"free = line");
    file.Begin_Segment(L"pile %d", 2);
    // The percent sign is stored doubled and the final line feed is dropped, so the line in the
    // file is "share = 50%%". Reading turns it back into "50%" and one line feed.
    file.Write_Item1(L"share", L"50%\n");
    file.End_Segment();
    // A section name can be used only once per file. For this repeated name the write of an item
    // returns 0, and the file still closes with success.
    file.Begin_Segment(L"first");
    EXPECT_EQ(file.Write_Item(L"late", L"1"), 0);
    ASSERT_EQ(file.Close_File(), 1);

    const std::string bytes = folder.Read(L"data");
    const size_t second = bytes.find("[ pile 2 ]\r\nshare = 50%%\r\n"), index = bytes.find("[Index]");
    // The comparison runs to the end of the file, so it also proves that the repeated "first" got
    // no second entry and that nothing follows the trailer. The trailer holds the offset of the
    // index heading, padded to 12 places.
    EXPECT_EQ(bytes.substr(index),
              Corvane::FormatNarrow("[Index]\r\nfirst = 4 %d\r\npile 2 = %d %d\r\nIndexPosition = %12d\r\n",
                                    bytes.find("free"), second, index, index));

    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
    // A section that is not there leaves the stream where it was, and one that is leaves it at its end.
    EXPECT_EQ(file.Read_Segment(L"missing"), 0);
    EXPECT_EQ(file.Check_FileVersion(L"V1"), 1);
    Modals().AnswerBox();  // For the free line that reads like an item.
    EXPECT_EQ(file.Read_Segment(L"first"), 1);
    // Reading the next line straight from the stream shows where Read_Segment stopped: after the
    // last item and before the free line. The line arrives with its CRLF turned into a single line
    // feed.
    CString line;
    EXPECT_TRUE(Corvane::ReadLine(file.m_fp, line));
    EXPECT_EQ(line, L"free = line\n");
    EXPECT_EQ(file.Read_Segment(L"pile 2"), 1);
    EXPECT_STREQ(file.Get_Item(L"share"), L"50%\n");
    // The section lies before the one just read, so the lookup has to go back in the file. Its
    // items replace those of "pile 2".
    EXPECT_EQ(file.Read_Segment(L"first"), 1);
    EXPECT_STREQ(file.Get_Item(L"long"), longValue + L'\n');
    EXPECT_EQ(file.Get_Item(L"free"), nullptr);
}

// Writes each value in three ways and reads it back. A line break inside a value is stored as
// "%0A", so the value stays on one line and can't start a header, an item or an index of its own.
TEST_F(SectionedFile, AValueWithLineBreaksReadsBackWhole) {
    // Each value is followed by what the line break in it might have started: a header, an item, the index.
    const wchar_t* const values[] = {
        L"a\n[ second ]",   L"a\r\nb = 2",      L"a\r[Index]",        L"a\n\nIndexPosition =            5",
        L"\n[ second ]\nz", L"50%\n[ second ]", L"50%%\n[ second ]",  L"%0A and %0D\n// not a comment",
        L"%\r\n%",          L"x]\ny",           L"one line %% %0a %", L"ends in line feeds\n\n",
    };
    // The two ways that take a format keep a doubled percent sign as it is in the file, and
    // reading then halves it: "50%%" comes back as "50%". Write_Item1 doubles each sign when it
    // writes, so "50%%" is stored as "50%%%%" and comes back unchanged.
    const struct {
        const wchar_t* way;
        std::function<void(const wchar_t*, const wchar_t*)> write;
        bool percentsAsGiven;  ///< Else "%%" reads as "%".
    } ways[] = {
        {L"Write_Item", [&](const wchar_t* key, const wchar_t* value) { file.Write_Item(key, L"%s", value); }, false},
        {L"Write_Item1", [&](const wchar_t* key, const wchar_t* value) { file.Write_Item1(key, value); }, true},
        {L"Add_Item", [&](const wchar_t* key, const wchar_t* value) { file.Add_Item(key, L"%s", value); }, false},
    };
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    for (const auto& way : ways) {
        file.Begin_Segment(way.way);
        for (int index = 0; index < std::ssize(values); ++index)
            way.write(Corvane::Format(L"k%d", index), values[index]);
        file.Write_Segment();
        // Puts a real section named "second" next to values that contain the text "[ second ]". It
        // gets no items, so an item found in it later could only have come from a broken value.
        file.Begin_Segment(L"second");
    }
    ASSERT_EQ(file.Close_File(), 1);

    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
    for (const auto& [way, write, percentsAsGiven] : ways) {
        ASSERT_EQ(file.Read_Segment(way), 1);
        for (int index = 0; index < std::ssize(values); ++index) {
            // Builds what the reader should give. For "ends in line feeds" with two line feeds
            // after it, the loop strips both and the comparison adds one back. Line breaks inside
            // the value must survive unchanged.
            CString expected = values[index];
            if (!percentsAsGiven) expected.Replace(L"%%", L"%");
            // Final line feeds are dropped, and a value read always ends in one.
            while (expected.GetLength() && expected[expected.GetLength() - 1] == L'\n')
                expected.Delete(expected.GetLength() - 1);
            EXPECT_STREQ(file.Get_Item(Corvane::Format(L"k%d", index)), expected + L"\n")
                << Corvane::Testing::ToUtf8(way) << " " << index;
        }
    }
    EXPECT_EQ(file.Read_Segment(L"second"), 1);
    // One of the values holds "b = 2" after a line break. Had that break been written raw, "b"
    // could be read as an item.
    EXPECT_EQ(file.Get_Item(L"b"), nullptr);
    file.Close_File();

    // Without the line breaks, the bytes are what they always were.
    const std::string bytes = folder.Read(L"data");
    // The first two lines are the same value from the format writers and from Write_Item1, which
    // doubles the percent signs. The last two show a real line feed as "%0A", while the characters
    // "%0A" typed in a value become "%%0A", so that reading can tell them apart.
    for (const char* line : {"\r\nk10 = one line %% %0a %\r\n", "\r\nk10 = one line %%%% %%0a %%\r\n",
                             "\r\nk0 = a%0A[ second ]\r\n", "\r\nk7 = %%0A and %%0D%0A// not a comment\r\n"})
        EXPECT_THAT(bytes, testing::HasSubstr(line));
}

// In the first file the index gives "first" the bytes 4 to 48 and "second" 48 to 67, but a line
// that looks like the header of "second" already stands at 22. The section "second" must be read
// from 48, and "first" must stop at 22, so neither takes in "b".
TEST_F(SectionedFile, AValueThatAnEarlierWriterBrokeOverLinesStillReads) {
    // Such a file has the rest of the value on lines of their own, here a header and items of the next section's.
    folder.Write(L"data",
                 "V1\r\n[ first ]\r\na = 1\r\n[ second ]\r\nb = 2\r\nc = 3\r\n[ second ]\r\nd = 4\r\n[Index]\r\n"
                 "first = 4 48\r\nsecond = 48 67\r\nIndexPosition =           67\r\n");
    Modals().AnswerBox();
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
    EXPECT_EQ(file.Read_Segment(L"second"), 1);
    EXPECT_STREQ(file.Get_Item(L"d"), L"4\n");
    EXPECT_EQ(file.Get_Item(L"b"), nullptr);
    // This is the read that the message names: the index says 48, the text has a header at 22, and
    // the text decides. One prepared answer covers the whole file.
    EXPECT_EQ(file.Read_Segment(L"first"), 1);
    EXPECT_STREQ(file.Get_Item(L"a"), L"1\n");
    EXPECT_EQ(file.Get_Item(L"b"), nullptr);
    EXPECT_EQ(Modals().Last().text, L"数据文件的索引与内容不符，段“first”按其内容读出: data");

    // Here the value broke before the index's heading and a copy of its own header.
    folder.Write(L"data",
                 "V1\r\n[ p ]\r\n[ a ]\r\nx = 1\r\n[Index]\r\n[ a ]\r\ny = 2\r\n[Index]\r\np = 4 11\r\na = 11 25\r\n"
                 "IndexPosition =           48\r\n");
    Modals().AnswerBox();
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
    // The index gives "a" the bytes 11 to 25. The copy of its header at 34 and the item "y" lie
    // beyond that and must not be added to it, although the name matches.
    EXPECT_EQ(file.Read_Segment(L"a"), 1);
    EXPECT_STREQ(file.Get_Item(L"x"), L"1\n");
    EXPECT_EQ(file.Get_Item(L"y"), nullptr);
}

// A save must not touch the old file until Close_File succeeds. The test covers a save that fails
// on closing, a later save that works with the same object, and a path that can't be opened.
TEST_F(SectionedFile, AFailedSaveKeepsTheEarlierFile) {
    folder.Write(L"data", "earlier");
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    file.Write_FileVersion(L"V2");
    file.Begin_Segment(L"first");
    EXPECT_EQ(file.Write_Item(L"key", L"1"), 1);
    // Until the file is closed, as when the host stops now, the earlier one is whole.
    EXPECT_EQ(folder.Read(L"data"), "earlier");
    // Without its descriptor the stream's writes fail, as on a failing disk.
    ASSERT_EQ(_close(_fileno(file.m_fp)), 0);
    Modals().AnswerBox();
    EXPECT_EQ(file.Close_File(), 0);
    EXPECT_EQ(Modals().Last().text, L"生成文件" + folder.Path(L"data") + L"时发生错误 !");
    EXPECT_EQ(folder.Read(L"data"), "earlier");
    // Only the earlier file may be left in the folder, so a failed save must also clear away
    // whatever it wrote on the side.
    EXPECT_THAT(folder.Names(), testing::ElementsAre(L"data"));

    // The failed close must leave the object ready for another save. A file without sections still
    // gets an index heading.
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    file.Write_FileVersion(L"V2");
    EXPECT_EQ(file.Close_File(), 1);
    EXPECT_THAT(folder.Read(L"data"), testing::StartsWith("V2\r\n[Index]\r\n"));
    EXPECT_THAT(folder.Names(), testing::ElementsAre(L"data"));

    Modals().AnswerBox();
    EXPECT_EQ(file.Open_File(L"missing\\data", CDataBaseFile::IO_WRITE), 0);
    EXPECT_EQ(Modals().Last().text, L"打不开文件: missing\\data");
    // Nothing was opened, so closing returns 0.
    EXPECT_EQ(file.Close_File(), 0);
}

// The four files are an empty one, one with a negative index position, one whose position is far
// past the end, and one whose index is found but whose entry points outside the file. Each opens
// with a result of 1 and one message, since whole sections could still be read, and the lookups
// then find nothing.
TEST_F(SectionedFile, DamagedIndexFindsNoSectionThatIsNotThere) {
    for (const char* bytes : {"", "IndexPosition =           -5\r\n", "IndexPosition =   2000000000\r\n",
                              "[Index]\r\na = 999999 2000000000\r\nIndexPosition =            0\r\n"}) {
        folder.Write(L"data", bytes);
        Modals().AnswerBox();
        EXPECT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
        EXPECT_EQ(Modals().Last().text, L"数据文件已损坏，只能读出其中完好的段: data") << bytes;
        EXPECT_EQ(file.Read_Segment(L"a"), 0) << bytes;
        EXPECT_EQ(file.Get_Item(L"key"), nullptr) << bytes;
        // Closes the file so that the next round can write its own bytes under the same name.
        file.Close_File();
    }
}

// The trailer's offset alone does not prove that an index starts there. The test puts a false
// heading exactly at that offset and expects the section after it to be found all the same.
TEST_F(SectionedFile, AnIndexHeadingAmongTheSectionsIsNotTheIndex) {
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    file.Write_FileVersion(L"V1");
    file.Begin_Segment(L"first");
    file.Write_Item(L"a", L"1");
    file.End_Segment();
    ASSERT_EQ(file.Close_File(), 1);
    std::string bytes = folder.Read(L"data");
    // Where the trailer points, a heading that damage put before the section.
    const std::string inserted = "k = 123456789012\r\n[Index]\r\n";
    // Guards the arithmetic of the test. The version line, the header and the item take 4 + 11 + 7
    // = 22 bytes, so the trailer says 22. The inserted item line is 18 bytes long, which puts the
    // false heading at 4 + 18 = 22 too. A change to either text must keep the two equal.
    ASSERT_EQ(bytes.find("[Index]"), 4 + inserted.find("[Index]"));
    folder.Write(L"data", bytes.insert(4, inserted));

    Modals().AnswerBox();
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
    EXPECT_EQ(file.Read_Segment(L"first"), 1);
    EXPECT_STREQ(file.Get_Item(L"a"), L"1\n");
    EXPECT_EQ(Modals().Last().text, L"数据文件的索引与内容不符，段“[Index]”按其内容读出: data");
}

/// Replaces the first `from` in `text`.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // If the text is not found, the input comes back unchanged. A case whose search text no longer
    // matches would then test the unedited file, so keep the search texts in step with what the
    // tests write.
    if (const std::size_t at = text.find(from); at != text.npos) text.replace(at, from.size(), to);
    return text;
}

std::string WithLineFeeds(std::string text) {
    // Each line gets one byte shorter, so the offsets in the index are too large by the number of
    // line ends before them: the first section after "V1" starts at 3 instead of 4.
    std::erase(text, '\r');
    return text;
}

std::string WithCarriageReturns(std::string text) {
    std::erase(text, '\n');
    return text;
}

// Edits a written file in ways an editor or a transfer might, and expects every section to be
// readable after each. Small changes after the index leave its offsets true and go unreported.
// Changes that move sections or damage the index bring one message.
TEST_F(SectionedFile, EditedFilesStillReadEverySection) {
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    file.Write_FileVersion(L"V1");
    file.Begin_Segment(L"first");
    file.Add_Item(L"a", L"1");
    file.Add_Item(L"b", L"2");
    file.Write_Segment();
    file.Write_Line(L"=== free line ===");
    file.Begin_Segment(L"桩 2");
    file.Write_Item1(L"share", L"50%");
    file.Write_Item(L"x", L"3");
    file.End_Segment();
    file.Begin_Segment(L"last");
    file.Write_Item(L"k", L"v");
    file.End_Segment();
    ASSERT_EQ(file.Close_File(), 1);
    const std::string written = folder.Read(L"data");
    // The last match is taken because the trailer is the final line. The index text taken next
    // runs from its heading to the end of the file and so contains this trailer.
    const std::string trailer = written.substr(written.rfind("IndexPosition"));
    const std::string index = written.substr(written.find("[Index]"));

    const std::string heading = "[Index]\r\n";
    const struct {
        const char* change;
        std::string bytes;
        // The value expected for item "b" of section "first", since one case edits it. The other
        // items keep their values in all the cases.
        const wchar_t* b;
        bool reported = false;  ///< The index no longer agrees with the text, or the file is damaged.
    } cases[] = {
        {"none", written, L"2"},
        {"a line end added", written + "\r\n", L"2"},
        {"the last line end removed", written.substr(0, written.size() - 2), L"2"},
        {"line feeds alone", WithLineFeeds(written), L"2", true},
        {"carriage returns alone", WithCarriageReturns(written), L"2", true},
        {"a trailing blank", written + " ", L"2"},
        {"a trailing NUL", written + std::string(1, '\0'), L"2"},
        {"no padding", Replaced(written, trailer, Replaced(trailer, "=      ", "=")), L"2"},
        {"a comment added", Replaced(Replaced(written, "V1\r\n", "V1\r\n## by hand\r\n"), "x = 3", "// x\r\nx = 3"),
         L"2", true},
        {"a value made longer", Replaced(written, "b = 2", "b = 2000 kN, as measured on the site in May"),
         L"2000 kN, as measured on the site in May", true},
        {"no index", written.substr(0, written.find("[Index]")), L"2", true},
        {"the index moved", Replaced(written, index, "\r\n" + index), L"2", true},
        {"the index heading damaged", Replaced(written, "[Index]", "[Index}"), L"2", true},
        {"the index heading moved to the end", Replaced(written, heading, "") + heading, L"2"},
        {"the index lines removed", Replaced(written, index, trailer), L"2", true},
    };
    for (const auto& [change, bytes, b, reported] : cases) {
        folder.Write(L"data", bytes);
        // An answer is prepared only where a message is due.
        if (reported) Modals().AnswerBox();
        ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
        EXPECT_EQ(file.Check_FileVersion(L"V1"), 1) << change;
        // The order differs from the order in the file, so the reader has to move both ways. Two
        // sections are also read twice in a row.
        const struct {
            const wchar_t *section, *key;
            CString value;
        } items[] = {{L"last", L"k", L"v"},
                     {L"first", L"a", L"1"},
                     {L"first", L"b", b},
                     {L"桩 2", L"share", L"50%"},
                     {L"桩 2", L"x", L"3"}};
        for (const auto& [section, key, value] : items) {
            EXPECT_EQ(file.Read_Segment(section), 1) << change;
            EXPECT_STREQ(file.Get_Item(key), value + L"\n") << change << " in " << Corvane::Testing::ToUtf8(section);
            // Nor are the index's lines items.
            for (const wchar_t* notItem : {L"IndexPosition", L"first", L"last", L"桩 2"})
                EXPECT_EQ(file.Get_Item(notItem), nullptr) << change << " in " << Corvane::Testing::ToUtf8(section);
        }
        // The word stands only in a free line, so no section may be found under it.
        EXPECT_EQ(file.Read_Segment(L"free"), 0) << change;
        file.Close_File();
    }
}

// Tries each change of length from 80 characters fewer to 80 more at four places, so that the ends
// given by the index fall at many different points of the changed text.
TEST_F(SectionedFile, AValueMadeLongerOrShorterByHandReadsAsItsTextSays) {
    const std::string value(80, 'v');
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    file.Write_FileVersion(L"V1");
    for (const wchar_t* name : {L"first", L"second", L"third"}) {
        // The free line keeps the sections apart: with its line end, 7 bytes lie between the end
        // of one section and the next header.
        file.Write_Line(L"=====");
        file.Begin_Segment(name);
        // The section name is part of the key, as in "firsta". This makes each key unique in the
        // file, so the edit hits the intended line and an item taken from a neighbouring section
        // can't pass for the right one.
        for (const wchar_t* key : {L"a", L"b", L"c"}) file.Write_Item(CString(name) + key, L"%hs", value.c_str());
        file.End_Segment();
    }
    ASSERT_EQ(file.Close_File(), 1);
    const std::string written = folder.Read(L"data");

    Modals().AllowBoxes();
    for (int change = -80; change <= 80; ++change) {
        // One of the two parts does the work. A change of -3 keeps 77 of the 80 letters and adds
        // none, a change of 5 keeps all 80 and adds five "w", and -80 leaves an empty value.
        const std::string edited = value.substr(0, 80 + std::min(change, 0)) + std::string(std::max(change, 0), 'w');
        for (const char* key : {"firsta", "firstc", "secondb", "thirdc"}) {
            const std::string what = std::string(key) + " by " + std::to_string(change);
            folder.Write(L"data",
                         Replaced(written, std::string(key) + " = " + value, std::string(key) + " = " + edited));
            // Boxes are allowed in any number here, so the test counts them: the number seen
            // before opening is compared with the number after all three sections were read.
            const std::size_t boxes = Modals().Seen().size();
            ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
            for (const wchar_t* name : {L"third", L"first", L"second"}) {
                EXPECT_EQ(file.Read_Segment(name), 1) << what;
                for (const wchar_t* item : {L"a", L"b", L"c"}) {
                    const CString itemKey = CString(name) + item;
                    EXPECT_STREQ(
                        file.Get_Item(itemKey),
                        CString((Corvane::Testing::ToUtf8(itemKey.GetString()) == key ? edited : value).c_str()) +
                            L"\n")
                        << what << ", " << Corvane::Testing::ToUtf8(itemKey.GetString());
                }
            }
            // An unchanged file brings no message. A changed one brings exactly one, however many
            // of its sections have moved.
            EXPECT_EQ(Modals().Seen().size(), boxes + (change != 0)) << what;
            file.Close_File();
        }
    }
}

// In the file as written, "first" covers bytes 4 to 29, "second" 36 to 55 and "third" 68 to 86,
// where the index starts. Free lines fill the gaps. Each case makes some of these offsets wrong
// while others may still fit, and the text has to win.
TEST_F(SectionedFile, EditsThatLeaveTheIndexNearlyRightReadAsTheTextSays) {
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    file.Write_FileVersion(L"V1");
    const struct {
        const wchar_t *name, *free;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> items;
    } sections[] = {{L"first", L"=====", {{L"a", L"1"}, {L"b", L"2"}}},
                    {L"second", L"free = line", {{L"c", L"3"}}},
                    {L"third", nullptr, {{L"d", L"4"}}}};
    for (const auto& [name, free, items] : sections) {
        file.Begin_Segment(name);
        // The value is passed as the format, so the values in this table must not contain percent
        // signs.
        for (const auto& [key, value] : items) file.Write_Item(key, value);
        file.End_Segment();
        if (free) file.Write_Line(free);
    }
    ASSERT_EQ(file.Close_File(), 1);
    const std::string written = folder.Read(L"data");

    using Items = std::map<std::wstring, std::wstring>;
    const struct {
        const char* edit;
        std::string bytes;
        // The items each section must yield. An empty map means that the section must not be found
        // at all.
        Items first, second;
    } cases[] = {
        // The section's end, as the index gives it, falls between the CR and the LF of its last line.
        {"a value one longer, the free line after it one shorter",
         Replaced(Replaced(written, "b = 2", "b = 22"), "=====", "===="),
         {{L"a", L"1"}, {L"b", L"22"}},
         {{L"c", L"3"}}},
        // The sections after it keep their lengths, and the free line that reads like an item stays free.
        {"a value longer",
         Replaced(written, "a = 1", "a = 1234567"),
         {{L"a", L"1234567"}, {L"b", L"2"}},
         {{L"c", L"3"}}},
        {"a copy of a header before it",
         Replaced(written, "[ second ]", "[ second ]\r\n[ second ]"),
         {{L"a", L"1"}, {L"b", L"2"}},
         {{L"c", L"3"}}},
        {"a copy of a header in a value broken over lines",
         Replaced(written, "a = 1", "a = 1\r\n[ second ]\r\nx = y"),
         {{L"a", L"1"}},
         {{L"c", L"3"}}},
        // The section after it is not lost but taken out: what was added belongs to the text.
        {"a section taken out and an item added",
         Replaced(Replaced(written, "[ second ]\r\nc = 3\r\nfree = line\r\n", ""), "b = 2\r\n",
                  "b = 2\r\nadded = an item longer than that section\r\n"),
         {{L"a", L"1"}, {L"b", L"2"}, {L"added", L"an item longer than that section"}},
         {}},
        // Lost with its header, the section after it left more than the index gives it: its own lines begin where
        // its header did, and stay its own.
        {"the header after it lost and a value after that made longer",
         Replaced(Replaced(written, "[ second ]\r\n", ""), "c = 3", "c = 3, and more than its header held"),
         {{L"a", L"1"}, {L"b", L"2"}},
         {}},
        // A header that the index does not know, in a file whose index is whole, begins a section added by hand.
        {"an item and a section added",
         Replaced(written, "b = 2\r\n", "b = 2\r\nadded = 7\r\n[ new ]\r\nx = 9\r\n"),
         {{L"a", L"1"}, {L"b", L"2"}, {L"added", L"7"}},
         {{L"c", L"3"}}},
    };
    Modals().AllowBoxes();
    for (const auto& [edit, bytes, first, second] : cases) {
        folder.Write(L"data", bytes);
        const std::size_t boxes = Modals().Seen().size();
        ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
        for (const auto& [name, expected] : {std::pair{L"first", first}, std::pair{L"second", second}}) {
            const bool read = file.Read_Segment(name);
            // After a failed read the map below must be empty as well, so the items of "first",
            // read just before, may not linger.
            EXPECT_EQ(read, !expected.empty()) << edit << ", " << ToUtf8(name);
            Items items;
            // Asks for the keys of all three sections, the free line and the added texts, so an
            // item that strayed into the wrong section shows up as an extra entry. The line feed
            // that ends each value read is cut off before comparing.
            for (const wchar_t* key : {L"a", L"b", L"c", L"d", L"x", L"free", L"added"})
                if (const wchar_t* value = file.Get_Item(key)) items[key] = CString(value).Left(wcslen(value) - 1);
            EXPECT_EQ(items, expected) << edit << ", " << ToUtf8(name);
        }
        file.Close_File();
        // One message per file is expected, even if both sections disagree with the index.
        EXPECT_EQ(Modals().Seen().size(), boxes + 1) << edit;
    }
}

// The index ends "first" at byte 18 and starts "second" at 31. The free line fills the 13 bytes
// between them and must stay out of "first", although it has the form of an item.
TEST_F(SectionedFile, AFreeLineBetweenSectionsIsNoItemThoughItReadsLikeOne) {
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
    file.Begin_Segment(L"first");
    file.Write_Item(L"a", L"1");
    file.End_Segment();
    file.Write_Line(L"free = line");
    file.Begin_Segment(L"second");
    file.Write_Item(L"b", L"2");
    file.End_Segment();
    ASSERT_EQ(file.Close_File(), 1);

    // The same bytes are what an index that lost the end of a section gives, so the file is reported.
    Modals().AnswerBox();
    ASSERT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
    EXPECT_EQ(file.Read_Segment(L"first"), 1);
    EXPECT_STREQ(file.Get_Item(L"a"), L"1\n");
    EXPECT_EQ(file.Get_Item(L"free"), nullptr);
    EXPECT_EQ(Modals().Last().text, L"数据文件的索引与内容不符，段“first”按其内容读出: data");
    EXPECT_EQ(file.Read_Segment(L"second"), 1);
    EXPECT_STREQ(file.Get_Item(L"b"), L"2\n");
}

// Two answers are prepared for the check, and the text of its last box tells whether it passed.
TEST_F(SectionedFile, BuiltInCheckPasses) {
    Modals().AnswerBox();
    Modals().AnswerBox();
    test_database();
    EXPECT_EQ(Modals().Last().text, L"Read Ok");
}

// The stream is in text mode, so each line feed takes two bytes: the first item covers 0 to 4 and
// the second 4 to 7. Items are numbered from 1 and an end offset is exclusive, so 3 belongs to
// item 1 and 4 to item 2. Offset 7 belongs to none and gives 0.
TEST_F(SectionedFile, ItemIndexGivesAnEndOffsetToTheNextItem) {
    const Corvane::FileHandle stream(open_file(L"items", L"wt"));
    CCxIndexFile index;
    for (const char* item : {"ab\n", "c\n"}) {
        // The index learns an item's bounds from the stream, so the two calls must enclose the
        // writing of that item.
        index.Begin_Item(stream.get());
        std::fputs(item, stream.get());
        index.End_Item(stream.get());
    }
    EXPECT_EQ(index.FindGouJian(3), 1);
    EXPECT_EQ(index.FindGouJian(4), 2);
    EXPECT_EQ(index.FindGouJian(7), 0);
    EXPECT_EQ(index.GetEndPosGouJian(2), 7);
    // There is no third item, and the result is 0. The first item also starts at 0, so this result
    // alone does not show whether an item exists.
    EXPECT_EQ(index.GetStartPosGouJian(3), 0);
}

}  // namespace
