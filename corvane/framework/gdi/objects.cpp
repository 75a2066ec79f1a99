// The drawing objects: pens, brushes, fonts, bitmaps, regions and palettes.
#include <corvane/framework/gdi/objects.h>

#include <corvane/framework/gdi/dc.h>
#include <corvane/framework/gdi/handle_map.h>
#include <corvane/framework/windows/module.h>

#include <utility>

// Implements the owning wrappers for GDI handles. Every creating method hands the system's new
// handle to Attach, which drops the previous object, records the new handle in a shared map and
// answers FALSE for null. The FromHandle methods search that same map, so Attach and Detach must
// keep the map and m_hObject in step.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

namespace {

Corvane::GdiHandleMap<CGdiObject>& Objects() {
    return Corvane::GdiHandleMap<CGdiObject>::Instance();
}

}  // namespace

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ handle) {
    // A null handle from a failed creation differs from a held one too, so the old object goes
    // even when its replacement could not be made. Attaching the handle already held deletes
    // nothing.
    if (handle != m_hObject) DeleteObject();
    if (!handle) return FALSE;
    m_hObject = handle;
    Objects().Add(handle, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    if (m_hObject) Objects().Remove(m_hObject, this);
    return std::exchange(m_hObject, nullptr);
}

BOOL CGdiObject::DeleteObject() {
    // Detach runs first, so the map has forgotten the handle before the system can reuse its
    // value. An empty wrapper gives FALSE without a system call.
    return m_hObject && ::DeleteObject(Detach());
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) {
    return Objects().Find<CGdiObject>(handle);
}

CPen* CPen::FromHandle(HPEN handle) {
    return Objects().Find<CPen>(handle);
}

CBrush* CBrush::FromHandle(HBRUSH handle) {
    return Objects().Find<CBrush>(handle);
}

CFont* CFont::FromHandle(HFONT handle) {
    return Objects().Find<CFont>(handle);
}

CBitmap* CBitmap::FromHandle(HBITMAP handle) {
    return Objects().Find<CBitmap>(handle);
}

CRgn* CRgn::FromHandle(HRGN handle) {
    return Objects().Find<CRgn>(handle);
}

CPalette* CPalette::FromHandle(HPALETTE handle) {
    return Objects().Find<CPalette>(handle);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, const wchar_t* face) {
    return Attach(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                                outPrecision, clipPrecision, quality, pitchAndFamily, face));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    // The bitmap takes its colour format from dc. A fresh memory context holds a monochrome bitmap
    // and would give a monochrome one.
    return Attach(::CreateCompatibleBitmap(dc->m_hDC, width, height));
}

BOOL CBitmap::LoadBitmap(const wchar_t* name) {
    return Attach(::LoadBitmapW(AfxFindResourceHandle(name, RT_BITMAP), name));
}
