// Writing a document in memory in the 2000 form. The uneven blanks before some codes are those of all stored files.
#include <corvane/drawing/document/dxf/sections.h>

#include <cwchar>
#include <vector>

using namespace Corvane;

namespace {

// Writes a document as a 2000-form DXF in one pass: header, tables, blocks, entities, then a
// constant OBJECTS section. What belongs to every such file comes from constant groups and name
// lists, the rest from the document's record tables and lists, with its copies of the fixed parts
// filtered out. One running counter, m_handle, numbers tables, records and blocks as they are
// written and then gives the entities their start, so the order of calls decides the handles.
// SaveText surrounds the pass with its checks and puts the finished file in place.
struct FixedGroup {
    // A number, or the exact text of the code line where its blanks differ: 3 and " 3" are the
    // same code.
    CodeLine code;
    std::string_view value;
};

// clang-format off
constexpr FixedGroup Objects[] = {
    // The root dictionary
    {0, "DICTIONARY"}, {5, " 13"}, {330, "0"}, {100, "AcDbDictionary"}, {281, "     1"},
    {3, "ACAD_GROUP"}, {350, " 14"}, {" 3", "ACAD_MLINESTYLE"}, {350, " 16"}, {3, "ACAD_PLOTSETTINGS"}, {350, " 17"},
    {3, "ACAD_PLOTSTYLENAME"}, {350, " 18"}, {" 3", "ACAD_WIPEOUT_VARS"}, {350, "1B2"},
    // Groups, multiline styles and plot settings, all empty
    {0, "DICTIONARY"}, {5, " 14"}, {330, " 13"}, {100, "AcDbDictionary"}, {281, "     1"},
    {0, "DICTIONARY"}, {5, " 16"}, {330, " 13"}, {100, "AcDbDictionary"}, {281, "     1"},
    {0, "DICTIONARY"}, {5, " 17"}, {102, "{ACAD_REACTORS"}, {330, " 13"}, {102, "}"}, {330, " 13"},
    {100, "AcDbDictionary"}, {281, "     1"},
    // Wipeouts show their frames
    {0, "WIPEOUTVARIABLES"}, {5, "1B2"}, {102, "{ACAD_REACTORS"}, {330, " C"}, {102, "}"}, {330, "C"},
    {100, "AcDbWipeoutVariables"}, {"70", "1"},
    // The plot style names, with "Normal" as their default
    {0, "ACDBDICTIONARYWDFLT"}, {5, " 18"}, {102, "{ACAD_REACTORS"}, {330, " 13"}, {102, "}"}, {330, " 13"},
    {100, "AcDbDictionary"}, {281, "     1"}, {3, "Normal"}, {350, " 19"}, {100, "AcDbDictionaryWithDefault"},
    {340, " 19"},
    {0, "ACDBPLACEHOLDER"}, {5, " 19"}, {102, "{ACAD_REACTORS"}, {330, " 18"}, {102, "}"}, {330, " 18"},
};
// clang-format on

constexpr FixedGroup SolidLinetype[] = {{70, "0"}, {3, " "}, {72, "65"}, {73, "0"}, {40, "0.0"}};
constexpr FixedGroup BlockAtOrigin[] = {{70, "0"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}};
// These follow the record's handle and precede its name; WriteBlockRecord relies on that order.
constexpr FixedGroup BlockRecordMarkers[] = {
    {"  330", "1"}, {"  100", "AcDbSymbolTableRecord"}, {"  100", "AcDbBlockTableRecord"}};

constexpr CodeLine Owner = 330;
// The same code as Owner, with other blanks. APPID takes the plain one, the other tables that name
// an owner take this one.
constexpr CodeLine PaddedOwner = "  330";
constexpr CodeLine Layout = "  340";
constexpr CodeLine Version = " 1";
// A block's header gives its name twice, under the usual name code and again under this one.
constexpr int SecondName = 3;

// Every file of this form has these. A document that was read from one holds copies, which are not written again.
constexpr const wchar_t* FixedLinetypes[] = {L"ByBlock", L"ByLayer"};
// Model space must stay first: SheetRead tells it from the paper sheets by index 0.
constexpr const wchar_t* LayoutBlocks[] = {L"*Model_Space", L"*Paper_Space", L"*Paper_Space0"};

// Case is ignored, so a linetype read as "BYLAYER" still counts as the fixed "ByLayer" and isn't
// written twice.
bool IsAmong(std::span<const wchar_t* const> names, const wchar_t* name) {
    return std::ranges::any_of(names, [name](const wchar_t* fixed) { return _wcsicmp(fixed, name) == 0; });
}

class Writer2000 {
public:
    Writer2000(DXF& document, GroupWriter& writer) : m_document(document), m_writer(writer) {
        // Filtered once here, so that block records and block definitions are written from the
        // same list. The pointers are borrowed: the document's blocks must outlive the writer.
        for (void* item : document.m_BlockList) {
            auto* block = static_cast<ACAD_BLOCK*>(item);
            if (!IsAmong(LayoutBlocks, block->m_szName)) m_blocks.push_back(block);
        }
    }

    void WriteFile() {
        WriteHeader();
        WriteTables();
        WriteBlocks();
        BeginSection(m_writer, "ENTITIES");
        // The counter goes in by value and isn't advanced here, so nothing after this may take a
        // number from m_handle. Objects brings its own handles.
        WriteEntities(m_document, m_writer, DxfForm::R2000, m_handle);
        EndSection(m_writer);
        BeginSection(m_writer, "OBJECTS");
        Write(Objects);
        EndFile(m_writer);
    }

private:
    void Write(std::span<const FixedGroup> groups) {
        for (const auto& [code, value] : groups) m_writer.Word(code, value);
    }

    void WriteNextHandle() { m_writer.Handle(GroupCode::Handle, m_handle++); }

    void Start(std::string_view kind) {
        m_writer.Start(kind);
        WriteNextHandle();
    }

    void WriteHeader() {
        BeginSection(m_writer, "HEADER");
        m_writer.Word(HeaderVariableCode, "$ACADVER");
        // This lies below AC1021, so our reader doesn't take the text for UTF-8 but goes by the
        // code page written next.
        m_writer.Word(Version, "AC1015");
        WriteCodePage(m_writer);
        m_writer.Word(HeaderVariableCode, "$LTSCALE");
        m_writer.Real(HeaderRealCode, m_document.m_dLTScale, 6);
        EndSection(m_writer);
    }

    void WriteTables() {
        BeginSection(m_writer, "TABLES");
        WriteEmptyTable("VPORT");
        WriteApplications();
        WriteLinetypes();
        WritePlainTable("LAYER", LayersOf(m_document).InUse());
        WritePlainTable("STYLE", StylesOf(m_document).InUse());
        WriteEmptyTable("VIEW");
        WriteEmptyTable("UCS");
        WriteDimStyles();
        WriteBlockRecords();
        EndSection(m_writer);
    }

    /// Everything of a table's header up to its count.
    void OpenTable(std::string_view name, const CodeLine* owner = nullptr) {
        BeginTable(m_writer, name);
        WriteNextHandle();
        // Handle 0 stands for no owner. LAYER, STYLE and LTYPE pass null and go without this
        // group.
        if (owner) m_writer.Word(*owner, "0");
        m_writer.Subclass("AcDbSymbolTable");
    }

    // The code that holds flags in a record holds the number of records in a table's header.
    void WriteCount(std::size_t count) { m_writer.Integer(GroupCode::Flags, static_cast<int>(count)); }

    void WriteRecord(ACAD_TABLE& record) {
        // This changes the document's own record, and must come before WriteRecord for the record
        // to be written with its new number.
        record.m_nHandle = m_handle++;
        record.WriteRecord(m_writer, DxfForm::R2000);
    }

    void StartFixedRecord(std::string_view kind, std::string_view subclass) {
        Start(kind);
        m_writer.Subclass("AcDbSymbolTableRecord");
        m_writer.Subclass(subclass);
    }

    void WriteEmptyTable(std::string_view name) {
        OpenTable(name, &PaddedOwner);
        WriteCount(0);
        EndTable(m_writer);
    }

    template <class Record>
    void WritePlainTable(std::string_view name, std::span<Record> records) {
        OpenTable(name);
        WriteCount(records.size());
        for (Record& record : records) WriteRecord(record);
        EndTable(m_writer);
    }

    void WriteApplications() {
        OpenTable("APPID", &Owner);
        // The number of RegisteredApplications, as padded text: it has to change along with that
        // list.
        m_writer.Word(GroupCode::Flags, "     3");
        for (const std::string_view name : RegisteredApplications) {
            StartFixedRecord("APPID", "AcDbRegAppTableRecord");
            m_writer.Word(GroupCode::Name, name);
            m_writer.Word(GroupCode::Flags, "     0");
        }
        EndTable(m_writer);
    }

    void WriteLinetypes() {
        const auto linetypes = LinetypesOf(m_document).InUse();
        // The count and the loop below must use the same test. A document with ByBlock, ByLayer
        // and DASHED gives a count of 1, for DASHED alone, and the fixed two are written from the
        // constants.
        const auto isOwn = [](const ACAD_LTYPE& linetype) { return !IsAmong(FixedLinetypes, linetype.m_szName); };
        OpenTable("LTYPE");
        WriteCount(std::ranges::count_if(linetypes, isOwn));
        for (const wchar_t* name : FixedLinetypes) {
            StartFixedRecord("LTYPE", "AcDbLinetypeTableRecord");
            m_writer.Text(GroupCode::Name, name);
            // No dash elements and a pattern length of 0.0.
            Write(SolidLinetype);
        }
        for (ACAD_LTYPE& linetype : linetypes)
            if (isOwn(linetype)) WriteRecord(linetype);
        EndTable(m_writer);
    }

    void WriteDimStyles() {
        const auto styles = DimStylesOf(m_document).InUse();
        // The table is left out rather than written empty: ReadRecords reports a bad count for
        // fewer than one record, while a missing table simply reads as no dimension styles.
        if (styles.empty()) return;
        OpenTable("DIMSTYLE", &PaddedOwner);
        WriteCount(styles.size());
        m_writer.Subclass("AcDbDimStyleTable");
        for (ACAD_DIMSTYLE& style : styles) WriteRecord(style);
        EndTable(m_writer);
    }

    void WriteBlockRecords() {
        OpenTable("BLOCK_RECORD", &PaddedOwner);
        WriteCount(0);
        // The same names in the same order as in WriteBlocks, so every block written there has a
        // record here.
        for (const wchar_t* name : LayoutBlocks) WriteBlockRecord(name);
        for (const ACAD_BLOCK* block : m_blocks) WriteBlockRecord(block->m_szName);
        EndTable(m_writer);
    }

    void WriteBlockRecord(const wchar_t* name) {
        Start("BLOCK_RECORD");
        Write(BlockRecordMarkers);
        m_writer.Text(GroupCode::Name, name);
        // A null handle, as Objects holds no layouts to point to.
        m_writer.Word(Layout, "0");
    }

    void WriteBlocks() {
        BeginSection(m_writer, "BLOCKS");
        for (const wchar_t* name : LayoutBlocks) {
            // A paper sheet that was read with entities keeps them; otherwise an empty block of
            // that name takes its place, so the three layout blocks are present in any case.
            if (ACAD_BLOCK* sheet = SheetRead(name))
                WriteBlock(*sheet);
            else
                WriteLayoutBlock(name);
        }
        for (ACAD_BLOCK* block : m_blocks) WriteBlock(*block);
        EndSection(m_writer);
    }

    /// The block of a sheet of paper space, as a file gave it with entities, or null.
    ACAD_BLOCK* SheetRead(const wchar_t* name) const {
        // Model space is always written as an empty block, since its entities go to the ENTITIES
        // section.
        if (_wcsicmp(name, LayoutBlocks[0]) == 0) return nullptr;
        for (void* item : m_document.m_BlockList) {
            auto* block = static_cast<ACAD_BLOCK*>(item);
            // An empty sheet is passed over, and WriteLayoutBlock writes the fixed form instead.
            if (_wcsicmp(block->m_szName, name) == 0 && !block->m_EntityList.IsEmpty()) return block;
        }
        return nullptr;
    }

    void WriteBlock(ACAD_BLOCK& block) {
        // The block gets the current number without moving the counter; Write2000 receives that
        // counter for the numbering within the block.
        block.m_nHandle = m_handle;
        block.Write2000(m_writer, m_handle);
    }

    void WriteLayoutBlock(const wchar_t* name) {
        // The two marks stand back to back with no entities between them, and each takes a handle
        // of its own through Start.
        StartBlockMark("BLOCK", "AcDbBlockBegin");
        m_writer.Text(GroupCode::Name, name);
        Write(BlockAtOrigin);
        m_writer.Text(SecondName, name);
        m_writer.Word(GroupCode::Text, "");
        StartBlockMark("ENDBLK", "AcDbBlockEnd");
    }

    void StartBlockMark(std::string_view kind, std::string_view subclass) {
        Start(kind);
        m_writer.Subclass("AcDbEntity");
        m_writer.Word(GroupCode::Layer, "0");
        m_writer.Subclass(subclass);
    }

    DXF& m_document;
    GroupWriter& m_writer;
    std::vector<ACAD_BLOCK*> m_blocks;  ///< The document's own, without the layouts.
    // At least 500, and so above the highest handle in Objects, 1B2, which is 434 in decimal.
    long m_handle = FirstEntityHandle();
};

}  // namespace

int DXF::Write_MemDxf_To_File2000(const wchar_t* path) {
    return SaveText(*this, path, [this](GroupWriter& writer) {
        Writer2000(*this, writer).WriteFile();
        // WriteFile reports nothing itself; a failed write shows when SaveText flushes.
        return true;
    });
}
