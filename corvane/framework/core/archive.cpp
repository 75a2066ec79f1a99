// CArchive.
#include <corvane/framework/core/archive.h>

CArchive::CArchive(CFile* file, UINT mode) : m_file(file), m_storing(!(mode & load)) {
    if (!file) AfxThrowInvalidArgException();
}

ULONGLONG CArchive::GetRemaining() const {
    const ULONGLONG length = m_file->GetLength(), position = m_file->GetPosition();
    return position < length ? length - position : 0;
}

UINT CArchive::Read(void* buffer, UINT count) {
    if (m_storing) AfxThrowArchiveException(CArchiveException::writeOnly);
    return m_file->Read(buffer, count);
}

void CArchive::Write(const void* buffer, UINT count) {
    if (!m_storing) AfxThrowArchiveException(CArchiveException::readOnly);
    m_file->Write(buffer, count);
}
