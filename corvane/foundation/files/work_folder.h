// Files in the work folder. Each name is relative: the path is G_strWorkPath followed directly by the name.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

#include <cstdio>

namespace Corvane {
/// The full path of a work-folder file.
CORVANE_API CString WorkFilePath(const wchar_t* name);
/// The error box of a work-folder file that can't be opened.
CORVANE_API void TellCannotOpen(const wchar_t* name);
}  // namespace Corvane

/// Copies the full path into `path`, which must be large enough.
CORVANE_API void get_full_path_name(const wchar_t* name, wchar_t* path);
/// Opens a file that the caller closes. On failure: an error box and null.
CORVANE_API FILE* open_file(const wchar_t* name, const wchar_t* mode);
/// As open_file, without the error box.
CORVANE_API FILE* open_file_no_comment(const wchar_t* name, const wchar_t* mode);
/// Copies a file, replacing the target; nonzero when done.
CORVANE_API int CopyFile_InWorkPath(const wchar_t* from, const wchar_t* to);
/// Removes a file; a failure is ignored.
CORVANE_API void RemoveFile_InWorkPath(const wchar_t* name);
/// Renames a file. On failure, as when the target exists: an error box.
CORVANE_API void RenameFile_InWorkPath(const wchar_t* from, const wchar_t* to);
