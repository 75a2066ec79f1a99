// A viewer of a known size in a host window, with a drawing to fill.
#pragma once

#include <corvane/display/resource_ids.h>
#include <corvane/display/viewer/dxf_wnd.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/framework/windows/window_queries.h>
#include <gmock/gmock.h>
#include <tests/support/canvas.h>
#include <tests/support/geometry_matchers.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>

#include <memory>

namespace Corvane::Testing {

using Corvane::ClientRectOf;
using Corvane::WindowRectOf;

inline Corvane::ACAD_SOLID* AddBox(DXF& drawing, const CFRect& box, const wchar_t* colour = L"1") {
    return drawing.Write_Solid(box.minX, box.minY, 0, box.maxX, box.minY, 0, box.minX, box.maxY, 0, box.maxX, box.maxY,
                               0, L"0", colour, L"BYLAYER");
}

template <class Viewer>
class ViewerFixture : public testing::Test {
protected:
    static constexpr int Width = 400, Height = 100;

    ViewerFixture() {
        ::SetCursorPos(1900, 1000);  // The real pointer stays out of it.
        m_drawing.New_MemDxf();
        m_viewer.m_pDxf = &m_drawing;
        m_viewer.m_bCanZoom = 1;
        m_viewer.Create(CRect(10, 10, 110, 110), &m_host, 1);
        Resize(Width, Height);
        m_viewer.ShowWindow(SW_SHOW);
    }

    void Resize(int width, int height) {
        constexpr int Frame = 6;
        m_viewer.MoveWindow(10, 10, width + Frame, height + Frame);
    }

    /// Shows the world at scale 1, with its origin in the lower left corner.
    void ShowUnscaled() {
        m_viewer.m_bFirstDraw = 0;
        m_viewer.ShowRect({0, 0}, {Width, Height});
        m_viewer.Invalidate();
        m_viewer.UpdateWindow();
    }

    /// What is on screen once pending paints are done.
    std::unique_ptr<Canvas> Screen() {
        m_viewer.UpdateWindow();
        auto canvas = std::make_unique<Canvas>(Width, Height, m_viewer.m_BackColor);
        const CClientDC dc(&m_viewer);
        canvas->BitBlt(0, 0, Width, Height, &dc, 0, 0, SRCCOPY);
        return canvas;
    }

    void Mouse(UINT message, CPoint point, WPARAM keys = 0) { SendMouse(m_viewer, message, point, keys); }
    void Command(UINT command) { m_viewer.SendMessage(WM_COMMAND, command); }

    /// The codes and lParams that the host has been sent since the last call, from the code `first` up.
    std::vector<std::pair<WPARAM, LPARAM>> TakeNotices(WPARAM first = 0) {
        std::vector<std::pair<WPARAM, LPARAM>> notices;
        for (const Notification& notice : m_host.Received(WM_DXFWND_NOTIFY))
            if (notice.wParam >= first) notices.emplace_back(notice.wParam, notice.lParam);
        m_host.Forget();
        return notices;
    }

    HostWindow m_host;
    DXF m_drawing;
    Viewer m_viewer;
};

}  // namespace Corvane::Testing
