// Device contexts.
#include <corvane/framework/gdi/dc.h>

#include <corvane/framework/gdi/handle_map.h>

#include <climits>
#include <cstdlib>
#include <utility>

// Keeps two GDI handles in step behind one object and ties their lifetime to it. Attach registers
// the output handle in the shared handle map, and every release passes through Detach, which
// unregisters it. Setters run through SetOnBoth or ExchangeOnBoth, while size and mapping queries
// read the attribute handle when there is one. The metafile class reuses this but ends its handle
// by closing the recording instead of deleting a context.
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

namespace {

Corvane::GdiHandleMap<CDC>& Contexts() {
    return Corvane::GdiHandleMap<CDC>::Instance();
}

// False when the attribute handle is missing or equals the output handle. A setter run twice on
// one handle would report the new value as the previous one.
bool HasTwoHandles(const CDC& dc) {
    return dc.m_hAttribDC && dc.m_hAttribDC != dc.m_hDC;
}

/// Applies a setting to both handles. The attribute handle has the last word on the result.
template <class Setter, class... Values>
auto SetOnBoth(CDC& dc, Setter set, Values... values) {
    const auto result = set(dc.m_hDC, values...);
    return HasTwoHandles(dc) ? set(dc.m_hAttribDC, values...) : result;
}

/// The same for the setters that report the previous value through their last argument.
template <class Result, class Setter, class... Values>
Result ExchangeOnBoth(CDC& dc, Setter set, Values... values) {
    // Stays at zero if the setter fails. With two handles the second call overwrites it, so the
    // attribute handle's old value is returned.
    Result previous(0, 0);
    SetOnBoth(dc, set, values..., &previous);
    return previous;
}

template <class Result, class Getter>
Result Query(HDC handle, Getter get) {
    Result result(0, 0);
    get(handle, &result);
    return result;
}

template <class Mapping>
void MapCorners(HDC handle, Mapping map, RECT& rect) {
    // Only two opposite corners are mapped and they are not reordered, so an axis that flips
    // leaves top greater than bottom.
    POINT corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    map(handle, corners, 2);
    rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// The extents lose their sign so that the size keeps its own. With a window extent of 1000 and a
// viewport extent of -500, a device width of 50 becomes 50 * 1000 / 500 = 100.
void Rescale(SIZE& size, SIZE to, SIZE from) {
    size = {MulDiv(size.cx, std::abs(to.cx), std::abs(from.cx)), MulDiv(size.cy, std::abs(to.cy), std::abs(from.cy))};
}

HDC OutputOf(const CDC* dc) {
    return dc ? dc->m_hDC : nullptr;
}

}  // namespace

CDC::~CDC() {
    DeleteDC();
}

CDC* CDC::FromHandle(HDC handle) {
    return Contexts().Find<CDC>(handle);
}

BOOL CDC::Attach(HDC handle) {
    // Attaching the handle already held must not delete it. Any other value, null included, first
    // releases the current context and its adopted bitmap.
    if (handle != m_hDC) DeleteDC();
    if (!handle) return FALSE;
    m_hDC = m_hAttribDC = handle;
    Contexts().Add(handle, this);
    return TRUE;
}

HDC CDC::Detach() {
    if (m_hDC) Contexts().Remove(m_hDC, this);
    m_hAttribDC = nullptr;
    return std::exchange(m_hDC, nullptr);
}

BOOL CDC::CreateCompatibleDC(const CDC* dc) {
    // The source handle is used before Attach releases the old context, so an object may pass
    // itself as the model.
    return Attach(::CreateCompatibleDC(OutputOf(dc)));
}

BOOL CDC::DeleteDC() {
    // Detach takes the handle out of the map before Windows frees it and can reuse its value.
    const BOOL deleted = m_hDC && ::DeleteDC(Detach());
    // A bitmap cannot be deleted while it is selected into a context, so the context goes first.
    if (m_hAdoptedBitmap) ::DeleteObject(std::exchange(m_hAdoptedBitmap, nullptr));
    return deleted;
}

BOOL CDC::AdoptBitmap(HBITMAP bitmap) {
    if (!bitmap) return FALSE;
    // The new bitmap is selected before the earlier adopted one is deleted, because that one may
    // still be selected. Ownership passes here even if the selection fails.
    const BOOL selected = ::SelectObject(m_hDC, bitmap) != nullptr;
    if (const HBITMAP previous = std::exchange(m_hAdoptedBitmap, bitmap)) ::DeleteObject(previous);
    return selected;
}

int CDC::SaveDC() {
    // Two handles count their levels apart, and a Windows metafile does not count them at all.
    constexpr int LatestLevel = -1;
    const int level = SetOnBoth(*this, ::SaveDC);
    // If the output handle is at level 3 and the attribute handle at level 1, no single number
    // fits both. The result is then -1, which makes RestoreDC pop the latest level of each. A
    // failure stays 0.
    return level != 0 && (HasTwoHandles(*this) || IsMetaFile()) ? LatestLevel : level;
}

BOOL CDC::RestoreDC(int level) {
    return SetOnBoth(*this, ::RestoreDC, level);
}

HGDIOBJ CDC::SelectObject(HGDIOBJ handle) {
    return SetOnBoth(*this, ::SelectObject, handle);
}

CPen* CDC::SelectObject(CPen* pen) {
    return pen ? CPen::FromHandle(static_cast<HPEN>(SelectObject(pen->m_hObject))) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    return brush ? CBrush::FromHandle(static_cast<HBRUSH>(SelectObject(brush->m_hObject))) : nullptr;
}

CFont* CDC::SelectObject(CFont* font) {
    return font ? CFont::FromHandle(static_cast<HFONT>(SelectObject(font->m_hObject))) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    // Goes to the output handle alone, since a bitmap can be selected into only one context at a
    // time.
    return bitmap ? CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap->m_hObject))) : nullptr;
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
    if (!object) return nullptr;
    const HGDIOBJ handle = object->m_hObject;
    // Chooses by the handle's actual type, so that a font reaches the virtual overload and a
    // bitmap the single-handle one. Other types, such as regions and palettes, give null.
    switch (GetObjectType(handle)) {
        case OBJ_PEN:
        case OBJ_EXTPEN: return SelectObject(CPen::FromHandle(static_cast<HPEN>(handle)));
        case OBJ_BRUSH: return SelectObject(CBrush::FromHandle(static_cast<HBRUSH>(handle)));
        case OBJ_FONT: return SelectObject(CFont::FromHandle(static_cast<HFONT>(handle)));
        case OBJ_BITMAP: return SelectObject(CBitmap::FromHandle(static_cast<HBITMAP>(handle)));
        default: return nullptr;
    }
}

CGdiObject* CDC::SelectStockObject(int index) {
    return SelectObject(CGdiObject::FromHandle(GetStockObject(index)));
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground) {
    return palette ? CPalette::FromHandle(::SelectPalette(m_hDC, *palette, forceBackground)) : nullptr;
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    return SetOnBoth(*this, ::SetBkColor, colour);
}

COLORREF CDC::SetTextColor(COLORREF colour) {
    return SetOnBoth(*this, ::SetTextColor, colour);
}

int CDC::SetBkMode(int mode) {
    return SetOnBoth(*this, ::SetBkMode, mode);
}

int CDC::SetROP2(int mode) {
    return SetOnBoth(*this, ::SetROP2, mode);
}

int CDC::SetPolyFillMode(int mode) {
    return SetOnBoth(*this, ::SetPolyFillMode, mode);
}

int CDC::SetStretchBltMode(int mode) {
    return SetOnBoth(*this, ::SetStretchBltMode, mode);
}

UINT CDC::SetTextAlign(UINT flags) {
    return SetOnBoth(*this, ::SetTextAlign, flags);
}

CSize CDC::GetViewportExt() const {
    return Query<CSize>(QueryHandle(), GetViewportExtEx);
}

CSize CDC::GetWindowExt() const {
    return Query<CSize>(QueryHandle(), GetWindowExtEx);
}

int CDC::SetMapMode(int mode) {
    return SetOnBoth(*this, ::SetMapMode, mode);
}

CPoint CDC::SetViewportOrg(int x, int y) {
    return ExchangeOnBoth<CPoint>(*this, SetViewportOrgEx, x, y);
}

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
    return ExchangeOnBoth<CPoint>(*this, OffsetViewportOrgEx, dx, dy);
}

CSize CDC::SetViewportExt(int cx, int cy) {
    return ExchangeOnBoth<CSize>(*this, SetViewportExtEx, cx, cy);
}

CPoint CDC::SetWindowOrg(int x, int y) {
    return ExchangeOnBoth<CPoint>(*this, SetWindowOrgEx, x, y);
}

CSize CDC::SetWindowExt(int cx, int cy) {
    return ExchangeOnBoth<CSize>(*this, SetWindowExtEx, cx, cy);
}

void CDC::DPtoLP(RECT* rect) const {
    MapCorners(QueryHandle(), ::DPtoLP, *rect);
}

void CDC::LPtoDP(RECT* rect) const {
    MapCorners(QueryHandle(), ::LPtoDP, *rect);
}

void CDC::DPtoLP(SIZE* size) const {
    Rescale(*size, GetWindowExt(), GetViewportExt());
}

void CDC::LPtoDP(SIZE* size) const {
    Rescale(*size, GetViewportExt(), GetWindowExt());
}

CPoint CDC::MoveTo(int x, int y) {
    CPoint previous(0, 0);
    MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

// An opaque text output without characters paints the rectangle in the background colour, which is
// why that colour is set first and remains set.
void CDC::FillSolidRect(const RECT* rect, COLORREF colour) {
    SetBkColor(colour);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
    const RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, colour);
}

void CDC::Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight) {
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

// The second colour is painted last and so wins the shared corners. For a 10 by 10 frame at 0, 0
// the right edge is column 9, and the pixels at 9, 0 and 0, 9 get bottomRight.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    FillSolidRect(x, y, cx, 1, topLeft);
    FillSolidRect(x, y, 1, cy, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

BOOL CDC::BitBlt(int x, int y, int cx, int cy, const CDC* source, int xSource, int ySource, DWORD operation) {
    return ::BitBlt(m_hDC, x, y, cx, cy, OutputOf(source), xSource, ySource, operation);
}

BOOL CDC::TextOut(int x, int y, const wchar_t* text, int length) {
    return ::TextOutW(m_hDC, x, y, text, length);
}

int CDC::DrawText(const wchar_t* text, int length, RECT* rect, UINT format) {
    // The text is constant, so the flag that lets Windows write a shortened string back into the
    // buffer is removed.
    return ::DrawTextW(m_hDC, text, length, rect, format & ~DT_MODIFYSTRING);
}

CSize CDC::GetTextExtent(const wchar_t* text, int length) const {
    CSize extent(0, 0);
    GetTextExtentPoint32W(QueryHandle(), text, length, &extent);
    return extent;
}

// Closes the recording before the base destructor runs, which then finds no handle to delete as an
// ordinary context.
CMetaFileDC::~CMetaFileDC() {
    Discard();
}

int CMetaFileDC::GetClipBox(RECT* box) const {
    *box = {SHRT_MIN, SHRT_MIN, SHRT_MAX, SHRT_MAX};
    return SIMPLEREGION;
}

BOOL CMetaFileDC::Create(const wchar_t* path) {
    return AttachRecording(CreateMetaFileW(path));
}

HMETAFILE CMetaFileDC::Close() {
    // Detach also clears the lent attribute handle, so the next recording needs it set again.
    return CloseMetaFile(Detach());
}

BOOL CMetaFileDC::AttachRecording(HDC handle) {
    // Discard and Attach both overwrite the attribute handle. Saving it here lets a handle lent
    // before Create stay in force; if none was lent, it goes back to null.
    const HDC lent = m_hAttribDC;
    Discard();
    const BOOL attached = Attach(handle);
    m_hAttribDC = lent;
    return attached;
}

void CMetaFileDC::Discard() {
    if (m_hDC) DeleteMetaFile(Close());
}
