// A host's drawing view for tests, with a status bar, a container and a grid.
#include <tests/platform/view/drawing_fixture.h>

#include <corvane/drawing/document/builder/space_builder.h>
#include <tests/support/canvas.h>

namespace Corvane::Testing {
namespace {

const CRect ViewArea(0, 0, 800, 600);

class Segment : public CGouJian {
public:
    Segment(CFPoint from, CFPoint to) : m_from(from), m_to(to) {}

    // This one line is all the geometry the component gives away through the drawing interface, so
    // its ends, middle and thirds follow from it.
    int DrawDXF(CDXF_3D* dxf) override {
        dxf->Draw_Line(m_from.x, m_from.y, m_from.z, m_to.x, m_to.y, m_to.z);
        return 1;
    }
    CGouJian* Clone() const override { return new Segment(*this); }

private:
    CFPoint m_from, m_to;
};

// Copies what the window shows at this moment, without asking it to paint. The top byte of a pixel
// carries no colour and is masked off, so that it cannot make two equal pictures differ.
std::vector<std::uint32_t> PixelsOf(const CWnd& window) {
    Canvas copy(ViewArea.Width(), ViewArea.Height());
    const CClientDC screen(&window);
    copy.BitBlt(0, 0, copy.Width(), copy.Height(), &screen, 0, 0, SRCCOPY);
    std::vector<std::uint32_t> pixels;
    for (const std::uint32_t pixel : copy.Pixels()) pixels.push_back(pixel & 0xFFFFFF);
    return pixels;
}

}  // namespace

// The window is destroyed while this is still a HostView. Messages sent during destruction then
// reach the overrides of this class, and the container and the grid are still alive.
HostView::~HostView() {
    DestroyWindow();
}

LRESULT HostView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Noted first and then passed on, so the base class still sees every message.
    if (message == WM_PROGRESS) progress.push_back(wParam);
    return CDtView::WindowProc(message, wParam, lParam);
}

void HeldKey::Set(BYTE state) const {
    BYTE keys[256];
    // The state can be set only as a whole table, so it is read, changed in one place and written
    // back. The other keys keep their state.
    GetKeyboardState(keys);
    keys[m_key] = state;
    SetKeyboardState(keys);
}

DrawingView::DrawingView() {
    const UINT panes[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
    statusBar.Create(&host);
    statusBar.SetIndicators(panes, 3);
    view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, ViewArea, &host, AFX_IDW_PANE_FIRST);
    // Places world (-1000, 5000) at the top left corner with 0.1 pixel to the unit, so the world
    // origin shows at pixel (100, 500).
    view.m_Coor.Init({-1000, 5000}, 0.1f, 1);
    view.OnInitialUpdate();
    PumpMessages();
}

CGouJian* DrawingView::AddSegment(CFPoint from, CFPoint to, unsigned char type) {
    CGouJian* segment = new Segment(from, to);
    segment->set_m_dwGouJianID(view.container.GetNextID(type));
    // Opens an undo step for each segment, so that a single Undo takes back just the one added
    // last.
    view.container.Start();
    view.container.AddGoujian(segment);
    return segment;
}

void DrawingView::Enter(DRAWTYPE state) {
    view.SwitchState(state, WM_PROGRESS, 0);
    // The report of the change of state must be delivered before the list is cleared, or it would
    // turn up among those of the test.
    PumpMessages();
    view.progress.clear();
}

void DrawingView::Mouse(UINT message, CFPoint at) {
    SendMouse(view, message, view.m_Coor.FPtoDP(at));
    PumpMessages();
}

void DrawingView::ClickAt(std::initializer_list<CFPoint> points) {
    for (const CFPoint& point : points) {
        Click(view, view.m_Coor.FPtoDP(point));
        // Pumped after each point, so that what one click posts is handled before the next
        // arrives.
        PumpMessages();
    }
}

void DrawingView::Command(UINT id) {
    view.SendMessage(WM_COMMAND, id);
    PumpMessages();
}

void DrawingView::AnswerWith(std::vector<std::pair<int, const wchar_t*>> texts) {
    // Captured by value, since the dialog opens after this function has returned. The texts
    // themselves are not copied and must live until then, as literals do.
    Modals().AnswerDialog([=](HWND dialog) {
        for (const auto& [control, text] : texts) SetDlgItemText(dialog, control, text);
        PressButton(dialog, IDOK);
    });
}

CPoint DrawingView::PointerInView() const {
    CPoint pointer;
    GetCursorPos(&pointer);
    view.ScreenToClient(&pointer);
    return pointer;
}

bool DrawingView::ScreenIsClean() {
    // Finishes any pending paint first. A difference from the full repaint below is then something
    // drawn or left behind outside of painting, such as a stale rubber line.
    view.UpdateWindow();
    const auto shown = PixelsOf(view);
    view.RedrawWindow();
    return shown == PixelsOf(view);
}

}  // namespace Corvane::Testing
