// Finding, copying, comparing and creating files and folders anywhere. None of these reports a failure.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

class CWnd;

/// 1 when the file can be opened for reading.
CORVANE_API int if_file_exist(const wchar_t* path);
/// Removes the files that match `folder` + `pattern`. 1 when anything matched, removed or not.
CORVANE_API int remove_files(const CString& folder, const wchar_t* pattern);
/// Copies the files that match `from` + `pattern` to `to` + their name, never replacing a file.
CORVANE_API void copy_files(const CString& from, const CString& to, const wchar_t* pattern);
/// The path in upper case with another extension, given with or without its dot; an empty one removes it.
CORVANE_API CString ConfirmFileExt(CString path, CString extension);
/// 1 when both files hold the same bytes or neither exists.
CORVANE_API int FileCompare(const wchar_t* firstPath, const wchar_t* secondPath);
/// Saves a resource of the current resource module, after a UTF-16 byte-order mark. On failure the result is 0 and
/// an existing file is untouched.
CORVANE_API int SaveResouceDataToFile(const CString& type, const CString& name, const CString& path);
/// Creates a folder with its missing parents. Nonzero when the folder exists afterwards.
CORVANE_API int MakeDirectory(CString path);
/// Creates every missing folder up to the path's last "\". 1 when the whole path exists afterwards.
CORVANE_API int MakeMutDir(const wchar_t* path);
/// Lets the user choose a folder. Its path with a trailing "\", or empty on cancel.
CORVANE_API CString SelectPath(CWnd* parent, const CString& title);
