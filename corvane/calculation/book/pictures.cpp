// Drawings, bitmaps and formulas in a book. Each becomes a Windows metafile, which is written in hexadecimal.
#include <corvane/calculation/book/markup.h>
#include <corvane/calculation/book/output.h>
#include <corvane/calculation/book/scratch_file.h>
#include <corvane/display/viewer/metafile_export.h>
#include <corvane/drawing/document/builder/sheet_builder.h>
#include <corvane/drawing/document/pictures/metafile_format.h>
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/foundation/files/whole_file.h>
#include <corvane/foundation/text/text_writer.h>
#include <corvane/framework/gdi/objects.h>
#include <corvane/framework/windows/window_dc.h>

#include <memory>

using namespace Corvane;
using namespace Corvane::Book;

namespace {

using BitmapExport = int(__stdcall*)(const wchar_t* path, HBITMAP bitmap, int reserved, int* width, int* height);
using FormulaExport = int(__cdecl*)(const char* formula, const char* path, float* width, float* height);
using Bytes = std::span<const BYTE>;

// Brings pictures of several kinds to Windows metafile bytes and writes these as hexadecimal
// digits in an RTF picture group. Drawings, bitmaps and picture files are exported to a
// `ScratchFile` and read back by `InsertMeta`, while a formula's enhanced metafile is converted in
// memory and goes straight to `WritePicture`. Both routes write past `WriteRtf`, so `InsertMeta`
// itself records that the book's paragraph is open and holds a picture.
constexpr std::size_t BytesPerLine = 64;
constexpr float HundredthsPerInch = 2540;
constexpr float PixelsPerInch = 96;

struct LibraryFreer {
    void operator()(HMODULE library) const { FreeLibrary(library); }
};
struct MetafileDeleter {
    void operator()(HENHMETAFILE metafile) const { DeleteEnhMetaFile(metafile); }
};

template <class Function>
Function ExportOf(HMODULE library, const char* name) {
    return library ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

Bytes WithoutPlaceableHeader(Bytes file) {
    const bool isPlaceable =
        file.size() >= sizeof PlaceableKey && std::memcmp(file.data(), &PlaceableKey, sizeof PlaceableKey) == 0;
    // A file that has the key but is shorter than the header gives an empty span; `subspan` past
    // the end would be undefined.
    return isPlaceable ? file.subspan(std::min(PlaceableHeaderSize, file.size())) : file;
}

void WriteHexLine(TextWriter& writer, Bytes bytes) {
    // Room for two digits a byte and the newline, 129 characters, so a caller may pass at most
    // `BytesPerLine` bytes.
    char line[2 * BytesPerLine + 1];
    char* end = line;
    for (const BYTE byte : bytes) {
        *end++ = HexDigits[byte >> 4];
        *end++ = HexDigits[byte & 15];
    }
    *end++ = '\n';
    writer.Bytes({line, end});
}

bool WritePicture(FILE* stream, Bytes metafile, float width, float height) {
    TextWriter writer(stream);
    writer.Print(L"{\\pict\\wmetafile8\n\\picw%.0f\\pich%.0f\n", width, height);
    // Full lines go first and the remainder, 0 to 63 bytes, gets a line of its own: 150 bytes make
    // lines of 64, 64 and 22.
    for (; metafile.size() >= BytesPerLine; metafile = metafile.subspan(BytesPerLine))
        WriteHexLine(writer, metafile.first(BytesPerLine));
    WriteHexLine(writer, metafile);
    writer.Bytes("}");
    return writer.Flush();
}

struct View {
    bool isAxonometric = false;
    float angle1 = 0, angle2 = 0;
};

bool WriteDrawing(CRTF& book, FILE* stream, const wchar_t* path, float width, float height, const View& view) {
    if (!stream) return false;
    const auto drawing = std::make_unique<CBase_SGT>();
    drawing->New_MemDxf();
    if (!drawing->Read_FileDxf_To_Mem(path)) return false;

    // The metafile counts in tenths of a millimetre, the book in hundredths.
    const ScratchFile file;
    width *= 10;
    height *= 10;
    // The scratch file exists from the start, so only its size shows that the export wrote
    // something.
    return CreateMetaFileW(drawing.get(), file.Path(), width, height, view.isAxonometric, view.angle1, view.angle2) &&
           file.HasContent() && book.InsertMeta(stream, file.Path(), width * 10, height * 10);
}

/// The Windows metafile that an enhanced one was made from, and carries in a comment after its header; or nothing.
std::vector<BYTE> EmbeddedMetafile(Bytes enhanced) {
    // The layout of the record as it lies in the file: nine 32-bit fields, 36 bytes, without
    // padding, so `memcpy` can fill it.
    struct Comment {
        EMR record;
        DWORD dataSize, identifier, kind, version, checksum, flags, metafileSize;
    } comment;
    EMR header;
    if (enhanced.size() < sizeof header) return {};
    std::memcpy(&header, enhanced.data(), sizeof header);
    // `nSize` comes from the file and may exceed it; the limit then leaves an empty rest, which
    // the next check refuses.
    Bytes rest = enhanced.subspan(std::min<std::size_t>(header.nSize, enhanced.size()));
    if (rest.size() < sizeof comment) return {};
    std::memcpy(&comment, rest.data(), sizeof comment);
    rest = rest.subspan(sizeof comment);
    if (comment.record.iType != EMR_GDICOMMENT || comment.identifier != GDICOMMENT_IDENTIFIER ||
        comment.kind != GDICOMMENT_WINDOWS_METAFILE || comment.metafileSize > rest.size())
        return {};
    return {rest.begin(), rest.begin() + comment.metafileSize};
}

/// An enhanced metafile as a Windows metafile; empty on failure. The system's conversion comes second, because it
/// rounds to screen pixels, and under Wine it draws nothing.
std::vector<BYTE> ConvertEnhancedMetafile(const wchar_t* path) {
    const auto file = ReadWholeFile(path);
    if (!file || file->size() < sizeof(ENHMETAHEADER)) return {};
    std::vector<BYTE> bits = EmbeddedMetafile(*file);
    if (!bits.empty()) return bits;

    const std::unique_ptr<HENHMETAFILE__, MetafileDeleter> metafile(SetEnhMetaFileBits(file->size(), file->data()));
    if (!metafile) return {};
    const CClientDC screen(nullptr);
    // The call without a buffer gives the size needed; the second fills the buffer and gives the
    // bytes copied, so a failure there leaves the vector empty.
    bits.resize(GetWinMetaFileBits(metafile.get(), 0, nullptr, MM_ANISOTROPIC, screen.m_hDC));
    bits.resize(GetWinMetaFileBits(metafile.get(), bits.size(), bits.data(), MM_ANISOTROPIC, screen.m_hDC));
    return bits;
}

}  // namespace

int CRTF::InsertMeta(FILE* stream, const wchar_t* path, float width, float height) {
    if (!stream) return 0;
    const auto file = ReadWholeFile(path);
    if (!file || !WritePicture(stream, WithoutPlaceableHeader(*file), width, height)) return 0;
    // A stream of the caller's has no bearing on the book's paragraph. For the book's own,
    // `StartNewPage` reads these flags to end the paragraph before a page break.
    if (stream == m_fp) m_bParagraphOpen = m_bPictureInParagraph = true;
    return 1;
}

int CRTF::InsertDXF(FILE* stream, const wchar_t* path, float width, float height) {
    return WriteDrawing(*this, stream, path, width, height, {});
}

int CRTF::InsertDXF_3D(const wchar_t* path, float width, float height, float angle1, float angle2) {
    return WriteDrawing(*this, m_fp, path, width, height, {true, angle1, angle2});
}

int CRTF::InsertBitmap(FILE* stream, HBITMAP bitmap, float width, float height) {
    if (!stream) return 0;
    const std::unique_ptr<HINSTANCE__, LibraryFreer> library(LoadLibraryW(L"RoZiz.dll"));
    const auto writeMetafile = ExportOf<BitmapExport>(library.get(), "WriteHBitmapToWMF");
    if (!writeMetafile) return 0;

    const ScratchFile file;
    int columns = 0, rows = 0;
    writeMetafile(file.Path(), bitmap, 0, &columns, &rows);
    // With both sizes below 1 the pixels decide: 192 columns give 192 * 2540 / 96 = 5080, two
    // inches. If just one is below 1, both are used as given.
    if (width < 1 && height < 1) {
        width = columns * HundredthsPerInch / PixelsPerInch;
        height = rows * HundredthsPerInch / PixelsPerInch;
    }
    return file.HasContent() && InsertMeta(stream, file.Path(), width, height);
}

int CRTF::InsertBitmap(FILE* stream, UINT id, float width, float height) {
    CBitmap bitmap;
    // Resource numbers have 16 bits, so a larger id would be cut to the number of another
    // resource. The cast picks the overload that takes a handle.
    return id <= MAXWORD && bitmap.LoadBitmap(id) && InsertBitmap(stream, static_cast<HBITMAP>(bitmap), width, height);
}

int CRTF::InsertPic(const wchar_t* path, float width, float height) {
    if (!m_fp) return 0;
    CRoZiz picture;
    const ScratchFile file;
    return picture.LoadPic(path) &&
           picture.SavePic(file.Path(), nullptr, {0, 0, picture.m_nWidth, picture.m_nHeight}) &&
           InsertMeta(file.Path(), width, height);
}

int CRTF::InsertFormula(CString formula) {
    // The library is kept for later formulas and freed by the destructor; after a failed load the
    // next formula tries again.
    if (!m_hFormulaDll) m_hFormulaDll = LoadLibraryW(L"QvFormula.dll");
    const auto typeset = ExportOf<FormulaExport>(m_hFormulaDll, "StringToEMFFormula");
    if (!typeset) return 0;

    const ScratchFile file;
    char path[TextLimit + 1] = "";
    // `copy` adds no terminator; the zeroed buffer, one longer than the limit, supplies it.
    file.AnsiPath().copy(path, TextLimit);
    float width = 0, height = 0;
    typeset(LimitedBytes(formula, CP_ACP).c_str(), path, &width, &height);
    const std::vector<BYTE> metafile = ConvertEnhancedMetafile(file.Path());
    if (metafile.empty()) return 0;

    const bool written = m_fp && WritePicture(m_fp, metafile, width, height);
    // `InsertText` stands first so that the paragraph ends even when the picture failed. In string
    // mode the text gets this end, but the result is 0.
    return InsertText(L"\n") && written;
}
