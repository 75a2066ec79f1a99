// Writing the R12 form, streamed call by call or from memory as a whole.
#include <corvane/drawing/document/contents.h>
#include <corvane/drawing/document/dxf/sections.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/messages/messages.h>

using namespace Corvane;

namespace {

// Writes a drawing in the R12 form in two ways. For a streamed document the caller makes one call
// after another, and each adds its part to m_pFile: Write_Tables, the blocks between
// Begin_AllBlocks and End_AllBlocks, then the entities between Begin_Entity and End_Entity. The
// code does not check that order, so the caller has to keep it. For a document in memory those
// calls write nothing, and Write_MemDxf_To_File saves the whole drawing at once. Both ways share
// WriteHeaderAndTables, whose tables draw their handles from one running counter.
void WriteHeader(const DXF& document, GroupWriter& writer) {
    BeginSection(writer, "HEADER");
    WriteCodePage(writer);
    writer.Word(HeaderVariableCode, "$LTSCALE");
    writer.Real(HeaderRealCode, document.m_dLTScale);
    EndSection(writer);
}

// The table takes a handle itself and each application one more. With `handle` at 5 and two names,
// the table gets 5, the names get 6 and 7, and the LTYPE records go on from 8.
void WriteApplications(GroupWriter& writer, int& handle) {
    BeginTable(writer, "APPID");
    writer.Handle(GroupCode::Handle, handle++);
    writer.Word(GroupCode::Flags, "     3");
    for (const std::string_view name : RegisteredApplications) {
        writer.Start("APPID");
        writer.Handle(GroupCode::Handle, handle++);
        writer.Word(GroupCode::Name, name);
        writer.Word(GroupCode::Flags, "     0");
    }
    EndTable(writer);
}

/// An empty table is left out, and is an error where there is a complaint for it.
template <class Record>
bool WriteTable(GroupWriter& writer, std::string_view name, RecordTable<Record> table, int& handle,
                const wchar_t* complaint = nullptr) {
    if (table.InUse().empty()) {
        if (complaint) tell_error(Report::Error, complaint);
        // DIMSTYLE comes without a complaint, so it may be empty and still gives true. LTYPE,
        // LAYER and STYLE give false, which ends the writing.
        return !complaint;
    }
    BeginTable(writer, name);
    writer.Integer(GroupCode::Flags, table.count);
    for (Record& record : table.InUse()) {
        // The record needs its handle before it writes itself. It also keeps it, so saving changes
        // the records of the document.
        record.m_nHandle = handle++;
        record.WriteRecord(writer, DxfForm::R12);
    }
    EndTable(writer);
    return true;
}

bool WriteHeaderAndTables(DXF& document, GroupWriter& writer) {
    WriteHeader(document, writer);
    BeginSection(writer, "TABLES");
    int handle = NewEntityHandle();
    WriteApplications(writer, handle);
    if (!WriteTable(writer, "LTYPE", LinetypesOf(document), handle, L"Num_LType <= 0 !") ||
        !WriteTable(writer, "LAYER", LayersOf(document), handle, L"Num_Layer <= 0 !") ||
        !WriteTable(writer, "STYLE", StylesOf(document), handle, L"Num_Style <= 0 !"))
        return false;
    WriteTable(writer, "DIMSTYLE", DimStylesOf(document), handle);
    EndSection(writer);
    return true;
}

/// Lets `write` add to a streamed file. A document in memory has no frame to write.
template <class Write>
int Stream(DXF& document, Write write) {
    if (document.m_bMemDxf) return 1;
    GroupWriter writer(document.m_pFile);
    write(writer);
    return writer.Flush();
}

}  // namespace

int DXF::Write_Tables() {
    if (m_bMemDxf) return 1;
    if (m_nMode != ModeWriting) return 0;
    GroupWriter writer(m_pFile);
    return WriteHeaderAndTables(*this, writer) && writer.Flush();
}

int DXF::Begin_AllBlocks() {
    return Stream(*this, [](GroupWriter& writer) { BeginSection(writer, "BLOCKS"); });
}

int DXF::Begin_OneBlock(const wchar_t* name, double x, double y, double z, const wchar_t* layer,
                        const wchar_t* /*colour*/, const wchar_t* /*linetype*/) {
    if (!name || !layer) return 0;
    return Stream(*this, [&](GroupWriter& writer) {
        writer.Start("BLOCK");
        writer.Text(GroupCode::Layer, layer);
        writer.Text(GroupCode::Name, name);
        writer.Integer(GroupCode::Flags, 0);
        writer.Point(GroupCode::X, {x, y, z});
    });
}

int DXF::End_OneBlock() {
    return Stream(*this, [](GroupWriter& writer) { writer.Start("ENDBLK"); });
}

int DXF::End_AllBlocks() {
    return Stream(*this, EndSection);
}

int DXF::Begin_Entity() {
    return Stream(*this, [](GroupWriter& writer) { BeginSection(writer, "ENTITIES"); });
}

int DXF::End_Entity() {
    // Stream answers 1 for a document in memory, so without this test FlushFile would go on to a
    // file that such a document does not write to.
    if (m_bMemDxf) return 1;
    // The file is complete here, so an error that the stream's buffer still hides has to come out.
    return Stream(*this, EndFile) && FlushFile(m_pFile);
}

int DXF::Write_MemDxf_To_File(const wchar_t* path, int withHatches) {
    return SaveText(*this, path, [&](GroupWriter& writer) {
        if (!WriteHeaderAndTables(*this, writer)) return false;
        long handle = FirstEntityHandle();
        BeginSection(writer, "BLOCKS");
        for (void* item : m_BlockList) {
            auto& block = *static_cast<ACAD_BLOCK*>(item);
            // Blocks and entities share one run of numbers: if the first handle is h and there are
            // two blocks, they get h and h + 1, and WriteEntities is handed h + 2.
            block.m_nHandle = handle++;
            block.WriteTo(writer, DxfForm::R12);
        }
        EndSection(writer);

        const auto markHatches = [&](const CPtrList& list) {
            // Entities of every type get the flag, and it stays set after the save. It has to be
            // in place before WriteEntities runs.
            for (void* item : list) static_cast<ACAD_ENTITY*>(item)->m_bWriteR12 = withHatches;
        };
        markHatches(m_EntityList);
        if (const CPtrList* paperSpace = PaperSpace::IfAny(*this)) markHatches(*paperSpace);
        BeginSection(writer, "ENTITIES");
        WriteEntities(*this, writer, DxfForm::R12, handle);
        EndFile(writer);
        return true;
    });
}
