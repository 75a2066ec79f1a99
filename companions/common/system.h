// What both companions need of the system. They don't link the library, so that each can be replaced alone.
#pragma once

#include <corvane/foundation/files/saving_steps.h>
#include <corvane/framework/core/win32.h>

#include <memory>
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

/// Writes beside the path and then replaces it, so that a failure leaves an earlier file whole. A target that another
/// program holds open is written in place.
inline bool SaveWholeFile(const std::wstring& path, std::span<const BYTE> bytes) {
    NewFiles::RemoveLeftovers(path);
    const std::wstring beside = NewFiles::Beside(path, GetCurrentThreadId());
    const HANDLE file = CreateFileW(beside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD count = 0;
    const bool whole = WriteFile(file, bytes.data(), bytes.size(), &count, nullptr) && count == bytes.size();
    const bool written = CloseHandle(file) && whole;
    if (written && MoveFileExW(beside.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    const bool saved = written && NewFiles::IsHeldElsewhere(GetLastError()) &&
                       GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
                       NewFiles::WriteInPlace(beside, path);
    DeleteFileW(beside.c_str());
    return saved;
}

}  // namespace Corvane::Companion
