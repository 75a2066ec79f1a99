// How writing a book scales with its length, and what embedding a picture costs.
#include <bench/support/report.h>
#include <corvane/calculation/book/book.h>
#include <corvane/foundation/files/file_handle.h>

#include <vector>

using namespace Corvane;

namespace {

// Writes books through CRTF and times it: ten times the lines against the base count, once to a
// file and once with a null path, and then a large picture embedded in a book against DumpHex
// turning the same bytes into hex. Both files lie in the temporary folder under names that start
// with the process ID, so that runs side by side keep apart. The picture has to exist before it is
// embedded or dumped, and the dump writes over the book, so both files stay until the end.
CString TemporaryPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return Format(L"%s%d_%s", folder, GetCurrentProcessId(), name);
}

/// Without a path, in string mode.
void WriteLines(const wchar_t* path, int lines) {
    CRTF book;
    book.Open(path);
    for (int line = 0; line < lines; ++line)
        book.InsertText(L"第%d号桩 A`p~ = %.3f m^2~，满足要求\n", line, line * 0.001);
    book.Close();
}

void DumpHex(const wchar_t* from, const wchar_t* to) {
    const FileHandle input = OpenFile(from, L"rb"), output = OpenFile(to, L"wt");
    // A full block of 64 bytes gives 128 digits, and the one extra character is for the newline
    // after them.
    unsigned char bytes[64];
    char line[2 * sizeof bytes + 1];
    while (const size_t count = std::fread(bytes, 1, sizeof bytes, input.get())) {
        for (size_t index = 0; index < count; ++index) {
            // The high half of the byte comes first, so 0x5A is written as 5a.
            line[2 * index] = "0123456789abcdef"[bytes[index] >> 4];
            line[2 * index + 1] = "0123456789abcdef"[bytes[index] & 15];
        }
        line[2 * count] = '\n';
        std::fwrite(line, 1, 2 * count + 1, output.get());
    }
}

}  // namespace

int main(int count, char** arguments) {
    Bench::Report report(count, arguments);
    const CString bookPath = TemporaryPath(L"book.rtf"), picturePath = TemporaryPath(L"picture.wmf");

    const int lines = report.Size(10'000, 10);
    // The cast gives the null the same type as the other element, without which the list's type
    // can't be deduced.
    for (const wchar_t* path : {bookPath.GetString(), static_cast<const wchar_t*>(nullptr)})
        report.Row(path ? "10 times the lines, to a file" : "10 times the lines, to a string",
                   report.Time([&] { WriteLines(path, 10 * lines); }), report.Time([&] { WriteLines(path, lines); }),
                   12);

    const std::vector<char> picture(report.Size(10'000'000, 1000), 0x5A);
    std::fwrite(picture.data(), 1, picture.size(), OpenFile(picturePath, L"wb").get());
    const auto embed = [&] {
        CRTF book;
        book.Open(bookPath);
        report.Require(book.InsertMeta(picturePath, 1000, 1000), "the metafile is embedded");
        book.Close();
    };
    report.Row("10 MB metafile against a hex dump", report.Time(embed),
               report.Time([&] { DumpHex(picturePath, bookPath); }), 3);

    DeleteFileW(bookPath);
    DeleteFileW(picturePath);
    return report.Status();
}
