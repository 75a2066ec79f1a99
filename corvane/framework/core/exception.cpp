// The framework's exceptions.
#include <corvane/framework/core/exception.h>

const char* CException::what() const noexcept {
    return "framework failure";
}
const char* CInvalidArgException::what() const noexcept {
    return "invalid argument";
}
const char* CMemoryException::what() const noexcept {
    return "out of memory";
}
const char* CFileException::what() const noexcept {
    return "file operation failed";
}

const char* CArchiveException::what() const noexcept {
    return m_cause == endOfFile ? "unexpected end of archive" : "archive operation failed";
}

CFileException CFileException::FromOsError(DWORD osError) {
    switch (osError) {
        case ERROR_FILE_NOT_FOUND: return CFileException(fileNotFound, osError);
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME: return CFileException(badPath, osError);
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT: return CFileException(accessDenied, osError);
        case ERROR_NEGATIVE_SEEK: return CFileException(badSeek, osError);
        case ERROR_SHARING_VIOLATION: return CFileException(sharingViolation, osError);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return CFileException(diskFull, osError);
        default: return CFileException(genericException, osError);
    }
}

void AfxThrowInvalidArgException() {
    throw CInvalidArgException();
}
void AfxThrowMemoryException() {
    throw CMemoryException();
}
void AfxThrowArchiveException(CArchiveException::Cause cause) {
    throw CArchiveException(cause);
}
