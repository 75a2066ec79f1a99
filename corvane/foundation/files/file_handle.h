// An owning C stream.
#pragma once

#include <cstdio>
#include <memory>

namespace Corvane {

struct FileCloser {
    void operator()(FILE* stream) const { std::fclose(stream); }
};

/// Closes its stream when it goes. After writing, call CloseFile to learn whether the bytes arrived.
using FileHandle = std::unique_ptr<FILE, FileCloser>;

/// Opens a file with a mode of `fopen`; null on failure.
inline FileHandle OpenFile(const wchar_t* path, const wchar_t* mode) {
    return FileHandle(path && mode ? _wfopen(path, mode) : nullptr);
}

/// Hands what is buffered to the system. False for null, and when this or any earlier write failed.
inline bool FlushFile(FILE* stream) {
    return stream && std::fflush(stream) == 0 && !std::ferror(stream);
}

/// Closes a written file. False when it was not open or any write failed.
inline bool CloseFile(FileHandle& file) {
    const bool flushed = FlushFile(file.get());
    return file && std::fclose(file.release()) == 0 && flushed;
}

}  // namespace Corvane
