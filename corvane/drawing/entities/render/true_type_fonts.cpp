// Plain GDI fonts that draw a TrueType text with the pixels that GDI+ gives it on a display's bitmap.
//
// On a display or a bitmap compatible with one, GDI+ draws a text with a solid brush through a GDI font of its own:
// it turns the points (0, 0), (1, 0) and (0, 1) through the world transform, takes its font's height from the em
// times the length of the turned y axis, its width from the average character width times the ratio of the two
// lengths, and its angle from the turned x axis; and it puts the baseline at the layout origin plus a sixth of the
// em and the font's ascent. Each of these is rounded from single precision, so the same arithmetic is done here with
// GDI+'s own matrices. On a 32-bit device-independent bitmap, a printer or a metafile GDI+ draws otherwise, and there
// it keeps drawing.
#include <corvane/drawing/entities/render/true_type_fonts.h>

#include <corvane/drawing/entities/render/drawing_pass.h>

#include <objidl.h>

// GDI+ needs the COM streams before it.
#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

namespace Corvane {
namespace {

constexpr std::size_t TableCapacity = 256;
/// Each takes 64 KB, and a drawing uses few faces.
constexpr std::size_t MostCoveredFaces = 16;
constexpr wchar_t FirstPrintable = L' ';

/// Whether GDI+ would draw on this device with a GDI font too, and in the same coordinates.
bool DrawsThroughGdiFonts(HDC dc) {
    if (GetMapMode(dc) != MM_TEXT || GetGraphicsMode(dc) != GM_COMPATIBLE || GetLayout(dc) != 0) return false;
    if (GetObjectType(dc) != OBJ_MEMDC || GetDeviceCaps(dc, TECHNOLOGY) != DT_RASDISPLAY) return false;
    // On a bitmap whose pixels have an alpha byte GDI+ rasterises the glyphs itself.
    DIBSECTION section{};
    const auto bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    const bool isSection = GetObjectW(bitmap, sizeof section, &section) == sizeof section;
    return !isSection || section.dsBm.bmBitsPixel != 32;
}

/// GDI+ lays out line breaks and tabs, which a GDI font would draw as glyphs, and finds the glyphs of characters
/// beyond the first 65,536 in other fonts than GDI does.
bool LaidOutOtherwise(const std::wstring& text) {
    return std::ranges::any_of(
        text, [](wchar_t unit) { return unit < FirstPrintable || IS_HIGH_SURROGATE(unit) || IS_LOW_SURROGATE(unit); });
}

LONG RoundedAsGdiPlus(float value) {
    return static_cast<LONG>(std::floor(value + 0.5f));
}

HFONT CreateTextFont(const std::wstring& face, LONG height, LONG width, LONG escapement) {
    LOGFONTW description{};
    description.lfHeight = -height;
    description.lfWidth = width;
    description.lfEscapement = description.lfOrientation = escapement;
    description.lfCharSet = DEFAULT_CHARSET;
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&description);
}

template <class Table>
void MakeRoomIn(Table& table) {
    if (table.size() >= TableCapacity) table.clear();
}

}  // namespace

bool TrueTypeFonts::Draw(HDC dc, int x, int y, POINTFLOAT origin, double em, double angle, double widthFactor,
                         const wchar_t* face, COLORREF colour, const std::wstring& text) {
    // A GDI font can't mirror its glyphs, and what GDI+ makes of a negative stretch is matched only mostly.
    if (!dc || !(widthFactor > 0) || LaidOutOtherwise(text) || !DrawsThroughGdiFonts(dc)) return false;
    const std::wstring& installed = InstalledFace(face);
    const float* const linear = LinearPartOf(angle, widthFactor);
    if (installed.empty() || !linear) return false;

    // GDI+ works in device pixels, where the context's origins have been applied.
    POINT device{x, y};
    LPtoDP(dc, &device, 1);
    Gdiplus::Matrix transform(linear[0], linear[1], linear[2], linear[3], static_cast<float>(device.x),
                              static_cast<float>(device.y));
    Gdiplus::PointF axes[3] = {{0, 0}, {1, 0}, {0, 1}};
    if (transform.TransformPoints(axes, 3) != Gdiplus::Ok) return false;
    const float alongX = axes[1].X - axes[0].X, acrossX = axes[1].Y - axes[0].Y;
    const float alongY = axes[2].X - axes[0].X, acrossY = axes[2].Y - axes[0].Y;
    const float xScale = std::sqrt(alongX * alongX + acrossX * acrossX);
    const float yScale = std::sqrt(alongY * alongY + acrossY * acrossY);
    const auto emSize = static_cast<float>(em);
    const LONG height = RoundedAsGdiPlus(emSize * yScale);
    // A font of height or width 0 would get GDI's default size, where GDI+ draws nothing or something else.
    if (!(xScale > 0 && yScale > 0) || height <= 0) return false;

    const Metrics* const metrics = MetricsOf(installed, height);
    if (!metrics) return false;
    const LONG width = RoundedAsGdiPlus(metrics->averageWidth * xScale / yScale);
    const float degrees = std::atan2(-acrossX, alongX) * 180 / std::numbers::pi_v<float>;
    const Font* const cached = width > 0 ? FontOf(installed, height, width, RoundedAsGdiPlus(degrees * 10)) : nullptr;
    if (!cached || LacksGlyphs(*cached, text)) return false;
    const HFONT font = cached->handle;

    Gdiplus::PointF baseline(origin.x + emSize / 6, origin.y + metrics->ascent / yScale);
    if (transform.TransformPoints(&baseline, 1) != Gdiplus::Ok) return false;

    const UINT alignment = SetTextAlign(dc, TA_BASELINE | TA_LEFT);
    const COLORREF textColour = SetTextColor(dc, RGB(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    // GDI+ fills no background, whatever the context's mode.
    const int backgroundMode = SetBkMode(dc, TRANSPARENT);
    // Selecting a font costs more than drawing a short text, so during a pass it stays selected.
    const bool kept = DrawingPass::KeepFont(dc, font);
    const HGDIOBJ previous = kept ? nullptr : SelectObject(dc, font);
    ExtTextOutW(dc, RoundedAsGdiPlus(baseline.X) + x - device.x, RoundedAsGdiPlus(baseline.Y) + y - device.y, 0,
                nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    if (!kept) SelectObject(dc, previous);
    SetBkMode(dc, backgroundMode);
    SetTextColor(dc, textColour);
    SetTextAlign(dc, alignment);
    return true;
}

const std::wstring& TrueTypeFonts::InstalledFace(const wchar_t* face) {
    const std::wstring asked = face ? face : L"";
    for (const Face& known : m_faces)
        if (known.asked == asked) return known.installed;
    MakeRoomIn(m_faces);
    Face& found = m_faces.emplace_back(asked, std::wstring());
    for (const wchar_t* name : {asked.c_str(), L"宋体"}) {
        if (Gdiplus::FontFamily(name).IsAvailable()) {
            found.installed = name;
            return found.installed;
        }
    }
    wchar_t name[LF_FACESIZE] = {};
    const Gdiplus::FontFamily* generic = Gdiplus::FontFamily::GenericSansSerif();
    if (generic && generic->IsAvailable() && generic->GetFamilyName(name) == Gdiplus::Ok) found.installed = name;
    return found.installed;
}

void TrueTypeFonts::Clear() {
    for (const Font& font : m_fonts) Free(font);
    m_fonts.clear();
    m_metrics.clear();
    m_coverage.clear();
}

void TrueTypeFonts::Free(const Font& font) {
    DrawingPass::ReleaseFont(font.handle);
    SelectObject(font.holder, font.holdersOwn);
    DeleteDC(font.holder);
    DeleteObject(font.handle);
}

/// Whether the font's face lacks a glyph for a character of the text. What a face has is asked once for each
/// character, of the font itself, since it is the same at every size and angle.
bool TrueTypeFonts::LacksGlyphs(const Font& font, const std::wstring& text) {
    constexpr std::uint8_t Present = 1, Missing = 2;
    auto coverage = std::ranges::find(m_coverage, font.face, &Coverage::face);
    if (coverage == m_coverage.end()) {
        if (m_coverage.size() >= MostCoveredFaces) m_coverage.clear();
        coverage = m_coverage.insert(m_coverage.end(), {font.face, std::vector<std::uint8_t>(0x10000, 0)});
    }
    std::vector<std::uint8_t>& known = coverage->known;
    std::wstring unknown;
    for (const wchar_t unit : text) {
        if (known[unit] == Missing) return true;
        if (!known[unit]) unknown.push_back(unit);
    }
    if (unknown.empty()) return false;
    std::vector<WORD> glyphs(unknown.size());
    if (GetGlyphIndicesW(font.holder, unknown.c_str(), static_cast<int>(unknown.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return true;
    bool lacks = false;
    for (std::size_t i = 0; i < unknown.size(); ++i) {
        const bool missing = glyphs[i] == 0xFFFF;
        known[unknown[i]] = missing ? Missing : Present;
        lacks = lacks || missing;
    }
    return lacks;
}

/// The rotation and stretch of GDI+'s world transform, as GDI+ itself computes them.
const float* TrueTypeFonts::LinearPartOf(double angle, double widthFactor) {
    for (const Linear& known : m_linear)
        if (known.angle == angle && known.widthFactor == widthFactor) return known.elements;
    Gdiplus::Matrix matrix;
    matrix.Rotate(static_cast<float>(-angle));
    matrix.Scale(static_cast<float>(widthFactor), 1);
    float elements[6] = {};
    if (matrix.GetElements(elements) != Gdiplus::Ok) return nullptr;
    MakeRoomIn(m_linear);
    Linear& made = m_linear.emplace_back(angle, widthFactor);
    std::copy_n(elements, 4, made.elements);
    return made.elements;
}

/// The average width and the ascent of the upright font of that height, which GDI+ sizes its turned font by.
const TrueTypeFonts::Metrics* TrueTypeFonts::MetricsOf(const std::wstring& face, LONG height) {
    for (const Metrics& known : m_metrics)
        if (known.height == height && known.face == face) return &known;
    const HFONT upright = CreateTextFont(face, height, 0, 0);
    if (!upright) return nullptr;
    const HDC screen = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, upright);
    TEXTMETRICW text{};
    const bool measured = GetTextMetricsW(screen, &text);
    SelectObject(screen, previous);
    DeleteDC(screen);
    DeleteObject(upright);
    if (!measured) return nullptr;
    MakeRoomIn(m_metrics);
    return &m_metrics.emplace_back(face, height, text.tmAveCharWidth, text.tmAscent);
}

/// The font of that face, height, width and angle, made when it is not held.
///
/// The system keeps only about a dozen fonts ready that no context has selected, and one that it has dropped costs
/// more to draw with again than a short text; so each font held stays selected into a memory context of its own.
const TrueTypeFonts::Font* TrueTypeFonts::FontOf(const std::wstring& face, LONG height, LONG width, LONG escapement) {
    ++m_nUses;
    for (Font& known : m_fonts) {
        if (known.height == height && known.width == width && known.escapement == escapement && known.face == face) {
            known.lastUse = m_nUses;
            return &known;
        }
    }
    const HFONT made = CreateTextFont(face, height, width, escapement);
    const HDC holder = made ? CreateCompatibleDC(nullptr) : nullptr;
    if (!holder) {
        if (made) DeleteObject(made);
        return nullptr;
    }
    const HGDIOBJ holdersOwn = SelectObject(holder, made);
    if (m_fonts.size() >= Capacity) {
        const auto oldest = std::ranges::min_element(m_fonts, {}, &Font::lastUse);
        Free(*oldest);
        m_fonts.erase(oldest);
    }
    return &m_fonts.emplace_back(face, height, width, escapement, made, holder, holdersOwn, m_nUses);
}

}  // namespace Corvane
