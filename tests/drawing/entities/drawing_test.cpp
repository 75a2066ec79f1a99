// Entities on a device context and in OpenGL.
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/drawing/entities/render/render.h>
#include <corvane/geometry/shapes/coor.h>
#include <tests/drawing/entities/entity_testing.h>
#include <tests/support/canvas.h>
#include <tests/support/gl_feedback.h>
#include <tests/support/messages.h>
#include <tests/support/prompt.h>

namespace Corvane::Testing {
namespace {

/// Every kind that draws in its own colour, each in red and within 20 to 80.
const std::pair<ACAD_Entity_Type, std::string> RedEntities[] = {
    {ENTITY_LINE, "  0|LINE| 62|1| 10|20| 20|20| 11|80| 21|80|"},
    {ENTITY_CIRCLE, "  0|CIRCLE| 62|1| 10|50| 20|50| 40|30|"},
    {ENTITY_ARC, "  0|ARC| 62|1| 10|50| 20|50| 40|30|"},
    {ENTITY_TEXT, "  0|TEXT| 62|1| 10|20| 20|30| 40|30|  1|HE|"},
    {ENTITY_POLYLINE, "  0|LWPOLYLINE| 62|1| 43|4| 10|25| 20|50| 42|1| 10|75| 20|50| 10|75| 20|80|"},
    {ENTITY_SOLID, "  0|SOLID| 62|1| 10|20| 20|20| 11|80| 21|20| 12|20| 22|80| 13|80| 23|80|"},
    {ENTITY_3DFACE, "  0|3DFACE| 62|1| 10|20| 20|20| 11|80| 21|20| 12|80| 22|80| 13|20| 23|80|"},
};

/// One drawing unit is a pixel, and the origin is the lower left corner.
class EntityDrawing : public testing::Test {
protected:
    // Pixel rows count downwards, so the drawing's y = 0 lies at row 100, just below the last row
    // of the canvas, and y = 20 is row 80.
    EntityDrawing() { m_coor.SetOrigin({0, 100}); }
    // The options are global. Without this reset, the simplification that one test switches on
    // would reach the tests after it.
    ~EntityDrawing() override { G_cCADPlatOption = {}; }

    // The entity stays in the drawing until the test ends, so a test that draws the whole drawing
    // sees everything it has added. The owner is set again after the read and so holds whatever
    // Read does to that field.
    ACAD_ENTITY& Add(ACAD_Entity_Type type, const std::string& record) {
        ACAD_ENTITY& entity = m_drawing.Add(NewEntity(type));
        EXPECT_EQ(entity.Read(Source(record)), 1);
        entity.m_pDxf = &m_drawing;
        return entity;
    }

    /// Draws it alone and returns the number of pixels that it set.
    int Show(ACAD_ENTITY& entity, double dx = 0, double dy = 0) {
        // Clearing first makes each count independent of earlier calls, so the order in which two
        // Show calls are evaluated does not matter.
        m_canvas.Clear();
        const DrawingPass pass(&m_canvas);
        entity.Draw(&m_canvas, &m_coor, dx, dy);
        return m_canvas.InkCount();
    }

    /// The same, recorded and played back.
    int ShowThroughMetafile(ACAD_ENTITY& entity) {
        CMetaFileDC recorder;
        EXPECT_TRUE(recorder.Create());
        {
            // The inner block ends the pass while the recorder still has its device context, which
            // Close takes away.
            const DrawingPass pass(&recorder);
            entity.Draw(&recorder, &m_coor, 0, 0);
        }
        const HMETAFILE metafile = recorder.Close();
        m_canvas.Clear();
        m_canvas.PlayMetaFile(metafile);
        // Close hands the metafile to the caller, so it has to be deleted here, after it has been
        // played.
        DeleteMetaFile(metafile);
        return m_canvas.InkCount();
    }

    Drawing m_drawing;
    Canvas m_canvas{100, 100};
    CFCoor m_coor;
};

TEST_F(EntityDrawing, EveryKindFollowsOffsetSelectionAndPrinter) {
    for (const auto& [type, record] : RedEntities) {
        SCOPED_TRACE(record);
        ACAD_ENTITY& entity = Add(type, record);
        Show(entity);
        EXPECT_GT(m_canvas.Count(Red), 30);
        const CRect ink = m_canvas.InkBox();
        // Counted after a first drawing, so that objects created once and kept belong to the
        // baseline. The selected and printed drawings below must not add to it.
        const int objects = CountGdiObjects();

        Show(entity, 7, 5);
        // An offset of 5 up in the drawing is 5 rows less on the canvas, hence the minus sign.
        EXPECT_EQ(m_canvas.InkBox(), ink + CPoint(7, -5));

        entity.m_bSelected = 1;
        Show(entity);
        EXPECT_GT(m_canvas.Count(Blue), 0) << "grips";
        // The context is shared between entities, so a pen style left behind by the selected one
        // would carry over to the next.
        EXPECT_EQ(G_SafeDC.m_nPenStyle, PS_SOLID);
        entity.m_bSelected = 0;

        // The flag makes the canvas pass for a printer, where the red records are expected in
        // black. It is taken back before the next record is drawn.
        m_canvas.m_bPrinting = TRUE;
        Show(entity);
        m_canvas.m_bPrinting = FALSE;
        EXPECT_EQ(m_canvas.Count(Red), 0);
        EXPECT_GT(m_canvas.Count(Black), 30);
        EXPECT_EQ(CountGdiObjects(), objects);
    }
}

TEST_F(EntityDrawing, EveryKindIsBlackInAMetafile) {
    for (const auto& [type, record] : RedEntities) {
        ShowThroughMetafile(Add(type, record));
        EXPECT_GT(m_canvas.Count(Black), 30) << record;
        EXPECT_EQ(m_canvas.Count(Red), 0) << record;
    }
}

TEST_F(EntityDrawing, ATextBelowOnePixelStaysSmallInAMetafile) {
    // A height of 0.3 pixels must not be rounded to 0, because GDI takes a font height of 0 as a
    // request for its default size, which would set far more than 10 pixels.
    EXPECT_LT(ShowThroughMetafile(Add(ENTITY_TEXT, "  0|TEXT| 10|20| 20|50| 40|0.3|  1|HE|")), 10);
}

TEST_F(EntityDrawing, ColoursComeFromTheLayerAndAvoidTheBackground) {
    m_drawing.Add_Layer(L"GREEN", 3, L"CONTINUOUS");
    ACAD_ENTITY& point = Add(ENTITY_POINT, "  0|POINT|  8|GREEN| 10|10| 20|20|");
    const DrawingPass pass(&m_canvas);
    // -1 and 256 both stand for the layer's colour, here 3, green. 1 and 7 are colour numbers, and
    // 7 turns black on the white canvas. A value further below zero is a negated RGB colour.
    const std::pair<int, COLORREF> cases[] = {{-1, Green}, {256, Green}, {1, Red}, {-int{Blue}, Blue}, {7, Black}};
    for (const auto& [value, colour] : cases) EXPECT_EQ(point.GetColor(value), colour) << value;
    // Unlike GetColor, this gives white for 7 whatever the background is.
    EXPECT_EQ(point.GetColorNew(7), White);

    EXPECT_EQ(Show(point), 1);
    // The point at y = 20 lands on row 100 - 20 = 80. Its green layer has no effect.
    EXPECT_EQ(m_canvas.At(10, 80), Black) << "a point is always colour 7";
}

TEST_F(EntityDrawing, AMissingNameIsReportedOnceAndATextFallsBackOnTheFirstStyle) {
    ACAD_ENTITY& lostLayer = Add(ENTITY_LINE, "  0|LINE|  8|LOST| 11|80| 21|80|");
    ACAD_ENTITY& lostStyle = Add(ENTITY_TEXT, "  0|TEXT|  7|GONE| 40|30|  1|HE|");
    ACAD_ENTITY& otherCase = Add(ENTITY_TEXT, "  0|TEXT|  7|Standard| 40|30|  1|HE|");
    ACAD_ENTITY& lostLinetype = Add(ENTITY_LINE, "  0|LINE|  6|GONE| 11|80| 21|80|");
    ACAD_ENTITY& solid = Add(ENTITY_LINE, "  0|LINE| 11|80| 21|80|");
    // Three rounds, so that a report made at each paint would be counted three times below instead
    // of once.
    for (int paint = 0; paint < 3; ++paint) {
        // A line whose layer is unknown is not drawn at all, whereas a missing style or linetype
        // is replaced.
        EXPECT_EQ(Show(lostLayer), 0);
        const int ink = Show(otherCase);
        EXPECT_GT(ink, 100);
        // "Standard" is found despite its mixed case, and the text with the lost style has to give
        // exactly the same ink.
        EXPECT_EQ(Show(lostStyle), ink);
        EXPECT_EQ(Show(lostLinetype), Show(solid)) << "in the first linetype";
    }
    const std::wstring prompt = PromptText();
    const auto timesIn = [&](std::wstring_view report) {
        int times = 0;
        // The search resumes one character after each hit and ends when find returns npos, so
        // repeated reports are all counted.
        for (std::size_t at = prompt.find(report); at != std::wstring::npos; at = prompt.find(report, at + 1)) ++times;
        return times;
    };
    for (const wchar_t* report : {L"找不到层LOST!", L"找不到字型GONE!", L"找不到线型GONE!"})
        EXPECT_EQ(timesIn(report), 1) << report;
    EXPECT_EQ(timesIn(L"Standard"), 0);
}

// Stands in for a paint that takes over the shared context while a report is being shown. It ends
// its own timer first, so it runs once.
void CALLBACK BindAnotherContext(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    G_SafeDC.m_pDC = nullptr;
}

TEST_F(EntityDrawing, APaintDuringAReportDoesNotTakeTheContextAway) {
    const std::pair<ACAD_Entity_Type, std::string> reporting[] = {
        {ENTITY_LINE, "  0|LINE|  8|LOST|"},
        {ENTITY_HATCH, "  0|HATCH| 91|1| 92|2| 72|0| 10|0| 20|0| 10|90| 20|0| 10|0| 20|90| 75|1| 78|1| 53|0| 46|0|"},
    };
    for (const auto& [type, record] : reporting) {
        const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, BindAnotherContext);
        // Timer messages are delivered only when the thread handles messages. After this wait the
        // timer is due, but its callback can run no earlier than during the report inside Show.
        Sleep(5 * USER_TIMER_MINIMUM);
        Show(Add(type, record));
        // KillTimer fails for a timer that is already gone, so false proves that the callback ran
        // and the next check means something.
        EXPECT_FALSE(KillTimer(nullptr, timer)) << "the timer has run";
        // The callback set this pointer to null, so it must have been bound to the canvas again
        // after the report.
        EXPECT_EQ(G_SafeDC.m_pDC, &m_canvas) << record;
    }
}

TEST_F(EntityDrawing, DashesFollowBothLinetypeScales) {
    const float dashes[] = {2.6f, -2.6f};
    m_drawing.Add_LType(L"DASHED", L"", 2, 5.2f, dashes, 1);
    m_drawing.Add_Layer(L"HIDDEN", 1, L"DASHED");
    m_drawing.m_dLTScale = 2;
    // A dash is 2.6 * 2 * 2 = 10.4 pixels, from the drawing's scale and the line's own scale in
    // group 48, and is drawn as 10. Over 100 pixels, dashes and gaps of 10 leave 50 pixels of ink.
    ACAD_ENTITY& line = Add(ENTITY_LINE, "  0|LINE|  8|HIDDEN| 20|50| 11|100| 21|50| 48|2|");
    EXPECT_EQ(Show(line), 50);
    EXPECT_EQ(m_canvas.At(9, 50), Red);
    EXPECT_EQ(m_canvas.At(11, 50), White);

    int count = 0;
    // The scale passed here replaces the line's own: 2.6 * 2 * 3 = 15.6, cut to 15. The caller
    // owns the returned array, which unique_ptr frees with delete[].
    const std::unique_ptr<int[]> pixels(line.LineType_FP2DP(line.GetLType(L"BYLAYER"), &m_coor, 3, count));
    EXPECT_THAT(std::span(pixels.get(), count), testing::ElementsAre(15, -15));
    EXPECT_EQ(line.GetLType(L"ByLayer"), line.GetLType(L"BYLAYER"));
    // An unknown linetype gives no array and also sets the count back to 0, from the 2 left by the
    // call above.
    EXPECT_EQ(line.LineType_FP2DP(line.GetLType(L"unknown"), &m_coor, 3, count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(EntityDrawing, AFullArcIsACircleAndAnEmptyOneIsNothing) {
    EXPECT_GT(Show(Add(ENTITY_ARC, "  0|ARC| 10|50| 20|50| 40|30| 51|360|")), 150);
    // The right and bottom edges of a CRect are exclusive, so 81 means that the last pixel is 80,
    // which is 50 + 30.
    EXPECT_EQ(m_canvas.InkBox(), CRect(20, 20, 81, 81));
    // This sweep is only about 0.005 pixels long, so both ends fall on one pixel. GDI's Arc draws
    // a full ellipse when its start and end coincide, so the case must be caught before that.
    EXPECT_EQ(Show(Add(ENTITY_ARC, "  0|ARC| 10|50| 20|50| 40|30| 51|0.01|")), 0);
}

TEST_F(EntityDrawing, SmallThingsAreSimplifiedOnRequest) {
    G_cCADPlatOption.m_bLodLine = G_cCADPlatOption.m_bLodCircle = G_cCADPlatOption.m_bLodText = 1;
    EXPECT_EQ(Show(Add(ENTITY_LINE, "  0|LINE| 10|50| 20|50| 11|52| 21|52|")), 0);
    EXPECT_EQ(Show(Add(ENTITY_CIRCLE, "  0|CIRCLE| 10|50| 20|50| 40|2|")), 0);
    // The circle becomes the outline of a square 10 pixels wide. Each side adds 9 new pixels,
    // because the corners are shared.
    EXPECT_EQ(Show(Add(ENTITY_CIRCLE, "  0|CIRCLE| 10|50| 20|50| 40|5|")), 4 * 9);
    EXPECT_EQ(Show(Add(ENTITY_TEXT, "  0|TEXT| 10|50| 20|50| 40|2|  1|HE|")), 1);
    const int box = Show(Add(ENTITY_TEXT, "  0|TEXT| 10|50| 20|50| 40|5|  1|HE|"));
    // The text becomes a filled box 5 pixels high and half as wide as the canvas's current font
    // sets "HE".
    EXPECT_EQ(box, 5 * (m_canvas.GetTextExtent(L"HE").cx / 2));
}

TEST_F(EntityDrawing, FillsCoverTheViewAtAnyZoom) {
    ACAD_ENTITY& solid = Add(ENTITY_SOLID, "  0|SOLID| 10|-1e7| 20|-1e7| 11|1e7| 21|-1e7| 22|1e7| 23|1e7|");
    EXPECT_EQ(Show(solid), 100 * 100);

    m_drawing.Write_Wipeout(10.0, 10.0, 30.0, 1e7, L"0", L"1");
    // The drawing holds the solid as well, and it comes first. What is white afterwards is
    // therefore the wipeout, x from 10 to 30 and y from 10 to the top edge at 100.
    m_drawing.Draw(&m_canvas, &m_coor, CRect(0, 0, 0, 0));
    EXPECT_EQ(m_canvas.Count(White), 20 * 90);
}

TEST_F(EntityDrawing, AbsurdNumbersDoNoHarm) {
    for (const auto& [type, record] : RedEntities) {
        for (const char* spoilt : {" 10|1e300|", " 20|-3e38|", " 40|1e30|", " 40|-5|", " 41|1e30|", " 42|1e30|",
                                   " 50|1e300|", " 50|-1e300| 51|1e308|"}) {
            // The spoilt group comes after the valid ones and overrides them; for a polyline a
            // further 10 starts another vertex. Apart from the read, nothing is compared: the
            // calls only have to return.
            ACAD_ENTITY& entity = Add(type, record + spoilt);
            Show(entity);
            entity.HitTest(entity.GetFRect(), 0, PlanA, PlanB);
            // Turning mixes x into y before the scale, so a coordinate of 1e300 grows past the
            // largest double, about 1.8e308. The second drawing then has to cope with infinity.
            Transfer(entity, Turning(30), Diagonal(-1, 1e30));
            Show(entity);
        }
    }
}

TEST_F(EntityDrawing, ASelectedReferenceShowsItsEntitiesSelected) {
    ACAD_BLOCK& block = m_drawing.AddBlock(L"BAR");
    block.AddEntity(Line({0, 0, 0}, {0, 0, 40}));
    ACAD_INSERT& reference = m_drawing.Add(Reference(L"BAR", {30, 0, 20}));
    reference.m_bSelected = 1;
    m_drawing.Draw3D(&m_canvas, &m_coor, 0, 0);
    // The bar stands in z from 20 to 60, which is rows 80 to 40. Grips reaching 3 pixels out give
    // 37 to 83 and 27 to 33.
    EXPECT_EQ(m_canvas.InkBox(), CRect(27, 37, 33, 83)) << "the elevation, with a grip at each end";
    // The block's entities are shared by its references, so the selection may not stay on them
    // after the drawing.
    EXPECT_FALSE((*block.Entities().begin()).m_bSelected);
}

TEST_F(EntityDrawing, OpenGlGetsOutlinesInMetresWithZUpward) {
    const GlFeedback gl;
    // The centre of this viewport is (10, 10) and one OpenGL unit is 10 pixels. A coordinate of
    // 500 is 0.5 metres and so lies 5 pixels from the centre.
    glViewport(0, 0, 20, 20);
    const auto lineStarts = [&](ACAD_Entity_Type type, const std::string& record) {
        // A recorded line is its token followed by x and y of both ends.
        constexpr std::size_t ValuesPerLine = 5;
        const std::vector<GLfloat> values = gl.Record([&] { Add(type, record).Draw3D_Opengl(); });
        std::vector<CFPoint> starts;
        for (std::size_t i = 0; i < values.size(); i += ValuesPerLine)
            starts.emplace_back(values[i + 1] - 10, values[i + 2] - 10);
        return starts;
    };

    EXPECT_THAT(lineStarts(ENTITY_SOLID, "  0|SOLID| 11|500| 32|300| 13|500| 33|300|"),
                testing::ElementsAre(PointNear({0, 0}), PointNear({5, 0}), PointNear({5, 3}), PointNear({0, 3})));
    // The sweep passes through 0, so it is 360 - 350 + 15 = 25 degrees and not the negative
    // difference 15 - 350.
    EXPECT_EQ(lineStarts(ENTITY_ARC, "  0|ARC| 40|500| 50|350| 51|15|").size(), 3u);
    EXPECT_EQ(lineStarts(ENTITY_POLYLINE, "  0|LWPOLYLINE| 70|1| 10|0| 10|100| 10|300|").size(), 2u);

    EXPECT_THAT(gl.Record([&] { Add(ENTITY_POINT, "  0|POINT| 10|500| 30|300|").Draw3D_Opengl(); }),
                testing::ElementsAre(GL_POINT_TOKEN, testing::FloatNear(15, 1e-3f), testing::FloatNear(13, 1e-3f)));

    const float dashes[] = {1, -1};
    m_drawing.Add_LType(L"DASHED", L"", 2, 2, dashes, 1);
    EXPECT_EQ(lineStarts(ENTITY_LINE, "  0|LINE|  6|DASHED| 11|500|").size(), 1u);
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE)) << "the next line would be dashed too";
}

TEST_F(EntityDrawing, AnOpenGlTextStandsOnItsInsertionPoint) {
    // A recorded triangle is its token, the number of corners, and x and y of three corners.
    // Offsets 2 and 3 are the first corner.
    constexpr std::size_t ValuesPerTriangle = 8;
    const GlFeedback gl;
    // The centre is (1000, 1000) and a pixel is one drawing unit. The insertion point lands on
    // (500, 700), so a letter 100 high lies within 500 to 600 and 700 to 800, the ranges checked
    // below.
    glViewport(0, 0, 2000, 2000);
    // The font has to be chosen before its display lists are formed, and the text is drawn from
    // those lists.
    G_ShapeFont.SetTxtFont(Fixture().c_str(), L"TXT.SHX");
    G_ShapeFont.FormTxtList(gl.Context());
    auto& text = static_cast<ACAD_TEXT&>(Add(ENTITY_TEXT, "  0|TEXT| 10|-500| 30|-300| 40|100| 41|1|  1|H|"));
    const std::vector<GLfloat> values = gl.Record([&] { text.Draw3D_Opengl(nullptr); });
    // The font is global and has to be reset before the ASSERT below, which leaves the function
    // when it fails.
    G_ShapeFont.initialize();

    ASSERT_FALSE(values.empty());
    for (std::size_t triangle = 0; triangle < values.size(); triangle += ValuesPerTriangle) {
        EXPECT_NEAR(values[triangle + 2], 550, 51);
        EXPECT_NEAR(values[triangle + 3], 750, 51);
    }
}

}  // namespace
}  // namespace Corvane::Testing
