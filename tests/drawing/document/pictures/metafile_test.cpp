// Metafile pictures.
#include <corvane/drawing/document/pictures/metafile.h>
#include <corvane/geometry/shapes/coor.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/memory.h>

using namespace Corvane::Testing;

namespace {

// A picture is fitted whole and centred. Into 800 by 300, the 400 by 200 one grows 1.5 times and
// the 192 by 96 one 3.125 times. Both become 600 by 300, which leaves 100 pixels on either side.
TEST(Metafile, IsFittedAndKeepsLinesOfTheBackgroundColourVisible) {
    const struct {
        const wchar_t* name;
        CSize size;
        int left;
    } cases[] = {{L"plain.wmf", {400, 200}, 100}, {L"placeable.wmf", {192, 96}, 100}};
    for (const auto& [name, size, left] : cases) {
        CQvMetaFile picture;
        ASSERT_EQ(picture.LoadData(Fixture(name).c_str()), 1);
        EXPECT_EQ(CSize(picture.m_nWidth, picture.m_nHeight), size);
        // The second pass shows that drawing does not change the picture.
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
    // The two points lie on either side of an edge of the red shape, which pins the zoomed edge
    // between columns 75 and 85.
    EXPECT_EQ(canvas.At(75, 75), Red);
    EXPECT_EQ(canvas.At(85, 75), White);
}

TEST(Metafile, DamagedFilesAreRefused) {
    const WorkFolder folder;
    const std::string bytes = ReadBytes(Fixture(L"plain.wmf"));
    // Overwrites the two bytes behind a marker with FF 7F, which is 32767 in little-endian order.
    // The marker has to occur in the file.
    const auto spoiled = [&](std::string_view after) {
        return std::string(bytes).replace(bytes.find(after) + after.size(), 2, "\xFF\x7F");
    };
    CQvMetaFile picture;
    for (const std::string& damaged : {std::string(), bytes.substr(0, 60), spoiled("\x24\x03"), spoiled("\x2D\x01")}) {
        EXPECT_EQ(picture.LoadData(folder.Write(L"bad.wmf", damaged).c_str()), 0);
        Canvas canvas(10, 10);
        // After a refused file there is nothing to draw, and Draw says so with 0.
        EXPECT_EQ(picture.Draw(&canvas, nullptr, canvas.Bounds()), 0);
    }
}

/// A metafile of the records given as a function and its parameters.
class MetafileBuilder {
public:
    MetafileBuilder& Record(std::uint16_t function, std::initializer_list<std::int16_t> parameters, int more = 0) {
        // A record counts its length in 16-bit words, including two for the length itself and one
        // for the function. Two parameters thus give 5. The parameters follow in the reverse order
        // of the GDI call, so a window extent is height, then width. The last argument adds that
        // many zero words.
        const std::uint32_t length = 3 + parameters.size() + more;
        m_records.append(reinterpret_cast<const char*>(&length), sizeof length);
        m_records.append(reinterpret_cast<const char*>(&function), sizeof function);
        for (const std::int16_t parameter : parameters)
            m_records.append(reinterpret_cast<const char*>(&parameter), sizeof parameter);
        m_records.append(2 * more, '\0');
        return *this;
    }

    std::string File() const {
        // The closing record has length 3 and function 0. Its size is passed along because the
        // zeros would end the string early.
        const std::string records = m_records + std::string("\3\0\0\0\0\0", 6);
        // The header is 9 words long and the file size is counted in words too. It declares a
        // single object, which is why the pictures here create one and select number 0. The
        // largest record it allows, 28 words, is that of the font: 3 + 5 + 20.
        const std::uint16_t header[] = {1,  9, 0x300, static_cast<std::uint16_t>(9 + records.size() / 2), 0, 1,
                                        28, 0, 0};
        return std::string(reinterpret_cast<const char*>(header), sizeof header) + records;
    }

private:
    std::string m_records;
};

/// A metafile of 100 by 10 units that writes "ab" at the top left in a font of that height.
std::string TextInAFontOf(std::int16_t height) {
    // The height is negated because GDI takes a negative one as the height of the characters
    // without the leading. The two letters share one word, the first in the low byte.
    return MetafileBuilder()
        .Record(META_SETWINDOWEXT, {10, 100})
        .Record(META_CREATEFONTINDIRECT, {static_cast<std::int16_t>(-height), 0, 0, 0, FW_NORMAL}, 20)
        .Record(META_SELECTOBJECT, {0})
        .Record(META_TEXTOUT, {2, 'a' | 'b' << 8, 0, 0})
        .File();
}

TEST(Metafile, WithoutAHeaderTakesTheShapeOfItsWindowExtent) {
    const WorkFolder folder;
    const struct {
        std::int16_t height, width;
        CSize size;
    } cases[] = {{100, 200, {400, 200}}, {-300, 100, {100, 300}}, {90, 120, {400, 300}}, {0, 100, {400, 300}}};
    // The size is the largest one of the window's shape within 400 by 300, whatever the sign of
    // the height: 200 by 100 doubles to 400 by 200. A height of 0 gives no shape, and the full 400
    // by 300 is used.
    for (const auto& [height, width, size] : cases) {
        // A black square across the whole window, which stays a square in any window.
        const std::int16_t side = std::min<std::int16_t>(std::abs(height), width);
        // Drawing hides the first rectangle of a picture, as the first test shows, so a tiny one
        // goes ahead of the square that is measured.
        const std::string file =
            MetafileBuilder()
                .Record(META_SETWINDOWORG, {0, 0})
                .Record(META_SETWINDOWEXT, {height, width})
                .Record(META_CREATEBRUSHINDIRECT, {BS_SOLID, 0, 0, 0})
                .Record(META_SELECTOBJECT, {0})
                .Record(META_RECTANGLE, {1, 1, 0, 0})
                .Record(META_RECTANGLE, {static_cast<std::int16_t>(height > 0 ? side : -side), side, 0, 0})
                .File();
        CQvMetaFile picture;
        ASSERT_EQ(picture.LoadData(folder.Write(L"shape.wmf", file).c_str()), 1);
        EXPECT_EQ(CSize(picture.m_nWidth, picture.m_nHeight), size) << width;
        // With a height of 0 the square has no side to measure.
        if (!height) continue;
        Canvas canvas(500, 500);
        picture.Draw(&canvas, nullptr, canvas.Bounds());
        const CRect square = canvas.InkBox();
        EXPECT_NEAR(square.Width(), square.Height(), 2) << width;
    }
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
        // Taken after loading, so the difference below is what drawing alone adds to the peak.
        // Text that is left out does not make Draw fail.
        const std::size_t memory = PeakMemory();
        EXPECT_EQ(picture.Draw(&canvas, nullptr, canvas.Bounds()), 1);
        EXPECT_EQ(canvas.InkCount() > 0, shows) << height;
        EXPECT_LT(PeakMemory() - memory, 64 * Megabyte) << height;
    }
}

TEST(Metafile, TakesAPlaceableHeader) {
    const WorkFolder folder;
    EXPECT_EQ(AddMetaHeader(folder.Write(L"a.wmf", ReadBytes(Fixture(L"plain.wmf"))).c_str(), 2000.5f, 1000), 1);
    // The header is added to the file in place, and the result must match the fixture byte for
    // byte.
    EXPECT_EQ(folder.Read(L"a.wmf"), ReadBytes(Fixture(L"placeable.wmf")));
    EXPECT_EQ(AddMetaHeader(folder.Path(L"missing.wmf").c_str(), 1, 1), 0);

    // A header with no height is written all the same, but loading then ignores its size.
    AddMetaHeader(folder.Write(L"flat.wmf", ReadBytes(Fixture(L"plain.wmf"))).c_str(), 2000, 0);
    CQvMetaFile picture;
    EXPECT_EQ(picture.LoadData(folder.Path(L"flat.wmf").c_str()), 1);
    EXPECT_EQ(CSize(picture.m_nWidth, picture.m_nHeight), CSize(400, 200)) << "the window extent decides";
}

}  // namespace
