// Device contexts.
#pragma once

#include <corvane/framework/core/object.h>
#include <corvane/framework/core/rect.h>
#include <corvane/framework/core/string.h>
#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>
#include <corvane/framework/gdi/objects.h>

/// A device context, deleted with the object unless it is detached first.
///
/// It has two handles. Drawing goes to the output handle, questions go to the attribute handle, and settings go to
/// both. They differ only in print preview (screen and printer) and in a metafile. The operations that a preview
/// must intercept are virtual. Members named after a Win32 function do what that function does; every setter
/// returns the previous value.
class CORVANE_FRAMEWORK_API CDC : public CObject {
    DECLARE_DYNAMIC(CDC)

public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    ~CDC() override;

    /// The handle's owner, or a borrowing wrapper that is valid as long as the handle. Null for a null handle.
    static CDC* FromHandle(HDC handle);
    operator HDC() const { return m_hDC; }
    BOOL IsPrinting() const { return m_bPrinting; }
    /// Whether this is a `CMetaFileDC`.
    virtual bool IsMetaFile() const { return false; }

    /// Takes over a handle as both output and attribute handle; FALSE for a null one.
    BOOL Attach(HDC handle);
    /// Gives the output handle up without deleting it.
    HDC Detach();
    /// A memory context compatible with `dc`, or with the screen when that is null.
    BOOL CreateCompatibleDC(const CDC* dc);
    BOOL DeleteDC();
    /// Selects a bitmap that is deleted when the context is; FALSE for a null one.
    BOOL AdoptBitmap(HBITMAP bitmap);
    /// Changes the attribute handle; the handle stays the caller's, and must outlive its use here.
    virtual void SetAttribDC(HDC handle) { m_hAttribDC = handle; }

    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(QueryHandle(), index); }
    /// The level to hand to `RestoreDC`; 0 on failure.
    virtual int SaveDC();
    virtual BOOL RestoreDC(int level);

    /// Selects an object and returns the previous one, ready to be selected back. Null in, or a failure, gives null.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    virtual CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    /// The cheapest form, for pens and brushes: no wrapper is looked up.
    HGDIOBJ SelectObject(HGDIOBJ handle);
    virtual CGdiObject* SelectStockObject(int index);
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette() { return ::RealizePalette(m_hDC); }

    // Colours and modes
    COLORREF GetBkColor() const { return ::GetBkColor(QueryHandle()); }
    COLORREF GetTextColor() const { return ::GetTextColor(QueryHandle()); }
    int GetBkMode() const { return ::GetBkMode(QueryHandle()); }
    virtual COLORREF SetBkColor(COLORREF colour);
    virtual COLORREF SetTextColor(COLORREF colour);
    int SetBkMode(int mode);
    int SetROP2(int mode);
    int SetPolyFillMode(int mode);
    int SetStretchBltMode(int mode);
    UINT SetTextAlign(UINT flags);

    // Mapping
    int GetMapMode() const { return ::GetMapMode(QueryHandle()); }
    CSize GetViewportExt() const;
    CSize GetWindowExt() const;
    virtual int SetMapMode(int mode);
    virtual CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT origin) { return SetViewportOrg(origin.x, origin.y); }
    virtual CPoint OffsetViewportOrg(int dx, int dy);
    virtual CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE extent) { return SetViewportExt(extent.cx, extent.cy); }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT origin) { return SetWindowOrg(origin.x, origin.y); }
    virtual CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE extent) { return SetWindowExt(extent.cx, extent.cy); }
    void DPtoLP(POINT* points, int count = 1) const { ::DPtoLP(QueryHandle(), points, count); }
    void LPtoDP(POINT* points, int count = 1) const { ::LPtoDP(QueryHandle(), points, count); }
    void DPtoLP(RECT* rect) const;
    void LPtoDP(RECT* rect) const;
    /// Sizes keep their sign, whichever way the axes point.
    void DPtoLP(SIZE* size) const;
    void LPtoDP(SIZE* size) const;

    // Clipping, which concerns the output handle only
    virtual int GetClipBox(RECT* box) const { return ::GetClipBox(m_hDC, box); }
    /// A null region removes the clipping.
    int SelectClipRgn(CRgn* region, int mode = RGN_COPY) {
        return ::ExtSelectClipRgn(m_hDC, region ? HRGN(*region) : nullptr, mode);
    }
    int IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }
    int IntersectClipRect(const RECT* r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }

    // Lines and figures
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
    BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
        return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
    }
    BOOL Arc(const RECT* r, POINT start, POINT end) {
        return Arc(r->left, r->top, r->right, r->bottom, start.x, start.y, end.x, end.y);
    }
    BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
    BOOL Ellipse(const RECT* r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
    BOOL Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF colour) { return ::SetPixel(m_hDC, x, y, colour); }
    COLORREF SetPixel(POINT point, COLORREF colour) { return SetPixel(point.x, point.y, colour); }

    // Fills and frames
    void FillRect(const RECT* rect, CBrush* brush) { ::FillRect(m_hDC, rect, *brush); }
    void FrameRect(const RECT* rect, CBrush* brush) { ::FrameRect(m_hDC, rect, *brush); }
    BOOL FillRgn(CRgn* region, CBrush* brush) { return ::FillRgn(m_hDC, *region, *brush); }
    /// Fills without a brush, and leaves the colour set as the background colour.
    void FillSolidRect(const RECT* rect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    /// A frame one unit wide inside the rectangle, in two colours.
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);

    // Bitmaps
    BOOL BitBlt(int x, int y, int cx, int cy, const CDC* source, int xSource, int ySource, DWORD operation);

    // Text
    virtual BOOL TextOut(int x, int y, const wchar_t* text, int length);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    virtual int DrawText(const wchar_t* text, int length, RECT* rect, UINT format);
    int DrawText(const CString& text, RECT* rect, UINT format) {
        return DrawText(text, text.GetLength(), rect, format);
    }
    CSize GetTextExtent(const wchar_t* text, int length) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }

    // Printing and metafiles
    int StartDoc(const DOCINFOW* document) { return ::StartDocW(m_hDC, document); }
    int StartPage() { return ::StartPage(m_hDC); }
    int EndPage() { return ::EndPage(m_hDC); }
    int EndDoc() { return ::EndDoc(m_hDC); }
    int AbortDoc() { return ::AbortDoc(m_hDC); }
    BOOL PlayMetaFile(HMETAFILE metafile) { return ::PlayMetaFile(m_hDC, metafile); }
    BOOL PlayMetaFile(HENHMETAFILE metafile, const RECT* bounds) { return ::PlayEnhMetaFile(m_hDC, metafile, bounds); }

    HDC m_hDC = nullptr;        ///< The output handle.
    HDC m_hAttribDC = nullptr;  ///< The attribute handle; without one, questions go to the output handle.
    BOOL m_bPrinting = FALSE;   ///< Set by whoever prints or previews through this context.

private:
    friend class Corvane::GdiHandleMap<CDC>;
    void Borrow(HDC handle) { m_hDC = m_hAttribDC = handle; }
    HDC QueryHandle() const { return m_hAttribDC ? m_hAttribDC : m_hDC; }

    HBITMAP m_hAdoptedBitmap = nullptr;
};

/// A context that records a metafile. It has no attribute handle until `SetAttribDC` lends it one.
/// A recording that is not closed is discarded.
class CORVANE_FRAMEWORK_API CMetaFileDC : public CDC {
    DECLARE_DYNAMIC(CMetaFileDC)

public:
    ~CMetaFileDC() override;
    bool IsMetaFile() const override { return true; }
    /// A metafile has no edge: the box is the whole range of its coordinates.
    int GetClipBox(RECT* box) const override;

    /// Starts a Windows metafile, in a file or (without a path) in memory.
    BOOL Create(const wchar_t* path = nullptr);
    /// Ends the recording. The caller owns the result, which is null on failure.
    HMETAFILE Close();

private:
    BOOL AttachRecording(HDC handle);
    void Discard();
};
