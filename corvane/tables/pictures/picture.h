// A loaded bitmap that can be measured and copied to a device context. Internal to the library.
#pragma once

#include <corvane/framework/gdi/dc.h>

namespace Corvane::Tables {

/// Owns a bitmap. One that could not be loaded has the size 0 by 0 and draws nothing.
class Picture {
public:
    /// The bitmap resource with the low 16 bits of `id`, from the resource chain.
    explicit Picture(UINT_PTR id);
    /// Takes the handle over.
    explicit Picture(HBITMAP bitmap) { m_bitmap.Attach(bitmap); }

    CSize Size() const;

    /// Copies the part from `source` on, unscaled, into `target`; whichever is smaller cuts the other.
    void CopyTo(CDC& dc, const CRect& target, CPoint source = {});
    /// Copies it into a cell, inside the grid lines.
    void CopyIntoCell(CDC& dc, const CRect& cell);

private:
    CBitmap m_bitmap;
};

}  // namespace Corvane::Tables
