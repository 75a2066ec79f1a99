// A progress bar with a text on it.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/controls/progress.h>

namespace Corvane {

/// Paints its own bar with the percentage, or the window text where there is one. Its range and position are its own:
/// those of the system control, and so Show_YdProgress, have no effect on it.
class CORVANE_API CTextProgressCtrl : public CProgressCtrl {
public:
    /// All three return the previous position; without a window they return -1 and change nothing. The position is not
    /// limited to the range.
    int SetPos(int position);
    int OffsetPos(int distance);
    int StepIt() { return OffsetPos(m_nStep); }
    int GetPos() const { return m_nPosition; }
    /// Returns the new step.
    int SetStep(int step) { return m_nStep = step; }
    /// Like the colour setters, it does not repaint. An empty range paints nothing.
    void SetRange(int lower, int upper);
    void SetShowText(BOOL show);

    /// The colours of the bar and of the track.
    void SetForeColour(COLORREF colour) { m_barColour = colour; }
    void SetBkColour(COLORREF colour) { m_trackColour = colour; }
    COLORREF GetForeColour() const { return m_barColour; }
    COLORREF GetBkColour() const { return m_trackColour; }
    /// The colours of the text over the track ("fore") and over the bar ("bk").
    void SetTextForeColour(COLORREF colour) { m_textOnTrackColour = colour; }
    void SetTextBkColour(COLORREF colour) { m_textOnBarColour = colour; }
    COLORREF GetTextForeColour() const { return m_textOnTrackColour; }
    COLORREF GetTextBkColour() const { return m_textOnBarColour; }

protected:
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void OnSize(UINT type, int width, int height);
    LRESULT OnSetText(WPARAM, LPARAM text);
    LRESULT OnGetText(WPARAM capacity, LPARAM buffer);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int UnknownWidth = -1;

    int ShareOf(int whole) const;
    CRect ClientArea() const;

    int m_nPosition = 0;
    int m_nStep = 1;
    int m_nMaximum = 100;
    int m_nMinimum = 0;
    CString m_strText;
    bool m_bShowText = true;
    int m_nBarWidth = UnknownWidth;  ///< At the last change of position.
    COLORREF m_barColour = GetSysColor(COLOR_HIGHLIGHT);
    COLORREF m_trackColour = GetSysColor(COLOR_WINDOW);
    COLORREF m_textOnTrackColour = GetSysColor(COLOR_HIGHLIGHT);
    COLORREF m_textOnBarColour = GetSysColor(COLOR_WINDOW);
};

}  // namespace Corvane
