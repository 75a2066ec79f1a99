// What the viewer shows, and how the mouse changes it.
#include <corvane/display/viewer/metafile_export.h>
#include <corvane/drawing/document/pictures/metafile.h>
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/drawing/document/pictures/slide.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/framework/core/format.h>
#include <corvane/view3d/field/chang.h>
#include <tests/display/viewer_fixture.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>
#include <tests/support/outside.h>
#include <tests/support/prompt.h>

#include <cmath>
#include <optional>
#include <string>

using namespace Corvane::Testing;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Catches the scale at the moment the hook runs. The base class calls the hook during a paint, so
// a fit made any later in that paint would leave a value here that differs from the final scale.
class RecordingViewer : public CDxfWnd {
public:
    void AdditionalDrawBefore(CDC*) override { m_scaleBefore = m_Coor.GetScale(); }

    float m_scaleBefore = 0;
};

class Viewer : public ViewerFixture<RecordingViewer> {
protected:
    // The base constructor has already created and shown the window, but the box is in place
    // before a test asks for a paint. In the window of 400 by 100, the box's height is what limits
    // a fit.
    Viewer() { AddBox(m_drawing, {0, 0, 100, 50}); }

    float Scale() const { return m_viewer.m_Coor.GetScale(); }
    CFPoint WorldAt(int x, int y) const { return m_viewer.m_Coor.DPtoFP(CPoint(x, y)); }

    // Both buttons must be given together: a press of one button with the default release would
    // leave the drag unfinished. The move and the release share one point, so the release adds no
    // distance.
    void Drag(CPoint from, CPoint to, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP) {
        Mouse(down, from);
        Mouse(WM_MOUSEMOVE, to);
        Mouse(up, to);
    }

    /// Turns the wheel with the pointer at a client point.
    void Wheel(short delta, UINT keys = 0, CPoint point = {100, 20}) {
        // A wheel message carries screen coordinates, unlike the other mouse messages, so the
        // point is converted first. It is a copy, and the caller's point stays as it was.
        m_viewer.ClientToScreen(&point);
        m_viewer.MouseWheel(keys, delta, point);
    }
};

TEST_F(Viewer, TheFirstPaintFitsTheDrawingBeforeAnyLayerIsDrawn) {
    const CRect box = Screen()->InkBox();
    // A fit leaves a margin of 2 %: 100 / (50 * 1.02) = 1.96078. The box is then 196 by 98 pixels
    // and centred, which gives 102 to 298 across and 1 to 99 down. InkBox excludes its right and
    // bottom edge, hence the - 1 below.
    EXPECT_NEAR(Scale(), 1.96078, 1e-5);
    EXPECT_EQ(m_viewer.m_scaleBefore, Scale());
    EXPECT_NEAR(box.left, 102, 1);
    EXPECT_NEAR(box.right - 1, 298, 1);
    EXPECT_NEAR(box.top, 1, 1);
    EXPECT_NEAR(box.bottom - 1, 99, 1);
    EXPECT_EQ(Screen()->At(200, 50), Red);
}

TEST_F(Viewer, OnlyAViewerThatCannotZoomRefitsAfterAResize) {
    Screen();
    // A refit to this width would give 51 / 102 = 0.5, so an unchanged scale shows that none took
    // place.
    Resize(51, 100);
    Screen();
    EXPECT_NEAR(Scale(), 1.96078, 1e-5);
    m_viewer.m_bCanZoom = 0;
    // Now the width limits the fit: 102 / (100 * 1.02) = 1, against 1.96 for the height.
    Resize(102, 100);
    Screen();
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(Viewer, ASlideHidesTheDrawingAndIsFittedOnlyOnRequest) {
    CQvSlide slide;
    slide.SetColor(3);
    slide.Draw_Solid(0, 0, 20, 0, 20, 10, 0, 10);
    m_viewer.m_pSlide = &slide;
    Screen();
    // The first paint, which fits a drawing, leaves the scale at 1 while a slide is set. All()
    // then fits the slide's height of 10 with the same margin of 2 %: 100 / 10.2.
    EXPECT_EQ(Scale(), 1);
    m_viewer.All();
    EXPECT_NEAR(Scale(), 100 / 10.2, 1e-4);
    EXPECT_EQ(Screen()->At(200, 50), Green);
    // Green at the centre alone would also be seen if the slide merely lay on top. No red anywhere
    // shows that the box was not drawn beside it either.
    EXPECT_EQ(Screen()->Count(Red), 0);
}

TEST_F(Viewer, AMetafileOfADrawingKeepsTheDrawingsShape) {
    const WorkFolder folder;
    DXF sketch;
    sketch.New_MemDxf();
    AddBox(sketch, {0, 0, 50, 30});
    float width = 1000, height = 1000;
    ASSERT_EQ(CreateMetaFileW(&sketch, folder.Path(L"sketch.wmf").c_str(), width, height, 0, 0, 0), 1);
    CQvMetaFile picture;
    ASSERT_EQ(picture.LoadData(folder.Path(L"sketch.wmf").c_str()), 1);
    m_viewer.m_pMetaFile = &picture;
    // All() starts each round from the fitted view, so the three steps of the second round do not
    // build on the first. The tolerance is 2 pixels because one pixel of height already moves the
    // expected width by 1.67.
    for (const int zoom : {0, 3}) {
        m_viewer.All();
        for (int notch = 0; notch < zoom; ++notch) m_viewer.ShuoXiao(0.8f);
        const CRect box = Screen()->InkBox();
        EXPECT_NEAR(box.Width(), box.Height() * 50.0 / 30, 2) << zoom;
    }
}

TEST_F(Viewer, AFieldIsDrawnInMetresAndKeepsItsOwnSetting) {
    CChang field;
    // In metres; drawn in millimetres the triangle has the corners (200, 0), (300, 0) and (200,
    // 100). The pixel (220, 80) shows the world point (220, 20), which is inside it and clear of
    // the box, which ends at x = 100.
    const CFPoint corners[] = {{0.2f, 0, 1}, {0.3f, 0, 2}, {0.2f, 0.1f, 3}};
    field.AddTri(corners);
    m_viewer.m_pChang = &field;
    m_viewer.m_bDrawTuLi = 0;
    ShowUnscaled();
    EXPECT_NE(Screen()->At(220, 80), Black);
    EXPECT_EQ(field.m_b3D, 0);
    field.m_bShowYunTu = 0;
    // Changing the field's flag does not touch the window, so it has to be invalidated before
    // Screen() can bring a new paint.
    m_viewer.Invalidate();
    EXPECT_EQ(Screen()->At(220, 80), Black);
}

TEST_F(Viewer, ThePictureLiesOverTheDrawingUnlessItIsPutUnder) {
    const WorkFolder folder;
    const std::wstring path = folder.Path(L"green.bmp");
    Canvas green(200, 40, Green);
    CRoZiz picture;
    ASSERT_TRUE(picture.SavePic(path.c_str(), green, green.Bounds()) && picture.LoadPic(path.c_str()));
    picture.m_bBlend = 0;
    m_viewer.m_pPic = &picture;
    for (const int under : {0, 1}) {
        m_viewer.m_bPicUnder = under;
        ShowUnscaled();
        // The pixel (50, 80) shows the world point (50, 20), where box and picture overlap, so it
        // tells which one is on top. At x = 150 there is only the picture, which must show in both
        // orders.
        EXPECT_EQ(Screen()->At(50, 80), under ? Red : Green);
        EXPECT_EQ(Screen()->At(150, 80), Green);
    }
}

TEST_F(Viewer, TheOwnerHearsOfTheMouseUnlessAToolIsChosen) {
    ShowUnscaled();
    m_viewer.m_bRightMenu = 0;
    // MK_MBUTTON belongs to none of these messages. Finding it in each notice proves that the
    // flags are passed on as they came, with the codes 1 to 5 in the order of the messages.
    for (const UINT message : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK})
        Mouse(message, {30, 40}, MK_MBUTTON);
    EXPECT_THAT(TakeNotices(), ElementsAre(Pair(1, MK_MBUTTON), Pair(2, MK_MBUTTON), Pair(3, MK_MBUTTON),
                                           Pair(4, MK_MBUTTON), Pair(5, MK_MBUTTON)));
    // The client point (30, 40) in world coordinates: y runs upwards from the bottom, so 100 - 40
    // = 60.
    EXPECT_THAT(m_viewer.GetCursorPos(), PointNear({30, 60}));

    for (const UINT tool : {ID_DXFWND_WINDOW_ZOOM, ID_DXFWND_PAN, ID_DXFWND_ZOOM, ID_DXFWND_ROTATE}) {
        // Taken before the command, so that each tool's cursor is compared with the one of the
        // tool before it. The move is needed for the new cursor to be set.
        const HCURSOR before = ::GetCursor();
        Command(tool);
        Mouse(WM_MOUSEMOVE, {1, 1});
        EXPECT_THAT(::GetCursor(), testing::AllOf(testing::NotNull(), testing::Ne(before))) << tool;
    }
    // TakeNotices forgets what it returns, so this covers just the four commands and the moves
    // made under a tool.
    EXPECT_THAT(TakeNotices(), testing::IsEmpty());
}

TEST_F(Viewer, WindowZoomPanAndPreviousView) {
    ShowUnscaled();
    Command(ID_DXFWND_WINDOW_ZOOM);
    // At scale 1 the two points span 40 by 10 world units. Both directions give the same factor,
    // 400 / 40 = 100 / 10 = 10, and the upper left corner (40, 10) is the world point (40, 90).
    Drag({40, 10}, {80, 20});
    Click(m_viewer, {80, 20});
    EXPECT_FLOAT_EQ(Scale(), 10);
    EXPECT_THAT(WorldAt(0, 0), PointNear({40, 90}));

    // At scale 10 a drag of 100 pixels right and 50 down moves the view by 10 and 5 units: from
    // (40, 90) to (30, 95). The middle button pans without a tool, so none may be left chosen
    // afterwards.
    Drag({10, 10}, {110, 60}, WM_MBUTTONDOWN, WM_MBUTTONUP);
    EXPECT_THAT(WorldAt(0, 0), PointNear({30, 95}));
    EXPECT_EQ(m_viewer.m_nMouseOp, CDxfWnd::OpNone);

    // Goes back one view, to the one before the pan, and not to the unscaled start.
    Command(ID_DXFWND_PREVIOUS);
    EXPECT_THAT(WorldAt(0, 0), PointNear({40, 90}));
}

// An upward drag enlarges and a downward one reduces by the reciprocal. Half the window's height
// gives 0.55, midway between 1 and the limit of 0.1; 500 pixels go past the limit and stop at 10
// or 0.1. The 10 pixels sideways count for nothing, as the case of no rise shows.
TEST_F(Viewer, DragZoomKeepsTheCentreAndIsLimitedToTenTimes) {
    const struct {
        int rise;
        float scale;
    } cases[] = {{50, 1 / 0.55f}, {-50, 0.55f}, {0, 1}, {500, 10}, {-500, 0.1f}};
    Command(ID_DXFWND_ZOOM);
    for (const auto& [rise, scale] : cases) {
        // The tool stays chosen from case to case, but the view must start anew, or the factors
        // would multiply.
        ShowUnscaled();
        Drag({20, 60}, {30, 60 - rise});
        EXPECT_NEAR(Scale(), scale, 1e-5) << rise;
        EXPECT_THAT(WorldAt(200, 50), PointNear({200, 50}, 1e-3)) << rise;
    }
}

TEST_F(Viewer, TheWheelZoomsAboutTheCursorAndPansWithCtrl) {
    ShowUnscaled();
    // A pan step is a fifth of the window: Ctrl takes 100 / 5 = 20 off y, and Shift with it takes
    // 400 / 5 = 80 off x. The corner thus goes from (0, 100) to (-80, 80).
    Wheel(WHEEL_DELTA, MK_CONTROL);
    Wheel(WHEEL_DELTA, MK_CONTROL | MK_SHIFT);
    EXPECT_THAT(WorldAt(0, 0), PointNear({-80, 80}));
    const CFPoint underThePointer = WorldAt(100, 20);
    Wheel(WHEEL_DELTA);
    Wheel(-WHEEL_DELTA);
    // A notch forward and one back do not cancel: together they leave 0.96, not 1. The point under
    // the pointer holds all the same.
    EXPECT_FLOAT_EQ(Scale(), 0.96f);
    EXPECT_THAT(WorldAt(100, 20), PointNear(underThePointer, 1e-3));
}

TEST_F(Viewer, AfterAWheelNotchTheReadoutShowsTheWorldPointUnderThePointer) {
    const CPoint pointer(100, 20);
    // Unscaled, the client point (x, y) shows the world point (x, Height - y); a pan moves by a fifth of the window.
    const struct {
        UINT keys;
        short delta;
        CFPoint world;
    } cases[] = {
        {0, WHEEL_DELTA, {100, 80}},
        {0, -WHEEL_DELTA, {100, 80}},
        {MK_CONTROL, WHEEL_DELTA, {100, 60}},
        {MK_CONTROL | MK_SHIFT, WHEEL_DELTA, {20, 80}},
    };
    m_viewer.m_bDispCoordinate = 1;
    for (const auto& [keys, delta, world] : cases) {
        ShowUnscaled();
        // The real pointer is moved too, and the messages this causes are handled before the
        // wheel's. The wheel message is posted, so that it takes the way through the queue that a
        // user's would.
        CPoint onScreen = pointer;
        m_viewer.ClientToScreen(&onScreen);
        ::SetCursorPos(onScreen.x, onScreen.y);
        PumpMessages();
        m_viewer.PostMessage(WM_MOUSEWHEEL, MAKEWPARAM(keys, delta), MAKELPARAM(onScreen.x, onScreen.y));
        PumpMessages();

        // The expected readout is drawn with the same format, colours and place, then compared
        // pixel by pixel, since the screen offers no text to read back. The background colour
        // matters because text is drawn with its cell filled.
        Canvas expected(Width, Height, m_viewer.m_BackColor);
        const CString text = Corvane::Format(L"%10.3f,%10.3f", world.x, world.y);
        expected.SetTextAlign(TA_RIGHT);
        expected.SetTextColor(RGB(92, 92, 92));
        expected.SetBkColor(m_viewer.m_BackColor);
        expected.TextOut(Width, Height - 15, text);
        const CSize cell = expected.GetTextExtent(text);
        const auto shown = Screen();
        int wrong = 0;
        // Covers just the text's cell. Its lower end is cut off at the window's edge, because a
        // font higher than 15 pixels would reach beyond both canvases.
        for (int x = Width - cell.cx; x < Width; ++x)
            for (int y = Height - 15; y < std::min<int>(Height, Height - 15 + cell.cy); ++y)
                wrong += shown->At(x, y) != expected.At(x, y);
        EXPECT_EQ(wrong, 0) << keys << " " << delta << ": " << text.GetString();
    }
}

TEST_F(Viewer, TenNotchesKeepTheDrawnPointUnderThePointer) {
    Screen();
    const CPoint corner = m_viewer.m_Coor.FPtoDP(CFPoint(0, 0));  // the box's lower left corner
    // FPtoDP gives a whole pixel, so the world point under that pixel may differ slightly from (0,
    // 0). The pixel's own point is the one that must stay put.
    const CFPoint drawn = WorldAt(corner.x, corner.y);
    for (const short delta : {WHEEL_DELTA, -WHEEL_DELTA}) {
        for (int notch = 0; notch < 10; ++notch) Wheel(delta, 0, corner);
        const CFPoint origin = m_viewer.m_Coor.GetOrigin();
        // Computed from origin and scale instead of with FPtoDP, whose whole pixels would hide a
        // drift of a fraction. The second direction goes on from the view that the first ten
        // notches left.
        EXPECT_NEAR((drawn.x - origin.x) * Scale(), corner.x, 0.01) << delta;
        EXPECT_NEAR((origin.y - drawn.y) * Scale(), corner.y, 0.01) << delta;
    }
}

TEST_F(Viewer, RotationWrapsAndIgnoresShortDrags) {
    m_viewer.m_b3D = 1;
    m_viewer.m_fAngle2 = 175;
    Command(ID_DXFWND_ROTATE);
    // Ten pixels each way are too short to turn anything, so the angle keeps its starting value of
    // 15. The tool stays chosen, and the next drag needs no new command.
    Drag({50, 50}, {60, 60});
    EXPECT_EQ(m_viewer.m_fAngle1, 15);
    Drag({50, 10}, {150, 60});
    EXPECT_FLOAT_EQ(m_viewer.m_fAngle1, 0);
    // The drag of 100 by 50 pixels changes the angles by 30 and 15 degrees, 0.3 a pixel. 175 + 30
    // = 205 lies beyond 180 and comes back as 205 - 360 = -155.
    EXPECT_FLOAT_EQ(m_viewer.m_fAngle2, -155);
}

TEST_F(Viewer, TheScaleLockHoldsAgainstAllButNotAgainstTheCommand) {
    ShowUnscaled();
    // A double click with Shift locks the scale. A direct call of All() then respects the lock,
    // while the user's command for it goes through.
    Mouse(WM_LBUTTONDBLCLK, {5, 5}, MK_SHIFT);
    m_viewer.All();
    EXPECT_EQ(Scale(), 1);
    Command(ID_DXFWND_ALL);
    EXPECT_NEAR(Scale(), 1.96078, 1e-5);
}

TEST_F(Viewer, ExtremesLeaveAUsableView) {
    ShowUnscaled();
    // Factors that are zero, negative or no number must be ignored by both methods, or the scale
    // could never recover.
    for (const float factor : {0.0f, -1.0f, NAN}) {
        m_viewer.FangDa(factor);
        m_viewer.ShuoXiao(factor);
    }
    EXPECT_EQ(Scale(), 1);

    // Sixty steps of 100 would make 1e120, far past the float range, and steps of 0.01 would reach
    // 0, so the zoom has to stop by itself. Painting after each step takes the drawing code
    // through the extremes too.
    for (const float factor : {0.01f, 100.0f}) {
        for (int i = 0; i < 60; ++i) {
            m_viewer.FangDa(factor);
            m_viewer.UpdateWindow();
        }
        EXPECT_TRUE(std::isnormal(Scale()) && std::isfinite(WorldAt(0, 0).x)) << factor;
    }
    m_viewer.All();
    EXPECT_EQ(Screen()->At(200, 50), Red);

    m_drawing.ClearAllEntity();
    m_viewer.All();
    EXPECT_EQ(Screen()->InkCount(), 0);
    // With no client area, a drag has no height or width to be measured against. Scale and angle
    // must both stay at what they were: the fit made before the drawing was emptied, and the
    // starting 15.
    m_viewer.MoveWindow(0, 0, 0, 0);
    m_viewer.m_b3D = 1;
    for (const UINT tool : {ID_DXFWND_ZOOM, ID_DXFWND_ROTATE}) {
        Command(tool);
        Drag({0, 0}, {50, 50});
    }
    // Sent directly, since UpdateWindow sends no paint to a window that has nothing to update.
    m_viewer.SendMessage(WM_PAINT);
    EXPECT_NEAR(Scale(), 1.96078, 1e-5);
    EXPECT_EQ(m_viewer.m_fAngle1, 15);
}

TEST_F(Viewer, RepaintsLeakNoGdiObject) {
    m_viewer.m_bDispCoordinate = 1;
    Command(ID_DXFWND_WINDOW_ZOOM);
    Click(m_viewer, {5, 5});
    const auto repaint = [&](int times) {
        for (int i = 0; i < times; ++i) {
            m_viewer.m_b3D = i % 2;
            m_viewer.RedrawWindow();
            Mouse(WM_MOUSEMOVE, {i % 100, 50});
        }
    };
    // One repaint in each mode first, so that objects made once and kept are already counted. A
    // leak in just one mode would then add 500 in the 1000 repaints.
    repaint(2);
    const int before = CountGdiObjects();
    repaint(1000);
    EXPECT_EQ(CountGdiObjects(), before);
}

/// Reports while it paints, and notes what had reached the user by the time its drawing was done.
class ReportingViewer : public CDxfWnd {
public:
    void AdditionalDrawBefore(CDC*) override {
        // Without a code nothing is reported, so ordinary paints, the first one included, stay
        // silent.
        if (m_code) tell_error(*m_code, L"画图时的报告");
    }
    void AdditionalDrawAfter(CDC*) override {
        // Taken at the end of the drawing but still inside the paint; a report that got through at
        // once would be visible here.
        m_promptWhenDrawn = PromptText();
        m_boxesWhenDrawn = Modals().Seen().size();
    }

    std::optional<int> m_code;
    std::wstring m_promptWhenDrawn;
    std::size_t m_boxesWhenDrawn = 0;
};

using ReportWhilePainting = ViewerFixture<ReportingViewer>;

// A report lets other windows paint, and a box runs a loop of its own, in the middle of this paint.
TEST_F(ReportWhilePainting, ReachesTheUserWhenThePaintIsOver) {
    // Gets the first paint out of the way, so that the one with the report is a paint of its own.
    m_viewer.UpdateWindow();
    for (const int code : {Corvane::Report::Note, Corvane::Report::Information}) {
        const bool isBox = code == Corvane::Report::Information;
        // The answer must be ready before the paint, because the box would otherwise wait for one
        // inside UpdateWindow.
        if (isBox) Modals().AnswerBox();
        m_viewer.m_code = code;
        m_viewer.Invalidate();
        m_viewer.UpdateWindow();
        m_viewer.m_code.reset();
        EXPECT_EQ(m_viewer.m_promptWhenDrawn, L"") << code;
        EXPECT_EQ(m_viewer.m_boxesWhenDrawn, 0u) << code;
        if (isBox)
            EXPECT_EQ(Modals().Last().text, L"画图时的报告");
        else
            EXPECT_THAT(PromptText(), testing::HasSubstr(L"画图时的报告"));
        // Empties the prompt, which the next round expects to find empty when its drawing is done.
        tell_error(Corvane::Report::Clear, L"");
    }
}

/// A viewer with its toolbar, on the drawing of another program.
class ForeignDrawing : public testing::Test {
protected:
    static constexpr int Width = 400, Height = 200;

    ForeignDrawing() {
        const std::wstring path = m_folder.Path(L"a.dxf");
        EXPECT_TRUE(Succeeded(RunPython(L"tests/drawing/document/ezdxf_peer.py", {"western", UnixPath(path)})));
        m_drawing.New_MemDxf();
        EXPECT_EQ(m_drawing.Read_FileDxf_To_Mem(path.c_str()), 1);
        m_viewer.m_pDxf = &m_drawing;
        m_viewer.m_bCanZoom = m_viewer.m_bToolBar = 1;
        m_viewer.Create(CRect(0, 0, Width, Height), &m_host, 1);
        m_viewer.ShowWindow(SW_SHOW);
    }

    /// Paints anew and gives what is on screen then, the toolbar included.
    std::unique_ptr<Canvas> Paint() {
        m_viewer.Invalidate();
        m_viewer.UpdateWindow();
        // The toolbar is a window of its own and paints on its own messages, which UpdateWindow on
        // the viewer does not wait for.
        PumpMessages();
        const CRect client = ClientRectOf(m_viewer);
        auto canvas = std::make_unique<Canvas>(client.Width(), client.Height(), m_viewer.m_BackColor);
        const CClientDC dc(&m_viewer);
        canvas->BitBlt(0, 0, client.Width(), client.Height(), &dc, 0, 0, SRCCOPY);
        return canvas;
    }

    /// The toolbar's colour at the middle of its first button.
    COLORREF Toolbar(Canvas& canvas) {
        // The rectangle comes in the toolbar's coordinates, while the canvas uses the viewer's. It
        // is mapped as its two corner points, hence the count of 2.
        CRect button;
        m_viewer.m_wndToolBar.GetItemRect(0, &button);
        ::MapWindowPoints(m_viewer.m_wndToolBar.m_hWnd, m_viewer.m_hWnd, reinterpret_cast<POINT*>(&button), 2);
        return canvas.At(button.CenterPoint().x, button.CenterPoint().y);
    }

    // The order matters: members are destroyed from the last to the first, so the viewer goes
    // before the drawing it points to and before its host.
    WorkFolder m_folder;
    HostWindow m_host;
    DXF m_drawing;
    CDxfWnd m_viewer;
};

TEST_F(ForeignDrawing, ShowsItsTextsAndLeavesThePromptEmpty) {
    ASSERT_TRUE(m_viewer.m_wndToolBar.m_hWnd);
    const std::unique_ptr<Canvas> screen = Paint();
    screen->Save(L"viewer_foreign_drawing");
    EXPECT_NE(Toolbar(*screen), m_viewer.m_BackColor);
    EXPECT_EQ(PromptText(), L"");
    // The toolbar's ink is in both counts and cancels out, so the surplus of more than 500 pixels
    // comes from the entities.
    const int withTexts = screen->InkCount();
    m_drawing.ClearAllEntity();
    EXPECT_GT(withTexts, Paint()->InkCount() + 500);
}

TEST_F(ForeignDrawing, ATextInAMissingStyleIsDrawnAndReportedOnceWithoutCoveringTheToolbar) {
    // The cast is unchecked and relies on the peer's drawing beginning with a text.
    auto& text = *static_cast<Corvane::ACAD_TEXT*>(m_drawing.m_EntityList.GetHead());
    const int ink = Paint()->InkCount();
    Corvane::CopyText(text.m_szStyle, L"GONE");
    for (int paint = 0; paint < 3; ++paint) {
        const std::unique_ptr<Canvas> screen = Paint();
        EXPECT_EQ(screen->InkCount(), ink) << "drawn in the first style, " << paint;
        EXPECT_NE(Toolbar(*screen), m_viewer.m_BackColor) << paint;
    }
    const std::wstring prompt = PromptText();
    const std::wstring report = L"找不到字型GONE!";
    EXPECT_NE(prompt.find(report), std::wstring::npos);
    // The first and the last place found are the same, so three paints left one report. This needs
    // the check above, because two failed searches would be equal as well.
    EXPECT_EQ(prompt.find(report), prompt.rfind(report));
}

}  // namespace

TEST(ViewerTip, ClosesWithItsViewer) {
    // The object outlives its window, as a dialog's member does.
    HostWindow host;
    CDxfWnd viewer;
    ASSERT_TRUE(viewer.Create(CRect(0, 0, 200, 100), &host, 1));
    // The handle is copied while the window lives, so the check below does not depend on what the
    // member holds after the viewer is gone.
    const HWND tip = viewer.m_ToolTip.m_hWnd;
    ASSERT_TRUE(IsWindow(tip));
    viewer.DestroyWindow();
    EXPECT_FALSE(IsWindow(tip));
}
