// The layout that linetype (.lin) and hatch-pattern (.pat) files share.
#include <corvane/drawing/entities/render/definition_file.h>

#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/line_reader.h>

#include <algorithm>

namespace Corvane {

// Groups the lines of a definition file under their "*" headers, for FindDefinition to search by
// name. Lines before the first header are dropped, and a file without headers gives an empty list,
// unlike one that can't be opened.
std::optional<std::vector<Definition>> ReadDefinitions(const wchar_t* path) {
    const FileHandle file = OpenFile(path, L"rt");
    if (!file) return std::nullopt;
    std::vector<Definition> definitions;
    LineReader reader(file.get());
    for (CString line; reader.Next(line);) {
        const std::wstring_view text = line.Trim().View();
        if (text.starts_with(L'*'))
            definitions.push_back({line.Mid(1, (line + L",").FindOneOf(L", \t") - 1), {}});
        else if (!text.empty() && !text.starts_with(L";;") && !definitions.empty())
            definitions.back().lines.push_back(line);
    }
    return definitions;
}

const Definition* FindDefinition(const std::vector<Definition>& definitions, const wchar_t* name) {
    const auto found = std::ranges::find_if(
        definitions, [name](const Definition& definition) { return definition.name.CompareNoCase(name) == 0; });
    // Points into the caller's vector, so it holds only while that is alive and unchanged.
    return found == definitions.end() ? nullptr : &*found;
}

void ReportMissingDefinition(const wchar_t* path, const wchar_t* name) {
    tell_error1(Report::Note, L"在 %s 中找不到 %s!", path, name);
}

}  // namespace Corvane
