// Copies a calculation's text file into a book and carries out its script blocks.
#include <corvane/calculation/book/head.h>
#include <corvane/calculation/book/output.h>
#include <corvane/foundation/files/whole_file.h>
#include <corvane/foundation/files/work_folder.h>
#include <corvane/foundation/markup/script_markup.h>
#include <corvane/framework/core/ansi.h>

#include <algorithm>
#include <cwchar>
#include <new>

using namespace Corvane;

namespace {

// Splits a calculation's text at its start and end markers, copies what lies outside them as plain
// text and carries out what lies between as a drawing, formula or style command. `CopyTextFile`
// walks the text once, taking piece after piece from `FirstPiece`, which also serves `FindScript`.
// The dialect passed along selects how the file is decoded and how text becomes RTF.
constexpr std::wstring_view Start = Script::StartMarker;
constexpr std::wstring_view End = Script::EndMarker;
constexpr std::wstring_view DrawingCommand = Script::DrawingCommand;
constexpr std::wstring_view StyleCommand = Script::StyleCommand;
constexpr std::wstring_view FormulaCommand = L"InsertFormula=";

constexpr int ArgumentLimit = 599;
constexpr std::size_t StyleNumbersLength = 21;
constexpr float DrawingSize = 100;  // Millimetres.

struct FoundPiece {
    CRTF::Piece kind;
    std::size_t length;
};

FoundPiece FirstPiece(std::wstring_view text, bool mayHoldEnd) {
    const std::size_t start = text.find(Start);
    // Without a marker `find` gives `npos`, and the minimum makes the whole text plain. A first
    // marker at 5 gives a plain piece of 5 characters.
    if (start != 0) return {CRTF::PlainText, std::min(start, text.size())};
    const std::size_t end = mayHoldEnd ? text.find(End) : text.npos;
    // Only the start marker counts as the piece, so that the text after it is still copied as
    // plain text in later rounds.
    if (end == text.npos) return {CRTF::UnendedBlock, Start.size()};
    return {CRTF::ScriptBlock, end + End.size()};
}

std::wstring FromUtf16(const std::vector<unsigned char>& file) {
    constexpr wchar_t ByteOrderMark = 0xFEFF;
    // An odd last byte is dropped: 7 bytes give 3 characters.
    std::wstring text(file.size() / 2, L'\0');
    std::copy_n(file.begin(), 2 * text.size(), reinterpret_cast<unsigned char*>(text.data()));
    if (text.starts_with(ByteOrderMark)) text.erase(0, 1);
    return text;
}

std::wstring FromAnsi(const std::vector<unsigned char>& file, UINT codePage) {
    return AnsiToWide({reinterpret_cast<const char*>(file.data()), file.size()}, codePage);
}

}  // namespace

int CRTF::TransInTextFile(const wchar_t* path) {
    return CopyTextFile(Dialect::Wide, path);
}

int CRTF::DoScript(const wchar_t* content, long length) {
    return RunScript(Dialect::Wide, content, length);
}

int CRTF::FindScript(int total, const wchar_t* text, long& pos, long& len) {
    len = 0;
    // A `pos` outside the text gives plain text of length 0, so a caller that advances by `len`
    // must watch for the end itself.
    if (!text || pos < 0 || pos >= total) return PlainText;
    const FoundPiece piece = FirstPiece({text + pos, text + total}, true);
    len = static_cast<long>(piece.length);
    return piece.kind;
}

int CRTF::CopyTextFile(Dialect dialect, const wchar_t* path) try {
    const auto file = ReadWholeFile(path);
    if (!file) return 0;
    const std::wstring text = dialect == Dialect::Wide ? FromUtf16(*file) : FromAnsi(*file, CodePageOf(dialect));

    // Once a block has no end, no later one has: looking again for each would take quadratic time.
    bool mayHoldEnd = true;
    std::wstring_view rest = text;
    do {
        const auto [kind, length] = FirstPiece(rest, mayHoldEnd);
        if (kind == PlainText)
            WriteRtf(m_fp, PlainRtf(dialect, rest.substr(0, length)));
        else if (kind == ScriptBlock)
            RunScript(dialect, rest.data() + Start.size(), static_cast<long>(length - Start.size()));
        else
            mayHoldEnd = false;
        rest.remove_prefix(length);
    } while (!rest.empty());
    // The results of single writes are dropped; the stream's error flag keeps a failure until
    // here.
    return !m_fp || !std::ferror(m_fp);
} catch (const std::bad_alloc&) {
    return 0;
}

int CRTF::RunScript(Dialect dialect, const wchar_t* content, long length) {
    if (!content || length < std::ssize(End)) return 0;
    // `length` includes the end marker, which is left off; a null character ends the command
    // earlier.
    const std::wstring_view command(content, wcsnlen(content, length - End.size()));
    if (command.starts_with(DrawingCommand)) {
        const CString name = command.substr(DrawingCommand.size());
        InsertDXF(WorkFilePath(name).Left(ArgumentLimit), DrawingSize, DrawingSize);
    } else if (command.starts_with(FormulaCommand)) {
        InsertFormula(command.substr(FormulaCommand.size(), ArgumentLimit));
    } else if (command.starts_with(StyleCommand) && command.size() >= StyleCommand.size() + StyleNumbersLength) {
        RunStyleCommand(dialect, command);
    } else {
        return 0;
    }
    // Tells that the command was known, not that its drawing or formula could be inserted.
    return 1;
}

void CRTF::RunStyleCommand(Dialect dialect, const CString& command) {
    // `value` needs a parsed result; `RunScript` has checked the prefix and the room for the
    // numbers before calling.
    const Script::StyledText styled = Script::ParseStyleCommand(command).value();
    const Book::ScopedEnvironment restore(*this);
    const int colour = TransCrTable2Rtf(static_cast<int>(styled.colour));
    // Any other colour leaves the one already set.
    if (colour == Book::Red || colour == Book::Green || colour == Book::Blue) SetCurColor(colour);
    WriteMarkedText(dialect, styled.text);
}
