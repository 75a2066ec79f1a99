// A PostScript printer that prints into a file, and the pages that come out of it.
#include <tests/support/file_printer.h>

#include <winspool.h>

namespace Corvane::Testing {
namespace {

constexpr char Description[] = R"(*PPD-Adobe: "4.3"
*LanguageLevel: "2"
*ColorDevice: True
*NickName: "Corvane file printer"
*DefaultResolution: 300dpi
*TTRasterizer: Type42
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*ImageableArea A4/A4: "18 18 577.3 823.9"
*ImageableArea A3/A3: "18 18 823.9 1172.6"
*PaperDimension A4/A4: "595.3 841.9"
*PaperDimension A3/A3: "841.9 1190.6"
)";

/// The system's records point to texts that it only reads, without saying so.
wchar_t* Field(const wchar_t* text) {
    return const_cast<wchar_t*>(text);
}

void Remove(const std::wstring& name) {
    if (HANDLE printer = nullptr; ::OpenPrinterW(Field(name.c_str()), &printer, nullptr)) {
        ::DeletePrinter(printer);
        ::ClosePrinter(printer);
    }
}

}  // namespace

FilePrinter::FilePrinter(std::wstring name) : m_name(std::move(name)) {
    Remove(m_name);  // A test that crashed leaves its printer behind.
    const std::wstring description = m_folder.Write(L"corvane.ppd", Description);
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = m_name.data();
    driver.pDriverPath = driver.pConfigFile = Field(L"wineps.drv");
    driver.pDataFile = Field(description.c_str());
    driver.pDefaultDataType = Field(L"RAW");
    EXPECT_TRUE(::AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                                      APD_COPY_ALL_FILES | APD_COPY_FROM_DIRECTORY));

    std::wstring port = Output();
    PRINTER_INFO_2W printer{};
    printer.pPrinterName = printer.pDriverName = m_name.data();
    printer.pPortName = port.data();
    printer.pPrintProcessor = Field(L"WinPrint");
    printer.pDatatype = Field(L"RAW");
    const HANDLE added = ::AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    EXPECT_TRUE(added && ::ClosePrinter(added) && ::SetDefaultPrinterW(m_name.c_str())) << ::GetLastError();
}

FilePrinter::~FilePrinter() {
    Remove(m_name);
}

std::unique_ptr<Canvas> FilePrinter::Page(int number, int pixelsPerMillimetre) const {
    const std::wstring picture = m_folder.Path(L"page" + std::to_wstring(number) + L".bmp");
    ::DeleteFileW(picture.c_str());
    if (!FileExists(Output())) return nullptr;
    EXPECT_TRUE(Succeeded(RunOutside({"gs", "-q", "-sDEVICE=bmp16m", "-r" + std::to_string(25.4 * pixelsPerMillimetre),
                                      "-o", UnixPath(m_folder.Path()) + "/page%d.bmp", UnixPath(Output())})));
    CBitmap bitmap;
    if (!bitmap.Attach(::LoadImageW(nullptr, picture.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE))) return nullptr;
    BITMAP size{};
    bitmap.GetBitmap(&size);

    auto page = std::make_unique<Canvas>(size.bmWidth, size.bmHeight);
    CDC source;
    source.CreateCompatibleDC(page.get());
    const ScopedSelection selection(source, bitmap);
    page->BitBlt(0, 0, size.bmWidth, size.bmHeight, &source, 0, 0, SRCCOPY);
    return page;
}

}  // namespace Corvane::Testing
