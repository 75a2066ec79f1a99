// The resource chain and the registration of window classes.
#include <corvane/framework/core/format.h>
#include <corvane/framework/windows/internal.h>
#include <corvane/framework/windows/module.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

struct ModuleState {
    HINSTANCE resourceModule = ::GetModuleHandle(nullptr);
    std::vector<HINSTANCE> extensions;  // newest first
    std::set<std::wstring> windowClasses;
};

ModuleState& State() {
    return Corvane::Immortal<ModuleState>();
}

std::vector<HINSTANCE> ResourceChain() {
    std::vector<HINSTANCE> chain{State().resourceModule};
    chain.insert(chain.end(), State().extensions.begin(), State().extensions.end());
    chain.push_back(Corvane::FrameworkModule());
    return chain;
}

}  // namespace

HINSTANCE Corvane::FrameworkModule() {
    static const wchar_t anchor = 0;
    HMODULE module = nullptr;
    ::GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, &anchor,
                        &module);
    return module;
}

std::span<const BYTE> Corvane::ResourceBytes(HINSTANCE module, UINT id, const wchar_t* type) {
    const HRSRC resource = ::FindResource(module, MAKEINTRESOURCE(id), type);
    if (!resource) return {};
    return {static_cast<const BYTE*>(::LockResource(::LoadResource(module, resource))),
            ::SizeofResource(module, resource)};
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
    state = {.bInitialized = TRUE, .hModule = hModule, .hResource = hModule};
    return TRUE;
}

CDynLinkLibrary::CDynLinkLibrary(const AFX_EXTENSION_MODULE& state) : m_hResource(state.hResource) {
    State().extensions.insert(State().extensions.begin(), m_hResource);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    auto& extensions = State().extensions;
    extensions.erase(std::ranges::find(extensions, m_hResource));
}

HINSTANCE AfxGetInstanceHandle() {
    return ::GetModuleHandle(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return State().resourceModule;
}

void AfxSetResourceHandle(HINSTANCE hInstResource) {
    State().resourceModule = hInstResource;
}

HINSTANCE AfxFindResourceHandle(const wchar_t* lpszName, const wchar_t* lpszType) {
    for (const HINSTANCE module : ResourceChain()) {
        if (::FindResource(module, lpszName, lpszType)) return module;
    }
    return AfxGetResourceHandle();
}

CString AfxLoadString(UINT nID) {
    // Strings are stored in blocks of sixteen, so finding the block in a module does not mean that the string is there.
    for (const HINSTANCE module : ResourceChain()) {
        const wchar_t* text = nullptr;
        const int length = ::LoadString(module, nID, reinterpret_cast<wchar_t*>(&text), 0);
        if (length > 0) return CString(text, length);
    }
    return CString();
}

BOOL AfxInitRichEdit2() {
    static const HMODULE library = ::LoadLibraryEx(L"riched20.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library != nullptr;
}

const wchar_t* AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    const CString name = Corvane::Format(L"Corvane:%x:%p:%p:%p", nClassStyle, hCursor, hbrBackground, hIcon);
    const auto [entry, isNew] = State().windowClasses.emplace(name.GetString());
    if (isNew) {
        WNDCLASS windowClass{};
        windowClass.style = nClassStyle;
        windowClass.lpfnWndProc = ::DefWindowProc;
        windowClass.hInstance = AfxGetInstanceHandle();
        windowClass.hIcon = hIcon;
        windowClass.hCursor = hCursor;
        windowClass.hbrBackground = hbrBackground;
        windowClass.lpszClassName = entry->c_str();
        ::RegisterClass(&windowClass);
    }
    return entry->c_str();
}
