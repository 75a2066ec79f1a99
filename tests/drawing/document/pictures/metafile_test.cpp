// Metafile pictures.
#include <corvane/drawing/document/pictures/metafile.h>
#include <corvane/geometry/shapes/coor.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/memory.h>

using namespace Corvane::Testing;

namespace {

TEST(Metafile, IsFittedAndKeepsLinesOfTheBackgroundColourVisible) {
    const struct {
        const wchar_t* name;
        CSize size;
        int left;
    } cases[] = {{L"plain.wmf", {400, 300}, 200}, {L"placeable.wmf", {192, 96}, 100}};
    for (const auto& [name, size, left] : cases) {
        CQvMetaFile picture;
        ASSERT_EQ(picture.LoadData(Fixture(name).c_str()), 1);
        EXPECT_EQ(CSize(picture.m_nWidth, picture.m_nHeight), size);
        for (int pass = 0; pass < 2; ++pass) {
            Canvas canvas(800, 300);
            EXPECT_EQ(picture.Draw(&canvas, nullptr, canvas.Bounds()), 1);
            EXPECT_EQ(canvas.At(left + 70, 110), Red);
            EXPECT_EQ(canvas.At(400, 150), Black);
            EXPECT_EQ(canvas.At(400, 200), White) << "the first rectangle is hidden";
            EXPECT_NEAR(canvas.InkBox().left, left, 1);
            EXPECT_NEAR(canvas.InkBox().right, 800 - left, 1);
        }
    }
}

TEST(Metafile, ZoomsWithTheView) {
    CQvMetaFile picture;
    picture.LoadData(Fixture(L"placeable.wmf").c_str());
    Canvas canvas(200, 100);
    CFCoor view;
    view.SetScale(2);
    picture.Draw(&canvas, &view, canvas.Bounds());
    EXPECT_EQ(canvas.At(75, 75), Red);
    EXPECT_EQ(canvas.At(85, 75), White);
}

TEST(Metafile, DamagedFilesAreRefused) {
    const WorkFolder folder;
    const std::string bytes = ReadBytes(Fixture(L"plain.wmf"));
    const auto spoiled = [&](std::string_view after) {
        return std::string(bytes).replace(bytes.find(after) + after.size(), 2, "\xFF\x7F");
    };
    CQvMetaFile picture;
    for (const std::string& damaged : {std::string(), bytes.substr(0, 60), spoiled("\x24\x03"), spoiled("\x2D\x01")}) {
        EXPECT_EQ(picture.LoadData(folder.Write(L"bad.wmf", damaged).c_str()), 0);
        Canvas canvas(10, 10);
        EXPECT_EQ(picture.Draw(&canvas, nullptr, canvas.Bounds()), 0);
    }
}

/// A metafile of 100 by 10 units that writes "ab" at the top left in a font of that height.
std::string TextInAFontOf(std::int16_t height) {
    std::string records;
    const auto record = [&](std::uint16_t function, std::initializer_list<std::int16_t> parameters, int more = 0) {
        const std::uint32_t length = 3 + parameters.size() + more;
        records.append(reinterpret_cast<const char*>(&length), sizeof length);
        records.append(reinterpret_cast<const char*>(&function), sizeof function);
        for (const std::int16_t parameter : parameters)
            records.append(reinterpret_cast<const char*>(&parameter), sizeof parameter);
        records.append(2 * more, '\0');
    };
    record(META_SETWINDOWEXT, {10, 100});
    record(META_CREATEFONTINDIRECT, {static_cast<std::int16_t>(-height), 0, 0, 0, FW_NORMAL}, 20);
    record(META_SELECTOBJECT, {0});
    record(META_TEXTOUT, {2, 'a' | 'b' << 8, 0, 0});
    record(0, {});
    const std::uint16_t header[] = {1, 9, 0x300, static_cast<std::uint16_t>(9 + records.size() / 2), 0, 1, 28, 0, 0};
    return std::string(reinterpret_cast<const char*>(header), sizeof header) + records;
}

TEST(Metafile, LeavesOutTextTooLargeForTheSystemToDraw) {
    constexpr std::size_t Megabyte = 1 << 20;
    const WorkFolder folder;
    const struct {
        std::int16_t height;
        bool shows;
    } cases[] = {{5, true}, {8000, false}, {SHRT_MAX, false}};
    for (const auto& [height, shows] : cases) {
        CQvMetaFile picture;
        ASSERT_EQ(picture.LoadData(folder.Write(L"text.wmf", TextInAFontOf(height)).c_str()), 1);
        Canvas canvas(40, 30);
        const std::size_t memory = PeakMemory();
        EXPECT_EQ(picture.Draw(&canvas, nullptr, canvas.Bounds()), 1);
        EXPECT_EQ(canvas.InkCount() > 0, shows) << height;
        EXPECT_LT(PeakMemory() - memory, 64 * Megabyte) << height;
    }
}

TEST(Metafile, TakesAPlaceableHeader) {
    const WorkFolder folder;
    EXPECT_EQ(AddMetaHeader(folder.Write(L"a.wmf", ReadBytes(Fixture(L"plain.wmf"))).c_str(), 2000.5f, 1000), 1);
    EXPECT_EQ(folder.Read(L"a.wmf"), ReadBytes(Fixture(L"placeable.wmf")));
    EXPECT_EQ(AddMetaHeader(folder.Path(L"missing.wmf").c_str(), 1, 1), 0);

    AddMetaHeader(folder.Write(L"flat.wmf", ReadBytes(Fixture(L"plain.wmf"))).c_str(), 2000, 0);
    CQvMetaFile picture;
    EXPECT_EQ(picture.LoadData(folder.Path(L"flat.wmf").c_str()), 1);
    EXPECT_EQ(CSize(picture.m_nWidth, picture.m_nHeight), CSize(400, 300));
}

}  // namespace
