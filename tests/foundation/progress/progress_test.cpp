// The self-painting progress bar, in a real window.
#include <corvane/foundation/progress/mem_dc.h>
#include <corvane/foundation/progress/text_progress.h>
#include <corvane/framework/windows/window_dc.h>
#include <gtest/gtest.h>
#include <tests/support/canvas.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>

namespace Corvane::Testing {
namespace {

// Each test gets a fresh bar in a real host window. The bar, its background and the two text
// colours all differ, so counting pixels of one colour tells which part was painted.
class Progress : public testing::Test {
protected:
    Progress() {
        m_bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 50), &m_host, 1);
        m_bar.SetForeColour(Blue);
        m_bar.SetBkColour(White);
        m_bar.SetTextBkColour(Green);
        m_bar.SetTextForeColour(Red);
        m_bar.GetClientRect(m_area);
        PumpMessages();
    }

    /// Copies what is on the screen to the canvas, and returns its pixels.
    std::vector<COLORREF> Look() {
        // Changes to the bar merely mark it for repainting. UpdateWindow paints it at once, so the
        // copy below does not catch the old picture.
        m_bar.UpdateWindow();
        const CClientDC screen(&m_bar);
        m_canvas.BitBlt(0, 0, m_area.Width(), m_area.Height(), &screen, 0, 0, SRCCOPY);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < m_area.Height(); ++y)
            for (int x = 0; x < m_area.Width(); ++x) pixels.push_back(m_canvas.At(x, y));
        return pixels;
    }

    // The host is declared before the bar and is therefore destroyed after it, so the child never
    // outlives its parent.
    HostWindow m_host;
    CTextProgressCtrl m_bar;
    CRect m_area;
    Canvas m_canvas{300, 40};
};

TEST_F(Progress, PaintsItsBarAndInvertsTheTextOverIt) {
    m_bar.SetPos(50);
    Look();
    m_canvas.Save(L"progress");
    // At 50 the bar ends at half the width. Row 2 lies above the text, so the two pixels on either
    // side of the middle show pure bar and pure background.
    EXPECT_EQ(m_canvas.At(m_area.Width() / 2 - 1, 2), Blue);
    EXPECT_EQ(m_canvas.At(m_area.Width() / 2, 2), White);
    EXPECT_GT(m_canvas.Count(Green), 0);
    EXPECT_GT(m_canvas.Count(Red), 0);

    // Counted after a first painting, so that objects made once and kept do not matter. A later
    // difference is a leak in painting.
    const int objects = CountGdiObjects();
    m_bar.SetShowText(FALSE);
    Look();
    EXPECT_EQ(m_canvas.Count(Green) + m_canvas.Count(Red), 0);
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST_F(Progress, ThePercentageIsExact) {
    // 0.57 · 100 is slightly below 57 in floating point and would be cut to 56. The 56% picture
    // must differ, which proves that the comparison can see a single digit.
    m_bar.SetPos(57);
    const auto automatic = Look();
    m_bar.SetWindowText(L"56%");
    EXPECT_FALSE(Look() == automatic);
    m_bar.SetWindowText(L"57%");
    EXPECT_TRUE(Look() == automatic);
    // There is room for two characters and the terminator, so the text is cut to two.
    wchar_t cut[3];
    EXPECT_EQ(m_bar.GetWindowText(cut, 3), 2);
}

TEST_F(Progress, StepsOnlyWithAWindow) {
    EXPECT_EQ(CTextProgressCtrl().SetPos(1), -1);
    // Both ends of the range are equal, so there is nothing to wrap around in. The step still goes
    // from 10 to 15, and StepIt returns the position before it.
    m_bar.SetRange(5, 5);
    m_bar.SetPos(10);
    m_bar.SetStep(5);
    EXPECT_EQ(m_bar.StepIt(), 10);
    EXPECT_EQ(m_bar.GetPos(), 15);
}

TEST(MemDC, DrawsAtOnceOnlyOnAPrinterAndLeavesItsTargetUsable) {
    for (const BOOL printing : {FALSE, TRUE}) {
        Canvas target(8, 8);
        target.m_bPrinting = printing;
        {
            CMemDC buffer(&target);
            buffer.FillSolidRect(CRect(0, 0, 8, 8), Red);
            // Still inside the scope: on a printer the red is already on the target, otherwise it
            // waits in memory until the buffer is destroyed.
            EXPECT_EQ(target.At(4, 4) == Red, printing == TRUE);
        }
        target.FillSolidRect(CRect(0, 0, 4, 8), Blue);
        // Blue covers the left half, which leaves 4 · 8 = 32 red pixels. That needs both the red
        // from the buffer and a target that still accepts drawing.
        EXPECT_EQ(target.Count(Red), 32);
    }
}

}  // namespace
}  // namespace Corvane::Testing
