// Paths of the checkout, and programs that run outside Wine: the independent checkers and references.
#pragma once

#include <string>
#include <vector>

namespace Corvane::Testing {

/// The Windows path of a file of the checkout, such as L"tests/support/files.h".
std::wstring SourcePath(const std::wstring& relative);

/// The Windows path of a file in the running configuration's build folder, such as L"bin/footing.exe".
std::wstring BuildPath(const std::wstring& relative);

/// A name for this process that no other running test program has, though each desktop's server counts processes
/// from the same number.
std::wstring ProcessTag();

/// The path under which programs outside Wine find a file.
std::string UnixPath(const std::wstring& path);

std::string ToUtf8(const std::wstring& text);
std::wstring FromUtf8(const std::string& text);

struct Outcome {
    int status = -1;     ///< The exit status; -1 when the program did not start or end.
    std::string output;  ///< Standard output.
    std::string errors;  ///< Standard error.
};

/// Runs a Unix program on the same display and waits for it. Pass files through UnixPath.
Outcome RunOutside(const std::vector<std::string>& command);

/// Runs a script of the checkout with the system's Python, which has ezdxf, shapely, matplotlib and Pillow.
Outcome RunPython(const std::wstring& script, const std::vector<std::string>& arguments = {});

}  // namespace Corvane::Testing
