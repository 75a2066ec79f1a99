// Message maps, reflection and the life of window objects.
#include <corvane/framework/controls/edit.h>
#include <corvane/framework/controls/lists.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/windows/application.h>
#include <gmock/gmock.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>
#include <tests/support/modal_driver.h>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;

// Sends messages to live windows and checks which handler gets them, with what arguments, and what
// remains of the object afterwards. BaseWindow and TwoBaseWindow chain their message maps, so a
// derived entry hides the base one and other messages fall through. The handlers write to a shared
// log, whose order is then compared. Most windows are children of a HostWindow and depend on it
// for their lifetime.
constexpr UINT Ask = WM_APP;
constexpr UINT Delete = WM_APP + 1;
constexpr UINT Throw = WM_APP + 2;
constexpr UINT GreyCommand = 10;
constexpr UINT DeclinedCommand = 11;
const CRect Place(0, 0, 100, 100);

// The virtual destructor and the member give this base a size, which moves the window base away
// from the start of the derived object.
struct Tool {
    virtual ~Tool() = default;
    LRESULT OnAsk(WPARAM, LPARAM offset) { return answer + offset; }
    LRESULT answer = 40;
};

class BaseWindow : public CWnd {
public:
    std::vector<std::string> log;

protected:
    int OnCreate(CREATESTRUCT*) {
        log.push_back("create");
        return 0;
    }
    void OnLButtonDown(UINT, CPoint) { log.push_back("base click"); }
    BOOL OnCommandId(UINT id) {
        log.push_back("command " + std::to_string(id));
        // FALSE marks the command as not handled, so routing goes on and the sender learns that
        // nobody took it.
        return id != DeclinedCommand;
    }
    // Disabling the item must also keep the command itself from reaching OnCommandId.
    void OnUpdateGrey(CCmdUI* item) { item->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWindow, CWnd)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_COMMAND_EX(GreyCommand, &BaseWindow::OnCommandId)
    ON_COMMAND_EX(DeclinedCommand, &BaseWindow::OnCommandId)
    ON_UPDATE_COMMAND_UI(GreyCommand, &BaseWindow::OnUpdateGrey)
END_MESSAGE_MAP()

// The window base comes second, so that a handler called on an unadjusted pointer would read the wrong members.
class TwoBaseWindow : public Tool, public BaseWindow {
protected:
    // The function is not virtual. The derived map entry is what puts it ahead of the base
    // handler.
    void OnLButtonDown(UINT, CPoint point) { log.push_back(std::to_string(point.x) + "," + std::to_string(point.y)); }
    LRESULT OnDelete(WPARAM, LPARAM) {
        // The object is gone once this returns, so the dispatcher must not touch its members and
        // still has to deliver the 7.
        delete this;
        return 7;
    }
    // Indexing the empty array throws, which stands for any exception that escapes a handler.
    LRESULT OnThrow(WPARAM, LPARAM) { return CArray<int, int>()[0]; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TwoBaseWindow, BaseWindow)
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(Ask, &TwoBaseWindow::OnAsk)
    ON_MESSAGE(Delete, &TwoBaseWindow::OnDelete)
    ON_MESSAGE(Throw, &TwoBaseWindow::OnThrow)
END_MESSAGE_MAP()

class WatchedEdit : public CEdit {
public:
    int changes = 0;

protected:
    void OnChange() { ++changes; }
    void OnChar(UINT character, UINT, UINT) {
        // An x is swallowed by leaving out Default, which passes the other characters on to the
        // control.
        if (character != L'x') Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WatchedEdit, CEdit)
    ON_WM_CHAR()
    ON_CONTROL_REFLECT(EN_CHANGE, &WatchedEdit::OnChange)
END_MESSAGE_MAP()

TEST(MessageMap, ReachesTheMostDerivedHandlerOfEitherBase) {
    HostWindow host;
    TwoBaseWindow window;
    ASSERT_TRUE(window.Create(nullptr, L"", 0, Place, &host, 1));
    // The negative coordinate shows that the position is unpacked as signed words.
    SendMouse(window, WM_LBUTTONDOWN, {-3, 5});
    // The answer is 40 + 2, read through the base that is not a window.
    EXPECT_EQ(window.SendMessage(Ask, 0, 2), 42);
    window.SendMessage(WM_COMMAND, GreyCommand);
    EXPECT_FALSE(window.OnCmdMsg(DeclinedCommand, CN_COMMAND, nullptr, nullptr));
    // The log has no base click and no command 10, while the declined command appears because its
    // handler did run.
    EXPECT_THAT(window.log, ElementsAre("create", "-3,5", "command 11"));
}

TEST(MessageMap, AHandlerMayDeleteItsObjectOrThrow) {
    HostWindow host;
    auto* window = new TwoBaseWindow;
    ASSERT_TRUE(window->Create(nullptr, L"", 0, Place, &host, 1));
    // The handle is kept apart, since the pointer is no longer valid after the Delete message.
    const HWND handle = window->m_hWnd;

    Modals().AnswerBox();
    // The exception must not cross the system's window procedure. It ends in an error box and a
    // result of 0.
    EXPECT_EQ(SendMessageW(handle, Throw, 0, 0), 0);
    EXPECT_EQ(Modals().Last().icon, UINT{MB_ICONERROR});

    EXPECT_EQ(SendMessageW(handle, Delete, 0, 0), 7);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
}

TEST(MessageMap, ASubclassedControlFiltersInputAndHearsItsOwnNotifications) {
    // The edit object is declared outside the block, so it outlives the host and the control and
    // can be asked whether it let go of the handle.
    WatchedEdit edit;
    {
        HostWindow host;
        const HWND handle = CreateWindowW(L"EDIT", L"", WS_CHILD, 0, 0, 99, 20, host, HMENU(5), nullptr, nullptr);
        // Before subclassing, the lookup must still give a wrapper of the type that suits the
        // control's window class.
        EXPECT_NE(dynamic_cast<CEdit*>(host.GetDlgItem(5)), nullptr);
        ASSERT_TRUE(edit.SubclassDlgItem(5, &host));
        TypeText(handle, L"桩x基");
        EXPECT_EQ(WindowText(handle), L"桩基");
        // The control sends EN_CHANGE to its parent, which reflects it. Two characters got
        // through, so there are two changes.
        EXPECT_EQ(edit.changes, 2);
    }
    EXPECT_EQ(edit.m_hWnd, nullptr);
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr);
}

TEST(MessageMap, OwnerDrawnBoxesWithOneIdentifierMeasureTheirOwnItems) {
    struct Box : CComboBox {
        void MeasureItem(MEASUREITEMSTRUCT* item) override { item->itemHeight = height; }
        UINT height = 0;
    } boxes[2];
    HostWindow host;
    // The boxes share identifier 0 and expect heights of 30 and 40, so a lookup by identifier
    // alone would ask the wrong one.
    for (UINT height = 20; Box & box : boxes) {
        box.height = height += 10;
        ASSERT_TRUE(box.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS, Place, &host, 0));
        box.AddString(L"item");
        EXPECT_EQ(box.GetItemHeight(0), static_cast<int>(height));
    }
}

TEST(Window, PostNcDestroyComesOnceEvenWhenCreationFails) {
    struct Counted : CWnd {
        void PostNcDestroy() override { ++ends; }
        int ends = 0;
    } refused, destroyed;
    HostWindow host;
    // The unknown class name makes creation fail, and the cleanup call is still due once.
    EXPECT_FALSE(refused.Create(L"no such class", L"", 0, Place, &host, 1));
    ASSERT_TRUE(destroyed.Create(nullptr, L"", 0, Place, &host, 1));
    EXPECT_TRUE(destroyed.DestroyWindow());
    // The second call finds no window, returns FALSE and must not add another end.
    EXPECT_FALSE(destroyed.DestroyWindow());
    EXPECT_EQ(refused.ends, 1);
    EXPECT_EQ(destroyed.ends, 1);
}

TEST(Application, KeepsBinarySettings) {
    // The zero in the middle would cut the data short if it were treated as text.
    const BYTE stored[] = {1, 0, 255};
    BYTE* data = nullptr;
    UINT size = 0;
    EXPECT_FALSE(AfxGetApp()->GetProfileBinary(L"Test", L"Absent", &data, &size));
    ASSERT_TRUE(AfxGetApp()->WriteProfileBinary(L"Test", L"Bytes", stored, sizeof stored));
    ASSERT_TRUE(AfxGetApp()->GetProfileBinary(L"Test", L"Bytes", &data, &size));
    // The call allocates the buffer and leaves it to the caller, here released as an array.
    const std::unique_ptr<BYTE[]> owned(data);
    EXPECT_THAT(std::vector<BYTE>(data, data + size), ElementsAre(1, 0, 255));
}

}  // namespace
}  // namespace Corvane::Testing
