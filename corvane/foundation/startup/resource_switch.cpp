// Switching the framework's current resource module.
#include <corvane/foundation/startup/resource_switch.h>
#include <corvane/framework/windows/module.h>

int SetForOcxUse(int on) {
    static HINSTANCE saved = nullptr;
    if (on) {
        saved = AfxGetResourceHandle();
        AfxSetResourceHandle(Corvane::LibraryModule());
    } else if (saved) {
        AfxSetResourceHandle(saved);
    }
    return 1;
}

ResourceManager::ResourceManager(const wchar_t* name) : ResourceManager(::GetModuleHandle(CString(name) + L".dll")) {}

ResourceManager::ResourceManager(HINSTANCE resource) : m_hExecutable(AfxGetInstanceHandle()) {
    AfxSetResourceHandle(resource);
}

ResourceManager::~ResourceManager() {
    AfxSetResourceHandle(m_hExecutable);
}
