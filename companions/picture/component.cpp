// The picture component: the COM face of picture.h.
#include <companions/picture/component.h>
#include <companions/picture/picture.h>

#include <cmath>

namespace Corvane::Companion {

// Serves a main picture and a blend picture through a COM interface whose calls load, change,
// draw, save and copy them. The calls check their input, hand the work to the functions on Picture
// and turn the outcome into an HRESULT. Work that loads, paints, saves or uses the clipboard runs
// inside Guarded, so that its exceptions stay within the call. Nearly everything but DrawBlend's
// backdrop uses the main picture, which must be loaded or pasted first. This counter follows each
// component from constructor to destructor.
std::atomic<long> g_serverUsers = 0;

namespace {

// Writes nothing unless the picture and both pointers are there, so a failed call leaves the
// caller's numbers alone.
bool ReportSize(const std::optional<Picture>& picture, int* width, int* height) {
    if (!picture || !width || !height) return false;
    *width = picture->width;
    *height = picture->height;
    return true;
}

// The slot changes only after the size is reported. When a load or paste fails, or a size pointer
// is null, the former picture stays.
bool Adopt(std::optional<Picture>& slot, std::optional<Picture> picture, int* width, int* height) {
    if (!ReportSize(picture, width, height)) return false;
    slot = std::move(picture);
    return true;
}

class Component final : public IPictureComponent {
public:
    Component() { ++g_serverUsers; }
    ~Component() { --g_serverUsers; }

    HRESULT STDMETHODCALLTYPE QueryInterface(const IID& wanted, void** object) override {
        if (!object) return E_POINTER;
        *object = wanted == IID_IUnknown || wanted == PictureInterface ? this : nullptr;
        if (!*object) return E_NOINTERFACE;
        // The caller receives a reference of its own and must release it.
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }

    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the member is gone after the delete.
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE LoadPic(const char* path, int* width, int* height) override {
        return Guarded([&] { return Adopt(m_picture, Load(Widen(path)), width, height); });
    }

    HRESULT STDMETHODCALLTYPE Draw(HDC dc, int x, int y, double scale, int width, int height, int) override {
        // The picture is tested first, since Place reads its size. The last argument of the call
        // has no effect.
        return Guarded([&] { return m_picture && Paint(dc, *m_picture, Place(x, y, scale, width, height)); });
    }

    HRESULT STDMETHODCALLTYPE ChangeHSL(double hue, double saturation, double lightness) override {
        // One infinite or NaN argument makes the whole sum non-finite, so a single test covers all
        // three.
        if (!m_picture || !std::isfinite(hue + saturation + lightness)) return E_FAIL;
        ShiftHsl(*m_picture, hue, saturation, lightness);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE ChangeBC(double brightness, double contrast) override {
        if (!m_picture || !std::isfinite(brightness + contrast)) return E_FAIL;
        ShiftBrightness(*m_picture, brightness, contrast);
        return S_OK;
    }

    // With a device context the area is copied from that device, and no picture need be loaded;
    // without one it is cut from the main picture. An empty path sends the result to the clipboard
    // instead of a file.
    HRESULT STDMETHODCALLTYPE SavePic(const char* path, HDC dc, RECT area) override {
        DWORD fileError = 0;
        const HRESULT result = Guarded([&] {
            if (!dc && !m_picture) return false;
            const std::optional<Picture> part = dc ? Capture(dc, area) : Cropped(*m_picture, area);
            const std::wstring target = Widen(path);
            if (!part) return false;
            if (target.empty()) return CopyToClipboard(*part);
            const bool saved = Save(*part, target);
            // Read at once, before later system calls can replace the error code.
            if (!saved) fileError = GetLastError();
            return saved;
        });
        // A file that could not be saved says why, as the system gave it.
        return result == E_FAIL && fileError ? HRESULT_FROM_WIN32(fileError) : result;
    }

    // The blend picture stays; it has its own unload call.
    HRESULT STDMETHODCALLTYPE UnLoadPic() override {
        m_picture.reset();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Copy(int) override {
        return Guarded([&] { return m_picture && CopyToClipboard(*m_picture); });
    }

    HRESULT STDMETHODCALLTYPE Paste(int* width, int* height) override {
        return Guarded([&] { return Adopt(m_picture, FromClipboard(), width, height); });
    }

    HRESULT STDMETHODCALLTYPE ChangeColor(COLORREF from, COLORREF to, const RECT* area) override {
        if (!m_picture) return E_FAIL;
        // A null area means the whole picture.
        ReplaceColour(*m_picture, from, to, area ? *area : m_picture->Bounds());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE LoadBlendPic(const char* path, int* width, int* height) override {
        return Guarded([&] { return Adopt(m_blendPicture, Load(Widen(path)), width, height); });
    }

    HRESULT STDMETHODCALLTYPE UnLoadBlendPic() override {
        m_blendPicture.reset();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetSize(int* width, int* height) override {
        return ReportSize(m_picture, width, height) ? S_OK : E_FAIL;
    }

    HRESULT STDMETHODCALLTYPE DrawBlend(HDC dc, BYTE alpha, int x, int y, double scale) override {
        return Guarded([&] {
            if (!m_picture) return false;
            // Both pictures share this rectangle, which comes from the main picture's size, so a
            // blend picture of another shape is stretched to fit.
            const Placement place = Place(x, y, scale, 0, 0);
            // The blend picture goes underneath, and alpha applies only to the main one. If the
            // lower one fails, the upper isn't drawn.
            return (!m_blendPicture || Paint(dc, *m_blendPicture, place)) && Paint(dc, *m_picture, place, alpha);
        });
    }

private:
    // Needs a main picture. A side of 0 stands for the picture's own side, each on its own: for a
    // 400 by 300 picture, width 200, height 0 and scale 0.5 give 100 by 150.
    Placement Place(double x, double y, double scale, int width, int height) const {
        return {x, y, scale * (width ? width : m_picture->width), scale * (height ? height : m_picture->height)};
    }

    std::atomic<ULONG> m_references = 1;
    std::optional<Picture> m_picture;
    std::optional<Picture> m_blendPicture;
};

}  // namespace

// A new component starts with one reference. QueryInterface adds the caller's, and the Release
// below drops the first; if the interface is refused, that Release destroys the component.
HRESULT CreateComponent(const IID& wanted, void** object) {
    Component* component = new (std::nothrow) Component;
    if (!component) return E_OUTOFMEMORY;
    const HRESULT status = component->QueryInterface(wanted, object);
    component->Release();
    return status;
}

}  // namespace Corvane::Companion
