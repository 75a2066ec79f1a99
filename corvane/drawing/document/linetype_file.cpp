// Adding a linetype from a linetype (.lin) file.
#include <corvane/drawing/document/record_table.h>
#include <corvane/drawing/entities/render/complex_linetype.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/line_reader.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/foundation/text/scanner.h>

#include <cmath>
#include <optional>

using namespace Corvane;

namespace {

/// A definition is a header line "*NAME,description" and a pattern line "A,length,length,...".
struct Definition {
    CString header;
    CString pattern;
};

bool NextUncommented(LineReader& lines, CString& line) {
    while (lines.Next(line))
        if (!FirstToken(line).View().starts_with(L";;")) return true;
    return false;
}

std::optional<Definition> FindDefinition(FILE* stream, const wchar_t* name) {
    LineReader lines(stream);
    Definition definition;
    while (NextUncommented(lines, definition.header)) {
        // Only a line with an asterisk can be a header, so pattern lines are passed over. The
        // first header with the name wins, and the next line that is not a comment is its pattern.
        if (!definition.header.View().starts_with(L'*') || FirstToken(definition.header.Mid(1)) != name) continue;
        NextUncommented(lines, definition.pattern);
        return definition;
    }
    return std::nullopt;
}

// Takes the text between the first comma and the second, or up to the end. In "*DASHED,Dashed,x"
// the commas are at 7 and 14, so 6 characters from index 8 give "Dashed". Without a comma the
// description is empty.
CString Description(const CString& header) {
    const int start = header.Find(L',') + 1;
    if (start == 0) return {};
    const int end = header.Find(L',', start);
    return end < 0 ? header.Mid(start) : header.Mid(start, end - start);
}

/// The parts of a text or shape element count as numbers here; the complex-linetype drawer reads the file itself.
void SetDashes(ACAD_LTYPE& linetype, std::wstring_view pattern) {
    constexpr std::wstring_view Separators = L" \t,";
    float length = 0;
    linetype.m_nDashCount = 0;
    // A pattern that does not begin with "A," yields no dashes and a length of 0.
    std::size_t next = pattern.starts_with(L"A,") ? pattern.find_first_not_of(Separators, 1) : pattern.npos;
    while (next != pattern.npos && linetype.m_nDashCount < ACAD_LTYPE::MaxDashes) {
        const std::size_t end = pattern.find_first_of(Separators, next);
        const auto dash = static_cast<float>(ParseReal(pattern.substr(next, end - next)));
        linetype.m_dDashes[linetype.m_nDashCount++] = dash;
        // Gaps are negative, so the length adds up absolute values: "A,0.5,-0.25" gives two dashes
        // and a length of 0.75. Numbers beyond MaxDashes are neither stored nor counted.
        length += std::abs(dash);
        next = pattern.find_first_not_of(Separators, end);
    }
    linetype.m_dPatternLength = length;
}

}  // namespace

ACAD_LTYPE* DXF::Add_LType(const wchar_t* path, const wchar_t* name) {
    if (!LinetypesOf(*this).Give()) return nullptr;
    // A linetype that the drawing already has is returned as it is, and the file is not opened.
    if (ACAD_LTYPE* existing = LinetypesOf(*this).Find(name)) return existing;
    if (!LinetypesOf(*this).Accepts(name)) return nullptr;
    const FileHandle file = OpenFile(path, L"rt");
    if (!file) {
        tell_error1(Report::Error, L"不能打开指定的线型文件：\n%s!\n ", path);
        return nullptr;
    }
    // The path is kept in a global, which stays set even if the name is then not found.
    G_strLTypeFile = path;
    const std::optional<Definition> definition = FindDefinition(file.get(), name);
    if (!definition) {
        tell_error1(Report::Note, L"在 %s 中找不到 %s!", G_strLTypeFile, name);
        return nullptr;
    }
    // The record is added only once the definition has been found, so a missing file or name
    // leaves no half-filled linetype in the table.
    ACAD_LTYPE& linetype = LinetypesOf(*this).Append();
    CopyText(linetype.m_szName, name);
    CopyText(linetype.m_szDescription, Description(definition->header));
    SetDashes(linetype, definition->pattern.View());
    return &linetype;
}
