// The frame: a window that holds a view and its bars, and routes their commands.
#pragma once

#include <corvane/framework/frames/control_bar.h>

#include <vector>

class CDocTemplate;
class CDocument;
class CView;

/// Sets a frame's status message: lParam points to the text, or is 0 and wParam names a string resource.
inline constexpr UINT WM_SETMESSAGESTRING = 0x0362;
/// A frame style: the title shows the name of the active document.
inline constexpr DWORD FWS_ADDTOTITLE = 0x8000;

/// What a new frame needs to make its view.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

/// What a frame puts aside while it shows a print preview.
struct CPrintPreviewState {
    CView* pViewActiveOld = nullptr;
    HMENU hMenu = nullptr;
    std::vector<HWND> hiddenBars;
};

/// A frame is made with `new` and deletes itself with its window, also when that cannot be created.
/// A command is offered to the active view, its document, the frame and the application, in this order.
class CORVANE_FRAMEWORK_API CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd() = default;

    /// Leaves position and size to the system.
    static const CRect rectDefault;

    virtual BOOL Create(const wchar_t* lpszClassName, const wchar_t* lpszWindowName,
                        DWORD dwStyle = WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr,
                        const wchar_t* lpszMenuName = nullptr, DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    /// Creates the frame with the menu, accelerators, icon and title (up to a line feed) that have this identifier.
    /// Each of them may be missing.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    /// Gives the views their first update and shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    /// Shows the frame and brings it to the front; -1 leaves the way to the frame.
    virtual void ActivateFrame(int nCmdShow = -1);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    CDocument* GetActiveDocument() const;
    /// The active child of a multiple-document frame; otherwise this frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

    /// The window that shows status messages, or null.
    CWnd* GetMessageBar() const { return GetDescendantWindow(AFX_IDW_STATUS_BAR); }
    void SetMessageText(const wchar_t* lpszText);
    /// Shows a string resource up to its first line feed.
    void SetMessageText(UINT nID);
    /// Describes the command under the pointer; 0 brings back the message that was there before.
    void ShowCommandPrompt(UINT nID);

    /// Names the edges (CBRS_ALIGN_...) at which bars may dock.
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
    /// Docks a bar at the edge AFX_IDW_DOCKBAR_..., or with 0 at the first edge that both allow. With a screen
    /// rectangle that lies in a row of bars it joins that row there; otherwise it starts a new row.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, const RECT* lpRect = nullptr);
    /// Puts a bar into a small window of its own whose top-left corner is at a screen point.
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    /// Ends a drag at a screen point, with the pointer holding the bar at `grab`, a point of the bar's client area.
    /// The bar docks where the point is near an edge, and floats otherwise with the grabbed point under the pointer.
    void DropControlBar(CControlBar* pBar, CPoint point, CPoint grab);
    /// Places the bars and gives what is left to the child AFX_IDW_PANE_FIRST.
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    /// Puts the menu, the main pane and the bars other than the status bar aside, or brings them back.
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    /// Menu items and buttons that nothing handles are greyed.
    BOOL m_bAutoMenuEnable = TRUE;

protected:
    /// Makes the child AFX_IDW_PANE_FIRST: by default the context's view.
    virtual BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    /// The position and size for `CreateEx` that a rectangle or `rectDefault` stands for.
    static CREATESTRUCT Placement(const RECT& rect);
    /// The work of WM_CREATE: 0, or -1 on failure.
    int OnCreateHelper(CREATESTRUCT* lpcs, CCreateContext* pContext);

    afx_msg int OnCreate(CREATESTRUCT* lpcs);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnPlacementChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    HACCEL m_hAccelTable = nullptr;

private:
    friend class CControlBar;
    void PlaceBarsAtEdge(DWORD edge, CRect& free);
    void TakeBarOut(CControlBar& bar);
    void ShowFloatingBars();
    bool IsLastFrameOf(const CDocument& document) const;

    CView* m_pViewActive = nullptr;
    CPrintPreviewState* m_pPreviewState = nullptr;
    std::vector<CControlBar*> m_bars;  ///< From the outermost row inwards.
    DWORD m_dwDockStyle = 0;
    bool m_bInLayout = false;
    bool m_bPrompting = false;
    CString m_strPrompt;
    CString m_strBeforePrompt;
};
