// Files in the work folder.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/work_folder.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/startup/globals.h>

#include <cwchar>

using Corvane::WorkFilePath;

// Each function here that takes a name to the disk gets its path from WorkFilePath, so a new
// G_strWorkPath counts from the next call on. open_file adds only the error box to
// open_file_no_comment.
CString Corvane::WorkFilePath(const wchar_t* name) {
    return G_strWorkPath + name;
}

void Corvane::TellCannotOpen(const wchar_t* name) {
    tell_error1(Report::Error, L"打不开文件: %s", name);
}

void get_full_path_name(const wchar_t* name, wchar_t* path) {
    if (path) std::wcscpy(path, WorkFilePath(name));
}

FILE* open_file(const wchar_t* name, const wchar_t* mode) {
    FILE* stream = open_file_no_comment(name, mode);
    if (!stream) Corvane::TellCannotOpen(name);
    return stream;
}

FILE* open_file_no_comment(const wchar_t* name, const wchar_t* mode) {
    // Without release() the temporary handle would close the stream on return; from here on the
    // caller owns it.
    return Corvane::OpenFile(WorkFilePath(name), mode).release();
}

int CopyFile_InWorkPath(const wchar_t* from, const wchar_t* to) {
    return CopyFileW(WorkFilePath(from), WorkFilePath(to), /*failIfExists=*/FALSE);
}

void RemoveFile_InWorkPath(const wchar_t* name) {
    _wremove(WorkFilePath(name));
}

void RenameFile_InWorkPath(const wchar_t* from, const wchar_t* to) {
    // The message shows this full path, whereas TellCannotOpen shows the name as given.
    const CString target = WorkFilePath(to);
    if (_wrename(WorkFilePath(from), target) != 0)
        tell_error1(Corvane::Report::Error, L"生成文件%s时发生错误 !", target);
}
