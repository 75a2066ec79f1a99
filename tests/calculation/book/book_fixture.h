// A book in a folder of its own, and ways to read it.
#pragma once

#include <corvane/calculation/book/book.h>
#include <corvane/framework/core/ansi.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>

namespace Corvane::Testing {

class BookTest : public testing::Test {
protected:
    BookTest() { book.Open(folder.Path(L"book.rtf").c_str()); }

    /// Closes the book and gives what stands between its head and its tail, with bare line feeds.
    std::string Body() {
        book.Close();
        std::string rtf = folder.Read(L"book.rtf");
        std::erase(rtf, '\r');
        rtf.pop_back();
        return rtf.substr(rtf.find("\n\n") + 2);
    }

    /// Closes the book and gives the output of read_book.py.
    std::string AsLibreOfficeReadsIt() {
        book.Close();
        const Outcome read = RunPython(L"tests/support/read_book.py", {UnixPath(folder.Path(L"book.rtf"))});
        EXPECT_TRUE(Succeeded(read));
        return read.output;
    }

    WorkFolder folder;
    CRTF book;
};

/// RTF with its escapes decoded and the default size left out, in UTF-8.
inline std::string Readable(const CString& rtf) {
    std::string bytes;
    CString rest = rtf;
    rest.Replace(L"\\fs21", L"");
    for (int index = 0; index < rest.GetLength(); ++index) {
        const bool isEscape = rest.Mid(index, 2) == L"\\'";
        bytes += static_cast<char>(isEscape ? std::wcstol(rest.Mid(index + 2, 2), nullptr, 16) : rest[index]);
        if (isEscape) index += 3;
    }
    return ToUtf8(AnsiToWide(bytes, 936));
}

}  // namespace Corvane::Testing
