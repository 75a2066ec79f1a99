// Scopes that put a device context back as they found it, and off-screen surfaces that clean up after themselves.
#pragma once

#include <corvane/framework/gdi/dc.h>
#include <corvane/framework/gdi/objects.h>

#include <cstdint>
#include <span>

namespace Corvane {

/// Keeps a pen, brush, font or bitmap selected. Declare it after the object, so that it ends first.
class CORVANE_FRAMEWORK_API ScopedSelection {
public:
    /// A null object selects nothing.
    ScopedSelection(CDC& dc, CGdiObject* object) : m_dc(dc), m_pPrevious(dc.SelectObject(object)) {}
    ScopedSelection(CDC& dc, CGdiObject& object) : ScopedSelection(dc, &object) {}
    /// Selects a stock object, such as `NULL_BRUSH`.
    ScopedSelection(CDC& dc, int stockIndex) : m_dc(dc), m_pPrevious(dc.SelectStockObject(stockIndex)) {}
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection() { m_dc.SelectObject(m_pPrevious); }

private:
    CDC& m_dc;
    CGdiObject* m_pPrevious;
};

/// Creates a pen or a brush from its constructor's arguments and keeps it selected.
template <class Object>
class ScopedObject {
public:
    template <class... Arguments>
    explicit ScopedObject(CDC& dc, Arguments... arguments) : m_object(arguments...), m_selection(dc, m_object) {}

private:
    Object m_object;
    ScopedSelection m_selection;
};

/// `ScopedPen pen(dc, PS_SOLID, 1, colour);`
using ScopedPen = ScopedObject<CPen>;
/// `ScopedBrush brush(dc, colour);` or `ScopedBrush brush(dc, HS_CROSS, colour);`
using ScopedBrush = ScopedObject<CBrush>;

/// Restores a context's whole state: selected objects, colours, modes, mapping and clipping.
/// Declare it after the objects that are selected within it.
class CORVANE_FRAMEWORK_API ScopedDCState {
public:
    explicit ScopedDCState(CDC& dc) : m_dc(dc), m_nLevel(dc.SaveDC()) {}
    ScopedDCState(const ScopedDCState&) = delete;
    ScopedDCState& operator=(const ScopedDCState&) = delete;
    ~ScopedDCState();

private:
    CDC& m_dc;
    int m_nLevel;
};

/// A memory context with a bitmap of its own, for painting without flicker. Its pixels start undefined.
class CORVANE_FRAMEWORK_API MemoryDC : public CDC {
public:
    /// Stands in for `area` of `target`, in the same coordinates.
    MemoryDC(CDC& target, const RECT& area);
    ~MemoryDC() override;

    /// False when the bitmap could not be made.
    bool IsValid() const { return m_hDC && m_bitmap.m_hObject; }
    CBitmap& Bitmap() { return m_bitmap; }
    /// Copies the picture to its area of `target`.
    BOOL CopyTo(CDC& target) const;

private:
    CRect m_area;
    CBitmap m_bitmap;
};

/// A memory context on a 32-bit device-independent bitmap whose pixels can be read and written. It starts black.
class CORVANE_FRAMEWORK_API DibDC : public CDC {
public:
    DibDC(int width, int height);
    ~DibDC() override;

    /// False when the bitmap could not be made; the size is then 0 by 0.
    bool IsValid() const { return m_pPixels != nullptr; }
    int Width() const { return m_size.cx; }
    int Height() const { return m_size.cy; }
    CBitmap& Bitmap() { return m_bitmap; }
    /// The pixels as 0xAARRGGBB, row by row from the top, with all pending drawing done.
    std::span<std::uint32_t> Pixels();

private:
    SIZE m_size{};
    CBitmap m_bitmap;
    std::uint32_t* m_pPixels = nullptr;
};

}  // namespace Corvane
