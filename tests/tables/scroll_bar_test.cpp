// The scroll bars worked with the display's own pointer, with presses and with keys: where the editor goes, and where
// typing lands.
#include <corvane/framework/core/format.h>
#include <corvane/framework/windows/window_queries.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>
#include <tests/tables/sample_table.h>

#include <optional>
#include <random>
#include <string>

using namespace Corvane::Testing;

namespace {

/// A table of random shape that counts the ends of scrolls and the clicks on titles.
class ScrolledTable : public MixedTable {
public:
    ScrolledTable(std::mt19937& random, int rows, int columns) : MixedTable(random, rows, columns) {}

    int DealTitleClicked(int) override {
        ++titlesClicked;
        return 1;
    }

    using MixedTable::PointInWhichHangLie;

    int scrollsEnded = 0;
    int titlesClicked = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        const LRESULT result = MixedTable::WindowProc(message, wParam, lParam);
        if ((message == WM_VSCROLL || message == WM_HSCROLL) && LOWORD(wParam) == SB_ENDSCROLL) ++scrollsEnded;
        return result;
    }
};

enum class Part { LessArrow, MoreArrow, LessPage, MorePage, Thumb };

/// Where a part of a window's scroll bar is on the screen; false when the bar has no such part now.
bool PointOn(HWND window, int bar, Part part, CPoint& point, std::mt19937& random) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    if (!GetScrollBarInfo(window, bar == SB_VERT ? OBJID_VSCROLL : OBJID_HSCROLL, &info)) return false;
    if (info.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_UNAVAILABLE)) return false;
    const CRect rect = info.rcScrollBar;
    const bool vertical = bar == SB_VERT;
    const int start = vertical ? rect.top : rect.left, length = vertical ? rect.Height() : rect.Width();
    const int across = vertical ? rect.CenterPoint().x : rect.CenterPoint().y;
    int along = 0;
    switch (part) {
        case Part::LessArrow: along = info.dxyLineButton / 2; break;
        case Part::MoreArrow: along = length - info.dxyLineButton / 2 - 1; break;
        case Part::LessPage:
            if (info.xyThumbTop - info.dxyLineButton < 3) return false;
            along = std::uniform_int_distribution(info.dxyLineButton + 1, info.xyThumbTop - 2)(random);
            break;
        case Part::MorePage:
            if (length - info.dxyLineButton - info.xyThumbBottom < 3) return false;
            along = std::uniform_int_distribution(info.xyThumbBottom + 1, length - info.dxyLineButton - 2)(random);
            break;
        case Part::Thumb: along = (info.xyThumbTop + info.xyThumbBottom) / 2; break;
    }
    point = vertical ? CPoint(across, start + along) : CPoint(start + along, across);
    return true;
}

std::string Number(int value) {
    return std::to_string(value);
}

/// Presses the display's own button on a point and lets go of it at another, as a hand does.
void Drag(CPoint from, CPoint to) {
    ASSERT_TRUE(Succeeded(RunOutside({"xdotool", "mousemove", Number(from.x), Number(from.y), "mousedown", "1",
                                      "mousemove", Number(to.x), Number(to.y), "mouseup", "1"})));
}

/// The cell under a client point, worked out from the shape of the table alone.
Place CellAt(const ScrolledTable& table, CPoint point) {
    const int hang = table.m_nVScrollPos + (point.y - table.m_nTitleHeight) / table.m_nHangHeight + 1;
    int lie = 1;
    for (int x = point.x - table.m_nXOffset;
         lie < table.ColumnCount() && x >= static_cast<int>(table.m_LieWidth[lie - 1]); ++lie)
        x -= table.m_LieWidth[lie - 1];
    return {hang, lie};
}

/// The cells that lie wholly in view and take an editor.
std::vector<Place> EditableInView(ScrolledTable& table) {
    std::vector<Place> cells;
    CRect client;
    table.GetClientRect(&client);
    for (int hang = 1; hang <= table.m_nHangNum; ++hang) {
        for (int lie = 2; lie <= table.ColumnCount(); ++lie) {
            const CRect cell = RectOf(table, hang, lie);
            if (cell.top >= table.m_nTitleHeight && cell.bottom <= client.bottom && cell.left >= 0 &&
                cell.right <= client.right && table.CanEdit(hang, lie))
                cells.emplace_back(hang, lie);
        }
    }
    return cells;
}

/// How the user asks for a scroll: with the display's own pointer, with a press that reaches the table in client
/// coordinates (as while it holds the capture, or from a host that passes presses on), or with a key in the editor.
enum class Way { Pointer, Press, DoublePress, RightPress, Key };

struct Action {
    const char* name;
    Way way;
    int bar;
    Part part;
};

std::vector<Action> AllActions() {
    const std::pair<const char*, Part> parts[] = {{"arrow up or left", Part::LessArrow},
                                                  {"arrow down or right", Part::MoreArrow},
                                                  {"page up or left", Part::LessPage},
                                                  {"page down or right", Part::MorePage},
                                                  {"thumb", Part::Thumb}};
    std::vector<Action> actions;
    for (const auto& [name, way] : {std::pair("pointer", Way::Pointer), std::pair("press", Way::Press),
                                    std::pair("right press", Way::RightPress)}) {
        for (const int bar : {SB_VERT, SB_HORZ}) {
            for (const auto& [part, kind] : parts) actions.push_back({name, way, bar, kind});
        }
    }
    // The second press of a double click on a page area may find the thumb there.
    for (const int bar : {SB_VERT, SB_HORZ}) {
        for (const Part part : {Part::LessArrow, Part::MoreArrow})
            actions.push_back({"double press", Way::DoublePress, bar, part});
    }
    for (const Part part : {Part::LessArrow, Part::MoreArrow, Part::LessPage, Part::MorePage})
        actions.push_back({"key", Way::Key, SB_VERT, part});
    return actions;
}

/// The key that asks for the scroll, and the row that the editor must stand on for it to scroll, or 0 for any row.
UINT KeyFor(Part part, const ScrolledTable& table, int page, int& hang) {
    switch (part) {
        case Part::LessArrow: hang = table.m_nVScrollPos + 1; return VK_UP;
        case Part::MoreArrow: hang = table.m_nVScrollPos + page; return VK_DOWN;
        case Part::LessPage: return VK_PRIOR;
        default: return VK_NEXT;
    }
}

/// By how much the action asks the bar to move, before the ends of its range cut that short.
int Asked(const Action& action, int page) {
    const int times = action.way == Way::RightPress ? 0 : action.way == Way::DoublePress ? 2 : 1;
    switch (action.part) {
        case Part::LessArrow: return -times;
        case Part::MoreArrow: return times;
        case Part::LessPage: return -page * times;
        case Part::MorePage: return page * times;
        default: return 0;
    }
}

/// Does what the action says on the point of the screen, or with the key, and waits until the table has seen it all.
void Carry(const Action& action, ScrolledTable& table, CPoint point, UINT key, std::mt19937& random) {
    if (action.way == Way::Pointer) {
        // Off the screen's left or top edge the pointer would stop, and xdotool would give up with the button held.
        CPoint to = point;
        if (action.part == Part::Thumb) {
            LONG& along = action.bar == SB_VERT ? to.y : to.x;
            along = std::max(along + std::uniform_int_distribution(-150, 150)(random), 0L);
        }
        const int ended = table.scrollsEnded;
        Drag(point, to);
        ASSERT_TRUE(PumpUntil([&] { return table.scrollsEnded > ended && !GetCapture(); }));
    } else if (action.way == Way::Key) {
        Press(key);
    } else {
        table.ScreenToClient(&point);
        const bool right = action.way == Way::RightPress;
        SendMouse(table, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, point, right ? MK_RBUTTON : MK_LBUTTON);
        SendMouse(table, right ? WM_RBUTTONUP : WM_LBUTTONUP, point);
        if (action.way == Way::DoublePress) {
            SendMouse(table, WM_LBUTTONDBLCLK, point, MK_LBUTTON);
            SendMouse(table, WM_LBUTTONUP, point);
        }
    }
    PumpMessages();
}

/// Where the editor must be after the scroll: where it was when nothing moved, on the cell that has come to its place
/// after a vertical scroll, and closed after a sideways one or on a cell that can't be edited.
void ExpectEditorFollowed(ScrolledTable& table, Place before, int rows, int units) {
    if (rows == 0 && units == 0) {
        EXPECT_EQ(EditorPlace(table), before) << "nothing moved, so the editor stays";
        EXPECT_TRUE(table.EditorOf(before.first, before.second).IsWindowVisible());
    } else if (units != 0) {
        EXPECT_FALSE(table.IsEditorOpen()) << "a sideways scroll closes the editor";
    } else if (const Place follows(before.first + rows, before.second); table.CanEdit(follows.first, follows.second)) {
        EXPECT_EQ(EditorPlace(table), follows);
        EXPECT_TRUE(table.EditorOf(follows.first, follows.second).IsWindowVisible());
    } else {
        EXPECT_FALSE(table.IsEditorOpen());
    }
}

/// Enters a text into the editor, when it has moved, and returns the cell that the editor shows on the screen.
std::optional<Place> EnterWhereShown(ScrolledTable& table, Place before, int number) {
    const auto [hang, lie] = EditorPlace(table);
    CWnd& editor = table.EditorOf(hang, lie);
    if (!editor.IsWindowVisible() || EditorPlace(table) == before) return std::nullopt;
    CRect rect;
    editor.GetWindowRect(&rect);
    table.ScreenToClient(&rect);
    // A list's window reaches down over its list.
    const Place shown = CellAt(table, {rect.CenterPoint().x, rect.top + table.m_nHangHeight / 2});
    table.Enter(hang, lie, table.Typed(shown.second, number));
    return shown;
}

}  // namespace

// After a scroll the editor stands on the cell that has come to its place, in the same column, or it is closed; what
// was typed before goes to the cell it was typed into, and what is typed after to the cell that the editor shows.
TEST(ScrollBars, TheEditorFollowsWhatTheyScrollAndTypingLandsWhereItShows) {
    std::vector<Action> actions = AllActions();
    HostWindow host(900, 700);
    int number = 100;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::mt19937 random(seed);
        const auto any = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
        ScrolledTable table(random, any(12, 40), any(3, 7));
        table.m_bMutiSelect = table.m_bTitleSort = 1;
        table.Create(CRect(0, 0, any(180, 600), any(120, 420)), &host, 1);
        table.ShowWindow(SW_SHOW);
        PumpMessages();
        std::ranges::shuffle(actions, random);
        for (int step = 1; const Action& action : actions) {
            SCOPED_TRACE(Corvane::Format(L"seed %d, step %d: %hs on the %hs bar, part %d", seed, step++, action.name,
                                         action.bar == SB_VERT ? "vertical" : "horizontal", action.part)
                             .GetString());
            const int page = (Corvane::ClientRectOf(table).Height() - table.m_nTitleHeight) / table.m_nHangHeight;
            int keyHang = 0;
            const UINT key = KeyFor(action.part, table, page, keyHang);
            std::vector<Place> cells = EditableInView(table);
            if (action.way == Way::Key) {
                // The arrow keys choose in a list.
                std::erase_if(cells, [&](Place cell) {
                    const bool list = table.KindOf(cell.second) == MixedTable::Kind::List;
                    return !table.bHaveVScroll() || (keyHang && (cell.first != keyHang || list));
                });
            }
            if (cells.empty()) continue;

            // The editor is open on a cell in view, and sometimes holds a new text.
            const auto [hang, lie] = cells[any(0, cells.size() - 1)];
            ClickCell(table, hang, lie);
            CPoint point;
            if (action.way != Way::Key && !PointOn(table, action.bar, action.part, point, random)) {
                host.SetFocus();
                continue;
            }
            const Place before = EditorPlace(table);
            std::vector<std::wstring> expected = table.Values();
            const auto expectIn = [&](Place cell, const std::wstring& text) {
                expected[table.IndexOf(cell.first, cell.second)] = text;
            };
            if (any(0, 1)) {
                const std::wstring typed = table.Typed(before.second, ++number);
                table.Enter(before.first, before.second, typed);
                expectIn(before, typed);
            }
            const int rowsBefore = table.m_nVScrollPos, unitsBefore = table.m_nHScrollPos;
            const int titlesClicked = table.titlesClicked;
            host.Forget();
            const std::vector<WORD> selection(table.m_arSelHang.begin(), table.m_arSelHang.end());

            Carry(action, table, point, key, random);

            const int rows = table.m_nVScrollPos - rowsBefore, units = table.m_nHScrollPos - unitsBefore;
            int least = 0, most = 0;
            table.GetScrollRange(action.bar, &least, &most);
            const int position = action.bar == SB_VERT ? rowsBefore : unitsBefore;
            if (action.part != Part::Thumb || action.way != Way::Pointer) {
                const int asked = Asked(action, action.bar == SB_VERT ? page : 5);
                EXPECT_EQ(action.bar == SB_VERT ? rows : units, std::clamp(position + asked, least, most) - position);
            }
            EXPECT_EQ(action.bar == SB_HORZ ? rows : units, 0);
            EXPECT_EQ(table.titlesClicked, titlesClicked);
            EXPECT_THAT(host.Received(WM_TABLE_DBLCLICK), testing::IsEmpty());
            EXPECT_EQ(std::vector<WORD>(table.m_arSelHang.begin(), table.m_arSelHang.end()), selection);
            ExpectEditorFollowed(table, before, rows, units);

            if (const std::optional<Place> shown = EnterWhereShown(table, before, ++number)) {
                EXPECT_EQ(EditorPlace(table), *shown);
                expectIn(*shown, table.Typed(shown->second, number));
            }
            host.SetFocus();
            EXPECT_EQ(table.Values(), expected) << "each text went to its own cell, and only there";
        }
        table.DestroyWindow();
    }
}

// The cell under a point is a matter of the table's shape alone, wherever the point is: a host may ask about a cell
// that lies under a bar or out of view. Only the presses beyond the client area are kept off the cells.
TEST(ScrollBars, TheCellUnderAPointBeyondTheClientAreaIsStillFound) {
    HostWindow host(900, 700);
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 random(seed);
        const auto any = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
        ScrolledTable table(random, any(12, 40), any(3, 7));
        table.Create(CRect(0, 0, any(180, 400), any(120, 300)), &host, 1);
        table.ShowWindow(SW_SHOW);
        PumpMessages();
        for (const int bar : {SB_VERT, SB_HORZ}) {
            int least = 0, most = 0;
            table.GetScrollRange(bar, &least, &most);
            table.SendMessage(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, any(least, most)));
        }
        const CRect client = Corvane::ClientRectOf(table);
        const int title = table.m_nTitleHeight, height = table.m_nHangHeight;
        for (int i = 0; i < 3000; ++i) {
            const CPoint point(any(-40, client.right + 40), any(-40, client.bottom + 40));
            // Edges belong to no cell; the last column is two pixels short below its title, and the title row is
            // found first.
            int hang = -1, lie = 7;
            for (int column = 1, left = table.m_nXOffset; column <= table.ColumnCount(); ++column) {
                const bool titles = 0 < point.y && point.y < title;
                const int right =
                    left + table.m_LieWidth[column - 1] - (column == table.ColumnCount() && !titles ? 2 : 0);
                if (left < point.x && point.x < right) {
                    const int offset = point.y - title + table.m_nVScrollPos * height;
                    if (titles) {
                        hang = 0;
                    } else if (offset > 0 && offset % height != 0 && offset / height < table.m_nHangNum) {
                        hang = offset / height + 1;
                    }
                    if (hang != -1) lie = column;
                    break;
                }
                left += table.m_LieWidth[column - 1];
            }
            int foundHang = 5, foundLie = 7;
            table.PointInWhichHangLie(point, foundHang, foundLie);
            ASSERT_EQ(Place(foundHang, foundLie), Place(hang, lie))
                << "seed " << seed << " at " << point.x << ", " << point.y;
        }
        table.DestroyWindow();
    }
}

// A right press that reaches the table beyond its client area, as while the system tracks a held arrow, lies on a bar
// or the frame: it offers no menu of rows there, as a right press on the bar itself offers none.
TEST(ScrollBars, ARightPressOnThemOffersNoRowMenu) {
    HostWindow host(900, 700);
    std::mt19937 random(3);
    ScrolledTable table(random, 30, 6);
    table.m_bRowMenu = 1;
    table.Create(CRect(0, 0, 250, 200), &host, 1);
    table.ShowWindow(SW_SHOW);
    PumpMessages();
    ClickCell(table, 2, 3);
    const CRect client = Corvane::ClientRectOf(table);
    std::vector<CPoint> points = {{client.right + 1, client.bottom + 1}, {-1, client.bottom / 2}};
    for (const int bar : {SB_VERT, SB_HORZ}) {
        for (const Part part : {Part::LessArrow, Part::MoreArrow, Part::LessPage, Part::MorePage, Part::Thumb}) {
            if (CPoint point; PointOn(table, bar, part, point, random)) {
                table.ScreenToClient(&point);
                points.push_back(point);
            }
        }
    }
    ASSERT_GE(points.size(), 10u);
    for (const CPoint point : points) {
        SendMouse(table, WM_RBUTTONDOWN, point, MK_RBUTTON);
        SendMouse(table, WM_RBUTTONUP, point);
        PumpMessages();
        EXPECT_EQ(EditorPlace(table), Place(2, 3)) << point.x << ", " << point.y;
    }
    EXPECT_THAT(Modals().Seen(), testing::IsEmpty()) << "no menu was shown";

    Modals().AnswerMenu(0);
    SendMouse(table, WM_RBUTTONDOWN, RectOf(table, 3, 2).CenterPoint(), MK_RBUTTON);
    PumpMessages();
    EXPECT_EQ(Modals().Seen().size(), 1u) << "a right press on a cell offers the menu";
    table.DestroyWindow();
}
