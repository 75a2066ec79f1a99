// The exports of RoZiz.dll: the COM server's and the bitmap-to-metafile conversion.
#include <companions/picture/component.h>
#include <companions/picture/picture.h>

#include <objbase.h>

// Serves a COM class from the DLL and offers a plain function that turns a bitmap into a metafile
// on disk. DllGetClassObject hands out one static factory, whose CreateInstance leaves the work to
// CreateComponent. Registration writes the path of this DLL under the class key, for the user and
// for the machine. LockServer changes g_serverUsers, and DllCanUnloadNow agrees to unloading while
// that count is zero.
extern "C" IMAGE_DOS_HEADER __ImageBase;

using namespace Corvane;
using namespace Corvane::Companion;

namespace {

class Factory final : public IClassFactory {
public:
    // Both interfaces are answered with the same pointer. No reference is added, because AddRef
    // and Release return constants and count nothing.
    HRESULT STDMETHODCALLTYPE QueryInterface(const IID& wanted, void** object) override {
        if (!object) return E_POINTER;
        *object = wanted == IID_IUnknown || wanted == IID_IClassFactory ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }

    // The one factory lives as long as the DLL.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, const IID& wanted, void** object) override {
        return outer ? CLASS_E_NOAGGREGATION : CreateComponent(wanted, object);
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        g_serverUsers += lock ? 1 : -1;
        return S_OK;
    }
};

std::wstring ClassKey() {
    wchar_t id[40] = {};
    StringFromGUID2(PictureClass, id, std::size(id));
    return L"CLSID\\" + std::wstring(id);
}

bool Register(HKEY root, const std::wstring& classes) {
    // 32768 characters hold the longest path that Windows allows. The call returns the length it
    // wrote, or 0 on failure; an empty path then makes the function return false before it writes
    // to the registry.
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path.data(), path.size()));
    const std::wstring key = classes + ClassKey() + L"\\InprocServer32";
    const auto set = [&](const wchar_t* name, const std::wstring& value) {
        // The registry wants bytes, terminator included: "Both" takes (4 + 1) * 2 = 10.
        const DWORD bytes = (value.size() + 1) * sizeof(wchar_t);
        return RegSetKeyValueW(root, key.c_str(), name, REG_SZ, value.c_str(), bytes) == ERROR_SUCCESS;
    };
    return !path.empty() && set(nullptr, path) && set(L"ThreadingModel", L"Both");
}

constexpr wchar_t UserClasses[] = L"Software\\Classes\\";

}  // namespace

#define EXPORTED extern "C" __declspec(dllexport)

EXPORTED HRESULT __stdcall DllGetClassObject(const CLSID& id, const IID& wanted, void** object) {
    static Factory factory;
    return id == PictureClass ? factory.QueryInterface(wanted, object) : CLASS_E_CLASSNOTAVAILABLE;
}

EXPORTED HRESULT __stdcall DllCanUnloadNow() {
    return g_serverUsers == 0 ? S_OK : S_FALSE;
}

// The user's own classes need no administrator. Wine and elevated programs don't look there, but they may write the
// machine's, so that is tried as well.
EXPORTED HRESULT __stdcall DllRegisterServer() {
    return Guarded([] {
        const bool forUser = Register(HKEY_CURRENT_USER, UserClasses);
        // Register stands to the left of `||` so that the machine's classes are tried even when
        // the user's have succeeded. Either success is enough.
        return Register(HKEY_CLASSES_ROOT, L"") || forUser;
    });
}

EXPORTED HRESULT __stdcall DllUnregisterServer() {
    return Guarded([] {
        RegDeleteTreeW(HKEY_CURRENT_USER, (UserClasses + ClassKey()).c_str());
        const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, ClassKey().c_str());
        // A key that is already gone counts as success, so unregistering twice does no harm.
        return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
    });
}

EXPORTED int __stdcall WriteHBitmapToWMF(const wchar_t* path, HBITMAP bitmap, int, int* width, int* height) {
    return SUCCEEDED(Guarded([&] {
        const std::optional<Picture> picture = FromBitmap(bitmap);
        if (!picture || !path) return false;
        // The sizes are handed over before the conversion, so they are set even when writing the
        // file fails. Either pointer may be null.
        if (width) *width = picture->width;
        if (height) *height = picture->height;
        const std::vector<BYTE> bytes = ToMetafile(*picture);
        return !bytes.empty() && SaveWholeFile(path, bytes);
    }));
}
