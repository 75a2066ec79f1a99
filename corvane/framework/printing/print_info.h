// What a view is told about a print job or a preview.
#pragma once

#include <corvane/framework/core/rect.h>

/// The state of one job. Pages count from 1.
struct CPrintInfo {
    /// The last page while the view has not set one.
    static constexpr UINT UnknownLastPage = 0xFFFF;

    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;           ///< The job runs without the print dialog.
    BOOL m_bContinuePrinting = TRUE;  ///< `OnPrepareDC` clears it when the page does not exist.
    UINT m_nCurPage = 1;
    UINT m_nMaxPage = UnknownLastPage;
    UINT m_nFromPage = 1;  ///< The pages that the user asked for.
    UINT m_nToPage = UnknownLastPage;
    CRect m_rectDraw;  ///< The printable area in logical units.
};
