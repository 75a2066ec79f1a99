// Rubber bands and in-place tables in the advanced viewer.
#include <corvane/display/advanced/adv_dxf_wnd.h>
#include <corvane/tables/bound/input_form.h>
#include <corvane/tables/messages.h>
#include <corvane/tables/popups/popup_tip.h>
#include <tests/display/viewer_fixture.h>

#include <optional>

using namespace Corvane::Testing;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Sends mouse, button and timer messages to an advanced viewer and checks what appears over the
// drawing. The first fixture runs rubber bands in a viewer whose snap point the test sets; the
// second registers a table for entity ids and moves the mouse from line to line. Both show the
// drawing unscaled, one unit to a pixel with y = 100 at the top edge, so pixel (90, 20) is drawing
// point (90, 80). Results are read from the pixels on the screen, from notices to the host and
// from the viewer's own members.
class SnappingViewer : public CAdvDxfWnd {
public:
    // Without a snap point the mouse point stays as it was and the result is 0, so the same viewer
    // also serves tests without snapping.
    int GetCatchPointAll(CFPoint& point) override {
        point = m_snapPoint.value_or(point);
        return m_snapPoint.has_value();
    }

    std::optional<CFPoint> m_snapPoint;
};

using Bands = ViewerFixture<SnappingViewer>;

// The bands run one after another in a single viewer, so anything left behind by one would show as
// ink or as an extra notice in the next.
TEST_F(Bands, EachEndsAfterItsPointsAndLeavesNoTrace) {
    const struct {
        DXFW_RUBERTYPE type;
        std::size_t clicks;
        bool openEnded;
    } cases[] = {{DXFW_RUBER_LINE, 2, false},
                 {DXFW_RUBER_RECT, 2, false},
                 {DXFW_RUBER_ARC, 3, false},
                 {DXFW_RUBER_LINES, 4, true},
                 {DXFW_RUBER_POLY, 4, true}};
    const CPoint points[] = {{100, 50}, {140, 60}, {90, 20}, {20, 70}};
    ShowUnscaled();
    for (const auto& [type, clicks, openEnded] : cases) {
        m_viewer.m_nRuberMode = type;
        for (std::size_t i = 0; i < clicks; ++i) {
            // Going to a far point first stretches the band across the window; that position must
            // be gone when the ink is counted at the end.
            Mouse(WM_MOUSEMOVE, {390, 5});
            // A part of the window is repainted under the band.
            const CRect part(200, 0, 300, 100);
            // From the second round a band hangs on the first point and crosses this strip. The
            // repaint must leave it so that the next move can still take it away completely.
            if (i == 1) m_viewer.RedrawWindow(&part);
            Mouse(WM_MOUSEMOVE, points[i]);
            EXPECT_EQ(Screen()->InkCount() > 0, i > 0) << type;
            Click(m_viewer, points[i]);
        }
        // These two kinds take any number of points, so four clicks don't end them and the notice
        // comes with the right button.
        if (openEnded) Mouse(WM_RBUTTONDOWN, {0, 0});
        EXPECT_THAT(TakeNotices(101), ElementsAre(Pair(201, type)));
        EXPECT_EQ(Screen()->InkCount(), 0) << type;
    }
    // The band objects keep their points after they have ended, so the second case can still be
    // read here.
    const CRectRuber& box = m_viewer.m_RectRuber;
    // The pixels (100, 50) and (140, 60) are y = 50 and y = 40 in the drawing.
    EXPECT_THAT(CFRect(box.m_fX1, box.m_fY1, box.m_fX2, box.m_fY2), RectNear({100, 40, 140, 50}));
    EXPECT_THAT(m_viewer.m_ArcRuber.m_aPoint[2], PointNear({90, 80}));
}

TEST_F(Bands, AHostsBandShowsItsHintAndCarriesTheCursorToTheSnapPoint) {
    // Stands for a band that belongs to the host: it supplies a hint text and leaves the dragging
    // to the line band.
    struct HintingBand : CLineRuber {
        int OnDragJiaDian(int index, CFPoint& delta, CString& hint) override {
            hint = L"长度";
            return CLineRuber::OnDragJiaDian(index, delta, hint);
        }
    } band;
    ShowUnscaled();
    m_viewer.m_nRuberMode = DXFW_RUBER_USER;
    m_viewer.m_pUserRuber = &band;
    // With this set, the click at (5, 5) and the move to (190, 30) both count as (200, 80).
    m_viewer.m_snapPoint = CFPoint(200, 80);
    Click(m_viewer, {5, 5});
    Mouse(WM_MOUSEMOVE, {190, 30});
    EXPECT_THAT(CFPoint(band.m_fX1, band.m_fY1), PointNear({200, 80}));
    CPoint cursor;
    ::GetCursorPos(&cursor);
    m_viewer.ScreenToClient(&cursor);
    // The real cursor has been moved too: y = 80 in the drawing is pixel 100 - 80 = 20.
    EXPECT_EQ(cursor, CPoint(200, 20));
    ASSERT_NE(m_viewer.m_pHint, nullptr);
    EXPECT_TRUE(m_viewer.m_pHint->IsWindowVisible());
    // Taking the band away must also remove its hint window and clear the pointer to it.
    m_viewer.SetRuberLine(nullptr, 0);
    EXPECT_EQ(m_viewer.m_pHint, nullptr);
}

class CountedTable : public CEasyInput {
public:
    explicit CountedTable(int& value) : CEasyInput(60, 60) {
        AddInt(L"D", &value);
        AddReact(ETCR_SENDMESSAGE, WM_TABLE_CELLCHANGED);
        ++alive;
    }
    ~CountedTable() override { --alive; }

    // Shared by the tests in this process, so a count of zero also needs the tables of earlier
    // tests to be deleted.
    static inline int alive = 0;
};

class InplaceTables : public ViewerFixture<CAdvDxfWnd> {
protected:
    // Draws upright lines at x = 50 and 100 with id 1 and at x = 150 with id 2; at first the table
    // belongs to id 1 alone.
    InplaceTables() {
        for (int x = 0; const int id : {1, 1, 2}) {
            x += 50;
            m_drawing.SetCurEntityID(id);
            m_drawing.Write_Line(x, 10, 0, x, 90, 0, 1, L"0", L"1", L"BYLAYER");
        }
        ShowUnscaled();
        m_viewer.AddInplaceInput(1, m_pTable, TRUE);
    }

    CPoint TablePlace() const {
        CPoint place = WindowRectOf(*m_pTable).TopLeft();
        m_viewer.ScreenToClient(&place);
        return place;
    }

    int m_value = 600;
    // Not deleted here: registering it with TRUE leaves that to the viewer.
    CountedTable* m_pTable = new CountedTable(m_value);
};

TEST_F(InplaceTables, FollowTheIdUnderTheMouseAndStoreWhatIsTyped) {
    Mouse(WM_MOUSEMOVE, {50, 20});
    // The second line has the same id, so the table stays at (50, 20) and keeps the first line as
    // its entity.
    Mouse(WM_MOUSEMOVE, {100, 70});
    ASSERT_TRUE(m_pTable->IsWindowVisible());
    EXPECT_EQ(TablePlace(), CPoint(50, 20));
    EXPECT_EQ(m_pTable->m_pInplaceEntity, m_drawing.m_EntityList.GetHead());
    EXPECT_EQ(m_viewer.IfEntSelected(1), 1);

    // The columns are 60 wide, so x = 90 lies in the second one, where the value is edited.
    Click(*m_pTable, {90, 10});
    m_pTable->m_edit.SetWindowText(L"850");
    // Nothing confirms the typed text; leaving for another id has to store it before the table is
    // hidden.
    Mouse(WM_MOUSEMOVE, {150, 70});
    EXPECT_EQ(m_value, 850);
    EXPECT_FALSE(m_host.Received(WM_TABLE_CELLCHANGED).empty());
    EXPECT_FALSE(m_pTable->IsWindowVisible());
    EXPECT_EQ(m_viewer.IfEntSelected(1), 0);

    // Registered under the key instead of an id, the table also opens on id 2 while Ctrl is held.
    m_viewer.AddInplaceInput(CInplaceInput::CtrlKey, m_pTable, FALSE);
    Mouse(WM_MOUSEMOVE, {150, 30}, MK_CONTROL);
    EXPECT_EQ(TablePlace(), CPoint(150, 30));
    EXPECT_EQ(m_viewer.IfEntSelected(2), 1);
}

TEST_F(InplaceTables, TheFourthTickHidesTheTableUntilTheMouseHasLeftItsEntity) {
    Mouse(WM_MOUSEMOVE, {50, 20});
    // The timer messages are sent directly, so the test waits for no real time: the table survives
    // three ticks and goes with the fourth.
    for (int tick = 1; tick <= 4; ++tick) {
        m_viewer.SendMessage(WM_TIMER, 111);
        EXPECT_EQ(m_pTable->IsWindowVisible() != 0, tick < 4);
    }
    Mouse(WM_MOUSEMOVE, {50, 22});
    EXPECT_FALSE(m_pTable->IsWindowVisible());
    // Empty ground at x = 20 ends the stay on the entity; only then does coming back show the
    // table again.
    Mouse(WM_MOUSEMOVE, {20, 22});
    Mouse(WM_MOUSEMOVE, {50, 22});
    EXPECT_TRUE(m_pTable->IsWindowVisible());
}

TEST_F(InplaceTables, AnOpenListKeepsTheTableAndIsClosedWithoutChoosing) {
    const CString kinds[] = {L"one", L"two", L"three"};
    int kind = 0;
    m_pTable->AddInt(L"K", &kind, 3, kinds);
    Mouse(WM_MOUSEMOVE, {50, 20});
    // One and a half row heights down is the middle of the second row, the one with the list.
    Click(*m_pTable, {90, m_pTable->m_nHangHeight * 3 / 2});
    const HWND combo = ::GetFocus();
    ASSERT_TRUE(m_pTable->IsEditorOpen());
    ::SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    // The pointer resting on an entry selects it.
    ::SendMessageW(combo, CB_SETCURSEL, 1, 0);

    // Ten ticks are well past the four that hide a table without an open list.
    for (int tick = 0; tick < 10; ++tick) m_viewer.SendMessage(WM_TIMER, 111);
    EXPECT_TRUE(m_pTable->IsWindowVisible());
    EXPECT_TRUE(::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    Mouse(WM_MOUSEMOVE, {20, 22});
    EXPECT_FALSE(m_pTable->IsWindowVisible());
    EXPECT_FALSE(::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    // Entry 1 was only highlighted in the open list, so closing it must not store that entry.
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(m_value, 600);

    // A choice made with the list closed is the user's.
    Mouse(WM_MOUSEMOVE, {50, 20});
    // CB_SETCURSEL sends the parent no notification, so the table has to read the choice from the
    // control when it closes.
    Click(*m_pTable, {90, m_pTable->m_nHangHeight * 3 / 2});
    ::SendMessageW(::GetFocus(), CB_SETCURSEL, 2, 0);
    Mouse(WM_MOUSEMOVE, {20, 22});
    EXPECT_EQ(kind, 2);
}

TEST_F(InplaceTables, AreDeletedOnceAndNotUsedAfterwards) {
    m_viewer.AddInplaceInput(2, m_pTable, TRUE);
    // Id 1 gets a new table in its existing entry, hence two entries; the first table lives on
    // under id 2.
    m_viewer.AddInplaceInput(1, new CountedTable(m_value), TRUE);
    EXPECT_EQ(m_viewer.m_aInplace.GetSize(), 2);
    // Brings up the table of id 2, so that the clearing meets a table in use.
    Mouse(WM_MOUSEMOVE, {150, 20});
    m_viewer.ClearInplaceInput();
    EXPECT_EQ(CountedTable::alive, 0);
    EXPECT_EQ(m_viewer.m_pInplaceTable, nullptr);
}

}  // namespace
