// Reports, index correction and file queries of the structural library.
#pragma once

#include <corvane/export.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/framework/core/string.h>

namespace QvJGFunEx {

/// DebugMsg reports only while this is not 0. The library never changes it.
extern CORVANE_API int G_bOutDebugMsg;

/// Reports a formatted text through tell_error.
template <class... Args>
void TellError(int code, const wchar_t* format, const Args&... args) {
    tell_error1(code, format, args...);
}

/// Adds a formatted text to the prompt window, if G_bOutDebugMsg says so.
template <class... Args>
void DebugMsg(const wchar_t* format, const Args&... args) {
    if (G_bOutDebugMsg) TellError(Corvane::Report::Note, format, args...);
}

/// 1 when the index lies between a and b. Otherwise reports the message, if any, returns 0 and corrects the index:
/// mode 0 gives a when it was below a and else b, mode 2 gives b, and any other mode a.
CORVANE_API int CorrectIndex(int& index, int a, int b, int mode, const wchar_t* message);

/// 1 when a file or folder of that path exists.
CORVANE_API int IsFileExisit(const wchar_t* path);

/// A module's folder, with its closing separator, and optionally its file name; null means the host program.
/// 0, with both empty, for a module that is not loaded.
CORVANE_API int GetModulePath(HINSTANCE module, CString& folder, CString* fileName);

}  // namespace QvJGFunEx
