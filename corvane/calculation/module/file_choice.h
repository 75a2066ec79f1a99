// Lets the user choose a file of a module's own type.
#pragma once

#include <corvane/framework/core/string.h>

#include <optional>

class CWnd;

namespace Corvane {

/// Nothing when the user cancels.
std::optional<CString> ChooseFileToRead(CWnd* parent, const CString& program, const CString& extension);
/// The path in upper case with the extension. Nothing when the user cancels or won't have that file replaced.
std::optional<CString> ChooseFileToWrite(CWnd* parent, const CString& program, const CString& extension);

}  // namespace Corvane
