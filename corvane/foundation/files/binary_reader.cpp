// Reads the little-endian fields of a binary file.
#include <corvane/foundation/files/binary_reader.h>

#include <io.h>

namespace Corvane {

// Measures sizes against the rest of the file before memory is reserved or bytes are skipped:
// ReadString takes its length from ReadCount, which asks Holds in 64 bits, so a damaged count
// gives an empty string instead of a huge allocation.
int BinaryReader::ReadCount(std::size_t itemSize) {
    const int count = Read<std::int32_t>();
    if (count < 0 || !Holds(static_cast<std::uint64_t>(count) * itemSize)) Fail();
    return m_ok ? count : 0;
}

CString BinaryReader::ReadString() {
    std::wstring text(ReadCount(sizeof(wchar_t)), L'\0');
    return ReadBytes(text.data(), text.size() * sizeof(wchar_t)) ? CString(std::move(text)) : CString();
}

bool BinaryReader::Holds(std::uint64_t size) const {
    if (!m_ok) return false;
    // Bytes already in the stream's buffer answer most small requests without asking for the
    // file's length.
    if (size <= BufferedInput(m_stream).size()) return true;
    const std::int64_t left = _filelengthi64(_fileno(m_stream)) - _ftelli64(m_stream);
    return left > 0 && size <= static_cast<std::uint64_t>(left);
}

bool BinaryReader::Skip(std::uint64_t size) {
    // Holds must come first, since seeking beyond the end of a file succeeds; it also keeps an
    // earlier failure.
    m_ok = Holds(size) && _fseeki64(m_stream, static_cast<std::int64_t>(size), SEEK_CUR) == 0;
    return m_ok;
}

}  // namespace Corvane
