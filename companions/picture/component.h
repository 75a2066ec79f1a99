// The creation of the picture component, and the count that keeps the DLL loaded.
#pragma once

#include <corvane/drawing/document/pictures/picture_component.h>

#include <atomic>
#include <exception>

namespace Corvane::Companion {

/// The living components and server locks.
extern std::atomic<long> g_serverUsers;

HRESULT CreateComponent(const IID& wanted, void** object);

/// Runs work that tells whether it succeeded. No exception may leave a COM call.
template <class Work>
HRESULT Guarded(Work work) noexcept {
    try {
        return work() ? S_OK : E_FAIL;
    } catch (const std::exception&) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace Corvane::Companion
