// The drawing objects: pens, brushes, fonts, bitmaps, regions and palettes.
#pragma once

#include <corvane/framework/core/object.h>
#include <corvane/framework/core/rect.h>
#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>

class CBitmap;
class CDC;

namespace Corvane {
template <class Wrapper>
class GdiHandleMap;
}

/// Owns one GDI object and deletes it with itself. Creating into an object deletes what it held before.
///
/// Each `FromHandle` gives the handle's owner or else a borrowing wrapper, which stays valid as long as the handle
/// does and is never deleted by the caller. A null handle gives null.
class CORVANE_FRAMEWORK_API CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)

public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    ~CGdiObject() override;

    static CGdiObject* FromHandle(HGDIOBJ handle);

    /// Takes over a handle; FALSE for a null one.
    BOOL Attach(HGDIOBJ handle);
    /// Gives the handle up without deleting it.
    HGDIOBJ Detach();
    BOOL DeleteObject();
    /// Copies the object's description; the number of bytes stored, 0 on failure.
    int GetObject(int size, void* description) const { return ::GetObjectW(m_hObject, size, description); }

    HGDIOBJ m_hObject = nullptr;

private:
    friend class Corvane::GdiHandleMap<CGdiObject>;
    void Borrow(HGDIOBJ handle) { m_hObject = handle; }
};

/// A pen. After a failed construction its handle is null.
class CORVANE_FRAMEWORK_API CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)

public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }

    static CPen* FromHandle(HPEN handle);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }

    BOOL CreatePen(int style, int width, COLORREF colour) { return Attach(::CreatePen(style, width, colour)); }
};

/// A brush. After a failed construction its handle is null.
class CORVANE_FRAMEWORK_API CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)

public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    CBrush(int hatch, COLORREF colour) { CreateHatchBrush(hatch, colour); }

    static CBrush* FromHandle(HBRUSH handle);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }

    BOOL CreateSolidBrush(COLORREF colour) { return Attach(::CreateSolidBrush(colour)); }
    BOOL CreateHatchBrush(int hatch, COLORREF colour) { return Attach(::CreateHatchBrush(hatch, colour)); }
};

/// A font.
class CORVANE_FRAMEWORK_API CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)

public:
    static CFont* FromHandle(HFONT handle);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }

    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, const wchar_t* face);
    BOOL CreateFontIndirect(const LOGFONTW* description) { return Attach(::CreateFontIndirectW(description)); }
    int GetLogFont(LOGFONTW* description) const { return GetObject(sizeof *description, description); }
};

/// A bitmap.
class CORVANE_FRAMEWORK_API CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)

public:
    static CBitmap* FromHandle(HBITMAP handle);
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }

    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
        return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
    }
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    /// Loads a bitmap resource, searched along the resource chain.
    BOOL LoadBitmap(const wchar_t* name);
    BOOL LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCEW(id)); }
    int GetBitmap(BITMAP* description) const { return GetObject(sizeof *description, description); }
};

/// A region.
class CORVANE_FRAMEWORK_API CRgn : public CGdiObject {
    DECLARE_DYNAMIC(CRgn)

public:
    static CRgn* FromHandle(HRGN handle);
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }

    BOOL CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
    BOOL CreateRectRgnIndirect(const RECT* rect) { return Attach(::CreateRectRgnIndirect(rect)); }
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode) {
        return Attach(::CreatePolygonRgn(points, count, fillMode));
    }
    /// Replaces this region, which must exist, by a combination of two others.
    int CombineRgn(const CRgn* first, const CRgn* second, int mode) {
        return ::CombineRgn(*this, *first, second ? HRGN(*second) : nullptr, mode);
    }
    int GetRgnBox(RECT* box) const { return ::GetRgnBox(*this, box); }
    BOOL RectInRegion(const RECT* rect) const { return ::RectInRegion(*this, rect); }
};

/// A logical palette.
class CORVANE_FRAMEWORK_API CPalette : public CGdiObject {
    DECLARE_DYNAMIC(CPalette)

public:
    static CPalette* FromHandle(HPALETTE handle);
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }

    BOOL CreatePalette(const LOGPALETTE* description) { return Attach(::CreatePalette(description)); }
};
