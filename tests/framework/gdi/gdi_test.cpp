// Ownership, selection and the two handles of a device context.
#include <corvane/framework/gdi/gdi.h>
#include <gtest/gtest.h>
#include <tests/support/messages.h>

using namespace Corvane;

namespace {

// Checks who owns a GDI object, what is selected when a scope ends and which context answers a
// query. Drawing goes to small in-memory bitmaps, so results are read back as pixels, and a count
// of GDI objects before and after a block shows whether handles were left over.
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

TEST(Gdi, PreviousObjectsCanBeSelectedBackHoweverManyCameBetween) {
    DibDC dc(4, 4);
    CPen red(PS_SOLID, 1, Red);
    CPen* stock = dc.SelectObject(&red);
    for (int i = 0; i < 2000; ++i) {
        const HPEN foreign = CreatePen(PS_SOLID, 1, Blue);
        // The same address must come back on each round, even after many wrappers for foreign
        // handles.
        ASSERT_EQ(dc.SelectObject(CPen::FromHandle(foreign)), &red);
        ASSERT_EQ(dc.SelectObject(&red)->m_hObject, foreign);
        // The red pen is selected again by now, so the foreign one is free to be deleted.
        DeleteObject(foreign);
    }
    dc.SelectObject(stock);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
}

TEST(Gdi, ScopesRestoreTheContextAndLeakNothing) {
    DibDC dc(20, 20);
    // The count is taken after the bitmap context exists, so that its own objects appear on both
    // sides of the comparison.
    const int objects = Testing::CountGdiObjects();
    {
        const ScopedPen pen(dc, PS_SOLID, 1, Red);
        const ScopedBrush brush(dc, Blue);
        // Scopes end in reverse order: the saved state is restored first, then the brush and the
        // pen are put back.
        const ScopedDCState state(dc);
        dc.IntersectClipRect(0, 0, 10, 20);
        dc.Rectangle(0, 0, 20, 20);
        // This recorder is not closed, so its destructor has to release the recording.
        CMetaFileDC abandoned;
        ASSERT_TRUE(abandoned.Create());
        CBrush recreated(Red);
        // The object already holds a red brush, which has to be freed when the blue one replaces
        // it.
        recreated.CreateSolidBrush(Blue);
    }
    // Pixels hold red in the high byte, 0xFF0000, while a COLORREF holds it in the low one.
    EXPECT_EQ(dc.Pixels()[0], 0xFF0000u);
    EXPECT_EQ(dc.GetPixel(5, 5), Blue);
    EXPECT_EQ(dc.GetPixel(15, 5), 0u);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(Testing::CountGdiObjects(), objects);
}

TEST(Gdi, MemoryContextStandsInForItsArea) {
    DibDC target(20, 20);
    MemoryDC buffer(target, {10, 10, 15, 15});
    buffer.FillSolidRect(0, 0, 20, 20, Blue);
    // The buffer covers 10 to 14 in both directions but is addressed in the target's coordinates.
    // Its right and bottom edges are exclusive, so (15, 15) stays 0.
    buffer.SetPixel(11, 12, Red);
    ASSERT_TRUE(buffer.CopyTo(target));
    EXPECT_EQ(target.GetPixel(11, 12), Red);
    EXPECT_EQ(target.GetPixel(14, 14), Blue);
    EXPECT_EQ(target.GetPixel(15, 15), 0u);
}

TEST(Gdi, MetafileRecordsWhileItsAttributeContextAnswers) {
    DibDC attributes(1, 1);
    CMetaFileDC recorder;
    ASSERT_TRUE(recorder.Create());
    recorder.SetAttribDC(attributes);
    recorder.SetBkColor(Blue);
    {
        // Saving and restoring must reach the attribute context too, or the query below would
        // still answer red.
        const ScopedDCState state(recorder);
        recorder.SetBkColor(Red);
    }
    EXPECT_EQ(recorder.GetBkColor(), Blue);
    {
        const ScopedPen pen(recorder, PS_SOLID, 1, Red);
        recorder.MoveTo(0, 2);
        recorder.LineTo(8, 2);
    }
    const HMETAFILE metafile = recorder.Close();
    DibDC picture(8, 8);
    EXPECT_TRUE(picture.PlayMetaFile(metafile));
    EXPECT_EQ(picture.GetPixel(4, 2), Red);
    // Close hands the metafile to the caller, who deletes it.
    DeleteMetaFile(metafile);
}

}  // namespace
