// CQvMemFile. The area holds the size of the data as an int32, then the data.
#include <corvane/foundation/files/shared_memory_file.h>
#include <corvane/framework/core/numbers.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr DWORD HeaderSize = sizeof(std::int32_t);

}  // namespace

int CQvMemFile::Create(const wchar_t* name, long size) {
    Close();
    if (size < 0) return 0;
    const DWORD areaSize = HeaderSize + static_cast<DWORD>(size);
    if (!Map(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, areaSize, name)) || !AdoptSize(size))
        return 0;
    std::memcpy(m_pView, &m_nSize, HeaderSize);
    return 1;
}

int CQvMemFile::Open(const wchar_t* name) {
    Close();
    if (!name || !Map(OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, name))) return 0;
    std::int32_t size = 0;
    std::memcpy(&size, m_pView, HeaderSize);
    return AdoptSize(size);
}

void CQvMemFile::Close() {
    if (m_pView) UnmapViewOfFile(m_pView);
    if (m_hMapping) CloseHandle(m_hMapping);
    *this = CQvMemFile();
}

int CQvMemFile::fseek(long offset, int origin) {
    if (origin == SEEK_SET) m_nPosition = offset;
    if (origin == SEEK_CUR) m_nPosition = Corvane::SaturatedInt(static_cast<double>(m_nPosition) + offset);
    if (origin == SEEK_END) m_nPosition = Corvane::SaturatedInt(static_cast<double>(m_nSize) - offset);
    return 1;
}

unsigned CQvMemFile::fwrite(const void* buffer, unsigned size, unsigned count) {
    BYTE* const bytes = buffer ? Advance(size, count) : nullptr;
    if (!bytes) return 0;
    std::memcpy(bytes, buffer, size * count);
    FlushViewOfFile(bytes, size * count);
    return size * count;
}

unsigned CQvMemFile::fread(void* buffer, unsigned size, unsigned count) {
    const BYTE* const bytes = buffer ? Advance(size, count) : nullptr;
    if (!bytes) return 0;
    std::memcpy(buffer, bytes, size * count);
    return size * count;
}

/// Takes over the mapping and maps all of it; closed on failure.
bool CQvMemFile::Map(HANDLE mapping) {
    m_hMapping = mapping;
    if (mapping) m_pView = static_cast<BYTE*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    if (!m_pView) Close();
    return m_pView != nullptr;
}

/// Closed when the view does not hold that much data.
bool CQvMemFile::AdoptSize(long size) {
    MEMORY_BASIC_INFORMATION view{};
    const bool fits = size >= 0 && VirtualQuery(m_pView, &view, sizeof view) && view.State == MEM_COMMIT &&
                      HeaderSize + static_cast<DWORD>(size) <= view.RegionSize;
    m_nSize = size;
    if (!fits) Close();
    return fits;
}

/// Moves past size x count bytes and returns the first; null, without moving, unless all lie within the data.
BYTE* CQvMemFile::Advance(unsigned size, unsigned count) {
    const std::uint64_t length = static_cast<std::uint64_t>(size) * count;
    if (m_nPosition < 0 || m_nPosition >= m_nSize || length > static_cast<std::uint64_t>(m_nSize - m_nPosition))
        return nullptr;
    BYTE* const first = m_pView + HeaderSize + m_nPosition;
    m_nPosition += static_cast<long>(length);
    return first;
}
