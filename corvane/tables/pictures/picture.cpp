// A loaded bitmap that can be measured and copied to a device context.
#include <corvane/framework/gdi/scoped.h>
#include <corvane/tables/pictures/picture.h>

#include <algorithm>

namespace Corvane::Tables {

Picture::Picture(UINT_PTR id) {
    if (LOWORD(id) != 0) m_bitmap.LoadBitmap(UINT{LOWORD(id)});
}

CSize Picture::Size() const {
    BITMAP description{};
    m_bitmap.GetBitmap(&description);
    return {description.bmWidth, description.bmHeight};
}

void Picture::CopyTo(CDC& dc, const CRect& target, CPoint source) {
    const CSize rest = Size() - CSize(source);
    const int width = std::min<int>(target.Width(), rest.cx);
    const int height = std::min<int>(target.Height(), rest.cy);
    // The bitmap was made for the screen, so a context compatible with a printer would refuse it.
    CDC memory;
    if (width <= 0 || height <= 0 || !memory.CreateCompatibleDC(nullptr)) return;
    const ScopedSelection selection(memory, m_bitmap);
    dc.BitBlt(target.left, target.top, width, height, &memory, source.x, source.y, SRCCOPY);
}

void Picture::CopyIntoCell(CDC& dc, const CRect& cell) {
    CopyTo(dc, CRect(cell.left + 1, cell.top + 1, cell.right + 1, cell.bottom));
}

}  // namespace Corvane::Tables
