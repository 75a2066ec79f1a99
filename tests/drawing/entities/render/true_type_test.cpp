// Text in the system's fonts.
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/drawing/entities/render/true_type.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/gdi/surfaces.h>
#include <gtest/gtest.h>
#include <tests/support/canvas.h>
#include <tests/support/messages.h>

#include <objidl.h>

#include <gdiplus.h>

#include <cmath>
#include <ranges>
#include <string>
#include <vector>

using namespace Corvane::Testing;

namespace {

CRect InkOf(double angle, double widthFactor, const wchar_t* face) {
    Canvas canvas(400, 400);
    GetObjectManager()->GetTTDraw()->DrawText(&canvas, 200, 200, angle, 40, widthFactor, face, Red, L"国国国");
    EXPECT_GT(canvas.Count(Red), 50);
    return canvas.InkBox();
}

TEST(TrueType, WidthCountsBytesWithTheRatiosOfTheFace) {
    ReleaseObjectManager();
    TrueTypeDraw& drawer = *GetObjectManager()->GetTTDraw();
    EXPECT_FLOAT_EQ(drawer.GetTextWidth(10, 1, L"宋体", L"abcd"), 28.42f);
    EXPECT_FLOAT_EQ(drawer.GetTextWidth(10, 0.5f, L"黑体", L"钢筋"), 10 * 1.42f * 1.015f);
    EXPECT_FLOAT_EQ(drawer.GetTextWidth(10, 1, L"仿宋_GB2312", L"钢"), 10 * 1.34f * 1.026f);
}

TEST(TrueType, TextStandsOnItsPointTurnsAndNarrows) {
    const CRect upright = InkOf(0, 1, L"宋体");
    EXPECT_NEAR(upright.left, 200, 10);
    EXPECT_NEAR(upright.bottom, 200, 12);
    EXPECT_NEAR(upright.Width(), 3 * 56, 16);

    const CRect turned = InkOf(90, 1, L"宋体");
    EXPECT_NEAR(200 - turned.top, upright.right - 200, 4);
    EXPECT_NEAR(turned.left, upright.top, 4);

    const CRect narrow = InkOf(0, 0.5, L"宋体");
    EXPECT_NEAR(narrow.Width(), upright.Width() / 2, 4);
    EXPECT_NEAR(narrow.Height(), upright.Height(), 2);
    EXPECT_EQ(InkOf(0, 1, L"txt"), upright);
}

TEST(TrueType, AnySizeIsHarmless) {
    Canvas canvas(100, 100);
    TrueTypeDraw drawer;
    for (const double size : {0.0, -5.0, 1e-9, 3000.0, 1e7, 1e300, std::nan("")}) {
        drawer.DrawText(&canvas, 0, 90, 30, size, 1, L"宋体", Red, L"国A");
        drawer.DrawText(&canvas, 0, 90, 0, 20, size, L"宋体", Red, L"国A");
    }
}

// Plain GDI in place of GDI+: the same pixels, on the kinds of bitmap that the viewer paints into.

constexpr int Side = 640;

/// A bitmap that the screen could show, as the viewer's buffer is, or a device-independent one of some depth.
class Surface : public CDC {
public:
    static constexpr int LikeTheScreen = 0;

    explicit Surface(int bitsPerPixel, CPoint windowOrigin = {0, 0}) {
        const HDC screen = GetDC(nullptr);
        Attach(::CreateCompatibleDC(screen));
        if (bitsPerPixel == LikeTheScreen) {
            m_bitmap = CreateCompatibleBitmap(screen, Side, Side);
        } else {
            BITMAPINFO format = Corvane::TopDownBitmapFormat(Side, Side, bitsPerPixel);
            void* bits = nullptr;
            m_bitmap = CreateDIBSection(m_hDC, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        }
        ReleaseDC(nullptr, screen);
        m_previous = ::SelectObject(m_hDC, m_bitmap);
        SetWindowOrg(windowOrigin.x, windowOrigin.y);
        m_area = CRect(windowOrigin, CSize(Side, Side));
        Clear();
    }
    ~Surface() override {
        ::SelectObject(m_hDC, m_previous);
        DeleteObject(m_bitmap);
    }

    void Clear() { FillSolidRect(&m_area, White); }
    std::vector<DWORD> Pixels() {
        GdiFlush();
        std::vector<DWORD> pixels(Side * Side);
        BITMAPINFO format = Corvane::TopDownBitmapFormat(Side, Side);
        ::SelectObject(m_hDC, m_previous);
        GetDIBits(m_hDC, m_bitmap, 0, Side, pixels.data(), &format, DIB_RGB_COLORS);
        ::SelectObject(m_hDC, m_bitmap);
        for (DWORD& pixel : pixels) pixel &= 0xFFFFFF;
        return pixels;
    }
    int InkCount() {
        return std::ranges::count_if(Pixels(), [](DWORD pixel) { return pixel != 0xFFFFFF; });
    }

private:
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    CRect m_area;
};

struct Lettering {
    const wchar_t* face;
    double angle, widthFactor, height;
    const wchar_t* text;
    CPoint at{Side / 2, Side / 2};
};

/// What GDI+ draws for the drawer's arguments: the face, or else "宋体", at the em of the face's ratio, from its layout
/// origin 1.36 sixths of a height left of and 1.186 heights above the insertion point, turned, then narrowed.
void DrawWithGdiPlus(CDC& dc, const Lettering& lettering, COLORREF colour) {
    const Gdiplus::FontFamily family(Gdiplus::FontFamily(lettering.face).IsAvailable() ? lettering.face : L"宋体");
    Gdiplus::Graphics graphics(dc.m_hDC);
    graphics.SetPageUnit(Gdiplus::UnitPixel);
    graphics.TranslateTransform(static_cast<float>(lettering.at.x), static_cast<float>(lettering.at.y));
    graphics.RotateTransform(static_cast<float>(-lettering.angle));
    graphics.ScaleTransform(static_cast<float>(lettering.widthFactor), 1);
    const double em = TrueTypeDraw().GetFontSize(lettering.height, lettering.face);
    const Gdiplus::Font font(&family, static_cast<float>(em), Gdiplus::FontStyleRegular, Gdiplus::UnitWorld);
    const Gdiplus::SolidBrush brush(Gdiplus::Color(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    const Gdiplus::PointF origin(static_cast<float>(-lettering.height * 1.36 / 6),
                                 static_cast<float>(-lettering.height * 1.186));
    graphics.DrawString(lettering.text, -1, &font, origin, &brush);
}

void DrawWithDrawer(TrueTypeDraw& drawer, CDC& dc, const Lettering& lettering, COLORREF colour) {
    drawer.DrawText(&dc, lettering.at.x, lettering.at.y, lettering.angle, lettering.height, lettering.widthFactor,
                    lettering.face, colour, lettering.text);
}

int DifferingPixels(Surface& ours, Surface& theirs) {
    const std::vector<DWORD> a = ours.Pixels(), b = theirs.Pixels();
    return static_cast<int>(
        std::ranges::count_if(std::views::iota(size_t{0}, a.size()), [&](size_t i) { return a[i] != b[i]; }));
}

/// The number of pixels where the drawer and GDI+ differ.
int Difference(TrueTypeDraw& drawer, Surface& ours, Surface& theirs, const Lettering& lettering) {
    ours.Clear();
    theirs.Clear();
    DrawWithDrawer(drawer, ours, lettering, Blue);
    DrawWithGdiPlus(theirs, lettering, Blue);
    return DifferingPixels(ours, theirs);
}

std::string Described(const Lettering& lettering) {
    return Corvane::WideToAnsi(lettering.face, CP_UTF8) + " " + std::to_string(lettering.angle) + " degrees, width " +
           std::to_string(lettering.widthFactor) + ", height " + std::to_string(lettering.height) + ", at " +
           std::to_string(lettering.at.x) + " " + std::to_string(lettering.at.y) + ", " +
           Corvane::WideToAnsi(lettering.text, CP_UTF8);
}

TEST(TrueType, DrawsThePixelsOfGdiPlusOnTheViewersBitmap) {
    const wchar_t* const faces[] = {L"宋体", L"黑体", L"仿宋_GB2312", L"Arial", L"NoSuchFace"};
    const double angles[] = {0, 30, 45, 90, 17.3, 180, 270, -30, 123.456, 359.9};
    const double widthFactors[] = {1, 0.7, 0.5, 1.3, 0.75};
    const double heights[] = {0.5, 4, 8, 12.5, 45, 120};
    const wchar_t* const texts[] = {L"3000", L"钢筋混凝土C30", L"Pile 17 ±φ a&b", L"é°×"};
    TrueTypeDraw drawer;
    Surface ours(Surface::LikeTheScreen, {-40, 25}), theirs(Surface::LikeTheScreen, {-40, 25});
    int count = 0;
    for (const wchar_t* face : faces)
        for (const double angle : angles)
            for (const double widthFactor : widthFactors)
                for (const double height : heights) {
                    // A strided sample of the cases, since each takes a few milliseconds.
                    if (++count % 3) continue;
                    // Where GDI+ puts a glyph is rounded in single precision from the insertion point too.
                    const CPoint at(150 + 37 * count % 300, 200 + 53 * count % 250);
                    const Lettering lettering{face, angle, widthFactor, height, texts[count / 3 % std::size(texts)],
                                              at};
                    ASSERT_EQ(Difference(drawer, ours, theirs, lettering), 0) << Described(lettering);
                }
    EXPECT_GT(theirs.InkCount(), 0);
}

TEST(TrueType, KeepsGdiPlusWherePlainGdiWouldDrawOtherwise) {
    TrueTypeDraw drawer;
    // GDI+ lays out line breaks and tabs itself, draws nothing in a frame that is narrowed to nothing, turns a
    // mirrored text in its own way, and finds characters beyond the first 65,536 in other fonts.
    for (const Lettering& lettering :
         {Lettering{L"宋体", 0, 1, 20, L"两\r\n行"}, Lettering{L"宋体", 0, 1, 20, L"a\tb"},
          Lettering{L"宋体", 30, 0, 20, L"ab"}, Lettering{L"黑体", 270, -0.7, 8, L"Pile 17 ±φ a&b", {272, 268}},
          Lettering{L"宋体", 0, -1, 20, L"镜像"}, Lettering{L"黑体", 30, 0.75, 120, L"𠀀é", {233, 227}}}) {
        Surface ours(Surface::LikeTheScreen), theirs(Surface::LikeTheScreen);
        EXPECT_FALSE(Corvane::TrueTypeFonts().Draw(ours.m_hDC, lettering.at.x, lettering.at.y, {}, 28, lettering.angle,
                                                   lettering.widthFactor, lettering.face, Blue, lettering.text));
        EXPECT_EQ(Difference(drawer, ours, theirs, lettering), 0) << Described(lettering);
    }
    // A face that lacks characters of a text borrows them from other fonts, which GDI+ and GDI choose in ways of
    // their own; a text in its own glyphs alone is drawn in plain GDI.
    for (const auto& [text, plain] : {std::pair{L"SCRIPT", true}, {L"Script 17", false}, {L"AB 钢筋", false}}) {
        for (const double height : {8.0, 20.0, 45.0}) {
            const Lettering lettering{L"rsfs10", 30, 0.75, height, text, {233, 327}};
            Surface ours(Surface::LikeTheScreen), theirs(Surface::LikeTheScreen);
            EXPECT_EQ(Corvane::TrueTypeFonts().Draw(ours.m_hDC, lettering.at.x, lettering.at.y, {}, 28, lettering.angle,
                                                    lettering.widthFactor, lettering.face, Blue, text),
                      plain)
                << Described(lettering);
            EXPECT_EQ(Difference(drawer, ours, theirs, lettering), 0) << Described(lettering);
        }
    }
    // On bitmaps with an alpha byte GDI+ rasterises the glyphs itself, and a printer or metafile is its own.
    for (const int bitsPerPixel : {32, 24, 16}) {
        Surface ours(bitsPerPixel), theirs(bitsPerPixel);
        for (const double angle : {0.0, 30.0, 45.0, 90.0})
            for (const double widthFactor : {0.7, 1.0}) {
                const Lettering lettering{L"宋体", angle, widthFactor, 15, L"钢筋 3000"};
                EXPECT_EQ(Difference(drawer, ours, theirs, lettering), 0)
                    << bitsPerPixel << " " << Described(lettering);
            }
    }
}

// A sheet: texts in faces that have all of their characters and in faces that borrow some, over many more sizes,
// angles and widths than the drawer holds fonts, in one paint and the next.
TEST(TrueType, ASheetOverMoreFontsThanItHoldsGivesThePixelsOfGdiPlus) {
    const wchar_t* const faces[] = {L"宋体", L"黑体", L"rsfs10", L"Arial", L"仿宋_GB2312", L"DejaVu Sans"};
    const wchar_t* const texts[] = {L"3000", L"钢筋混凝土C30", L"SCRIPT", L"Script 17", L"±φ a&b"};
    std::vector<std::pair<Lettering, COLORREF>> sheet;
    for (int i = 0; i < 400; ++i) {
        const Lettering lettering{faces[i % 6],      i % 5 * 30.0 + i % 3 * 0.5,
                                  0.6 + i % 4 * 0.2, 3.0 + i * 7 % 83,
                                  texts[i % 5],      {20 + i * 37 % 560, 30 + i * 53 % 560}};
        sheet.emplace_back(lettering, RGB(i % 256, 0, 255 - i % 256));
    }
    ReleaseObjectManager();
    for (const int bitsPerPixel : {Surface::LikeTheScreen, 24}) {
        Surface ours(bitsPerPixel, {-10, 5}), theirs(bitsPerPixel, {-10, 5});
        for (const auto& [lettering, colour] : sheet) DrawWithGdiPlus(theirs, lettering, colour);
        for (int paint = 0; paint < 2; ++paint) {
            ours.Clear();
            const Corvane::DrawingPass pass(&ours);
            for (const auto& [lettering, colour] : sheet)
                DrawWithDrawer(*GetObjectManager()->GetTTDraw(), ours, lettering, colour);
        }
        EXPECT_EQ(DifferingPixels(ours, theirs), 0) << bitsPerPixel;
    }
}

TEST(TrueType, LeavesTheContextAsItWas) {
    TrueTypeDraw drawer;
    Surface surface(Surface::LikeTheScreen);
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    surface.SelectObject(&font);
    surface.SetTextAlign(TA_UPDATECP | TA_RIGHT);
    surface.SetTextColor(Green);
    surface.SetBkMode(OPAQUE);
    surface.SetBkColor(Red);
    DrawWithDrawer(drawer, surface, {L"宋体", 30, 0.7, 20, L"标注 3000"}, Blue);
    EXPECT_EQ(::GetTextAlign(surface.m_hDC), UINT{TA_UPDATECP | TA_RIGHT});
    EXPECT_EQ(surface.GetTextColor(), Green);
    EXPECT_EQ(surface.GetBkMode(), OPAQUE);
    EXPECT_EQ(::GetCurrentObject(surface.m_hDC, OBJ_FONT), font.m_hObject);
    // A label's opaque background mode leaves GDI+ without a background, and so the text too.
    const std::vector<DWORD> pixels = surface.Pixels();
    EXPECT_EQ(std::ranges::count(pixels, DWORD{0xFF0000}), 0);
    EXPECT_GT(surface.InkCount(), 200);
}

// A drawing pass leaves a text's font selected for the next text, which is much faster on a display's bitmap; it
// must give the context its own font back whenever others may use it, and before a font that it keeps is deleted.
TEST(TrueType, KeepsItsFontSelectedOnlyWhileADrawingPassNeedsNoOther) {
    ReleaseObjectManager();
    const auto drawer = []() -> TrueTypeDraw& { return *GetObjectManager()->GetTTDraw(); };
    Surface ours(Surface::LikeTheScreen), theirs(Surface::LikeTheScreen);
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    ours.SelectObject(&font);
    const auto hostFont = [&] { return ::GetCurrentObject(ours.m_hDC, OBJ_FONT) == font.m_hObject; };
    const int before = CountGdiObjects();
    {
        Corvane::DrawingPass pass(&ours);
        // More sizes than the drawer holds fonts, so that it frees the one that the pass keeps selected.
        for (int size = 4; size < 4 + 2 * static_cast<int>(Corvane::TrueTypeFonts::Capacity) + 6; size += 2) {
            const Lettering lettering{L"宋体",    size * 3.0, 1,
                                      size / 1.4, L"3000",    {20 + size * 7 % 600, 40 + size * 5}};
            DrawWithDrawer(drawer(), ours, lettering, Blue);
            DrawWithGdiPlus(theirs, lettering, Blue);
        }
        EXPECT_FALSE(hostFont());
        ReleaseObjectManager();
        EXPECT_TRUE(hostFont());
        DrawWithDrawer(drawer(), ours, {L"宋体", 45, 1, 25, L"3000", {300, 500}}, Blue);
        DrawWithGdiPlus(theirs, {L"宋体", 45, 1, 25, L"3000", {300, 500}}, Blue);
        EXPECT_FALSE(hostFont());
        pass.RestorePen();
        EXPECT_TRUE(hostFont());
        DrawWithDrawer(drawer(), ours, {L"黑体", 0, 0.7, 30, L"钢筋", {300, 600}}, Blue);
        DrawWithGdiPlus(theirs, {L"黑体", 0, 0.7, 30, L"钢筋", {300, 600}}, Blue);
    }
    EXPECT_TRUE(hostFont());
    EXPECT_EQ(ours.Pixels(), theirs.Pixels());
    // Outside a pass every text selects its font and takes it out again.
    DrawWithDrawer(drawer(), ours, {L"宋体", 0, 1, 20, L"3000"}, Blue);
    EXPECT_TRUE(hostFont());
    ReleaseObjectManager();
    EXPECT_EQ(CountGdiObjects(), before);
}

TEST(TrueType, HoldsFewFontsAndFreesThemOnRelease) {
    ReleaseObjectManager();
    Surface surface(Surface::LikeTheScreen);
    const int before = CountGdiObjects();
    for (int round = 0; round < 3; ++round)
        for (int size = 4; size < 200; size += 2)
            DrawWithDrawer(*GetObjectManager()->GetTTDraw(), surface, {L"宋体", size * 1.0, 1, size / 1.4, L"3000"},
                           Blue);
    // Each font held has a memory context of its own.
    EXPECT_LE(CountGdiObjects(), before + 2 * static_cast<int>(Corvane::TrueTypeFonts::Capacity));
    EXPECT_GT(CountGdiObjects(), before);
    ReleaseObjectManager();
    EXPECT_EQ(CountGdiObjects(), before);

    TrueTypeDraw original;
    DrawWithDrawer(original, surface, {L"宋体", 0, 1, 20, L"3000"}, Blue);
    const TrueTypeDraw copy = original;
    EXPECT_EQ(CountGdiObjects(), before + 2);
}

}  // namespace
