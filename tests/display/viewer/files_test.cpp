// Drawings as metafiles, and captures as bitmaps.
#include <corvane/display/viewer/client_capture.h>
#include <corvane/display/viewer/metafile_export.h>
#include <tests/display/viewer/red_box.h>
#include <tests/display/viewer_fixture.h>
#include <tests/support/modal_driver.h>

using namespace Corvane::Testing;

namespace {

TEST(MetafileExport, TheLongerSideDecidesTheSize) {
    const struct {
        CFRect box;
        float wanted, width, height;
    } cases[] = {{{0, 0, 200, 100}, 1000, 1000, 500},
                 {{-5, 5, 5, 45}, 1000, 75, 300},
                 {{}, 1000, 300, 300},
                 {{0, 0, 200, 100}, 1e6, 32767, 16383.5}};
    const WorkFolder folder;
    for (const auto& [box, wanted, width, height] : cases) {
        DXF drawing;
        drawing.New_MemDxf();
        AddBox(drawing, box);
        float w = wanted, h = 300;
        ASSERT_EQ(CreateMetaFileW(&drawing, folder.Path(L"a.wmf").c_str(), w, h, 0, 0, 0), 1);
        EXPECT_FLOAT_EQ(w, width);
        EXPECT_FLOAT_EQ(h, height);
        EXPECT_EQ(drawing.m_pCoor, &G_ConCoor);
        Modals().AnswerBox();
        EXPECT_EQ(CreateMetaFileW(&drawing, folder.Path(L"missing\\a.wmf").c_str(), w, h, 0, 0, 0), 0);
    }
    EXPECT_THAT(folder.Names(), testing::ElementsAre(L"a.wmf"));
}

TEST(MetafileExport, LibreOfficeShowsTheDrawingUprightAndInProportion) {
    const WorkFolder folder;
    DXF drawing;
    drawing.New_MemDxf();
    AddBox(drawing, {0, 0, 200, 100}, L"5");
    AddBox(drawing, {0, 50, 100, 100});
    float w = 1000, h = 0;
    SetDXFPrintColor(1);
    EXPECT_EQ(CreateMetaFileW(&drawing, folder.Path(L"a.wmf").c_str(), w, h, 0, 0, 0), 1);
    SetDXFPrintColor(0);

    const RedBox box(folder.Path(L"a.wmf"));
    EXPECT_NEAR(box.width / box.height, 2, 0.02);
    EXPECT_THAT(box.edges, testing::Pointwise(testing::DoubleNear(3), {0.0, 0.0, box.width / 2, box.height / 2}));
}

TEST(ClientCapture, PaintsTheSamePartWhetherOrNotItStretches) {
    Canvas source(10, 10, Blue);
    source.FillSolidRect(0, 0, 10, 4, Red);
    CClientCapture capture;
    capture.Capture(&source, CRect(5, 5, 15, 15));
    for (const int height : {4, 12}) {
        Canvas target(10, height);
        capture.OnDraw(target, target.Bounds(), CRect(0, 0, 10, 4));
        EXPECT_EQ(target.Count(Red), 10 * height);
    }
}

TEST(ClientCapture, WritesTheColourTableAndPaddedRows) {
    const WorkFolder folder;
    const CString path = folder.Path(L"a.bmp").c_str();
    Canvas dc(1, 1);
    CBitmap monochrome;
    monochrome.Attach(::CreateBitmap(33, 2, 1, 1, nullptr));
    CClientCapture capture;
    ASSERT_EQ(capture.Capture(&dc, monochrome), 1);
    ASSERT_EQ(capture.WriteDIB(path), 1);
    const std::string file = folder.Read(L"a.bmp");
    EXPECT_EQ(file.size(), 14 + 40 + 2 * 4 + 2 * 8u);
    EXPECT_EQ(file.substr(0, 14), std::string("BM\x4E\0\0\0\0\0\0\0\x3E\0\0\0", 14));

    capture.Capture(&dc, CRect(0, 0, 0, 0));
    EXPECT_EQ(capture.IsPaintNULL(), 1);
    EXPECT_EQ(capture.WriteDIB(path), 0);
    EXPECT_EQ(folder.Read(L"a.bmp"), file);
}

}  // namespace
