// Drawing a host's document through a coordinate system that will not last.
#pragma once

#include <corvane/drawing/document/dxf.h>

namespace Corvane {

/// A document remembers the system that it was last drawn through. This gives it the earlier one back.
class ScopedCoor {
public:
    /// The document may be null.
    explicit ScopedCoor(DXF* document) : m_pDocument(document), m_pPrevious(document ? document->m_pCoor : nullptr) {}
    ScopedCoor(const ScopedCoor&) = delete;
    ScopedCoor& operator=(const ScopedCoor&) = delete;
    ~ScopedCoor() {
        if (m_pDocument) m_pDocument->m_pCoor = m_pPrevious;
    }

private:
    DXF* m_pDocument;
    CFCoor* m_pPrevious;
};

}  // namespace Corvane
