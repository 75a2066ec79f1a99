// A multiple-document host: its documents, the routing of its commands and its bars.
#include <corvane/framework/frames/frames.h>
#include <corvane/framework/windows/application.h>
#include <gmock/gmock.h>
#include <tests/framework/frames/resource_ids.h>
#include <tests/support/files.h>
#include <tests/support/messages.h>
#include <tests/support/modal_driver.h>

namespace Corvane::Testing {
namespace {

// Builds a small multiple-document host and drives it through window messages as a user would.
// Note is a document that holds one number, changed by a command whose update handler also decides
// when the command is available. The Frames fixture creates the application, the main frame, two
// toolbars and a status bar, and its helpers open documents, send commands and read button states.
// Answers to message boxes and file dialogs are set up before the call that raises them.
class Note : public CDocument {
    DECLARE_DYNCREATE(Note)

    void Serialize(CArchive& ar) override {
        ar.IsStoring() ? ar << count : ar >> count;
        // The check follows the transfer, so a negative count makes a save fail after data has
        // already been written.
        if (count < 0) AfxThrowArchiveException(CArchiveException::endOfFile);
    }
    void OnCount() {
        ++count;
        // The flag makes closing the document ask whether to save it.
        SetModifiedFlag();
    }
    void OnUpdateCount(CCmdUI* item) { item->Enable(count < 2); }

    int count = 0;
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(Note, CDocument)
BEGIN_MESSAGE_MAP(Note, CDocument)
    ON_COMMAND(ID_COUNT, &Note::OnCount)
    ON_UPDATE_COMMAND_UI(ID_COUNT, &Note::OnUpdateCount)
END_MESSAGE_MAP()

class NoteView : public CView {
    DECLARE_DYNCREATE(NoteView)
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(NoteView, CView)

CRect PlaceOf(HWND window) {
    // Screen coordinates let windows with different parents be compared.
    CRect rect;
    ::GetWindowRect(window, &rect);
    return rect;
}

class Frames : public testing::Test {
protected:
    Frames() {
        // The template is registered before any document is opened, as OpenDocumentFile and
        // OpenCount both rely on it.
        m_app.AddDocTemplate(new CMultiDocTemplate(IDR_NOTES, RUNTIME_CLASS(Note), RUNTIME_CLASS(CMDIChildWnd),
                                                   RUNTIME_CLASS(NoteView)));
        m_frame->LoadFrame(IDR_NOTES);
        m_app.m_pMainWnd = m_frame;
        m_frame->EnableDocking(CBRS_ALIGN_ANY);
        for (CToolBar& bar : m_bars) {
            bar.CreateEx(m_frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC);
            bar.LoadToolBar(IDR_NOTES);
            bar.EnableDocking(CBRS_ALIGN_ANY);
            // Without a rectangle each bar gets a row of its own, in the order of docking.
            m_frame->DockControlBar(&bar);
        }
        const UINT panes[] = {ID_SEPARATOR, ID_SEPARATOR};
        m_status.Create(m_frame);
        m_status.SetIndicators(panes, 2);
        m_frame->ActivateFrame();
        // Pending messages are handled here, so that the tests start from a finished layout.
        PumpMessages();
    }
    ~Frames() override {
        // A test that closes the frame itself leaves m_pMainWnd null, and then the frame must not
        // be destroyed again. The bars are members, so they outlive this call.
        if (m_app.m_pMainWnd) m_frame->DestroyWindow();
    }

    Note* Open(const wchar_t* path = nullptr) { return static_cast<Note*>(m_app.OpenDocumentFile(path)); }
    size_t OpenCount() const { return m_app.GetDocTemplate()->GetDocuments().size(); }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id); }
    bool IsEnabled(UINT id) {
        // Button states are refreshed while messages are pumped. Without this the answer could
        // predate the last command.
        PumpMessages();
        return m_bars[0].SendMessage(TB_ISBUTTONENABLED, id) != 0;
    }

    CWinApp m_app;
    CMDIFrameWnd* m_frame = new CMDIFrameWnd;
    CToolBar m_bars[2];
    CStatusBar m_status;
    WorkFolder m_folder;
};

TEST_F(Frames, CommandsReachTheActiveDocumentWhileItEnablesThem) {
    EXPECT_FALSE(IsEnabled(ID_COUNT));
    const Note* first = Open();
    const Note* second = Open();
    EXPECT_EQ(WindowText(*m_frame->MDIGetActive()), L"Note2");
    EXPECT_TRUE(IsEnabled(ID_COUNT));
    EXPECT_FALSE(IsEnabled(ID_UNHANDLED));
    // The third command arrives when count is 2 and the update handler disables it, so the count
    // stays at 2. The inactive document stays at 0.
    for (int i = 0; i < 3; ++i) Command(ID_COUNT);
    EXPECT_EQ(std::pair(first->count, second->count), std::pair(0, 2));
    EXPECT_FALSE(IsEnabled(ID_COUNT));
}

TEST_F(Frames, ClosingOffersToSaveAndTheFileReadsBack) {
    Open();
    Command(ID_COUNT);
    // Cancelling the question must stop the whole frame from closing, not just keep the file
    // unsaved.
    Modals().AnswerBox(IDCANCEL);
    m_frame->SendMessage(WM_CLOSE);
    ASSERT_EQ(OpenCount(), 1u);

    Modals().AnswerBox(IDYES);
    // The name is given without an extension, and the file is expected as a.note.
    Modals().AnswerFileDialog(m_folder.Path(L"a"));
    m_frame->MDIGetActive()->SendMessage(WM_CLOSE);
    EXPECT_EQ(OpenCount(), 0u);
    const Note* read = Open(m_folder.Path(L"a.note").c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->count, 1);
    // A path that differs in case alone finds the document already open and makes no second one.
    EXPECT_EQ(Open(m_folder.Path(L"A.NOTE").c_str()), read);

    // The document was read and not changed, so no question is expected and no answer is prepared.
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(Frames, FailedReadsAndWritesAreReportedAndLoseNothing) {
    // Two bytes are too few for the int that Serialize reads, so loading throws.
    const std::wstring path = m_folder.Write(L"short.note", "ab");
    Modals().AnswerBox();
    EXPECT_EQ(Open(path.c_str()), nullptr);
    EXPECT_EQ(m_frame->MDIGetActive(), nullptr);

    Note* note = Open();
    note->count = -1;
    Modals().AnswerBox();
    EXPECT_FALSE(note->DoSave(path.c_str()));
    EXPECT_EQ(m_folder.Read(L"short.note"), "ab");
    // The failed save must keep the old content and leave no second file behind.
    EXPECT_THAT(m_folder.Names(), testing::SizeIs(1));
}

TEST_F(Frames, BarsDockInRowsFloatAndLeaveTheRestToTheClient) {
    auto& [first, second] = m_bars;
    EXPECT_EQ(PlaceOf(second).top, PlaceOf(first).bottom);
    EXPECT_EQ(PlaceOf(m_frame->m_hWndMDIClient).top, PlaceOf(second).bottom);
    EXPECT_EQ(PlaceOf(m_frame->m_hWndMDIClient).bottom, PlaceOf(m_status).top);

    m_frame->FloatControlBar(&second, {900, 700});
    // The parent of a floating bar is the small frame that carries it, and that frame takes the
    // given point.
    EXPECT_EQ(PlaceOf(::GetParent(second)).TopLeft(), CPoint(900, 700));
    EXPECT_EQ(PlaceOf(m_frame->m_hWndMDIClient).top, PlaceOf(first).bottom);

    // The rectangle lies one pixel to the right of the first bar and overlaps it. The second bar
    // therefore joins that row and is pushed to the first one's right edge.
    const CRect beside = PlaceOf(first) + CPoint(1, 0);
    m_frame->DockControlBar(&second, AFX_IDW_DOCKBAR_TOP, &beside);
    EXPECT_FALSE(second.IsFloating());
    EXPECT_EQ(PlaceOf(second).TopLeft(), CPoint(PlaceOf(first).right, PlaceOf(first).top));

    const int lyingHeight = PlaceOf(first).Height();
    m_frame->DockControlBar(&first, AFX_IDW_DOCKBAR_LEFT);
    // At a side the bar stands upright, so its height exceeds the one it had while lying.
    EXPECT_GT(PlaceOf(first).Height(), lyingHeight);
    EXPECT_EQ(PlaceOf(m_frame->m_hWndMDIClient).left, PlaceOf(first).right);
}

TEST_F(Frames, APromptGivesWayToTheEarlierMessage) {
    m_status.SetPaneText(0, L"输入起点");
    m_frame->ShowCommandPrompt(ID_COUNT);
    EXPECT_EQ(m_status.GetPaneText(0), L"Counts once more");
    // Identifier 0 ends the prompt and brings back the text that it covered.
    m_frame->ShowCommandPrompt(0);
    EXPECT_EQ(m_status.GetPaneText(0), L"输入起点");
    // Two panes exist, so index 2 is refused.
    EXPECT_FALSE(m_status.SetPaneText(2, L"no such pane"));
}

}  // namespace
}  // namespace Corvane::Testing
