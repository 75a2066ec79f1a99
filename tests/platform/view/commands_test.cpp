// Commands: their protocol, their lifetime, and the two that come with the view.
#include <corvane/platform/view/commands.h>
#include <corvane/tables/bound/input_form.h>
#include <tests/platform/view/drawing_fixture.h>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Commands = DrawingView;

// Draws lines, and writes one letter for each call: Begin, Temp, Normal, Ok, Cancel, and ~ for its end.
class LoggingWork : public CDtWork {
public:
    // The view, the draw type and the command number are set here directly, before the view is
    // handed the command. A line needs two points, so the first click brings T and the second N.
    // Because m_bRepeatNormal is set, a finished line starts the command afresh with another B.
    LoggingWork(CDtView& view, std::string& log, std::function<void(CDtWork&)> onNormal = {})
        : m_log(log), m_onNormal(std::move(onNormal)) {
        m_pView = &view;
        m_nDrawType = DRAW_LINE;
        m_nCmdID = 7;
        m_bRepeatNormal = 1;
        m_strTemp = L"下一点";
    }
    ~LoggingWork() override { m_log += '~'; }

    void OnBegin() override { m_log += 'B'; }
    void OnTemp() override {
        m_log += 'T';
        CDtWork::OnTemp();
    }
    void OnNormal() override {
        // The callback runs before the letter is written, so whatever it does to the command comes
        // first in the log. The next line still uses a member, so the object must survive a
        // callback that ended or replaced it.
        if (m_onNormal) m_onNormal(*this);
        m_log += 'N';
    }
    void OnOk() override { m_log += 'O'; }
    void OnCancel() override {
        m_log += 'C';
        CDtWork::OnCancel();
    }

private:
    // Held by reference and written by the destructor too, so the string has to outlive the
    // command.
    std::string& m_log;
    std::function<void(CDtWork&)> m_onNormal;
};

TEST_F(Commands, ACommandRepeatsUntilEscape) {
    std::string log;
    view.DoWork(new LoggingWork(view, log));
    PumpMessages();
    ClickAt({{0, 0}, {1000, 0}});
    RightClick();
    EXPECT_EQ(view.m_nCurCommand, 7);
    EXPECT_STREQ(statusBar.GetPaneText(0), L"下一点");

    Press(VK_ESCAPE);
    // B is the start, T and N are the two clicks, the second B is the repeat, O the right click,
    // which leaves the command running, and C with ~ the Escape.
    EXPECT_EQ(log, "BTNBOC~");
    EXPECT_EQ(view.m_nCurCommand, -1);
    EXPECT_EQ(view.m_DrawType, DRAW_SELECT);
    EXPECT_STREQ(statusBar.GetPaneText(0), L"");
}

TEST_F(Commands, ACommandThatEndsOrReplacesItselfOutlivesItsHandlerAndIsNotRepeated) {
    std::string log, successor;
    // Cancelling from inside OnNormal logs C before the handler reaches its own N. The ~ must come
    // after that N, and no second B may follow although the command asks to be repeated.
    view.DoWork(new LoggingWork(view, log, [](CDtWork& work) { work.GotoState(InputProgress::Cancelled); }));
    PumpMessages();
    ClickAt({{0, 0}, {1000, 0}});
    EXPECT_EQ(log, "BTCN~");

    log.clear();
    // Here the handler starts another command in its own place. The old one logs no C, is
    // destroyed after its N, and the new one has had nothing but its B, so the click that created
    // it is not passed on to it.
    view.DoWork(new LoggingWork(view, log, [&](CDtWork&) { view.DoWork(new LoggingWork(view, successor)); }));
    PumpMessages();
    ClickAt({{0, 0}, {1000, 0}});
    EXPECT_EQ(log, "BTN~");
    EXPECT_EQ(successor, "B");
    // Ends the successor while its string still exists. The view belongs to the fixture and
    // outlives this local, to which the destructor appends.
    view.DoWork(nullptr);
}

TEST_F(Commands, InterruptedStatesComeBackOldestFirst) {
    Enter(DRAW_LINE);
    view.PushMessage(DRAW_ARC, WM_PROGRESS, 11);
    view.PushMessage(DRAW_PIE, WM_PROGRESS, 12);
    // The two pushes interrupted DRAW_LINE and then DRAW_ARC, so the first pop returns the line
    // and the second the arc. The third finds nothing stored and falls back to the state passed
    // in, DRAW_POINT.
    for (const auto& [cancel, state] : {std::pair(0, DRAW_LINE), {1, DRAW_ARC}, {0, DRAW_POINT}}) {
        view.PopMessage(DRAW_POINT, WM_PROGRESS, cancel);
        EXPECT_EQ(view.m_DrawType, state);
    }
    PumpMessages();
    // The 11 pushed with the arc is reported, but not the 12 pushed with the pie, which no later
    // push interrupted.
    EXPECT_THAT(view.progress, ElementsAre(0, 0, 11, 3, 0));
}

TEST_F(Commands, MeasuringReportsMetresInAnyUnit) {
    view.DoWork(new CMeasureDist(&view, 1));
    // The answer is queued before the clicks because the box is modal and opens while the second
    // one is being handled.
    Modals().AnswerBox();
    ClickAt({{0, 0}, {3000, 4000}});
    EXPECT_THAT(Modals().Last().text, HasSubstr(L"点2:      3.000    4.000"));
    EXPECT_THAT(Modals().Last().text,
                HasSubstr(L"距离:       5.000 (m)\n\nΔx =       3.000 (m)\nΔy =       4.000 (m)"));

    // At ten millimetres to the unit the same clicks span 5000 units, or 50,000 mm. The command is
    // not started again, so this also shows that it goes on to a second measurement.
    view.m_nUnit = 10;
    Modals().AnswerBox();
    ClickAt({{0, 0}, {3000, 4000}});
    EXPECT_THAT(Modals().Last().text, HasSubstr(L"距离:      50.000 (m)"));
}

TEST_F(Commands, ChangingLayersMovesTheSelectionAndMarksTheDrawing) {
    CGouJian* moved = AddSegment({0, 0}, {1000, 0});
    CGouJian* other = AddSegment({0, 1000}, {1000, 1000});
    CGouJianLayer* beams = view.container.NewLayer(L"梁");
    // Clears the mark left by the setup, so that the checks below see just what the command does.
    view.container.SetModifiedFlag(0);
    Command(ID_LAYER_CHANGE);

    ClickAt({{500, 1000}});
    Modals().AnswerDialog(IDCANCEL);
    RightClick();
    EXPECT_FALSE(view.container.IfModified());

    ClickAt({{500, 0}});
    Modals().AnswerDialog([](HWND dialog) {
        // The input form has no control number to look up here, so the dialog's children are
        // searched by class. Others fail the cast and are skipped.
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (auto* form = dynamic_cast<CEasyInput*>(CWnd::FromHandle(child))) form->DealChangeData(1, 2, L"梁");
        PressButton(dialog, IDOK);
    });
    RightClick();
    EXPECT_EQ(moved->m_pGouJianLayer, beams);
    EXPECT_STREQ(moved->m_strLayer, L"梁");
    // This segment was picked in the cancelled round, so its layer shows that the selection of
    // that round was not carried into the next.
    EXPECT_STREQ(other->m_strLayer, L"0");
    EXPECT_TRUE(view.container.IfModified());
    EXPECT_THAT(Selected(), IsEmpty());

    Press(VK_ESCAPE);
    EXPECT_EQ(view.m_pWork, nullptr);
}

TEST_F(Commands, OnlyTheThreeHintsRepaint) {
    CDtView::ComponentList list;
    list.AddTail(AddSegment({0, 0}, {1000, 2000}));
    const auto repainted = [&](LPARAM hint, CObject* object) {
        // Empties the update region first, so that the rectangle read back comes from this one
        // hint.
        view.ValidateRect(nullptr);
        view.OnUpdate(nullptr, hint, object);
        CRect area;
        GetUpdateRect(view, &area, FALSE);
        return area;
    };
    // At 0.1 pixel to the unit, with the top left corner at (-1000, 5000), the segment runs from
    // pixel (100, 500) to (200, 300). The grips add 3 pixels on each side.
    const CRect withGrips(97, 297, 203, 503);
    EXPECT_TRUE(repainted(0, nullptr).IsRectEmpty());
    EXPECT_EQ(repainted(CDtView::UpdateEverything, nullptr), CRect(0, 0, 800, 600));
    EXPECT_EQ(repainted(CDtView::UpdateComponent, reinterpret_cast<CObject*>(list.GetHead())), withGrips);
    EXPECT_EQ(repainted(CDtView::UpdateComponents, &list), withGrips);
}

}  // namespace
}  // namespace Corvane::Testing
