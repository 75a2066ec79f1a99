// The commands that stand for one sign or word.
#pragma once

#include <optional>
#include <string>

namespace Corvane::Companion {

/// The character that a command such as "alpha" or "le" stands for.
std::optional<wchar_t> SymbolNamed(const std::wstring& command);
/// Whether the command is a function's name, such as "sin".
bool IsFunction(const std::wstring& command);
/// The width of a spacing command, as a share of the font size.
std::optional<double> SpaceNamed(const std::wstring& command);

}  // namespace Corvane::Companion
