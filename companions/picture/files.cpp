// Picture files, through the codecs of GDI+.
#include <companions/picture/picture.h>

#include <objidl.h>

#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>

namespace Corvane::Companion {
namespace {

/// Keeps GDI+ running for one call: it may not be started or stopped while the DLL is loaded or unloaded.
class GdiplusSession {
public:
    GdiplusSession() {
        const Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
    }
    GdiplusSession(const GdiplusSession&) = delete;
    ~GdiplusSession() { Gdiplus::GdiplusShutdown(m_token); }

private:
    ULONG_PTR m_token = 0;
};

struct StreamReleaser {
    void operator()(IStream* stream) const { stream->Release(); }
};

using Stream = std::unique_ptr<IStream, StreamReleaser>;

/// All the bytes of a stream; empty on failure.
std::vector<BYTE> BytesOf(IStream* stream) {
    ULARGE_INTEGER size{};
    if (FAILED(IStream_Size(stream, &size)) || size.QuadPart > INT_MAX || FAILED(IStream_Reset(stream))) return {};
    std::vector<BYTE> bytes(size.LowPart);
    if (FAILED(IStream_Read(stream, bytes.data(), bytes.size()))) return {};
    return bytes;
}

/// A copy of a file in memory; null when it can't be read, claims more pixels than it can hold, or is not one of
/// the raster formats (a metafile, which GDI+ would play unchecked).
Stream ContentOf(const std::wstring& path) {
    IStream* file = nullptr;
    if (FAILED(SHCreateStreamOnFileW(path.c_str(), STGM_READ | STGM_SHARE_DENY_NONE, &file))) return {};
    const std::vector<BYTE> bytes = BytesOf(Stream(file).get());
    if (!HoldsItsPixels(bytes)) return {};
    return Stream(SHCreateMemStream(bytes.data(), bytes.size()));
}

/// The encoder that lists the extension, as in "*.JPG;*.JPEG".
std::optional<CLSID> EncoderFor(const std::wstring& path) {
    UINT count = 0, bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);
    std::vector<Gdiplus::ImageCodecInfo> encoders(bytes / sizeof(Gdiplus::ImageCodecInfo) + 1);
    if (Gdiplus::GetImageEncoders(count, bytes, encoders.data()) != Gdiplus::Ok) return {};
    for (const Gdiplus::ImageCodecInfo& encoder : std::span(encoders.data(), count))
        if (PathMatchSpecW(path.c_str(), encoder.FilenameExtension)) return encoder.Clsid;
    return {};
}

std::vector<BYTE> Encode(Gdiplus::Bitmap& bitmap, const std::wstring& path) {
    std::optional<CLSID> encoder = EncoderFor(path);
    if (!encoder) encoder = EncoderFor(L"picture.bmp");
    const Stream stream(SHCreateMemStream(nullptr, 0));
    if (!encoder || !stream || bitmap.Save(stream.get(), &*encoder, nullptr) != Gdiplus::Ok) return {};
    return BytesOf(stream.get());
}

/// Encodes with the nearest of 6 x 6 x 6 colours. Not every GIF encoder makes a palette by itself.
std::vector<BYTE> EncodeWithPalette(const Picture& picture, const std::wstring& path) {
    constexpr int Levels = 6, Step = 255 / (Levels - 1), Colours = Levels * Levels * Levels;
    const auto level = [](BYTE channel) { return (channel + Step / 2) / Step; };
    const size_t stride = (picture.width + 3) / 4 * 4;
    std::vector<BYTE> indices(stride * picture.height);
    for (int y = 0; y < picture.height; ++y)
        std::transform(picture.Row(y), picture.Row(y) + picture.width, &indices[y * stride], [&](RGBQUAD pixel) {
            return (level(pixel.rgbRed) * Levels + level(pixel.rgbGreen)) * Levels + level(pixel.rgbBlue);
        });

    std::vector<Gdiplus::ARGB> palette = {0, Colours};  // A ColorPalette: flags, count, entries.
    for (int index = 0; index < Colours; ++index)
        palette.push_back(Gdiplus::Color::MakeARGB(255, index / Levels / Levels * Step, index / Levels % Levels * Step,
                                                   index % Levels * Step));
    Gdiplus::Bitmap bitmap(picture.width, picture.height, stride, PixelFormat8bppIndexed, indices.data());
    bitmap.SetPalette(reinterpret_cast<const Gdiplus::ColorPalette*>(palette.data()));
    return Encode(bitmap, path);
}

std::vector<BYTE> FileBytes(Picture picture, const std::wstring& path) {
    const auto is = [&](const wchar_t* pattern) { return PathMatchSpecW(path.c_str(), pattern) != FALSE; };
    if (is(L"*.wmf")) return ToMetafile(picture);
    const GdiplusSession running;
    if (!is(L"*.png")) picture = OnPaper(std::move(picture));
    if (is(L"*.gif")) return EncodeWithPalette(picture, path);
    Gdiplus::Bitmap bitmap(picture.width, picture.height, picture.width * sizeof(RGBQUAD),
                           is(L"*.png") ? PixelFormat32bppARGB : PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(picture.Row(0)));
    return Encode(bitmap, path);
}

}  // namespace

std::optional<Picture> Load(const std::wstring& path) {
    const GdiplusSession running;
    // Given a path, GDI+ may keep the file open after it has failed to read it.
    const Stream stream = ContentOf(path);
    if (!stream) return {};
    Gdiplus::Bitmap bitmap(stream.get());
    if (bitmap.GetLastStatus() != Gdiplus::Ok || bitmap.GetType() != Gdiplus::ImageTypeBitmap) return {};
    // No codec packs tighter than this, so a file that claims more is damaged.
    constexpr std::uint64_t MostPixelsPerByte = 1 << 14;
    ULARGE_INTEGER size{};
    IStream_Size(stream.get(), &size);
    if (std::uint64_t{bitmap.GetWidth()} * bitmap.GetHeight() > size.QuadPart * MostPixelsPerByte) return {};
    std::optional<Picture> picture = Picture::Sized(bitmap.GetWidth(), bitmap.GetHeight());
    if (!picture) return {};

    const Gdiplus::Rect whole(0, 0, picture->width, picture->height);
    Gdiplus::BitmapData data{};
    data.Width = picture->width;
    data.Height = picture->height;
    data.Stride = picture->width * sizeof(RGBQUAD);
    data.PixelFormat = PixelFormat32bppARGB;
    data.Scan0 = picture->Row(0);
    constexpr UINT IntoOurBuffer = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
    if (bitmap.LockBits(&whole, IntoOurBuffer, data.PixelFormat, &data) != Gdiplus::Ok) return {};
    bitmap.UnlockBits(&data);
    return picture;
}

bool Save(const Picture& picture, const std::wstring& path) {
    const std::vector<BYTE> bytes = FileBytes(picture, path);
    return !bytes.empty() && SaveWholeFile(path, bytes);
}

}  // namespace Corvane::Companion
