// Zooming, panning and rotating the view.
#include <corvane/display/resource_ids.h>
#include <corvane/platform/dialogs/view_angle_dialog.h>
#include <tests/platform/view/drawing_fixture.h>
#include <tests/support/canvas.h>

#include <functional>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ViewTools : public DrawingView {
protected:
    // The move comes before the release, so a tool that follows the pointer has seen the final
    // position by then.
    void Drag(CPoint from, CPoint to, UINT press = WM_LBUTTONDOWN, UINT release = WM_LBUTTONUP) {
        SendMouse(view, press, from);
        SendMouse(view, WM_MOUSEMOVE, to);
        SendMouse(view, release, to);
        PumpMessages();
    }
    void EnterWith(DRAWTYPE state, std::initializer_list<CFPoint> points) {
        Enter(state);
        ClickAt(points);
    }
    // Pixel (400, 300) is the middle of the 800 by 600 view. At the starting scale of 0.1 a pixel
    // is 10 world units.
    CFPoint Centre() const { return view.m_Coor.DPtoFP(CPoint(400, 300)); }
    float Scale() const { return view.m_Coor.m_fScale; }
};

TEST_F(ViewTools, ZoomStepsKeepTheCentreAndTenViewsAreRemembered) {
    for (int i = 0; i < 12; ++i) Command(ID_SHOW_LARGER);
    // One step down undoes one step up, so twelve up and one down leave the factor 1.1 to the
    // power of 11.
    Command(ID_SHOW_SMALLER);
    EXPECT_NEAR(Scale(), 0.1 * std::pow(1.1, 11), 1e-6);
    EXPECT_THAT(Centre(), IsAt(3000, 2000, 0));

    // The thirteen steps left the views with exponents 0 to 12 behind, of which the last ten, 3 to
    // 12, are kept. Ten commands lead back to exponent 3, and the eleventh finds nothing more.
    for (int i = 0; i < 11; ++i) Command(ID_SHOW_PREVIOUS);
    EXPECT_NEAR(Scale(), 0.1 * std::pow(1.1, 3), 1e-6);
    EXPECT_FALSE(view.CanShowPre());
}

TEST_F(ViewTools, AWindowZoomFitsItsRectangleUnlessThatIsFlat) {
    Command(ID_DXFWND_WINDOW_ZOOM);
    // A rectangle without height would need an endless scale. It changes nothing and stores no
    // view, but the tool stays active, so the next clicks need no new command.
    ClickAt({{0, 1000}, {2000, 1000}});
    EXPECT_FALSE(view.CanShowPre());

    ClickAt({{0, 1000}});
    MoveTo({1000, 3000});
    ClickAt({{2000, 1500}});
    // The rectangle is 2000 by 500, which allows 800 / 2000 = 0.4 across and 600 / 500 = 1.2
    // upwards. The smaller one shows all of it.
    EXPECT_FLOAT_EQ(Scale(), 0.4f);
    EXPECT_THAT(Centre(), IsAt(1000, 1250, 0));
    EXPECT_TRUE(ScreenIsClean());
}

TEST_F(ViewTools, DragsZoomAndPan) {
    Command(ID_DXFWND_ZOOM);
    // Dragging up the full height gives the factor 1 - 0.9 = 0.1, by which the scale is divided:
    // 0.1 becomes 1. The way back down undoes it, and a sideways drag changes nothing.
    Drag({100, 600}, {100, 0});
    EXPECT_NEAR(Scale(), 1, 1e-5);
    Drag({100, 0}, {100, 600});
    Drag({100, 50}, {300, 50});
    EXPECT_NEAR(Scale(), 0.1, 1e-6);
    EXPECT_TRUE(ScreenIsClean());
    EXPECT_EQ(view.FangDa(0), 0);

    Command(ID_DXFWND_PAN);
    // The drawing follows the pointer by 100 and 50 pixels, that is 1000 to the right and 500
    // down, so the centre moves from (3000, 2000) to (2000, 2500).
    Drag({100, 100}, {200, 150});
    EXPECT_THAT(Centre(), IsAt(2000, 2500, 0));

    // The middle button starts from its own press, not from the first click of an unfinished window zoom.
    Command(ID_DXFWND_WINDOW_ZOOM);
    Click(view, {10, 10});
    // From its own press the drag is 100 by 50 pixels and takes the centre back. Measured from
    // (10, 10) it would be 90 by 90.
    Drag({200, 150}, {100, 100}, WM_MBUTTONDOWN, WM_MBUTTONUP);
    EXPECT_THAT(Centre(), IsAt(3000, 2000, 0));
    EXPECT_EQ(view.m_nShowTool, CDrawTool::NoShowTool);
}

TEST_F(ViewTools, APressThatAToolTakesEntersNoPointAndEndsNoToolInAnyState) {
    CGouJian* const segment = AddSegment({0, 0}, {6000, 0});
    const struct {
        const char* state;
        std::function<void()> enter;
    } cases[] = {
        {"pick", [&] { Command(ID_SELECT_PICK); }},
        {"line",
         [&] {
             EnterWith(DRAW_LINE, {{100, 100}});
         }},
        {"polyline",
         [&] {
             EnterWith(DRAW_POLYLINE, {{100, 100}, {200, 300}});
         }},
    };
    for (const auto& [state, enter] : cases) {
        // The tools of the round before have changed the view, and the expected centre and scale
        // hold only from this one.
        view.m_Coor.Init({-1000, 5000}, 0.1f, 1);
        enter();
        const std::vector<CFPoint> entered = Entered();
        const std::size_t reports = view.progress.size();

        Command(ID_DXFWND_PAN);
        Drag({300, 300}, {500, 400});
        EXPECT_EQ(view.m_nShowTool, CDrawTool::PanTool) << state;
        EXPECT_THAT(Centre(), IsAt(1000, 3000, 0)) << state;
        // Half the height upwards: the factor is 1 - 0.9 / 2.
        Command(ID_DXFWND_ZOOM);
        Drag({100, 500}, {100, 200});
        EXPECT_EQ(view.m_nShowTool, CDrawTool::DragZoomTool) << state;
        EXPECT_NEAR(Scale(), 0.1 / 0.55, 1e-5) << state;
        Command(ID_DXFWND_WINDOW_ZOOM);
        // The first click lies on the segment, so a click that got through to picking would select
        // it.
        ClickAt({{0, 0}, {2000, 1500}});

        EXPECT_EQ(Entered(), entered) << state;
        EXPECT_EQ(view.progress.size(), reports) << state;
        EXPECT_THAT(Selected(), IsEmpty()) << state;
        Command(ID_DXFWND_CANCEL);
    }
    // The polyline goes on with its points.
    ClickAt({{300, 100}});
    EXPECT_THAT(Entered(), ElementsAre(IsAt(100, 100, 0), IsAt(200, 300, 0), testing::_));
    Command(ID_SELECT_PICK);
    ClickAt({{1000, 0}});
    EXPECT_THAT(Selected(), ElementsAre(segment));
}

TEST_F(ViewTools, TheWheelZoomsAboutThePointerWhileNoToolIsActive) {
    CPoint pointer(200, 100);
    // Wheel messages carry screen coordinates, unlike the other mouse messages.
    view.ClientToScreen(&pointer);
    const auto turn = [&](short delta) { SendMouse(view, WM_MOUSEWHEEL, pointer, MAKEWPARAM(0, delta)); };
    for (const short delta : {120, 120, -120}) turn(delta);
    Command(ID_DXFWND_PAN);
    turn(120);

    // A notch up multiplies by 1.2 and a notch down by 0.8, so they do not cancel out. The fourth
    // turn has no effect because panning is active.
    EXPECT_FLOAT_EQ(Scale(), 0.1f * 1.2f * 1.2f * 0.8f);
    EXPECT_THAT(view.m_Coor.DPtoFP(CPoint(200, 100)), IsAt(1000, 4000, 0));
}

TEST_F(ViewTools, AnInterruptedInputGoesOnWithItsPointsAndSnapping) {
    Enter(DRAW_LINE);
    // Snapping is on from here: (100, 100) is entered as (0, 0), and (4800, 100) as (5000, 0).
    Press(VK_F9);
    ClickAt({{100, 100}});
    MoveTo({4800, 100});

    Command(ID_SHOW_RECT);
    EXPECT_TRUE(ScreenIsClean());
    // This Escape ends the window zoom only; the line keeps its first point.
    Press(VK_ESCAPE);
    EXPECT_TRUE(ScreenIsClean());
    Command(ID_SHOW_RECT);
    Command(ID_SHOW_MOVE);
    // The view moves so that the first point comes to lie where the second was. These clicks are
    // not snapped: the centre shifts by exactly (-500, -200).
    ClickAt({{1000, 1000}, {1500, 1200}});
    EXPECT_THAT(Centre(), IsAt(2500, 1800, 0));

    ClickAt({{4800, 100}});
    EXPECT_THAT(Entered(), ElementsAre(IsAt(0, 0, 0), IsAt(5000, 0, 0)));
    EXPECT_EQ(view.progress.back(), InputProgress::Complete);
}

TEST_F(ViewTools, RotatingNeedsTheAngleDialogAndWraps) {
    view.m_Coor.m_fAngle1 = static_cast<float>(Radians(-170));
    Command(ID_DXFWND_ROTATE);
    // Without the dialog a drag does not rotate, and neither does the tiny one after the dialog is
    // shown.
    Drag({0, 0}, {800, 0});
    view.ShowRotateDlg(1);
    Drag({0, 0}, {10, 10});
    EXPECT_NEAR(Degrees(view.m_Coor.m_fAngle1), -170, 1e-3);

    Drag({0, 300}, {800, 0});
    // Angles come out within half a turn: -170 - 60 = -230 is the same direction as 130. The view
    // keeps radians, the dialog degrees.
    EXPECT_NEAR(Degrees(view.m_Coor.m_fAngle1), 130, 1e-3);
    EXPECT_NEAR(Degrees(view.m_Coor.m_fAngle2), 60, 1e-3);
    EXPECT_EQ(WindowText(view.m_pDlg3DTool->m_editH), L"130");
    EXPECT_EQ(view.m_pDlg3DTool->m_fVAngle, 60);
}

TEST_F(ViewTools, ThePopupOffersOnlyWhatTheViewHandles) {
    // The answer has to be ready first, since the popup waits for a choice. The chosen command
    // takes effect once the messages are pumped.
    Modals().AnswerMenu(ID_DXFWND_PAN);
    view.RButtonDown(0, {50, 50});
    PumpMessages();

    std::vector<UINT> commands;
    for (const MenuEntry& entry : Modals().Last().entries) commands.push_back(entry.id);
    EXPECT_THAT(commands, ElementsAre(32737, 32732, 32733, 32734, 32735, 32736));
    EXPECT_EQ(view.m_nShowTool, CDrawTool::PanTool);
}

TEST_F(ViewTools, TheTriadFollowsTheAngles) {
    // Each call paints on a new canvas, so ink from the earlier angle cannot be mistaken for the
    // present one.
    const auto isInked = [&](int x, int y) {
        Canvas canvas(800, 600);
        view.Draw_Axis(&canvas);
        return canvas.At(x, y) == Black;
    };
    EXPECT_TRUE(isInked(55, 570) && isInked(30, 550));
    view.m_Coor.m_fAngle1 = PiF;
    // After half a turn the x axis points left, so its ink moves from the right of the origin to
    // the left.
    EXPECT_TRUE(isInked(20, 570) && !isInked(55, 570));
}

}  // namespace
}  // namespace Corvane::Testing
