// Scopes that put a device context back as they found it.
#include <corvane/framework/gdi/scoped.h>

namespace Corvane {

ScopedDCState::~ScopedDCState() {
    if (m_nLevel != 0) m_dc.RestoreDC(m_nLevel);
}

}  // namespace Corvane
