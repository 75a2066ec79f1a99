// Reading a DXF text into a document, step by step or as a whole.
#include <corvane/drawing/document/contents.h>
#include <corvane/drawing/document/dxf/sections.h>
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/line_reader.h>

#include <charconv>
#include <optional>
#include <type_traits>

using namespace Corvane;

namespace {

constexpr int MostTableRecords = 1000;
/// The characters that a TEXT holds.
constexpr int LongestText = std::extent_v<decltype(ACAD_TEXT::m_szText)> - 1;
constexpr const wchar_t* LongText = L"图形%s中有长于%d个字符的文字，只读入了前%d个!";

struct TableKind {
    std::string_view name;
    const wchar_t* badCount;
    const wchar_t* noMemory;
};

constexpr TableKind Linetypes{"LTYPE", L"Num_LType Error !", L"Out of Memery When Read LType!"};
constexpr TableKind Layers{"LAYER", L"Num_Layer Error !", L"Out of Memery When Read Layer!"};
constexpr TableKind Styles{"STYLE", L"Num_Style Error !", L"Out of Memery When Read Style!"};
constexpr TableKind DimStyles{"DIMSTYLE", L"Num_DimStyle Error !", L"Out of Memery When Read DimStyle!"};

/// The place behind a section's name. The search goes by lines, so that a stray line earlier in the file does no harm.
std::optional<std::int64_t> SectionStart(FILE* stream, std::string_view name) {
    const std::string_view opening[] = {"  0", "SECTION", "  2", name};
    LineReader lines(stream);
    lines.Seek(0);
    std::size_t matched = 0;
    while (const std::optional<std::string_view> line = lines.NextBytes()) {
        // Before the very first code there may be a byte order mark.
        matched = *line == opening[matched] ? matched + 1 : line->ends_with(opening[0]);
        if (matched == std::size(opening)) return lines.Tell();
    }
    return std::nullopt;
}

constexpr std::string_view CodePagePrefix = "ANSI_";
constexpr unsigned Utf8CodePage = 65001;
/// The first version whose text is UTF-8, whatever code page it names.
constexpr std::string_view FirstUtf8Version = "AC1021";

std::string_view WithoutBlanks(std::string_view value) {
    value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    value.remove_suffix(value.size() - std::min(value.find_last_not_of(' ') + 1, value.size()));
    return value;
}

/// The code page that a file names for its text, as "ANSI_" and its number, when Windows knows it: 0 otherwise, and the
/// file is then read as text files are.
unsigned CodePageNamed(std::string_view name) {
    name = WithoutBlanks(name);
    if (name.size() <= CodePagePrefix.size() || _strnicmp(name.data(), CodePagePrefix.data(), CodePagePrefix.size()))
        return 0;
    const std::string_view digits = name.substr(CodePagePrefix.size());
    unsigned codePage = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), codePage).ptr != digits.data() + digits.size())
        return 0;
    if (codePage == Utf8CodePage) return codePage;
    // Those of more bytes a character, or that shift between states, are no code page of a Windows locale.
    CPINFO info{};
    return codePage <= 0xFFFF && IsValidCodePage(codePage) && GetCPInfo(codePage, &info) && info.MaxCharSize <= 2
               ? codePage
               : 0;
}

/// Whether a drawing of this $ACADVER holds its text as UTF-8.
bool IsUtf8Version(std::string_view version) {
    version = WithoutBlanks(version);
    return version.size() == FirstUtf8Version.size() && version.starts_with("AC") && version >= FirstUtf8Version;
}

}  // namespace

namespace Corvane {

/// The reading steps, on one buffered pass over a stream.
class DxfReader {
public:
    /// `name` names the drawing in reports.
    DxfReader(DXF& document, FILE* stream, const wchar_t* name = L"")
        : m_document(document), m_groups(stream), m_name(name) {
        if (const DocumentExtras* extras = ExtrasIfAny(document)) m_groups.SetCodePage(extras->fileCodePage);
    }

    bool FindSection(std::string_view name) {
        const std::optional<std::int64_t> start = SectionStart(m_groups.ReleaseStream(), name);
        if (start) m_groups.Seek(*start);
        return start.has_value();
    }

    bool ReadHeader() {
        SetFileCodePage(0);
        ExtrasOf(m_document).fileStyles = false;
        ExtrasOf(m_document).longTextTold = false;
        if (!FindSection("HEADER")) return false;
        unsigned namedCodePage = 0;
        bool isUtf8 = false;
        while (const Group* group = m_groups.Next()) {
            if (group->Is(GroupCode::Start, "ENDSEC")) break;
            if (group->Is(HeaderVariableCode, "$LTSCALE")) {
                const Group* scale = m_groups.Next();
                if (scale && scale->code == HeaderRealCode) m_document.m_dLTScale = static_cast<float>(scale->Real());
            } else if (group->Is(HeaderVariableCode, "$DWGCODEPAGE")) {
                const Group* name = m_groups.Next();
                if (name && name->code == HeaderNameCode) namedCodePage = CodePageNamed(name->value);
            } else if (group->Is(HeaderVariableCode, "$ACADVER")) {
                const Group* version = m_groups.Next();
                if (version && version->LooseCode() == GroupCode::Text) isUtf8 = IsUtf8Version(version->value);
            }
        }
        SetFileCodePage(isUtf8 ? Utf8CodePage : namedCodePage);
        return true;
    }

    bool ReadTables() {
        if (!FindSection("TABLES")) return false;
        // Entities fall back on the first record of these three, so it stays in use until the file gives others.
        for (int* count : {&m_document.m_nNumLType, &m_document.m_nNumLayer, &m_document.m_nNumStyle})
            *count = std::min(*count, 1);
        m_document.m_nNumDimStyle = 0;
        ExtrasOf(m_document).fileStyles = false;
        while (const Group* group = m_groups.Next()) {
            if (group->Is(GroupCode::Start, "ENDSEC")) return true;
            if (group->Is(GroupCode::Start, "TABLE")) ReadTable();
        }
        return false;
    }

    bool ReadTable() {
        const Group* name = m_groups.NextInRecord();
        while (name && name->code != GroupCode::Name) name = m_groups.NextInRecord();
        if (!name) return false;
        if (name->value == Linetypes.name) return ReadRecords(LinetypesOf(m_document), Linetypes);
        if (name->value == Layers.name) return ReadRecords(LayersOf(m_document), Layers);
        if (name->value == Styles.name)
            return ExtrasOf(m_document).fileStyles = ReadRecords(StylesOf(m_document), Styles);
        if (name->value == DimStyles.name) return ReadRecords(DimStylesOf(m_document), DimStyles);
        return false;
    }

    /// Leaves the reader before the next block definition.
    bool FindBlock() {
        while (const Group* group = m_groups.Next()) {
            if (group->code != GroupCode::Start) continue;
            if (group->value == "ENDSEC" || group->value == "EOF" || group->value == "ENDBLK") return false;
            if (group->value != "BLOCK") continue;
            m_groups.PutBack();
            return true;
        }
        return false;
    }

    /// Leaves the reader before the next entity of a known kind.
    ACAD_Entity_Type FindEntity() { return FindNextEntity(m_groups, EntityList::Section); }

    /// Hosts walk the lists right after reading, so what is read knows its document at once.
    bool Read(ACAD_ENTITY& entity) {
        const bool read = entity.ReadRecord(m_groups);
        TellOfCutTexts();
        if (!read) return false;
        Complete(entity);
        // A block's texts are shown like those of the drawing itself.
        if (auto* block = dynamic_cast<ACAD_BLOCK*>(&entity))
            for (void* item : block->m_EntityList) Complete(Adopted(item, m_document));
        return true;
    }

    /// Reads the whole file. The result is the complaint about it, or null.
    const wchar_t* ReadDrawing() {
        const BulkLoad load;
        ReadHeader();
        if (!ReadTables()) return L"读入表段时错误";
        if (FindSection("BLOCKS")) ReadBlocks();
        if (!FindSection("ENTITIES")) return L"找不到实体段的开始标志 !";
        ReadEntities();
        return nullptr;
    }

private:
    void SetFileCodePage(unsigned codePage) {
        ExtrasOf(m_document).fileCodePage = codePage;
        m_groups.SetCodePage(codePage);
    }

    /// Leaves the reader before the next record of the kind, or before whatever ends the table.
    bool FindRecord(std::string_view kind) {
        while (const Group* group = m_groups.Next()) {
            if (group->code != GroupCode::Start) continue;
            const bool found = group->value == kind;
            if (!found && group->value != "ENDTAB" && group->value != "TABLE" && group->value != "ENDSEC") continue;
            m_groups.PutBack();
            return found;
        }
        return false;
    }

    /// The count in a table's header is only an upper bound, and often not even that.
    int CountRecords(std::string_view kind) {
        const std::int64_t start = m_groups.Tell();
        int count = 0;
        for (; count <= MostTableRecords && FindRecord(kind); ++count) m_groups.Next();
        m_groups.Seek(start);
        return count;
    }

    template <class Record>
    bool ReadRecords(RecordTable<Record> table, const TableKind& kind) {
        const int count = CountRecords(kind.name);
        if (count < 1 || count > MostTableRecords) {
            tell_error(Report::Error, kind.badCount);
            return false;
        }
        if (!table.TakeIntoUse(count) && !table.Allocate(count, count)) {
            tell_error(Report::Error, kind.noMemory);
            return false;
        }
        table.count = count;
        table.records[0].m_pDxf = &m_document;
        for (Record& record : table.InUse())
            if (FindRecord(kind.name)) record.ReadRecord(m_groups);
        return true;
    }

    /// Once for each reading of a file: a drawing may hold many such texts.
    void TellOfCutTexts() const {
        if (m_groups.CutTexts() == 0 || ExtrasOf(m_document).longTextTold) return;
        ExtrasOf(m_document).longTextTold = true;
        tell_error1(Report::Note, LongText, m_name, LongestText, LongestText);
    }

    void Complete(ACAD_ENTITY& entity) const {
        entity.m_pDxf = &m_document;
        if (entity.GetType() != ENTITY_TEXT) return;
        auto& text = static_cast<ACAD_TEXT&>(entity);
        // A drawing without styles leaves a text the width factor that the file left out.
        const DocumentExtras* extras = ExtrasIfAny(m_document);
        if (text.m_bWidthFactorRead || !extras || !extras->fileStyles) return;
        if (const ACAD_STYLE* style = ReadStyle(m_document, text.m_szStyle))
            text.m_dWidthFactor = style->m_dWidthFactor;
    }

    void ReadBlocks() {
        while (FindBlock()) {
            auto block = std::make_unique<ACAD_BLOCK>();
            if (!Read(*block)) return;
            CatchUpDimensionCounter(m_document, block->m_szName);
            AppendTo(m_document.m_BlockList, std::move(block));
        }
    }

    void ReadEntities() {
        while (std::unique_ptr<ACAD_ENTITY> entity = NewEntity(FindEntity())) {
            if (!Read(*entity)) return;
            // A text of blanks or control characters is some program's; only one without any is nothing.
            if (entity->GetType() == ENTITY_TEXT && !static_cast<ACAD_TEXT&>(*entity).m_szText[0]) continue;
            if (entity->GetType() == ENTITY_DIMENSION)
                CatchUpDimensionCounter(m_document, static_cast<ACAD_DIMENSION&>(*entity).m_szBlockName);
            CPtrList& space = entity->m_bPaperSpace ? PaperSpace::Of(m_document) : m_document.m_EntityList;
            AppendTo(space, std::move(entity));
        }
    }

    DXF& m_document;
    GroupReader m_groups;
    const wchar_t* m_name;
};

}  // namespace Corvane

namespace {

/// Outside the reading mode the steps see an empty file, and so fail.
DxfReader StepsOf(DXF& document) {
    return {document, document.m_nMode == DXF::ModeReading ? document.m_pFile : nullptr};
}

ACAD_ENTITY* PrototypeOf(DXF& document, ACAD_Entity_Type type) {
    for (ACAD_ENTITY* prototype :
         std::initializer_list<ACAD_ENTITY*>{&document.m_Point, &document.m_Line, &document.m_Text, &document.m_Circle,
                                             &document.m_Arc, &document.m_Pline, &document.m_Solid, &document.m_3DFace,
                                             &document.m_Insert, &document.m_Dimension, &document.m_Hatch})
        if (prototype->GetType() == type) return prototype;
    return nullptr;
}

}  // namespace

int DXF::Find_Start_Head() {
    return StepsOf(*this).FindSection("HEADER");
}

int DXF::Find_Start_Tables() {
    return StepsOf(*this).FindSection("TABLES");
}

int DXF::Find_Start_Blocks() {
    return StepsOf(*this).FindSection("BLOCKS");
}

int DXF::Find_Start_Entities() {
    return StepsOf(*this).FindSection("ENTITIES");
}

int DXF::Read_Head() {
    return StepsOf(*this).ReadHeader();
}

int DXF::Read_Tables() {
    return StepsOf(*this).ReadTables();
}

int DXF::Read_One_Table() {
    return StepsOf(*this).ReadTable();
}

int DXF::Read_One_Block() {
    DxfReader steps = StepsOf(*this);
    return steps.FindBlock() && steps.Read(m_Block);
}

ACAD_Entity_Type DXF::Read_One_Entity() {
    if (m_nMode != ModeReading) return ENTITY_NONE;
    DxfReader steps = StepsOf(*this);
    const ACAD_Entity_Type type = steps.FindEntity();
    ACAD_ENTITY* prototype = PrototypeOf(*this, type);
    return !prototype || steps.Read(*prototype) ? type : ENTITY_NONE;
}

namespace {

int ReadWhole(DXF& document, FILE* stream, const wchar_t* name) {
    if (!stream || !document.m_bMemDxf) return 0;
    if (document.m_pFile == stream)
        document.m_pFile = nullptr;  // Emptying the document would close the caller's stream.
    if (!document.Open_MemDxf()) return 0;
    document.m_nMode = DXF::ModeReading;
    const wchar_t* complaint = DxfReader(document, stream, name).ReadDrawing();
    if (complaint) tell_error(Report::Error, complaint);
    return !complaint;
}

}  // namespace

int DXF::Read_FileDxf_To_Mem(const wchar_t* path) {
    const FileHandle file = OpenFile(path, L"rb");
    return ReadWhole(*this, file.get(), path);
}

int DXF::Read_FileDxf_To_Mem(FILE* stream) {
    return ReadWhole(*this, stream, L"");
}
