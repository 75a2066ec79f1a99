// CMemDC: painting without flicker.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/gdi/dc.h>

/// A local object around painting: what is drawn into it, in the target's coordinates, reaches the target's clip box
/// at once when it goes. For a printer, or without memory for the bitmap, it draws straight onto the target.
class CORVANE_API CMemDC : public CDC {
public:
    /// Borrows the target.
    explicit CMemDC(CDC* target);
    ~CMemDC() override;

private:
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CDC* m_pTarget;
    CRect m_rect;
    bool m_bOffScreen = false;
};
