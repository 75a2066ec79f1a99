// Every kind of save by path, as the save tests drive them: each writes a content of a given size into a folder.
#pragma once

#include <functional>
#include <span>
#include <string>

namespace Corvane::Testing {

/// Saves a content of `size` records to its file in a folder.
struct SaveKind {
    const wchar_t* name;
    std::function<int(const std::wstring& folder, int size)> save;
    /// Whether a failure to write in place is reported; the companions link no library that could.
    bool reports = true;
    /// What a fresh reader sees of the file at `path`: its bytes, or for a drawing whose handles count on from save
    /// to save, its lines and whether it ends.
    std::string Content(const std::wstring& path) const;
};

/// The sizes that tell an earlier file from a later one.
inline constexpr int Small = 10, Large = 2000;

std::span<const SaveKind> SaveKinds();
const SaveKind& SaveKindNamed(const std::wstring& name);

}  // namespace Corvane::Testing
