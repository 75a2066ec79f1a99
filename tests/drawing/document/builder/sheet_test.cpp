// Whole sheets, as another program reads them.
#include <corvane/drawing/entities/render/shx.h>
#include <corvane/drawing/entities/text.h>
#include <corvane/geometry/shapes/coor.h>
#include <examples/sheet/sample_sheet.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>

#include <cwchar>

using namespace Corvane::Testing;

namespace {

// Checks complete sheets from the outside, by what they look like once saved or drawn. The first
// and last tests write a sheet as DXF and let a Python script read it, so an error shared by the
// library's own writer and reader would still show. The test between them draws each caption of a
// title block on a canvas and measures its ink.
constexpr wchar_t Peer[] = L"tests/drawing/document/builder/sheet_peer.py";

TEST(Sheet, AnA2FrameHasItsSizeAndCaptions) {
    const WorkFolder folder;
    const std::unique_ptr<CBase_SGT> sheet(NewMemDxf(0));
    // At scale 1 a drawing unit is a millimetre, so the A2 sheet measures 594 by 420.
    sheet->SetBiLiChi(1);
    sheet->Draw_TuKuang(0, 0, 2, 0, 0);
    ASSERT_EQ(sheet->Write_MemDxf_To_File(folder.Path(L"a2.dxf").c_str(), 1), 1);
    const Outcome seen = RunPython(Peer, {"describe", UnixPath(folder.Path(L"a2.dxf"))});
    // The polyline's extent is the inner frame, 25 from the left edge and 10 from the others,
    // widened by half of a pen of 1: 25 - 0.5 = 24.5 and 584 + 0.5 = 584.5.
    EXPECT_EQ(seen.output,
              "lines (0, 0) to (594, 420)\npolylines (24.5, 9.5) to (584.5, 410.5)\n图名 (494.75, 30.75)\n")
        << seen.errors;
}

TEST(Sheet, WithoutShapeFontsTheTitleBlockCaptionsFitTheirCells) {
    // The fonts are global and would change every width below, so the test stops if both have been
    // loaded.
    ASSERT_FALSE(G_ShapeFont.m_bTxtLoaded && G_ShapeFont.m_bHzLoaded);
    constexpr float PixelsPerMillimetre = 4, CellWidth = 22.5f, Inset = 0.75f;
    const std::unique_ptr<CBase_SGT> sheet(NewMemDxf(0));
    sheet->SetBiLiChi(1);
    sheet->Draw_TuKuang(0, 0, 3, 0, 0);
    int captions = 0;
    for (void* const item : sheet->m_EntityList) {
        auto* const entity = static_cast<Corvane::ACAD_ENTITY*>(item);
        // The list holds untyped pointers, so the type has to be checked before the cast to a
        // text.
        if (entity->GetType() != Corvane::ENTITY_TEXT) continue;
        auto& caption = *static_cast<Corvane::ACAD_TEXT*>(entity);
        Canvas canvas(200, 100);
        CFCoor view;
        // At 4 pixels per millimetre the canvas shows 50 by 25 mm. The caption starts 1 mm from
        // its left edge and 20 mm below its top, which leaves room for a text wider than its cell.
        view.Init(CFPoint(static_cast<float>(caption.m_ptInsert.x) - 1, static_cast<float>(caption.m_ptInsert.y) + 20),
                  PixelsPerMillimetre, 1);
        caption.Draw(&canvas, &view, 0, 0);
        const float width = canvas.InkBox().Width() / PixelsPerMillimetre;
        // The shape fonts make each Chinese character as wide as the height times the width factor.
        const double wanted = std::wcslen(caption.m_szText) * caption.m_dHeight * caption.m_dWidthFactor;
        EXPECT_LE(width + Inset, CellWidth) << caption.m_szText;
        // Ink stops short of the full character cells, hence the wide tolerance of 15 percent. The
        // measured width has no such margin and must agree within 2 percent.
        EXPECT_NEAR(width, wanted, 0.15 * wanted) << caption.m_szText;
        const float measured = sheet->GetTextWidth(caption.m_szText, static_cast<float>(caption.m_dHeight),
                                                   static_cast<float>(caption.m_dWidthFactor), caption.m_szStyle);
        EXPECT_NEAR(measured, wanted, 0.02 * wanted) << caption.m_szText;
        ++captions;
    }
    // Without the count the test would also pass on a sheet that has no captions.
    EXPECT_EQ(captions, 10);
}

// Leaves both pictures to look at.
TEST(Sheet, TheSampleIsDrawnAlikeByAnotherProgram) {
    const WorkFolder folder;
    const std::unique_ptr<CBase_SGT> sheet(NewMemDxf(0));
    DrawSampleSheet(*sheet, SourcePath(L"examples/sheet/sheet.pat").c_str());
    ASSERT_EQ(sheet->Write_MemDxf_To_File2000(folder.Path(L"sheet.dxf").c_str()), 1);

    Canvas canvas(1512, 1070);
    CFCoor view;
    // With (0, 29700) at the top left and 0.036 pixels per unit, 1512 by 1070 pixels cover 42000
    // by about 29700 units.
    view.Init(CFPoint(0, 29700), 0.036f, 1);
    sheet->Draw(&canvas, &view, canvas.Bounds());
    EXPECT_TRUE(Succeeded(
        RunPython(Peer, {"compare", UnixPath(folder.Path(L"sheet.dxf")), UnixPath(canvas.Save(L"builder_sheet"))})));
}

}  // namespace
