// A temporary metafile.
#pragma once

#include <corvane/framework/core/string.h>

#include <string>

namespace Corvane::Book {

/// Reserves an empty ".wmf" file of its own in the temporary folder, and removes it when it goes.
class ScratchFile {
public:
    ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    /// Empty when no file could be made.
    const CString& Path() const { return m_path; }
    /// The path for a function that takes the ANSI code page.
    std::string AnsiPath() const;
    bool HasContent() const;

private:
    CString m_path;
};

}  // namespace Corvane::Book
