// Files for tests: a temporary work folder, fixtures, and whole files as bytes.
#pragma once

#include <gtest/gtest.h>
#include <tests/support/outside.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Testing {

/// A new, empty folder that goes with everything in it when the object does.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    /// The path of a file in the folder; without a name, the folder itself with a trailing backslash.
    std::wstring Path(const std::wstring& name = {}) const { return m_path + name; }
    /// Makes a file in the folder and gives its path.
    std::wstring Write(const std::wstring& name, std::string_view bytes) const;
    std::string Read(const std::wstring& name) const;
    /// The names of what the folder holds, sorted.
    std::vector<std::wstring> Names() const;

private:
    std::wstring m_path;
};

/// The path of a file that a `corvane_fixtures` script made; without a name, of their folder.
std::wstring Fixture(const std::wstring& name = {});

/// The whole file; empty when it can't be read.
std::string ReadBytes(const std::wstring& path);
void WriteBytes(const std::wstring& path, std::string_view bytes);
bool FileExists(const std::wstring& path);

/// For `EXPECT_TRUE(Succeeded(RunPython(...)))`: shows what the program printed when it failed.
testing::AssertionResult Succeeded(const Outcome& outcome);

/// Each line that a script of the checkout printed, read as fields separated by blanks; a failing script fails the
/// test that runs it.
std::vector<std::istringstream> PythonLines(const std::wstring& script, const std::vector<std::string>& arguments = {});

}  // namespace Corvane::Testing
