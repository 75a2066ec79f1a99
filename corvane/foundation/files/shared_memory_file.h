// CQvMemFile: bytes handed to another process through named shared memory.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/win32.h>

/// A named area of fixed size with the calls of a C stream. Nothing locks it.
///
/// The object is a handle, like a FILE*: the area stays until Close, even when the object has gone, and of several
/// copies only one is closed.
class CORVANE_API CQvMemFile {
public:
    /// Creates the area, or takes over an existing one that is large enough. 0 on failure.
    int Create(const wchar_t* name, long size);
    /// Opens an area that another object has created. 0 on failure.
    int Open(const wchar_t* name);
    /// Lets go of the area; the object can then create or open another. Closing twice is harmless.
    void Close();

    /// SEEK_END counts backwards: the position is the size less `offset`. Always 1; reads and writes are checked.
    int fseek(long offset, int origin);
    /// The position in bytes from the start of the data.
    long ftell() const { return m_nPosition; }
    /// Both copy all of size x count bytes or nothing, and return the number of bytes, not of items.
    unsigned fwrite(const void* buffer, unsigned size, unsigned count);
    unsigned fread(void* buffer, unsigned size, unsigned count);

private:
    bool Map(HANDLE mapping);
    bool AdoptSize(long size);
    BYTE* Advance(unsigned size, unsigned count);

    HANDLE m_hMapping = nullptr;
    BYTE* m_pView = nullptr;
    long m_nSize = 0;
    long m_nPosition = 0;
};
