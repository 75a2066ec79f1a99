// The framework's exceptions. They are thrown by value and caught by reference.
#pragma once

#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>

#include <exception>

/// Base of every exception that the framework throws.
class CORVANE_FRAMEWORK_API CException : public std::exception {
public:
    const char* what() const noexcept override;
};

/// An index, position or size that the called object does not have.
class CORVANE_FRAMEWORK_API CInvalidArgException : public CException {
public:
    const char* what() const noexcept override;
};

/// A size beyond what the called object can hold.
class CORVANE_FRAMEWORK_API CMemoryException : public CException {
public:
    const char* what() const noexcept override;
};

/// A file operation that the system refused.
class CORVANE_FRAMEWORK_API CFileException : public CException {
public:
    enum Cause { none, genericException, fileNotFound, badPath, accessDenied, badSeek, sharingViolation, diskFull };

    explicit CFileException(Cause cause = none, DWORD osError = 0) : m_cause(cause), m_lOsError(osError) {}
    /// The exception for a `GetLastError` code.
    static CFileException FromOsError(DWORD osError);
    const char* what() const noexcept override;

    Cause m_cause;
    DWORD m_lOsError;
};

/// An archive that ends too early or is used against its direction.
class CORVANE_FRAMEWORK_API CArchiveException : public CException {
public:
    enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex };

    explicit CArchiveException(Cause cause = none) : m_cause(cause) {}
    const char* what() const noexcept override;

    Cause m_cause;
};

/// Throws CInvalidArgException. Out of line, so that a checked access stays small enough to inline.
[[noreturn]] CORVANE_FRAMEWORK_API void AfxThrowInvalidArgException();
/// Throws CMemoryException.
[[noreturn]] CORVANE_FRAMEWORK_API void AfxThrowMemoryException();
/// Throws CArchiveException.
[[noreturn]] CORVANE_FRAMEWORK_API void AfxThrowArchiveException(CArchiveException::Cause cause);
