// The export of QvFormula.dll: a formula as an enhanced metafile.
#include <companions/formula/parser.h>
#include <companions/formula/recording.h>

namespace Corvane::Companion {
namespace {

constexpr int FontSize = 388;  // 11 points in 0.01 mm.
constexpr int Margin = 60;     // Room for italic overhangs and the ends of strokes.

/// The system keeps the Windows metafile inside the enhanced one, so that a book gets it back unchanged.
std::vector<BYTE> Enhanced(const std::vector<BYTE>& plain, SIZE size) {
    const METAFILEPICT placement = {MM_ANISOTROPIC, size.cx, size.cy, nullptr};
    const Owned<HENHMETAFILE> metafile(SetWinMetaFileBits(plain.size(), plain.data(), nullptr, &placement));
    std::vector<BYTE> bytes(GetEnhMetaFileBits(metafile.get(), 0, nullptr));
    bytes.resize(GetEnhMetaFileBits(metafile.get(), bytes.size(), bytes.data()));
    return bytes;
}

bool WriteFormula(const std::wstring& formula, const std::wstring& path, float& width, float& height) {
    const Box box = Typeset(formula, FontSize);
    Box page;
    page.Place(box, Margin, Margin + box.ascent);
    const SIZE size = {box.width + 2 * Margin, box.ascent + box.descent + 2 * Margin};
    const std::vector<BYTE> bytes = Enhanced(Record(page, size), size);
    if (bytes.empty() || !SaveWholeFile(path, bytes)) return false;
    width = static_cast<float>(size.cx);
    height = static_cast<float>(size.cy);
    return true;
}

}  // namespace
}  // namespace Corvane::Companion

/// Typesets a formula (docs/formats/formula.md) into an enhanced metafile and reports its size in 0.01 mm. Both texts
/// are in the ANSI code page. Gives 1, or 0 when the file can't be written.
extern "C" __declspec(dllexport) int __cdecl StringToEMFFormula(const char* formula, const char* path, float* width,
                                                                float* height) try {
    using namespace Corvane::Companion;
    return path && width && height && WriteFormula(Widen(formula), Widen(path), *width, *height);
} catch (const std::exception&) {
    return 0;
}
