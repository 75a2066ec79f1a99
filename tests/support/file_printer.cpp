// A PostScript printer that prints into a file, and the pages that come out of it.
#include <corvane/framework/gdi/scoped.h>
#include <tests/support/file_printer.h>

#include <winspool.h>

namespace Corvane::Testing {
namespace {

/// The system's records point to texts that it only reads, without saying so.
wchar_t* Field(const wchar_t* text) {
    return const_cast<wchar_t*>(text);
}

// A printer that can't be opened counts as absent, so an unknown name is no error.
void Remove(const std::wstring& name) {
    if (HANDLE printer = nullptr; ::OpenPrinterW(Field(name.c_str()), &printer, nullptr)) {
        ::DeletePrinter(printer);
        ::ClosePrinter(printer);
    }
}

}  // namespace

FilePrinter::FilePrinter(std::wstring name) : m_name(std::move(name)) {
    wchar_t usual[MAX_PATH] = {};
    // Read before this printer becomes the default. It stays empty when there is no default, and
    // the destructor then puts nothing back.
    if (DWORD length = MAX_PATH; ::GetDefaultPrinterW(usual, &length)) m_previousDefault = usual;
    Remove(m_name);  // A test that crashed leaves its printer behind.
    const std::wstring description = m_folder.Write(L"corvane.ppd", ReadBytes(SourcePath(L"scripts/file_printer.ppd")));
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = m_name.data();
    driver.pDriverPath = driver.pConfigFile = Field(L"wineps.drv");
    driver.pDataFile = Field(description.c_str());
    driver.pDefaultDataType = Field(L"RAW");
    EXPECT_TRUE(::AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                                      APD_COPY_ALL_FILES | APD_COPY_FROM_DIRECTORY));

    // The port is the path of the output file, which is what sends each job there.
    std::wstring port = Output();
    PRINTER_INFO_2W printer{};
    // The driver was registered under the printer's own name, so one string serves for both.
    printer.pPrinterName = printer.pDriverName = m_name.data();
    printer.pPortName = port.data();
    printer.pPrintProcessor = Field(L"WinPrint");
    printer.pDatatype = Field(L"RAW");
    const HANDLE added = ::AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    EXPECT_TRUE(added && ::ClosePrinter(added) && ::SetDefaultPrinterW(m_name.c_str())) << ::GetLastError();
}

FilePrinter::~FilePrinter() {
    Remove(m_name);
    if (!m_previousDefault.empty()) ::SetDefaultPrinterW(m_previousDefault.c_str());
}

std::unique_ptr<Canvas> FilePrinter::Page(int number, int pixelsPerMillimetre) const {
    // A picture from an earlier call would pass for this page if the new job had fewer pages, so
    // it is deleted first.
    const std::wstring picture = m_folder.Path(L"page" + std::to_wstring(number) + L".bmp");
    ::DeleteFileW(picture.c_str());
    if (!FileExists(Output())) return nullptr;
    // The resolution is in dots per inch: 4 pixels per millimetre give 25.4 * 4 = 101.6.
    EXPECT_TRUE(Succeeded(RunOutside({"gs", "-q", "-sDEVICE=bmp16m", "-r" + std::to_string(25.4 * pixelsPerMillimetre),
                                      "-o", UnixPath(m_folder.Path()) + "/page%d.bmp", UnixPath(Output())})));
    CBitmap bitmap;
    // A number past the last page has no picture, so loading fails.
    if (!bitmap.Attach(::LoadImageW(nullptr, picture.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE))) return nullptr;
    BITMAP size{};
    bitmap.GetBitmap(&size);

    // The canvas has the default white background, so blank paper doesn't count as ink.
    auto page = std::make_unique<Canvas>(size.bmWidth, size.bmHeight);
    CDC source;
    source.CreateCompatibleDC(page.get());
    // Declared last, so it is destroyed before the device context and the bitmap that it refers
    // to.
    const ScopedSelection selection(source, bitmap);
    page->BitBlt(0, 0, size.bmWidth, size.bmHeight, &source, 0, 0, SRCCOPY);
    return page;
}

std::string FilePrinter::Text() const {
    // The output name "-" sends the text to standard output.
    const Outcome read = RunOutside({"gs", "-q", "-sDEVICE=txtwrite", "-o", "-", UnixPath(Output())});
    EXPECT_TRUE(Succeeded(read));
    return read.output;
}

}  // namespace Corvane::Testing
