// The on-screen number keypad of the in-cell edit.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/windows/wnd.h>

class CTabEdit;

/// Four rows of four keys that type into an edit. It never becomes the active window, so the edit stays open.
class CORVANE_API CTabEditInputNum : public CWnd {
public:
    static constexpr int NoKey = -1;

    explicit CTabEditInputNum(CTabEdit* pEdit) : m_pEdit(pEdit) {}

    CTabEdit* m_pEdit;       ///< Borrowed.
    int m_nHotKey = NoKey;   ///< The key under the mouse; keys count from 0 in reading order.
    int m_nDownKey = NoKey;  ///< The key that is held down.

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    int OnMouseActivate(CWnd* pTopLevel, UINT nHitTest, UINT message);
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    CRect KeyRect(int key) const;
    int KeyAt(CPoint point) const;
    void Type(int key);
    void DrawKey(CDC& dc, int key) const;
};
