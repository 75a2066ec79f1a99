// What the writers of the two DXF forms share.
#include <corvane/drawing/document/contents.h>
#include <corvane/drawing/document/dxf/sections.h>
#include <corvane/drawing/document/record_table.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/foundation/text/encoding.h>

#include <cstdlib>
#include <string>

namespace Corvane {

// Frames both written forms with shared section, table and end marks, and carries a save from its
// first checks to the commit. SaveText opens the replacing file, lets the caller's `write` fill it
// through a GroupWriter, and commits only after a good flush. WriteEntities is the shared step
// that numbers and writes the entity lists.
std::string CodePageName() {
    return "ANSI_" + std::to_string(TextCodePage());
}

void WriteCodePage(GroupWriter& writer) {
    writer.Word(HeaderVariableCode, "$DWGCODEPAGE");
    writer.Word(HeaderNameCode, CodePageName());
}

int FirstEntityHandle() {
    // Take the start once per file and count on from it: a second draw could land inside numbers
    // already given out.
    return std::rand() + 500;
}

void BeginSection(GroupWriter& writer, std::string_view name) {
    writer.Start("SECTION");
    writer.Word(GroupCode::Name, name);
}

void EndSection(GroupWriter& writer) {
    writer.Start("ENDSEC");
}

void EndFile(GroupWriter& writer) {
    EndSection(writer);
    writer.Start("EOF");
}

void BeginTable(GroupWriter& writer, std::string_view name) {
    writer.Start("TABLE");
    writer.Word(GroupCode::Name, name);
}

void EndTable(GroupWriter& writer) {
    writer.Start("ENDTAB");
}

void WriteEntities(DXF& document, GroupWriter& writer, DxfForm form, long handle) {
    const auto write = [&](const CPtrList& list) {
        for (void* item : list) {
            ACAD_ENTITY& entity = Adopted(item, document);
            // The count runs on into paper space: from 600, three model entities leave 603 for the
            // first paper one. The caller's counter stays put.
            entity.m_nHandle = handle++;
            entity.WriteTo(writer, form);
        }
    };
    write(document.m_EntityList);
    if (const CPtrList* paperSpace = PaperSpace::IfAny(document)) write(*paperSpace);
}

int SaveText(DXF& document, const wchar_t* path, const std::function<bool(GroupWriter&)>& write) {
    // Writing renumbers the records, which a document that shares its tables must not do to another's.
    if (!document.m_bMemDxf || !OwnTables(document)) return 0;
    CopyText(document.m_szFileName, path);
    ReplacingFile file(path, L"wt");
    if (!file.Stream()) return file.Fail();
    document.m_nMode = DXF::ModeWriting;
    {
        GroupWriter writer(file.Stream());
        // Flush has its say because text accepted by `write` may not have reached the stream yet.
        if (!write(writer) || !writer.Flush()) return file.Fail();
    }
    return file.Commit();
}

}  // namespace Corvane
