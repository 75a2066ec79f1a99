// Finds and parses the definition of a complex linetype.
#include <corvane/drawing/entities/render/complex_linetype.h>

#include <corvane/drawing/entities/render/definition_file.h>
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/parse.h>

#include <algorithm>
#include <cwchar>
#include <set>
#include <string>

// Recognises the names of complex linetypes and fills a `ComplexLineType` from a definition file.
// `Load` asks a cache of one file for its definitions, picks one by name and parses its first line
// into dash lengths and text elements. The cache and the set of failures already reported are
// globals that outlive each call.
CString G_strLTypeFile;

int IsComplexLineType(const wchar_t* name) {
    if (!name) return 0;
    // Asked for every line drawn, so most names are turned down by their first letter.
    constexpr wchar_t LowerCaseBit = 0x20;
    // Setting the bit turns F (0x46) into f (0x66). An empty name gives 0x20, which matches no
    // entry.
    for (const wchar_t* known : {L"fhx", L"swx", L"bzhjcx", L"jdbzh", L"pxbzh"})
        if ((name[0] | LowerCaseBit) == known[0] && _wcsicmp(name, known) == 0) return 1;
    // Unlike the names above, this mark is case-sensitive and may stand anywhere in the name.
    return std::wstring_view(name).find(L"ZDY_") != std::wstring_view::npos;
}

namespace Corvane {
namespace {

/// The linetype file that was asked for last. It is checked against the disk once in each drawing pass.
class CachedFile {
public:
    /// Null when the file can't be opened.
    const std::vector<Definition>* Definitions(const wchar_t* path) {
        const std::uint64_t pass = DrawingPass::CurrentNumber();
        // Pass 0 never counts as checked, so every call made under it looks at the disk again. The
        // returned pointer leads into the cache and holds only until a later refresh replaces the
        // definitions.
        if (m_path != path || pass == 0 || pass != m_nCheckedInPass) Refresh(path);
        m_nCheckedInPass = pass;
        return m_definitions ? &*m_definitions : nullptr;
    }

private:
    /// The size and the time of the last write; zeros for a missing file.
    using Stamp = std::array<DWORD, 3>;

    void Refresh(const wchar_t* path) {
        WIN32_FILE_ATTRIBUTE_DATA facts{};
        GetFileAttributesExW(path, GetFileExInfoStandard, &facts);
        const Stamp stamp{facts.nFileSizeLow, facts.ftLastWriteTime.dwLowDateTime,
                          facts.ftLastWriteTime.dwHighDateTime};
        // Without the last test, a file that couldn't be read would not be tried again while its
        // stamp stays the same.
        if (m_path == path && stamp == m_stamp && m_definitions) return;
        m_definitions = ReadDefinitions(path);
        m_path = path;
        m_stamp = stamp;
    }

    std::wstring m_path;
    Stamp m_stamp{};
    std::uint64_t m_nCheckedInPass = 0;
    // No value means that the last read failed, which differs from a list without entries.
    std::optional<std::vector<Definition>> m_definitions;
};

CachedFile g_linetypeFile;
std::set<std::pair<std::wstring, std::wstring>> g_reportedFailures;

void ReportOnce(const wchar_t* path, const wchar_t* name, bool fileWasRead) {
    // `emplace` reports false for a pair that is already there, so a linetype that fails at every
    // redraw gives one message.
    if (!g_reportedFailures.emplace(path, name).second) return;
    const KeptBinding binding;
    if (fileWasRead)
        ReportMissingDefinition(path, name);
    else
        tell_error1(Report::Error, L"不能打开指定的线型文件：\n%s!\n ", path);
}

std::wstring_view Trimmed(std::wstring_view text, std::wstring_view unwanted = L" \t") {
    // When every character is unwanted, the search gives `npos`. The minimum then removes the
    // whole text, and in the next line `npos + 1` wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(unwanted), text.size()));
    return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

/// Splits at the commas that are neither in quotes nor in brackets.
std::vector<std::wstring_view> Fields(std::wstring_view text) {
    // The views point into the caller's text, which has to outlive them.
    std::vector<std::wstring_view> fields;
    bool quoted = false, bracketed = false;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'"') quoted = !quoted;
        // Brackets inside quotes are plain text, so they must not reach the next test.
        if (quoted) continue;
        if (text[i] == L'[' || text[i] == L']') bracketed = text[i] == L'[';
        if (text[i] == L',' && !bracketed) {
            fields.push_back(Trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    // An empty field between two commas is kept, but a comma at the very end adds none: `a,,b,`
    // gives three fields.
    if (start < text.size()) fields.push_back(Trimmed(text.substr(start)));
    return fields;
}

/// Stores a field such as "S=2.5".
void StoreSetting(TextIns& element, std::wstring_view field) {
    const struct {
        const wchar_t* letters;
        float& value;
    } settings[] = {{L"Rr", element.R}, {L"Aa", element.A}, {L"Ss", element.S}, {L"Xx", element.X}, {L"Yy", element.Y}};
    // The first entry with a letter anywhere in the field wins, so the order of the table matters.
    const auto setting = std::ranges::find_if(
        settings, [field](const auto& candidate) { return field.find_first_of(candidate.letters) != field.npos; });
    if (setting != std::end(settings))
        setting->value = static_cast<float>(ParseReal(field.substr(std::min<size_t>(2, field.size()))));
}

/// Parses `["text", style, settings...]`.
TextIns ParseTextElement(std::wstring_view bracketed) {
    TextIns element;
    // `["GAS",STD,S=.1]` becomes the text GAS, the style STD and S = 0.1. The settings may come in
    // any order.
    const std::vector<std::wstring_view> fields = Fields(Trimmed(bracketed, L"[]"));
    if (!fields.empty()) CopyText(element.text, std::size(element.text), Trimmed(fields[0], L"\""));
    if (fields.size() > 1) CopyText(element.style, std::size(element.style), fields[1]);
    for (size_t i = 2; i < fields.size(); ++i) StoreSetting(element, fields[i]);
    return element;
}

// `A,.5,["GAS",STD],-.2` stores 0.5, `TextPlace` and -0.2 as dashes, and one text element. The
// n-th `TextPlace` belongs to the n-th element.
void ParsePattern(ComplexLineType& linetype, std::wstring_view line) {
    constexpr std::wstring_view Alignment = L"A,";
    if (!line.starts_with(Alignment)) return;
    line = line.substr(0, line.find_last_not_of(L", \t") + 1);
    // A line of just `A,` has been cut to `A` by now, and the minimum keeps the start within it.
    for (const std::wstring_view field : Fields(line.substr(std::min(Alignment.size(), line.size())))) {
        // Tested before either array grows, so that `m_fDash` isn't overrun and no text is added
        // without its place.
        if (linetype.m_nDashNum == ComplexLineType::MostElements) return;
        const bool isText = field.starts_with(L'[');
        if (isText) linetype.m_arrTextIns.Add(ParseTextElement(field));
        linetype.m_fDash[linetype.m_nDashNum++] =
            isText ? ComplexLineType::TextPlace : static_cast<float>(ParseReal(field));
    }
}

}  // namespace

int ComplexLineType::Load(const wchar_t* file, const wchar_t* name) {
    if (!file || !name) return 0;
    // This one name is looked up, reported and stored under another.
    const wchar_t* wanted = _wcsicmp(name, L"bzhjcx") == 0 ? L"bzhjcx2" : name;
    const std::vector<Definition>* definitions = g_linetypeFile.Definitions(file);
    const Definition* definition = definitions ? FindDefinition(*definitions, wanted) : nullptr;
    if (!definition) {
        ReportOnce(file, name, definitions != nullptr);
        // The object still holds what it held before the call.
        return 0;
    }
    CopyText(m_szName, wanted);
    // `ParsePattern` appends, so the old pattern has to go first. A definition without a pattern
    // line still returns 1 and leaves no elements.
    m_nDashNum = 0;
    m_arrTextIns.RemoveAll();
    if (!definition->lines.empty()) ParsePattern(*this, definition->lines.front().View());
    return 1;
}

}  // namespace Corvane
