// Text lines in and out, mixed with a host's own calls on the same stream.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/text/data_lines.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/line_reader.h>
#include <corvane/foundation/text/string_records.h>
#include <corvane/foundation/text/text_stream.h>
#include <corvane/foundation/text/text_writer.h>
#include <tests/support/files.h>

#include <clocale>

namespace Corvane {
namespace {

// Each test works on one file, a.txt, in a folder of its own. Library functions and the plain
// fgetws of a host read the same stream, and a test fails when one leaves the position where the
// other does not expect it.
class Lines : public testing::Test {
protected:
    FileHandle Open(const wchar_t* mode) { return OpenFile(m_folder.Path(L"a.txt").c_str(), mode); }
    FileHandle Holding(std::string_view bytes, const wchar_t* mode = L"rt") {
        m_folder.Write(L"a.txt", bytes);
        return Open(mode);
    }
    std::string Bytes() const { return m_folder.Read(L"a.txt"); }
    std::wstring HostLine(const FileHandle& file) { return std::fgetws(m_buffer, 100, file.get()) ? m_buffer : L""; }
    // The limit of 10 includes the terminator, so at most nine characters come back from a call.
    std::wstring DataLine(const FileHandle& file) {
        fgets_skip_comment(m_buffer, 10, file.get());
        return m_buffer;
    }

    Testing::WorkFolder m_folder;
    wchar_t m_buffer[101] = L"";
};

TEST_F(Lines, ChineseIsGbkOnDiskAndReadsBack) {
    // The run-time's own conversion depends on the locale. The same bytes under both show that the
    // library's does not.
    for (const char* locale : {"C", "chs"}) {
        ASSERT_TRUE(std::setlocale(LC_ALL, locale));
        {
            const FileHandle file = Open(L"wt");
            // The writer is a temporary and is gone before PrintText uses the stream, so its line
            // comes first in the file.
            TextWriter(file.get()).Line(L"中文\x80°");
            EXPECT_TRUE(PrintText(file.get(), L"%s\n", L"a한😀b"));
        }
        // A character without a GBK code becomes one question mark, and the emoji counts as one
        // although it takes two wide characters.
        EXPECT_EQ(Bytes(), "\xD6\xD0\xCE\xC4\x80\xA1\xE3\r\na??b\r\n");
        CString line;
        EXPECT_TRUE(LineReader(Open(L"rt").get()).Next(line));
        EXPECT_STREQ(line, L"中文\x80°");
        EXPECT_EQ(DataLine(Open(L"rt")), L"中文\x80°\n");
    }
}

TEST_F(Lines, DamagedBytesCostOnlyThemselves) {
    // The comma cannot be the second byte of a GBK character, so just the D6 is replaced and the
    // comma survives. The D6 at the end has no partner at all.
    EXPECT_EQ(DecodeText("a\xD6,b\xD6"), L"a?,b?");
    constexpr unsigned Utf8 = 65001;
    // Each byte that is not part of a valid sequence gives its own question mark: two for the cut
    // E2 82, then after the bar 2 + 3 + 4 + 1 = 10 for the overlong form, the surrogate, the value
    // above the Unicode range and the lone C3.
    EXPECT_EQ(DecodeText("\xC3\xA9\xF0\x9F\x98\x80\xE2\x82|\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xC3", Utf8),
              L"é\U0001F600??|??????????");
}

TEST_F(Lines, ALongLineIsReadWholeAndTheHostGoesOnAfterIt) {
    const std::string longLine(5000, 'x');
    for (const std::string end : {"\n", "\r\n"}) {
        const FileHandle file = Holding("first" + end + longLine + end + "next" + end + "last");
        EXPECT_EQ(HostLine(file), L"first\n");
        EXPECT_EQ(LineReader(file.get()).NextBytes(), longLine);
        EXPECT_EQ(HostLine(file), L"next\n");
        EXPECT_EQ(LineReader(file.get()).NextBytes(), "last");
        // The reader must leave the end-of-file flag as a host's own read would, since the host
        // may test it next.
        EXPECT_TRUE(std::feof(file.get()));
    }
}

TEST_F(Lines, HostAndReaderTakeTurnsAtEveryBufferBoundary) {
    for (const std::string end : {"\n", "\r\n"}) {
        std::string bytes;
        for (int i = 0; i < 3000; ++i) bytes += std::to_string(i) + end;
        // The run-time takes 1A as the end of a text file, so the turns also have to work with
        // that byte in the last block.
        const FileHandle file = Holding(bytes + '\x1A');
        for (int i = 0; i < 3000; i += 2) {
            ASSERT_EQ(HostLine(file), std::to_wstring(i) + L'\n');
            LineReader reader(file.get());
            ASSERT_EQ(reader.NextBytes(), std::to_string(i + 1));
            const std::int64_t place = reader.Tell();
            // Reads up to 498 lines ahead and then returns. In the last rounds this runs past the
            // end of the file, so Seek must also bring the stream back from there for the next
            // HostLine.
            for (int ahead = 0; ahead < i % 500; ++ahead) reader.NextBytes();
            reader.Seek(place);
        }
    }
}

TEST_F(Lines, PairsOfLinesAreTheSingleLinesEvenWhereABlockEndsBetweenThem) {
    for (const std::string end : {"\n", "\r\n"}) {
        std::string bytes;
        // Lengths from 0 to 22, with 3000 at each 97th line, move the line ends about, so that a
        // block can end within a line, within its line end or between two lines.
        for (int i = 0; i < 3000; ++i)
            bytes += std::string(i % 97 == 0 ? 3000 : i % 23, static_cast<char>('a' + i % 26)) + end;
        for (const std::string last : {"", "cut"}) {
            std::vector<std::string> lines;
            std::vector<std::int64_t> places;
            {
                const FileHandle file = Holding(bytes + last);
                // The single reads give the reference. Places holds the start and the position
                // after each line, one more than there are lines.
                LineReader reader(file.get());
                for (places.push_back(reader.Tell()); const auto line = reader.NextBytes();
                     places.push_back(reader.Tell()))
                    lines.emplace_back(*line);
            }
            const auto lineAt = [&](std::size_t index) {
                return index < lines.size() ? std::optional<std::string_view>(lines[index]) : std::nullopt;
            };
            const FileHandle file = Holding(bytes + last);
            LineReader reader(file.get());
            for (std::size_t index = 0; index <= lines.size(); index += 2) {
                const auto [first, second] = reader.NextTwoBytes();
                ASSERT_EQ(first, lineAt(index)) << index;
                ASSERT_EQ(second, first ? lineAt(index + 1) : std::nullopt) << index;
                // The position after a pair is two places further on, but not beyond the last: for
                // index 3000 of 3001 lines it is places[3001].
                ASSERT_EQ(reader.Tell(), places[std::min(index + 2, places.size() - 1)]) << index;
            }
        }
    }
}

TEST_F(Lines, WideStreamsCarryWhatTheRunTimeWouldPutThere) {
    EXPECT_TRUE(WriteText(Open(L"wb").get(), L"中\n"));
    // The length 4 is given because the bytes contain a zero, which would otherwise end the
    // string. A binary stream gets UTF-16 without a carriage return.
    EXPECT_EQ(Bytes(), std::string("\x2D\x4E\n\0", 4));
    EXPECT_EQ(DataLine(Open(L"rb")), L"中\n");
    EXPECT_TRUE(WriteText(Open(L"wt,ccs=UTF-8").get(), L"中\n"));
    EXPECT_EQ(Bytes(), "\xEF\xBB\xBF\xE4\xB8\xAD\r\n");
    EXPECT_EQ(DataLine(Open(L"rt,ccs=UTF-8")), L"中\n");
}

TEST_F(Lines, AFailedWriteIsReported) {
    const FileHandle readOnly = Holding("text");
    TextWriter writer(readOnly.get());
    writer.Integer(1);
    // Integer merely puts the digit in the writer's buffer, so the failure shows when Flush hands
    // it to the stream.
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(SaveOneCString(readOnly.get(), L"a", 0), 0);
    EXPECT_EQ(SaveOneCString(readOnly.get(), L"a", 1), 0);
}

TEST_F(Lines, NoPieceOfACommentComesBackAsData) {
    FileHandle file = Holding("## a comment longer than the buffer\n//\n\n1234567890123\n7\n## last");
    // The long number is cut to nine characters, and its remaining 0123 must not turn up as the
    // next line: that is the 7. The comment at the end has no line feed and gives an empty buffer.
    for (const wchar_t* expected : {L"", L"123456789", L"7\n", L""}) EXPECT_EQ(DataLine(file), expected);
    EXPECT_TRUE(std::feof(file.get()));

    // The old handle must be closed first, because Holding writes the same file again before its
    // result is assigned.
    file.reset();
    file = Holding("  ;;note\n\n*DASH\n;; last\n");
    for (const wchar_t* expected : {L"\n", L"*DASH\n", L""}) {
        fgets_skip_comment(m_buffer, 100, file.get(), L";;");
        EXPECT_STREQ(m_buffer, expected);
    }
}

TEST_F(Lines, AMarkIsFoundBehindThePositionButNotBeyondTheEnd) {
    const FileHandle file = Holding("AB\n A,1\nB\nC\n");
    // The mark has to be the whole first field, so AB does not match. The stream is left at the
    // start of the line found, which the host then reads in full.
    EXPECT_EQ(Find_BiaoShi(file.get(), L"B", 0, 100), 1);
    EXPECT_EQ(HostLine(file), L"B\n");
    // The search goes back to offset 0 although the stream is already past this line. A leading
    // blank and a comma after the mark do not matter.
    EXPECT_EQ(Find_BiaoShi(file.get(), L"A", 0, 100), 1);
    EXPECT_EQ(HostLine(file), L" A,1\n");
    // The lines before C take 3 + 5 + 2 = 10 bytes, so it starts exactly at the end of the
    // searched part and is not found.
    EXPECT_EQ(Find_BiaoShi(file.get(), L"C", 0, 10), 0);
}

TEST_F(Lines, ALongTokenLosesNoCharacter) {
    // The token has 102 characters, and a unit holds at most 100. The rest comes back with the
    // next call, both from the file and from the string.
    const std::string text = "  ab," + std::string(100, 'x') + "yz";
    const FileHandle file = Holding(text + "\n");
    int position = 0;
    for (const std::wstring& expected :
         {std::wstring(L"ab"), std::wstring(100, L'x'), std::wstring(L"yz"), std::wstring()}) {
        read_one_unit(m_buffer, file.get());
        EXPECT_EQ(m_buffer, expected);
        read_one_unit_from_string(m_buffer, DecodeText(text).c_str(), &position);
        EXPECT_EQ(m_buffer, expected);
    }
}

TEST_F(Lines, StringRecordsStayAlignedAndShowATruncation) {
    const CString longText(L'桩', 2000);
    {
        const FileHandle file = Open(L"wb");
        for (const CString& text : {longText, CString(), CString(L"end")}) SaveOneCString(file.get(), text, 1);
    }
    const std::string bytes = Bytes();
    // A binary record is a length of four bytes and then UTF-16 text, so the first takes 4 + 2000
    // · 2 = 4004 bytes. The empty string is a length of 0, and it keeps its place between the
    // others.
    EXPECT_EQ(bytes.substr(4004), std::string("\0\0\0\0\3\0\0\0e\0n\0d\0", 14));
    CString text;
    {
        // One byte is missing at the end. The first two records are still whole and load, and the
        // third reports the failure.
        const FileHandle file = Holding(bytes.substr(0, bytes.size() - 1), L"rb");
        EXPECT_TRUE(LoadOneCString(file.get(), text, 1) && text == longText);
        EXPECT_TRUE(LoadOneCString(file.get(), text, 1) && text.IsEmpty());
        EXPECT_EQ(LoadOneCString(file.get(), text, 1), 0);
    }
    LoadOneCString(Holding("##\nno line feed").get(), text, 0);
    EXPECT_STREQ(text, L"no line feed");
}

TEST(CodePage, ACutNeverSplitsACharacter) {
    char narrow[5];
    // The whole text needs 1 + 2 + 2 bytes and a terminator. After a and 中 there is one byte free
    // beside the terminator, half of 文, so it stays empty.
    ToA(L"a中文", narrow, sizeof narrow);
    EXPECT_STREQ(narrow, "a\xD6\xD0");
    wchar_t wide[3];
    ToW("a\xD6\xD0\xCE\xC4", wide, std::size(wide));
    EXPECT_STREQ(wide, L"a中");
    // A surrogate pair goes whole or not at all.
    const struct {
        std::size_t capacity;
        const wchar_t* kept;
    } cuts[] = {{3, L"ab"}, {4, L"ab"}, {5, L"ab\U0001F600"}, {6, L"ab\U0001F600c"}};
    for (const auto& [capacity, kept] : cuts) {
        wchar_t field[8];
        EXPECT_EQ(CopyText(field, capacity, L"ab\U0001F600c"), std::wcslen(kept)) << capacity;
        EXPECT_STREQ(field, kept) << capacity;
    }
}

}  // namespace
}  // namespace Corvane
