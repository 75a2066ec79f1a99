// Whole sheets, as another program reads them.
#include <corvane/geometry/shapes/coor.h>
#include <examples/sheet/sample_sheet.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>

using namespace Corvane::Testing;

namespace {

constexpr wchar_t Peer[] = L"tests/drawing/document/builder/sheet_peer.py";

TEST(Sheet, AnA2FrameHasItsSizeAndCaptions) {
    const WorkFolder folder;
    const std::unique_ptr<CBase_SGT> sheet(NewMemDxf(0));
    sheet->SetBiLiChi(1);
    sheet->Draw_TuKuang(0, 0, 2, 0, 0);
    ASSERT_EQ(sheet->Write_MemDxf_To_File(folder.Path(L"a2.dxf").c_str(), 1), 1);
    const Outcome seen = RunPython(Peer, {"describe", UnixPath(folder.Path(L"a2.dxf"))});
    EXPECT_EQ(seen.output,
              "lines (0, 0) to (594, 420)\npolylines (24.5, 9.5) to (584.5, 410.5)\n图名 (494.75, 30.75)\n")
        << seen.errors;
}

// Leaves both pictures to look at.
TEST(Sheet, TheSampleIsDrawnAlikeByAnotherProgram) {
    const WorkFolder folder;
    const std::unique_ptr<CBase_SGT> sheet(NewMemDxf(0));
    DrawSampleSheet(*sheet, SourcePath(L"examples/sheet/sheet.pat").c_str());
    ASSERT_EQ(sheet->Write_MemDxf_To_File2000(folder.Path(L"sheet.dxf").c_str()), 1);

    Canvas canvas(1512, 1070);
    CFCoor view;
    view.Init(CFPoint(0, 29700), 0.036f, 1);
    sheet->Draw(&canvas, &view, canvas.Bounds());
    EXPECT_TRUE(Succeeded(
        RunPython(Peer, {"compare", UnixPath(folder.Path(L"sheet.dxf")), UnixPath(canvas.Save(L"builder_sheet"))})));
}

}  // namespace
