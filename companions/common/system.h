// What both companions need of the system. They don't link the library, so that each can be replaced alone.
#pragma once

#include <corvane/foundation/files/saving_steps.h>
#include <corvane/framework/core/win32.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

namespace Corvane::Companion {

struct Releaser {
    void operator()(HDC dc) const { DeleteDC(dc); }
    void operator()(HMETAFILE metafile) const { DeleteMetaFile(metafile); }
    void operator()(HENHMETAFILE metafile) const { DeleteEnhMetaFile(metafile); }
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

/// Owns a GDI handle.
template <class Handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser>;

/// Converts from the ANSI code page; null is empty.
inline std::wstring Widen(const char* text) {
    const std::string_view bytes = text ? text : "";
    std::wstring wide(bytes.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, bytes.data(), bytes.size(), wide.data(), wide.size()));
    return wide;
}

/// Writes beside the path and then replaces it, so that a failure leaves an earlier file whole. A read-only target is
/// refused, and one that another program holds open is written in place. On failure the system's last error says
/// why, as a host of a companion learns it: ERROR_FILE_CORRUPT where a held target was left damaged, and the new
/// content waits whole beside it.
inline bool SaveWholeFile(const std::wstring& path, std::span<const BYTE> bytes) {
    const auto fail = [](DWORD error) {
        SetLastError(error ? error : ERROR_WRITE_FAULT);
        return false;
    };
    if (!NewFiles::CanBeReplaced(path)) return fail(ERROR_ACCESS_DENIED);
    NewFiles::RemoveLeftovers(path);
    const std::optional<std::uint64_t> roomBefore = NewFiles::FreeRoom(path);
    const std::wstring beside = NewFiles::CreateSibling(path);
    if (beside.empty()) return fail(GetLastError());
    NewFiles::SystemFile file(beside, GENERIC_WRITE, OPEN_EXISTING, 0);
    const bool written = file && file.Write(bytes.data(), static_cast<DWORD>(bytes.size())) && file.Close();
    if (written)
        return NewFiles::Replace(beside, path, roomBefore) == NewFiles::Committed::Replaced || fail(GetLastError());
    const DWORD error = GetLastError();
    file.Close();
    DeleteFileW(beside.c_str());
    return fail(error);
}

}  // namespace Corvane::Companion
