// The window room.
#include <corvane/display/advanced/window_room.h>
#include <corvane/tables/bound/input_form.h>
#include <corvane/tables/messages.h>
#include <tests/display/viewer_fixture.h>

using namespace Corvane::Testing;

namespace {

// Puts a table and a drawing into a scrolling room window and checks their places, their pixels
// and the messages that pass between them and the host. The fixture creates the room over a
// placeholder control of the host, with a client area of 400 by 200 pixels. One scroll step is 40
// pixels, so a page is 10 steps across and 5 down. The host answers drawing notifications with
// DXFW_CURSOR_SET, which lets a test see whether the answer gets back through the room to the
// drawing window.
class CursorSettingHost : public HostWindow {
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The base class handles the message first, so it is still recorded although the answer is
        // replaced.
        const LRESULT result = HostWindow::WindowProc(message, wParam, lParam);
        return message == WM_DXFWND_NOTIFY ? DXFW_CURSOR_SET : result;
    }
};

class Room : public testing::Test {
protected:
    Room() {
        m_table.AddInt(L"N", &m_value);
        CQvWndRoomItem* const table = m_room.AddTable(&m_table, 0, 10, CQvWndRoomItem::Table);
        table->m_nCx = 300;
        table->m_bCenterX = 1;
        CQvWndRoomItem* const drawing = m_room.AddTable(&m_drawing, 20, 100, CQvWndRoomItem::Drawing);
        // Larger than the client area in both directions, so that there is something to scroll.
        drawing->m_nCx = 1000;
        drawing->m_nCy = 500;
        drawing->m_bCenterX = 1;
        // The client area is 400 by 200.
        const CSize size(406 + ::GetSystemMetrics(SM_CXVSCROLL), 206 + ::GetSystemMetrics(SM_CYHSCROLL));
        m_control.Create(L"STATIC", L"", WS_CHILD, CRect(CPoint(30, 40), size), &m_host, 77);
        EXPECT_EQ(CreateQvWndRoom(&m_host, &m_room, 77, SW_SHOW), 1);
    }

    CRect PlaceOf(const CWnd& child) const {
        CRect place = WindowRectOf(child);
        m_room.ScreenToClient(&place);
        return place;
    }

    int m_value = 0;
    // Members are destroyed in reverse order: the table and the drawing go before the room, and
    // the room before its host.
    CursorSettingHost m_host;
    CWnd m_control;
    CQvWndRoom m_room;
    CEasyInput m_table{60, 60};
    CDxfWnd m_drawing;
};

TEST_F(Room, LaysOutAndScrollsItsChildren) {
    EXPECT_EQ(WindowRectOf(m_room), WindowRectOf(m_control));
    // Centred in the full window width, scroll bar included, and not in the 400 pixels of the
    // client area.
    EXPECT_EQ(PlaceOf(m_table).left, (WindowRectOf(m_room).Width() - 300) / 2);
    EXPECT_EQ(PlaceOf(m_table).Width(), 300);
    // Centring would put a child of 1000 pixels left of the edge; it starts at 0 instead, and the
    // left of 20 given to AddTable does not count.
    EXPECT_EQ(PlaceOf(m_drawing), CRect(0, 100, 1000, 600));
    EXPECT_EQ(m_drawing.GetDlgCtrlID(), 2002);

    const struct {
        WPARAM request;
        // The drawing overhangs by 1000 - 400 = 600 pixels, or 15 steps, so the second page stops
        // at 15 and not at 20. The first step left stays at 0, and the end of scrolling changes
        // nothing.
        int position;
    } steps[] = {{SB_LINELEFT, 0},  {SB_PAGERIGHT, 10}, {SB_PAGERIGHT, 15},
                 {SB_LINELEFT, 14}, {SB_ENDSCROLL, 14}, {MAKEWPARAM(SB_THUMBTRACK, 3), 3}};
    for (const auto& [request, position] : steps) {
        m_room.SendMessage(WM_HSCROLL, request);
        EXPECT_EQ(m_room.m_nHScrollPos, position);
        EXPECT_EQ(PlaceOf(m_drawing).left, -40 * position);
    }
    m_room.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    // One page is the client height of 200, so the top goes from 100 to -100.
    EXPECT_EQ(PlaceOf(m_drawing).top, -100);
}

TEST_F(Room, ShowsEachChildAtItsPlaceOnItsBackground) {
    DXF drawing;
    drawing.New_MemDxf();
    AddBox(drawing, {0, 0, 100, 50});
    m_drawing.m_pDxf = &drawing;
    m_drawing.All();
    m_room.Invalidate();  // and its children, which it doesn't clip
    PumpMessages();
    const CRect client = ClientRectOf(m_room);
    // The window is copied once, so that the checks below look at parts of the same picture.
    Canvas screen(client.Width(), client.Height());
    CClientDC shown(&m_room);
    screen.BitBlt(0, 0, client.Width(), client.Height(), &shown, 0, 0, SRCCOPY);
    screen.Save(L"window_room");
    const auto part = [&](const CRect& place) {
        auto cut = std::make_unique<Canvas>(place.Width(), place.Height());
        cut->BitBlt(0, 0, place.Width(), place.Height(), &screen, place.left, place.top, SRCCOPY);
        return cut;
    };

    const CRect table = PlaceOf(m_table);
    CRect shownDrawing;
    // Only (0, 100) to (400, 200) of the drawing lies within the client area; pixels outside it
    // can't be copied.
    shownDrawing.IntersectRect(PlaceOf(m_drawing), client);
    EXPECT_GT(part(table)->InkCount(), table.Width());
    // The box has the window's proportions of 2 to 1 and nearly fills it; half the area leaves
    // room for a margin.
    EXPECT_GT(part(shownDrawing)->Count(Red), shownDrawing.Width() * shownDrawing.Height() / 2);
    const CRect between(0, table.bottom, client.right, shownDrawing.top);
    // Shows that neither child paints over the strip between them.
    EXPECT_EQ(part(between)->InkCount(), 0);
}

TEST_F(Room, PassesNotificationsOnAndTheAnswerBack) {
    Click(m_table, {100, 10});
    EXPECT_THAT(m_host.Received(WM_TABLE_EDITORMOVED), testing::Contains(Notification{WM_TABLE_EDITORMOVED, 1, 2}));

    const HCURSOR cross = ::LoadCursorW(nullptr, IDC_CROSS);
    ::SetCursor(cross);
    // The host's answer says that the cursor is set. If the room dropped it, the drawing window
    // would be free to replace the cross.
    SendMouse(m_drawing, WM_MOUSEMOVE, {5, 5}, MK_SHIFT);
    EXPECT_EQ(m_host.Received(WM_DXFWND_NOTIFY).back(), (Notification{WM_DXFWND_NOTIFY, DXFW_MOUSEMOVE, MK_SHIFT}));
    EXPECT_EQ(::GetCursor(), cross);
}

}  // namespace
