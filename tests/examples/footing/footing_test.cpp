// Runs the footing example and has LibreOffice read its book.
#include <corvane/framework/core/win32.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>

using namespace Corvane::Testing;
using testing::HasSubstr;

namespace {

std::string BookMadeIn(const WorkFolder& folder) {
    std::wstring command = L'"' + BuildPath(L"bin/footing.exe") + L"\" --batch";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.Path().c_str(),
                               &startup, &process));
    WaitForSingleObject(process.hProcess, 60'000);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(status, 0u);

    const Outcome read = RunPython(L"tests/support/read_book.py", {UnixPath(folder.Path(L"footing_jss_01.rtf"))});
    EXPECT_TRUE(Succeeded(read));
    return read.output;
}

TEST(FootingExample, BookHasItsTextTableSketchAndFormulas) {
    const WorkFolder folder;
    const std::string book = BookMadeIn(folder);
    // A = 10.179, W = 4.580: 1200 / A + 20 * 1.8 = 153.9, and 480 / W = 104.8.
    for (const char* part : {"圆形基础地基承载力计算书", "项目|符号|数值|单位\n基础直径|D|3.60|m\n", "[100x",
                             "pkmax = 258.7 kPa ≤ 1.2fa = 264.0 kPa，满足要求"})
        EXPECT_THAT(book, HasSubstr(part));
    const std::string pages = book.substr(book.find("== PDF"));
    EXPECT_THAT(pages, HasSubstr("3600")) << "the sketch's dimension";
    EXPECT_THAT(pages, HasSubstr("49.1"));
}

TEST(FootingExample, ReadsItsDataFileAndFailsABaseThatLiftsTooFar) {
    const WorkFolder folder;
    // With the neutral axis through the centre, e = 3 pi R / 16 and the edge pressure is 1.5 N / R^2, for N = 1226.2.
    folder.Write(L"footing.dat",
                 "##CircularFooting1\n0,1,1,1,1,0,0,1,2010\n20,20,100,20\n,1-1\n"
                 "4\n0.8\n0.9\n0.6\n1000\n1444.577\n20\n220\n");
    const std::string book = BookMadeIn(folder);
    EXPECT_THAT(book, HasSubstr("受压区宽度 2.000 m"));
    EXPECT_THAT(book, HasSubstr("pkmax = 459.8 kPa > 1.2fa = 264.0 kPa，不满足要求"));
}

}  // namespace
