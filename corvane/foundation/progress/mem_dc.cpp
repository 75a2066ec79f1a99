// CMemDC.
#include <corvane/foundation/progress/mem_dc.h>

CMemDC::CMemDC(CDC* target) : m_pTarget(target) {
    target->GetClipBox(m_rect);
    m_bOffScreen = !target->IsPrinting() && m_bitmap.CreateCompatibleBitmap(target, m_rect.Width(), m_rect.Height()) &&
                   CreateCompatibleDC(target);
    if (m_bOffScreen) {
        m_pOldBitmap = SelectObject(&m_bitmap);
        SetWindowOrg(m_rect.TopLeft());
    } else {
        m_bPrinting = target->m_bPrinting;
        m_hDC = target->m_hDC;
        m_hAttribDC = target->m_hAttribDC;
    }
}

CMemDC::~CMemDC() {
    if (m_bOffScreen) {
        m_pTarget->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                          SRCCOPY);
        SelectObject(m_pOldBitmap);
    } else {
        m_hDC = m_hAttribDC = nullptr;
    }
}
