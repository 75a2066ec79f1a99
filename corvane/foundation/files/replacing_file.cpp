// Saves a whole file so that a failure leaves the earlier file as it was.
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/foundation/files/saving_steps.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/framework/core/format.h>

#include <cstdio>
#include <exception>
#include <utility>

namespace Corvane {
namespace {

/// The working folder may change before the commit (a file dialog does that), so paths are made absolute.
CString AbsolutePath(const CString& path) {
    const DWORD capacity = GetFullPathNameW(path, 0, nullptr, nullptr);
    CString absolute;
    GetFullPathNameW(path, capacity, absolute.GetBuffer(static_cast<int>(capacity)), nullptr);
    absolute.ReleaseBuffer();
    return absolute;
}

constexpr wchar_t NotSaved[] = L"生成文件%s时发生错误 !";
constexpr wchar_t DamagedTarget[] = L"文件%s已损坏，新内容完整地保存在%s";

}  // namespace

ReplacingFile::ReplacingFile(const wchar_t* path, const wchar_t* mode)
    : m_targetPath(AbsolutePath(path)), m_exceptionsAtOpening(std::uncaught_exceptions()) {
    if (NewFiles::CanBeReplaced(m_targetPath.View())) {
        NewFiles::RemoveLeftovers(m_targetPath.View());
        m_roomBefore = NewFiles::FreeRoom(m_targetPath.View());
        m_newPath = NewFiles::CreateSibling(m_targetPath.View()).c_str();
    }
    if (*this) m_file = OpenFile(m_newPath, mode);
    if (!m_file) Discard();
}

ReplacingFile::~ReplacingFile() {
    Discard();
}

const CString& ReplacingFile::ReleasePath() {
    if (m_file && !CloseFile(m_file)) Discard();
    return m_newPath;
}

bool ReplacingFile::Commit() {
    if (ReleasePath().IsEmpty()) {
        if (!m_targetPath.IsEmpty()) tell_error1(Report::Error, NotSaved, m_targetPath);
        return false;
    }
    const CString newPath = std::exchange(m_newPath, CString());
    // The new file is gone, or waits beside the damaged target: in neither case is it this object's to delete.
    switch (NewFiles::Replace(newPath.View(), m_targetPath.View(), m_roomBefore)) {
        case NewFiles::Committed::Replaced: return true;
        case NewFiles::Committed::Waiting: tell_error1(Report::Error, DamagedTarget, m_targetPath, newPath); break;
        case NewFiles::Committed::Failed:
        case NewFiles::Committed::Refused: tell_error1(Report::Error, NotSaved, m_targetPath); break;
    }
    return false;
}

bool ReplacingFile::Fail() {
    // A writer that refused its content has said why; the file system has not.
    const bool systemFailed = !m_file || std::ferror(m_file.get());
    Discard();
    if (systemFailed && !m_targetPath.IsEmpty()) tell_error1(Report::Error, NotSaved, m_targetPath);
    return false;
}

bool ReplacingFile::FailBySystem() {
    Discard();
    if (!m_targetPath.IsEmpty()) tell_error1(Report::Error, NotSaved, m_targetPath);
    return false;
}

bool ReplacingFile::IsAbandoned() const {
    return std::uncaught_exceptions() > m_exceptionsAtOpening;
}

void ReplacingFile::Discard() {
    m_file.reset();
    if (*this) DeleteFileW(m_newPath);
    m_newPath.Empty();
}

}  // namespace Corvane
