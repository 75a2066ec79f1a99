// The main frame of a host that uses the drawing view.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/frames/mdi.h>
#include <corvane/framework/frames/tool_bar.h>

/// A multiple-document frame with the drawing view's two toolbars. The host adds a status bar of three panes.
class CORVANE_API CBMDIFrmWnd : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CBMDIFrmWnd)

public:
    /// Docks the display toolbar and floats the locate toolbar. Enable docking first. 1, or -1 on failure.
    int CreatToolBar();
    /// Docks a toolbar directly after another one, at the same edge.
    void DockControlBarRightOf(CToolBar* pBar, CToolBar* pLeftOf);

    CToolBar m_wndShowBar;    ///< The display toolbar "显示": zoom, pan, views, selection modes and layers.
    CToolBar m_wndLocateBar;  ///< The locate toolbar "单点定位": typed points, the step and snapping.
    /// Each hides a button of the display toolbar, when it is set before `CreatToolBar`.
    int m_bHideRestore = 0;      ///< Redo.
    int m_bHideCancel = 0;       ///< Undo.
    int m_bHideSelectOne = 0;    ///< Picking one component.
    int m_bHideSelectRect = 0;   ///< Selecting by a rectangle.
    int m_bHideSelectPoly = 0;   ///< Selecting by a polygon.
    int m_bHideLayerManage = 0;  ///< The layer manager.
    int m_bHideLayerChange = 0;  ///< Moving components to another layer.

protected:
    CBMDIFrmWnd() = default;

private:
    bool CreateBar(CToolBar& bar, UINT resource, const wchar_t* title, DWORD edges);
    void HideUnwantedButtons();
};
