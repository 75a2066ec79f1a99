// What both companions need of the system. They don't link the library, so that each can be replaced alone.
#pragma once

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

/// Writes beside the path and then replaces it, so that a failure leaves an earlier file whole.
inline bool SaveWholeFile(const std::wstring& path, std::span<const BYTE> bytes) {
    const std::wstring beside = path + L"." + std::to_wstring(GetCurrentThreadId()) + L".tmp";
    const HANDLE file = CreateFileW(beside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool whole = WriteFile(file, bytes.data(), bytes.size(), &written, nullptr) && written == bytes.size();
    if (CloseHandle(file) && whole && MoveFileExW(beside.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DeleteFileW(beside.c_str());
    return false;
}

}  // namespace Corvane::Companion
