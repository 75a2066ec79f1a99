// CArchive: typed fields stored in, or loaded from, a CFile.
#pragma once

#include <corvane/framework/core/file.h>

#include <type_traits>

/// Stores or loads little-endian fields. It holds no buffer, so the file is always at the next field. Loading past
/// the end throws CArchiveException.
class CORVANE_FRAMEWORK_API CArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };

    /// Borrows the file.
    CArchive(CFile* file, UINT mode);

    BOOL IsStoring() const { return m_storing; }
    BOOL IsLoading() const { return !m_storing; }
    /// The bytes left to load, to check a stored count against before allocating for it.
    ULONGLONG GetRemaining() const;
    /// Nothing is pending, so there is nothing to do; the file stays open.
    void Close() {}

    /// Returns the bytes read, fewer than `count` at the end of the file.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    template <class Number>
    requires std::is_arithmetic_v<Number> CArchive& operator<<(Number value) {
        Write(&value, sizeof value);
        return *this;
    }
    template <class Number>
    requires std::is_arithmetic_v<Number> &&(!std::is_same_v<Number, bool>)CArchive& operator>>(Number& value) {
        Number loaded{};
        if (Read(&loaded, sizeof loaded) != sizeof loaded) AfxThrowArchiveException(CArchiveException::endOfFile);
        value = loaded;
        return *this;
    }

private:
    CFile* m_file;
    bool m_storing;
};
