// Files for tests.
#include <corvane/framework/core/win32.h>
#include <tests/support/files.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Corvane::Testing {

namespace {

/// Removes a folder with all it holds, read-only files too, as a save leaves the new file that a crash kept.
void RemoveFolder(const std::wstring& path, std::error_code& error) {
    // Windows refuses to delete read-only files, so the attributes are reset first. If the folder
    // doesn't exist, the iterator equals the end at once and only the error is set.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error))
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    std::filesystem::remove_all(path, error);
}

}  // namespace

WorkFolder::WorkFolder() {
    // Tells the folders of one process apart, so a test can hold several at a time.
    static int count = 0;
    m_path = BuildPath(L"work\\" + ProcessTag() + L"-" + std::to_wstring(++count) + L"\\");
    std::error_code error;
    // Clears what an earlier run left under the same path. The error isn't looked at, since a
    // missing folder is the normal case.
    RemoveFolder(m_path, error);
    std::filesystem::create_directories(m_path);
}

WorkFolder::~WorkFolder() {
    std::error_code ignored;
    RemoveFolder(m_path, ignored);
}

std::wstring WorkFolder::Write(const std::wstring& name, std::string_view bytes) const {
    WriteBytes(Path(name), bytes);
    return Path(name);
}

std::string WorkFolder::Read(const std::wstring& name) const {
    return ReadBytes(Path(name));
}

std::vector<std::wstring> WorkFolder::Names() const {
    std::vector<std::wstring> names;
    // Looks at the top level alone; a subfolder gives one name.
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) names.push_back(entry.path().filename());
    // The iterator promises no order.
    std::ranges::sort(names);
    return names;
}

std::wstring Fixture(const std::wstring& name) {
    return BuildPath(L"fixtures\\" + name);
}

std::string ReadBytes(const std::wstring& path) {
    std::ostringstream bytes;
    // An empty or unreadable file inserts nothing, which leaves the string empty.
    bytes << std::ifstream(path.c_str(), std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteBytes(const std::wstring& path, std::string_view bytes) {
    std::ofstream file(path.c_str(), std::ios::binary);
    // Writing is buffered, so without the flush a full disk would show only in the destructor,
    // which reports nothing. A file that couldn't be opened fails here too.
    EXPECT_TRUE(file.write(bytes.data(), bytes.size()).flush().good()) << "can't write " << ToUtf8(path);
}

bool FileExists(const std::wstring& path) {
    // True for a folder as well.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

testing::AssertionResult Succeeded(const Outcome& outcome) {
    if (outcome.status == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "exit status " << outcome.status << "\n" << outcome.output << outcome.errors;
}

std::vector<std::istringstream> PythonLines(const std::wstring& script, const std::vector<std::string>& arguments) {
    const Outcome outcome = RunPython(script, arguments);
    EXPECT_TRUE(Succeeded(outcome));
    std::vector<std::istringstream> lines;
    std::istringstream output(outcome.output);
    // A blank line still gives a stream, one without fields, so positions match the printed lines.
    for (std::string line; std::getline(output, line);) lines.emplace_back(line);
    return lines;
}

}  // namespace Corvane::Testing
