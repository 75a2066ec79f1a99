// CFile and CMemFile.
#include <corvane/framework/core/file.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

constexpr LONGLONG MaxMemoryFileSize = INT_MAX;

void Require(BOOL succeeded) {
    if (!succeeded) throw CFileException::FromOsError(GetLastError());
}

DWORD AccessOf(UINT flags) {
    if (flags & CFile::modeReadWrite) return GENERIC_READ | GENERIC_WRITE;
    return flags & CFile::modeWrite ? GENERIC_WRITE : GENERIC_READ;
}

DWORD SharingOf(UINT flags) {
    if (flags & CFile::shareDenyNone) return FILE_SHARE_READ | FILE_SHARE_WRITE;
    return flags & CFile::shareDenyWrite ? FILE_SHARE_READ : 0;
}

DWORD DispositionOf(UINT flags) {
    if (!(flags & CFile::modeCreate)) return OPEN_EXISTING;
    return flags & CFile::modeNoTruncate ? OPEN_ALWAYS : CREATE_ALWAYS;
}

ULONGLONG MovePointer(HANDLE handle, LONGLONG offset, DWORD from) {
    LARGE_INTEGER distance{}, position{};
    distance.QuadPart = offset;
    Require(SetFilePointerEx(handle, distance, &position, from));
    return position.QuadPart;
}

}  // namespace

CFile::CFile(const wchar_t* path, UINT flags) {
    CFileException error;
    if (!Open(path, flags, &error)) throw error;
}

CFile::~CFile() {
    CFile::Close();
}

BOOL CFile::Open(const wchar_t* path, UINT flags, CFileException* error) {
    CFile::Close();
    m_path = path;
    m_handle = CreateFileW(m_path, AccessOf(flags), SharingOf(flags), nullptr, DispositionOf(flags),
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_handle != INVALID_HANDLE_VALUE) return TRUE;
    if (error) *error = CFileException::FromOsError(GetLastError());
    return FALSE;
}

void CFile::Close() {
    if (m_handle != INVALID_HANDLE_VALUE) CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE));
}

UINT CFile::Read(void* buffer, UINT count) {
    DWORD read = 0;
    Require(ReadFile(m_handle, buffer, count, &read, nullptr));
    return read;
}

void CFile::Write(const void* buffer, UINT count) {
    DWORD written = 0;
    Require(WriteFile(m_handle, buffer, count, &written, nullptr));
    if (written != count) throw CFileException(CFileException::diskFull);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    return MovePointer(m_handle, offset, from);
}

ULONGLONG CFile::GetPosition() const {
    return MovePointer(m_handle, 0, FILE_CURRENT);
}

ULONGLONG CFile::GetLength() const {
    LARGE_INTEGER size{};
    Require(GetFileSizeEx(m_handle, &size));
    return size.QuadPart;
}

void CFile::Remove(const wchar_t* path) {
    Require(DeleteFileW(path));
}

void CMemFile::Close() {
    m_bytes = std::vector<BYTE>();
    m_position = 0;
}

UINT CMemFile::Read(void* buffer, UINT count) {
    if (m_position >= m_bytes.size()) return 0;
    const std::size_t read = std::min<std::size_t>(count, m_bytes.size() - m_position);
    std::copy_n(m_bytes.data() + m_position, read, static_cast<BYTE*>(buffer));
    m_position += read;
    return static_cast<UINT>(read);
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (count == 0) return;
    if (static_cast<LONGLONG>(m_position) + count > MaxMemoryFileSize) AfxThrowMemoryException();
    if (m_position + count > m_bytes.size()) m_bytes.resize(m_position + count);
    std::copy_n(static_cast<const BYTE*>(buffer), count, m_bytes.data() + m_position);
    m_position += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    const auto origin = static_cast<LONGLONG>(from == begin ? 0 : from == current ? m_position : m_bytes.size());
    if (offset < -origin || offset > MaxMemoryFileSize - origin) throw CFileException(CFileException::badSeek);
    m_position = static_cast<std::size_t>(origin + offset);
    return m_position;
}
