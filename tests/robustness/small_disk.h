// A small disk of its own for a test, of the file system that the test's parameter names, to fill.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Corvane::Testing {

/// Writes the file again with a hole wherever a page is all zeros, as a file system may store an old file.
void MakeSparse(const std::wstring& path);

/// A tmpfs of 4 MB or a btrfs of 128 MB, mounted for each test of a program on a folder of that program's own.
/// Mounting it takes root, or sudo without a password, which `./dev test` asks for first.
class SmallDisk : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override;
    void TearDown() override;

    std::wstring Folder() const { return m_path; }
    /// Fills the disk, then gives back about `room` bytes, which the disk shows free.
    void LeaveRoom(std::int64_t room);
    std::int64_t FreeRoom() const;
    void RemoveFiller();
    /// What a folder on the disk holds, but the filler.
    std::vector<std::wstring> Names(const std::wstring& folder = {}) const;
    /// Makes a folder on the disk, lets `fill` put files into it, and then lets files be made and written there but
    /// not deleted or renamed.
    std::wstring KeepingFolder(const std::function<void(const std::wstring& folder)>& fill);
    void RemoveKeepingFolder();

private:
    std::wstring m_path;
    std::wstring m_image;
    bool m_mounted = false;
    std::vector<std::string> m_unmountAs;
};

}  // namespace Corvane::Testing
