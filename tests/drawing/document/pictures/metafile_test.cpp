// Metafile pictures.
#include <corvane/drawing/document/pictures/metafile.h>
#include <corvane/geometry/shapes/coor.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>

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
            EXPECT_EQ(canvas.At(left + 70, 110), kRed);
            EXPECT_EQ(canvas.At(400, 150), kBlack);
            EXPECT_EQ(canvas.At(400, 200), kWhite) << "the first rectangle is hidden";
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
    EXPECT_EQ(canvas.At(75, 75), kRed);
    EXPECT_EQ(canvas.At(85, 75), kWhite);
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
