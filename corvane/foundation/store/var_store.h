// CVarStore: named values with a comment each.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/map.h>

#include <cstdio>

class CMemFile;

/// Maps keys to a value and a comment, all single-line texts without white space at their ends. A key is the current
/// segment followed by a name. The inherited map points to records that the store owns: don't change it directly.
class CORVANE_API CVarStore : public CMapStringToPtr {
public:
    CVarStore() = default;
    CVarStore(const CVarStore& other) : CMapStringToPtr() { *this = other; }
    ~CVarStore() override;
    CVarStore& operator=(const CVarStore& other);
    /// Sets every entry of `other` by the rules of SetVar. An empty store takes its segment too.
    CVarStore& operator+=(const CVarStore& other);

    /// Removes the entries and the segment.
    void Clear();
    /// The formatted text becomes the segment, with a final "." unless it is empty.
    template <class... Args>
    void SetCurSeg(const wchar_t* format, const Args&... args) {
        SetSegment(Corvane::Format(format, args...));
    }

    /// Sets the formatted value; an empty value removes an existing entry. A line feed inside the key, value or
    /// comment gives a note in the prompt window and the result 0.
    template <class... Args>
    int SetVar(const wchar_t* name, const wchar_t* comment, const wchar_t* format, const Args&... args) {
        return Set(m_strSegment + name, Corvane::Format(format, args...), comment, Existing::ReplaceOrRemove);
    }
    /// As SetVar, but an empty value is stored.
    template <class... Args>
    int SetVar_EnNull(const wchar_t* name, const wchar_t* comment, const wchar_t* format, const Args&... args) {
        return Set(m_strSegment + name, Corvane::Format(format, args...), comment, Existing::Replace);
    }
    /// As SetVar, but an existing entry stays.
    template <class... Args>
    int SetDefVar(const wchar_t* name, const wchar_t* comment, const wchar_t* format, const Args&... args) {
        return Set(m_strSegment + name, Corvane::Format(format, args...), comment, Existing::Keep);
    }

    /// The value. A missing one is empty, with a note in the prompt window.
    CString operator[](const wchar_t* name) const;
    /// The comment (TiShi); a missing one is empty.
    CString GetTiShi(const wchar_t* name) const;

    /// Appends a line for each entry, sorts the whole array and returns 1. Mode 0 gives `key = value  // comment`,
    /// any other the stored form `key " value " comment`.
    int GetSortedStringArray(CStringArray& lines, int mode) const;
    /// Lists the entries in the prompt window.
    void tell_error() const;

    /// Saving returns 0 when a write fails or an entry would not read back, as one with a double quote.
    /// The text form sets the process's locale to "chs" and leaves it so.
    int SaveData(FILE* stream) const;
    int SaveData(CMemFile* file) const;
    /// Loading clears the store first. At a missing or bad record it stops and returns 0.
    int LoadData(FILE* stream);
    int LoadData(CMemFile* file);

private:
    enum class Existing { ReplaceOrRemove, Replace, Keep };
    struct Entry {
        CString value;
        CString comment;
    };

    void SetSegment(CString segment);
    int Set(CString key, CString value, CString comment, Existing existing);
    Entry* FindEntry(const CString& key) const;
    CStringArray StoredLines() const;
    bool SetFromStoredLine(const CString& line);

    CString m_strSegment;
};
