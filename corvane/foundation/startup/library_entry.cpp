// The library's entry, which joins it to the framework of its host.
#include <corvane/foundation/startup/colour_ramp.h>
#include <corvane/foundation/startup/resource_switch.h>
#include <corvane/framework/windows/module.h>

#include <optional>

namespace {

AFX_EXTENSION_MODULE g_module;
std::optional<CDynLinkLibrary> g_chainLink;

}  // namespace

HINSTANCE Corvane::LibraryModule() {
    return g_module.hModule;
}

// The global objects have been constructed by the time that this runs.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        InitIndexColorTable();
        AfxInitExtensionModule(g_module, module);
        g_chainLink.emplace(g_module);
    }
    return TRUE;
}
