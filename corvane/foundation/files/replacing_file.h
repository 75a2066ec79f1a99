// Saves a whole file so that a failure leaves the earlier file as it was.
#pragma once

#include <corvane/export.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/framework/core/string.h>

#include <cstdint>
#include <optional>

namespace Corvane {

/// Writes a new file beside the target, which Commit then replaces. Without Commit the new file is deleted; a new file
/// that a crash left behind is deleted by the next save of the same target, unless it waits for a target that a crash
/// left damaged while the new file was written over it (`saving_steps.h`).
class CORVANE_API ReplacingFile {
public:
    /// Opens the new file with a mode of `fopen` ("wt", "wb"). That fails, too, where the target is a folder or is
    /// read-only.
    ReplacingFile(const wchar_t* path, const wchar_t* mode);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    /// Whether the new file could be made.
    explicit operator bool() const { return !m_newPath.IsEmpty(); }
    /// The stream to write to, borrowed; null when the file is not open.
    FILE* Stream() const { return m_file.get(); }
    /// Closes the stream and gives the new file's path, for a system call that writes by path.
    const CString& ReleasePath();

    /// Closes the new file and puts it in the target's place. Where another program holds the target open, so that it
    /// can't be replaced, the new bytes are written into it instead. True exactly when the target then holds the new
    /// file: false when this or any write to the stream failed, and when the target could not take the new bytes whole,
    /// which is reported through `tell_error`: as a damaged target, with the file that keeps the new content whole,
    /// where writing over it failed part way.
    [[nodiscard]] bool Commit();
    /// Deletes the new file, for a save that can't go on, and reports that the target was not saved where the file
    /// system failed it: the file could not be made, or a write to it failed. False.
    bool Fail();
    /// Deletes the new file and reports that the target was not saved, for a save that the file system failed on its
    /// way, as where a scratch file could not be written. False.
    bool FailBySystem();
    /// Whether an exception thrown since the file was opened is unwinding the stack: a writer destroyed then was
    /// abandoned in the middle, and must not commit.
    bool IsAbandoned() const;

private:
    void Discard();

    CString m_targetPath;
    CString m_newPath;
    FileHandle m_file;
    /// The disk's free room before the new file was written, which a disk that copies on write may still show.
    std::optional<std::uint64_t> m_roomBefore;
    int m_exceptionsAtOpening;
};

}  // namespace Corvane
