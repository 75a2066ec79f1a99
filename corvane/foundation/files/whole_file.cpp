// A small file as its bytes.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/whole_file.h>

#include <io.h>

#include <climits>

namespace Corvane {

// Sizes the vector from the file's length, so that a single read fills it.
std::optional<std::vector<unsigned char>> ReadWholeFile(const wchar_t* path) try {
    const FileHandle file = OpenFile(path, L"rb");
    const long long size = file ? _filelengthi64(_fileno(file.get())) : -1;
    // The -1 of a file that didn't open ends here too, while an empty file yields an empty vector.
    if (size < 0 || size > INT_MAX) return {};
    std::vector<unsigned char> bytes(size);
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return {};
    return bytes;
} catch (const std::bad_alloc&) {
    return {};
}

}  // namespace Corvane
