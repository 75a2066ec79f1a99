// CFile and CMemFile: unbuffered bytes on disk or in memory. Failures throw CFileException.
#pragma once

#include <corvane/framework/core/exception.h>
#include <corvane/framework/core/object.h>
#include <corvane/framework/core/string.h>

#include <vector>

/// A file on disk, closed with the object.
class CORVANE_FRAMEWORK_API CFile : public CObject {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

    CFile() = default;
    /// Opens the file or throws.
    CFile(const wchar_t* path, UINT flags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile() override;

    /// FALSE on failure, with the reason in `error` where one is given.
    BOOL Open(const wchar_t* path, UINT flags, CFileException* error = nullptr);
    virtual void Close();

    /// Returns the bytes read, fewer than `count` at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);

    /// Returns the new position.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;

    /// Deletes a file or throws.
    static void Remove(const wchar_t* path);

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
    CString m_path;
};

/// A file in memory that grows as it is written.
class CORVANE_FRAMEWORK_API CMemFile : public CFile {
public:
    CMemFile() = default;
    /// A file that holds a copy of the bytes, positioned at its start.
    CMemFile(const BYTE* bytes, UINT count) : m_bytes(bytes, bytes + count) {}

    /// Drops the contents.
    void Close() override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return m_bytes.size(); }

    /// The whole contents.
    const std::vector<BYTE>& GetBytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
    std::size_t m_position = 0;
};
