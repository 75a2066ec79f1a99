// A hidden drawing view of a container, one pixel to the world unit, drawing a line with snapping on.
#pragma once

#include <corvane/platform/model/container.h>
#include <corvane/platform/view/dt_view.h>

class SnappingView : public CDtView {
public:
    CObjectUndoContain* GetContain() override { return &components; }
    void MovePointer(int x, int y) { SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

    CObjectUndoContain components;

protected:
    SnappingView() {
        CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
        OnInitialUpdate();
        SwitchState(DRAW_LINE, WM_DTVIEW_WORK, 0);
        m_bCatchAll = 1;
    }
};
