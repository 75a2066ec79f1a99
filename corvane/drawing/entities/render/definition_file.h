// The layout that linetype (.lin) and hatch-pattern (.pat) files share.
#pragma once

#include <corvane/framework/core/string.h>

#include <optional>
#include <vector>

namespace Corvane {

/// A header line "*name, description" and the lines up to the next one.
struct Definition {
    CString name;
    std::vector<CString> lines;  ///< Trimmed, without empty lines and ";;" comments.
};

/// The definitions in file order; nothing when the file can't be opened.
std::optional<std::vector<Definition>> ReadDefinitions(const wchar_t* path);

/// The first definition of that name, in any case; null when there is none.
const Definition* FindDefinition(const std::vector<Definition>& definitions, const wchar_t* name);

/// Notes in the prompt window that a file lacks a definition.
void ReportMissingDefinition(const wchar_t* path, const wchar_t* name);

}  // namespace Corvane
