// A scrolling window that holds tables and drawings.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/windows/wnd.h>

/// The place of one child of a room, in pixels.
class CQvWndRoomItem {
public:
    /// Values of `m_nType`. An item of any other is skipped.
    enum Type { Table = 1, Drawing = 2 };

    CWnd* m_pWnd = nullptr;  ///< A `CTableWnd` or a `CDxfWnd`. Borrowed.
    int m_nX = 0;
    int m_nY = 0;
    int m_nType = 0;
    int m_nCx = 0;  ///< The size of a drawing; the least size of a table.
    int m_nCy = 0;
    int m_bCenterX = 0;  ///< `m_nX` is worked out so as to centre the child.
    int m_bCenterY = 0;
};

/// Creates its children at fixed places, and passes their messages on to its parent. Add them before `Create`.
class CORVANE_API CQvWndRoom : public CWnd {
public:
    CQvWndRoom() = default;
    ~CQvWndRoom() override;

    /// Adds a table or a drawing. Its size and centring are set through the item, which stays the room's.
    CQvWndRoomItem* AddTable(CWnd* pWnd, int x, int y, int type);
    /// Frees the items, not their windows.
    void Clear();
    /// Creates the room, hidden, and its children: item i gets the id 1001 + i as a table and 2001 + i as a drawing.
    /// Zero on failure.
    BOOL Create(const RECT& rect, CWnd* pParent, UINT nID);
    /// Where something starts that is centred in the space available; never below 0.
    static int GetCenterPos(int available, int size);
    /// Fits the scroll bars to the children and the client area, a tenth of which is one unit.
    void SetScroll();
    /// Paints the background.
    virtual void Draw(CDC* pDC);

    COLORREF m_BackColor = RGB(255, 255, 255);
    int m_bFirstPaint = 1;     ///< The next paint first clears the window on screen.
    CWnd* m_pOwner = nullptr;  ///< Gets the children's messages.
    CPtrArray m_aItem;         ///< Owned `CQvWndRoomItem` records.
    int m_nMaxRight = 0;       ///< How far the children reach, in pixels.
    int m_nMaxBottom = 0;
    int m_nHScrollMin = 0;  ///< Ranges and positions, in units.
    int m_nHScrollMax = 0;
    int m_nVScrollMin = 0;
    int m_nVScrollMax = 0;
    int m_nHScrollPos = 0;
    int m_nVScrollPos = 0;
    int m_nHStep = 1;  ///< Pixels per unit.
    int m_nVStep = 1;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnPaint();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    void CreateChild(CQvWndRoomItem& item, int index, CSize room);
    CRect Place(CQvWndRoomItem& item, CSize size, CSize room);
    int Scroll(int bar, UINT code, int thumb);
};

/// Creates the room over a control of the parent and with that control's id, and shows it. 0 when there is no such
/// control or the window cannot be made.
CORVANE_API int CreateQvWndRoom(CWnd* pParent, CQvWndRoom* pRoom, unsigned long nID, int nCmdShow);
