// Slides and slide libraries.
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/document/pictures/slide.h>
#include <corvane/drawing/document/pictures/slide_library.h>
#include <gmock/gmock.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

using namespace Corvane::Testing;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Goes through a real file in its own folder, so two slides can be compared as plain strings. A
// failed export is recorded, and the text is still read and returned.
std::string Script(const CQvSlide& slide) {
    const WorkFolder folder;
    EXPECT_EQ(slide.Form_SCR(folder.Path(L"slide.scr").c_str()), 1);
    return folder.Read(L"slide.scr");
}

// The match is exact: three decimals, a space before each line end, and records in drawing order.
// The order matters because the cut files are compared with the start of this text.
constexpr char EveryRecord[] =
    "line 100.000,50.000 0.000,0.000 \r\n"
    "line 99.000,48.000 95.000,50.000 \r\n"
    "line 99.000,48.000 90.000,40.000 \r\n"
    "color 1\r\n"
    "solid 10.000,30.000 20.000,30.000 10.000,40.000 20.000,40.000 \r\n"
    "color 7\r\n";

TEST(Slide, ReadsEveryRecordAfterEitherHeader) {
    for (const wchar_t* name : {L"current.sld", L"old.sld"}) {
        CQvSlide slide;
        ASSERT_EQ(slide.Read_SLD(Fixture(name).c_str()), 1);
        EXPECT_EQ(slide.m_nHighX, 640);
        EXPECT_EQ(slide.m_fAspect, 1.25f);
        EXPECT_EQ(Script(slide), EveryRecord);
    }
}

TEST(Slide, ACutFileGivesItsWholeRecords) {
    constexpr size_t HeaderSize = 31;
    const WorkFolder folder;
    const std::string bytes = ReadBytes(Fixture(L"current.sld"));
    // From 31 bytes on the read succeeds. At exactly 31 no record follows the header, and the
    // empty script still counts as a start of the full text.
    for (size_t size = 0; size < bytes.size(); ++size) {
        CQvSlide slide;
        EXPECT_EQ(slide.Read_SLD(folder.Write(L"cut.sld", bytes.substr(0, size)).c_str()), size >= HeaderSize);
        EXPECT_THAT(EveryRecord, StartsWith(Script(slide))) << size;
    }
}

TEST(Slide, IsFittedAndDrawnVisibly) {
    CQvSlide slide;
    slide.Read_SLD(Fixture(L"current.sld").c_str());
    // The records span 100 by 50, which would fill this canvas at 2.2. The expected scale of 2
    // leaves 10 pixels at the left and right and 5 above and below.
    Canvas canvas(220, 110);
    ASSERT_EQ(slide.SetScale(canvas.Bounds()), 1);
    slide.Draw(&canvas, canvas.Bounds());
    EXPECT_FLOAT_EQ(slide.m_fScale, 2);
    EXPECT_EQ(canvas.At(110, 55), Black) << "colour 7 is inverted on white";
    // The solid is 10 by 10 units, so 20 pixels at scale 2, and 21 with both edges drawn.
    EXPECT_EQ(canvas.Count(Red), 21 * 21);
    EXPECT_EQ(CQvSlide().SetScale(canvas.Bounds()), 0);
}

TEST(Slide, NoFillBecomesABowTie) {
    CQvSlide slide;
    slide.Draw_Pline(0, -50, 100, -50, 20);
    // The corners run round the square, while a stored solid has its last two crosswise. Without
    // the swap the shape would cross itself and cover 50 instead of the 100 expected below; the
    // 2000 is the line, 100 long and 20 wide.
    slide.Draw_Solid(0, 0, 10, 0, 10, 10, 0, 10);
    Canvas canvas(120, 100);
    slide.Draw(&canvas, canvas.Bounds());
    EXPECT_EQ(canvas.At(50, 43), Black);

    const WorkFolder folder;
    DXF drawing;
    drawing.New_MemDxf();
    ASSERT_EQ(Form_Dxf(&drawing, &slide), 1);
    ASSERT_EQ(drawing.Write_MemDxf_To_File(folder.Path(L"slide.dxf").c_str(), 0), 1);
    const Outcome areas =
        RunPython(L"tests/drawing/document/pictures/solid_areas.py", {UnixPath(folder.Path(L"slide.dxf"))});
    EXPECT_EQ(areas.output, "2000 100\n") << areas.errors;
}

TEST(Slide, ATurnedRectangleKeepsItsCorner) {
    CQvSlide slide;
    // Turned by 90 degrees, the width of 40 runs up from 10.5 and the height of 20 runs left from
    // 100.5. The box drops the fractions.
    slide.Draw_Rect_LB(40, 20, 100.5f, 10.5f, 90);
    EXPECT_EQ(slide.GetRect(), CRect(80, 10, 100, 50));
}

TEST(SlideLibrary, FindsAndCopiesItsSlides) {
    CQvSlideLib library;
    CQvSlide slide;
    ASSERT_EQ(library.Read_SLB_SLD(Fixture(L"parts.door"), &slide), 1);
    EXPECT_EQ(library.m_nCount, 2);
    EXPECT_EQ(Script(slide), EveryRecord);
    // Two slides have the indices 0 and 1, so 2 is the first one out of range.
    EXPECT_EQ(library.Read_SLD(2, &slide), 0);
    EXPECT_EQ(library.Read_SLD(L"WINDOW", &slide), 0);

    const WorkFolder folder;
    EXPECT_EQ(library.SLB2SLD(folder.Path().c_str()), 1);
    EXPECT_THAT(folder.Names(), ElementsAre(L"DOOR.SLD", L"桩.SLD"));
    EXPECT_EQ(folder.Read(L"DOOR.SLD"), ReadBytes(Fixture(L"current.sld")));
    // The answer is arranged first, because a modal box holds up the call that opens it.
    Modals().AnswerBox();
    EXPECT_EQ(library.Pick_SLD(0, folder.Path(L"missing\\").c_str()), 0);
}

TEST(SlideLibrary, OddLibrariesDoNoHarm) {
    const WorkFolder folder;
    // The export goes one level down, so a slide name that climbs out would show up in the outer
    // folder, which is listed below.
    CreateDirectoryW(folder.Path(L"inner").c_str(), nullptr);
    CQvSlideLib library;
    ASSERT_EQ(library.Open_SLB(Fixture(L"escaping.slb").c_str()), 1);
    EXPECT_EQ(library.SLB2SLD(folder.Path(L"inner\\").c_str()), 0);
    EXPECT_THAT(folder.Names(), ElementsAre(L"inner"));
    EXPECT_TRUE(FileExists(folder.Path(L"inner\\IN.SLD")));

    EXPECT_EQ(library.Open_SLB(Fixture(L"empty.slb").c_str()), 1);
    EXPECT_EQ(library.m_nCount, 0);
    EXPECT_EQ(library.Open_SLB(folder.Write(L"cut.slb", ReadBytes(Fixture(L"parts.slb")).substr(0, 150)).c_str()), 0);
    EXPECT_EQ(library.SLB2SLD(folder.Path().c_str()), 0);
}

}  // namespace
