// Switching the module in which the framework looks for resources first.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/win32.h>

/// Nonzero makes the library the current resource module, for hosts whose resource chain does not reach it; 0 goes
/// back to the module that was current at the last such call. Returns 1.
CORVANE_API int SetForOcxUse(int on);

/// Makes a module the current resource module for a scope. Afterwards the host executable is current, whichever was
/// before.
class CORVANE_API ResourceManager {
public:
    /// The module `name`.dll, which must already be loaded; otherwise the current resource handle becomes null.
    explicit ResourceManager(const wchar_t* name);
    /// The module `resource`, which may be null.
    explicit ResourceManager(HINSTANCE resource);
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;
    ~ResourceManager();

private:
    HINSTANCE m_hExecutable;
};

namespace Corvane {

/// The library's own module.
CORVANE_API HINSTANCE LibraryModule();

}  // namespace Corvane
