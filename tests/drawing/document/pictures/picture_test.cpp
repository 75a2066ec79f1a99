// Raster pictures, through the real component.
#include <corvane/drawing/document/pictures/metafile.h>
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/geometry/shapes/coor.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/memory.h>
#include <tests/support/messages.h>
#include <tests/support/modal_driver.h>

using namespace Corvane::Testing;

namespace {

// The original is gone when this returns, so the tests that use it also prove that a copy stands
// on its own. The check is an EXPECT because ASSERT works only in functions that return nothing.
CRoZiz Quarters() {
    CRoZiz picture;
    EXPECT_EQ(picture.LoadPic(Fixture(L"quarters.png").c_str()), 1);
    return CRoZiz(picture);
}

// Drawn at scale 1 on a canvas of the picture's own size, so canvas and picture coordinates are
// the same.
COLORREF PixelOf(CRoZiz& picture, int x, int y) {
    Canvas canvas(picture.m_nWidth, picture.m_nHeight);
    EXPECT_EQ(picture.Draw(canvas, 0, 0, 0, 0, 1), 1);
    return canvas.At(x, y);
}

TEST(Picture, RegistersItsComponentAndReadsEveryFormat) {
    const HMODULE library = LoadLibraryW(Corvane::PictureLibrary);
    // The component is unregistered first, so the loads below have to manage without an earlier
    // registration.
    ASSERT_EQ(GetProcAddress(library, "DllUnregisterServer")(), S_OK);
    FreeLibrary(library);

    CRoZiz picture;
    for (const wchar_t* extension : {L"png", L"bmp", L"gif", L"jpg", L"tif"}) {
        ASSERT_EQ(picture.LoadPic((Fixture(L"quarters") + L"." + extension).c_str()), 1) << extension;
        // The limits leave room for JPEG, which does not keep colours exactly.
        EXPECT_GT(GetRValue(PixelOf(picture, 3, 3)), 240) << extension;
        EXPECT_LT(GetRValue(PixelOf(picture, 3, 17)), 15) << extension;
    }
    const WorkFolder folder;
    EXPECT_EQ(picture.LoadPic(folder.Path(L"missing.png").c_str()), 0);
    EXPECT_EQ(picture.LoadPic(folder.Write(L"cut.png", ReadBytes(Fixture(L"quarters.png")).substr(0, 50)).c_str()), 0);
    // The two refused files leave the size of the last good picture in place.
    EXPECT_EQ(CSize(picture.m_nWidth, picture.m_nHeight), CSize(40, 20));
}

/// The bytes with a little-endian or big-endian 32-bit value at that place.
std::string Put(std::string bytes, std::size_t at, std::uint32_t value, bool big = false) {
    // Little-endian puts the lowest byte first, big-endian the highest. A negative value arrives
    // as its two's complement: -20 is written as EC FF FF FF. A place outside the bytes throws
    // instead of writing past them.
    for (int index = 0; index < 4; ++index)
        bytes.at(at + index) = static_cast<char>(value >> 8 * (big ? 3 - index : index));
    return bytes;
}

TEST(Picture, RefusesFilesThatClaimMoreThanTheyHold) {
    constexpr std::size_t Megabyte = 1 << 20;
    const WorkFolder folder;
    const std::string gif = ReadBytes(Fixture(L"quarters.gif")), bmp = ReadBytes(Fixture(L"quarters.bmp"));
    const std::string jpg = ReadBytes(Fixture(L"quarters.jpg")), tif = ReadBytes(Fixture(L"quarters.tif"));
    // The search needs an explicit length because the pattern contains a zero byte, and it begins
    // after the 8 bytes of the TIFF header.
    const std::size_t depthField = tif.find(std::string_view("\x02\x01\x03\x00", 4), 8);
    // The GIF comes first: after a damaged one, the system's decoder sets aside all the room that a BMP claims.
    const struct {
        // An empty size means that the file must be refused. The last case is valid: a BMP with a
        // negative height stores its rows from the top down, and its size is still reported as 40
        // by 20.
        const wchar_t* name;
        std::string bytes;
        CSize size;
    } cases[] = {
        {L"tall.gif", Put(gif, gif.find(',') + 5, 60'000 | 6'000 << 16), {}},
        {L"tall.bmp", Put(Put(bmp, 18, 3), 22, 65'536'002), {}},
        {L"huge.jpg", Put(jpg, jpg.find("\xFF\xC0") + 5, 0xFFFF'FFFF, true), {}},
        {L"long_field.tif", Put(tif, depthField + 4, 900'000'000), {}},
        {L"upside_down.bmp", Put(bmp, 22, -20), {40, 20}},
    };
    CRoZiz picture;
    for (const auto& [name, bytes, size] : cases) {
        const std::size_t memory = PeakMemory();
        // Cleared so that a size left by an earlier file cannot pass for this one's.
        picture.m_nWidth = picture.m_nHeight = 0;
        EXPECT_EQ(picture.LoadPic(folder.Write(name, bytes).c_str()), size.cx > 0) << name;
        EXPECT_EQ(CSize(picture.m_nWidth, picture.m_nHeight), size) << name;
        EXPECT_LT(PeakMemory() - memory, 64 * Megabyte) << name;
    }
}

TEST(Picture, LandsOnItsPlaceInTheWorld) {
    CRoZiz picture = Quarters();
    picture.m_fX = 10;
    picture.m_fY = 20;
    picture.m_fScale = picture.m_fScaleX = 0.5f;
    // Blending and smoothing would mix colours, and the counts below need pure ones.
    picture.m_bBlend = picture.m_bHalftone = 0;
    CFCoor view;
    view.Init(CFPoint(0, 50), 4, 1);
    Canvas canvas(200, 200);
    const int objects = CountGdiObjects();

    EXPECT_EQ(picture.Draw(&canvas, &view), 1);
    // At scale 0.5 the 40 by 20 picture covers 20 by 10 units, with its lower left corner at (10,
    // 20). At 4 pixels to the unit below y = 50, that is columns 40 to 120 and rows (50 - 30) * 4
    // = 80 to (50 - 20) * 4 = 120.
    EXPECT_EQ(canvas.InkBox(), CRect(40, 80, 120, 120));
    EXPECT_EQ(canvas.Count(Red), 40 * 20);
    EXPECT_EQ(canvas.At(41, 119), Blue);

    canvas.Clear();
    EXPECT_EQ(picture.DrawXY(&canvas, &view), 1);
    // DrawXY scales the two directions separately. Only the x scale was halved, so the height is
    // 20 * 4 = 80 pixels.
    EXPECT_EQ(canvas.InkBox(), CRect(40, 40, 120, 120));

    canvas.Clear();
    picture.m_bScaleWithView = 0;
    picture.m_bBlend = 1;
    EXPECT_EQ(picture.Draw(&canvas, &view), 1);
    // Without the view's scale the picture is 20 by 10 pixels, but its lower left corner still
    // follows the view.
    EXPECT_EQ(canvas.InkBox(), CRect(40, 110, 60, 120));
    // The picture counts for 100 parts in 255, so over white the green and blue of a red pixel are
    // 255 - 100 = 155.
    EXPECT_EQ(canvas.At(42, 112), RGB(255, 155, 155));
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST(Picture, ShowsTheRightPixelsAtADeepZoom) {
    Canvas canvas(100, 100);
    // A million times larger, the picture's middle lies at (20'000'000, 10'000'000), and the
    // offsets bring it to pixel (30, 60). The four quarters meet there, so red fills 30 by 60 and
    // black 70 by 40.
    EXPECT_EQ(Quarters().Draw(canvas, 30 - 20'000'000, 60 - 10'000'000, 0, 0, 1e6), 1);
    EXPECT_EQ(canvas.Count(Red), 30 * 60);
    EXPECT_EQ(canvas.Count(Black), 70 * 40);
}

TEST(Picture, ChangesColoursAndBlendsWithASecondPicture) {
    CRoZiz picture = Quarters();
    // Only pixels inside the rectangle change, and its right edge is excluded: (4, 4) turns blue
    // while (5, 4) stays red, to become green when the hue turns by 120 degrees.
    picture.ChangeColor(Red, Blue, {0, 0, 5, 5});
    EXPECT_EQ(PixelOf(picture, 4, 4), Blue);
    picture.ChangeHSL(120, 0, 0);
    EXPECT_EQ(PixelOf(picture, 5, 4), Green);

    ASSERT_EQ(picture.LoadBlendPic(Fixture(L"quarters.bmp").c_str()), 1);
    Canvas canvas(40, 20);
    picture.DrawBlend(canvas, 51, 0, 0, 1);
    // 51 of 255 is the share of the first picture. A fifth of its green gives 51, and four fifths
    // of the second one's red give 204.
    EXPECT_EQ(canvas.At(5, 4), RGB(204, 51, 0));

    picture.ChangeBC(20, -100);
    // A contrast of -100 flattens everything to the middle, 127.5, and a brightness of 20 percent
    // adds 51.
    EXPECT_NEAR(GetBValue(PixelOf(picture, 5, 4)), 178.5, 0.5);
    picture.UnLoadPic();
    EXPECT_EQ(picture.Draw(canvas, 0, 0, 0, 0, 1), 0);
}

TEST(Picture, TravelsThroughFilesTheClipboardAndMetafiles) {
    const WorkFolder folder;
    Canvas canvas(40, 20);
    CRoZiz picture = Quarters(), copy;
    picture.Draw(canvas, 0, 0, 0, 0, 1);
    for (const wchar_t* name : {L"图.png", L"a.bmp", L"a.tif", L"a.gif", L"a.jpg"}) {
        // The area saved is the green quarter, and (19, 9) is its last pixel, so a shifted or
        // shortened area would show.
        ASSERT_EQ(copy.SavePic(folder.Path(name).c_str(), canvas, {20, 0, 40, 10}), 1) << name;
        ASSERT_EQ(copy.LoadPic(folder.Path(name).c_str()), 1) << name;
        EXPECT_GT(GetGValue(PixelOf(copy, 19, 9)), 240) << name;
    }
    // A name that the ANSI code page lacks.
    ASSERT_EQ(copy.SavePic(folder.Path(L"ö.bmp").c_str(), canvas, {20, 0, 40, 10}), 1);
    EXPECT_EQ(folder.Read(L"ö.bmp").substr(0, 2), "BM");
    // Queued before the save, which reports its failure in a modal box.
    Modals().AnswerBox();
    EXPECT_EQ(copy.SavePic(folder.Path(L"missing\\a.png").c_str(), canvas, canvas.Bounds()), 0);
    EXPECT_EQ(Modals().Last().text, L"生成文件" + folder.Path(L"missing\\a.png") + L"时发生错误 !");
    // What a crashed save of the picture left goes with the next save.
    folder.Write(L"a.png~corvane-1F5.tmp", "left");
    ASSERT_EQ(copy.SavePic(folder.Path(L"a.png").c_str(), canvas, canvas.Bounds()), 1);
    EXPECT_FALSE(FileExists(folder.Path(L"a.png~corvane-1F5.tmp")));

    ASSERT_EQ(picture.Copy(canvas, {0, 5, 30, 20}), 1);
    ASSERT_EQ(copy.Paste(), 1);
    // The copied area starts at row 5, so row 5 of the copy is row 10 of the canvas, the first
    // blue one.
    EXPECT_EQ(PixelOf(copy, 0, 5), Blue);

    // With no canvas given, the picture itself is written to the metafile.
    ASSERT_EQ(picture.SavePic(folder.Path(L"a.wmf").c_str(), nullptr, {0, 0, 40, 20}), 1);
    CQvMetaFile metafile;
    ASSERT_EQ(metafile.LoadData(folder.Path(L"a.wmf").c_str()), 1);
    Canvas page(400, 300);
    metafile.Draw(&page, nullptr, page.Bounds());
    // The two points lie above and below the middle row of the page, where the halves of the
    // centred picture meet.
    EXPECT_EQ(page.At(100, 75), Red);
    EXPECT_EQ(page.At(100, 225), Blue);
}

}  // namespace
