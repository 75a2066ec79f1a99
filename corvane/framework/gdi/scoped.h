// Scopes that put a device context back as they found it.
#pragma once

#include <corvane/framework/gdi/dc.h>
#include <corvane/framework/gdi/objects.h>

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

}  // namespace Corvane
