// The sectioned data file's reader as it was before it checked the index's offsets: it trusts the index entirely and
// reads each section with one block read. The benchmark measures the checking reader against it.
#pragma once

#include <corvane/framework/core/string.h>

#include <cstdio>
#include <map>

namespace Corvane::Bench {

class EarlierReader {
public:
    explicit EarlierReader(const wchar_t* path);
    ~EarlierReader();
    EarlierReader(const EarlierReader&) = delete;
    EarlierReader& operator=(const EarlierReader&) = delete;

    bool ReadSection(const CString& name);
    /// The value of a key of the section last read; null when it is missing.
    const CString* Item(const CString& key) const;

private:
    struct Range {
        long start, end;
    };
    void ReadIndex();

    FILE* m_stream = nullptr;
    std::map<CString, Range> m_index;
    std::map<CString, CString> m_items;
};

}  // namespace Corvane::Bench
