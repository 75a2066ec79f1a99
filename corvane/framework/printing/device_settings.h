// The two blocks of global memory in which the system's print dialogs describe a printer.
#pragma once

#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>

namespace Corvane {

/// Keeps a block of global memory locked. A null handle gives a null pointer.
template <class Record>
class LockedGlobal {
public:
    explicit LockedGlobal(HGLOBAL handle)
        : m_handle(handle), m_pRecord(handle ? static_cast<Record*>(::GlobalLock(handle)) : nullptr) {}
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;
    ~LockedGlobal() {
        if (m_pRecord) ::GlobalUnlock(m_handle);
    }

    Record* Get() const { return m_pRecord; }

private:
    HGLOBAL m_handle;
    Record* m_pRecord;
};

/// A new device context, which the caller owns, of the printer that the blocks describe. Null on failure.
CORVANE_FRAMEWORK_API HDC CreatePrinterContext(HGLOBAL hDevNames, HGLOBAL hDevMode);

}  // namespace Corvane
