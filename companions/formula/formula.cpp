// The export of QvFormula.dll: a formula as an enhanced metafile.
#include <companions/formula/parser.h>

namespace Corvane::Companion {
namespace {

constexpr int kFontSize = 388;  // 11 points in 0.01 mm.
constexpr int kMargin = 60;     // Room for italic overhangs and the ends of strokes.

void UseHundredthsOfMillimetre(HDC dc) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 100 * GetDeviceCaps(dc, HORZSIZE), 100 * GetDeviceCaps(dc, VERTSIZE), nullptr);
    SetViewportExtEx(dc, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES), nullptr);
}

void DrawGlyphs(HDC dc, const Glyphs& run) {
    // Without our own advances, the recording would keep ones that are rounded to screen pixels.
    std::vector<int> advances;
    for (const wchar_t character : run.text) advances.push_back(TextWidth({character}, run.font));
    const Owned<HFONT> font = MakeFont(run.font);
    const HGDIOBJ previous = SelectObject(dc, font.get());
    ExtTextOutW(dc, run.at.x, run.at.y, 0, nullptr, run.text.data(), run.text.size(), advances.data());
    SelectObject(dc, previous);
}

void DrawStroke(HDC dc, const Stroke& stroke) {
    const Owned<HPEN> pen(CreatePen(PS_SOLID, stroke.thickness, RGB(0, 0, 0)));
    const HGDIOBJ previous = SelectObject(dc, pen.get());
    Polyline(dc, stroke.points.data(), stroke.points.size());
    SelectObject(dc, previous);
}

std::vector<BYTE> Record(const Box& page, const RECT& frame) {
    const HDC dc = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    UseHundredthsOfMillimetre(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    for (const Glyphs& run : page.glyphs) DrawGlyphs(dc, run);
    for (const Stroke& stroke : page.strokes) DrawStroke(dc, stroke);
    const Owned<HENHMETAFILE> metafile(CloseEnhMetaFile(dc));
    std::vector<BYTE> bytes(GetEnhMetaFileBits(metafile.get(), 0, nullptr));
    bytes.resize(GetEnhMetaFileBits(metafile.get(), bytes.size(), bytes.data()));
    return bytes;
}

bool WriteFormula(const std::wstring& formula, const std::wstring& path, float& width, float& height) {
    const Box box = Typeset(formula, kFontSize);
    Box page;
    page.Place(box, kMargin, kMargin + box.ascent);
    const RECT frame = {0, 0, box.width + 2 * kMargin, box.ascent + box.descent + 2 * kMargin};
    const std::vector<BYTE> bytes = Record(page, frame);
    if (bytes.empty() || !SaveWholeFile(path, bytes)) return false;
    width = static_cast<float>(frame.right);
    height = static_cast<float>(frame.bottom);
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
