// Every kind of save by path, as the save tests drive them: each writes a content of a given size into a folder.
#pragma once

#include <corvane/framework/core/win32.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Testing {

/// Saves a content of `size` records to its file in a folder.
struct SaveKind {
    const wchar_t* name;
    std::function<int(const std::wstring& folder, int size)> save;
    /// Whether a failure is reported in a box; a companion, which links no library that could, leaves the system's
    /// reason in its last error.
    bool reports = true;
    /// What a fresh reader sees of the file at `path`: its bytes, or for a drawing whose handles count on from save
    /// to save, its lines and whether it ends.
    std::string Content(const std::wstring& path) const;
};

/// What a save writes: what a fresh reader sees of it, and its bytes.
struct Written {
    std::string content;
    std::string bytes;
};

/// What a save of a size writes, in a folder with room enough.
Written WrittenBy(const SaveKind& save, int size);

/// A save as its host saw it.
struct Seen {
    int result = -1;
    DWORD error = 0;                 ///< The system's last error after it.
    std::vector<std::string> boxes;  ///< What the boxes that it showed said.

    /// Whether a save that gave 0 said why: in a box, or, for a companion, in the system's last error.
    bool ToldWhy(const SaveKind& kind) const { return kind.reports ? !boxes.empty() : error != 0; }
};

/// Saves a content of `size` records to the kind's file in a folder, and keeps what the host saw.
Seen SaveWatched(const SaveKind& kind, const std::wstring& folder, int size);

/// The sizes that tell an earlier file from a later one.
inline constexpr int Small = 10, Large = 2000;

std::span<const SaveKind> SaveKinds();
const SaveKind& SaveKindNamed(const std::wstring& name);

}  // namespace Corvane::Testing
