// What all table records share.
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/groups/group_writer.h>
#include <corvane/drawing/entities/tables/table.h>

namespace Corvane {

int ACAD_TABLE::Read(FILE* stream) {
    GroupReader reader(stream);
    return ReadRecord(reader);
}

int ACAD_TABLE::Write(FILE* stream) {
    GroupWriter writer(stream);
    WriteRecord(writer, DxfForm::R12);
    return writer.Flush();
}

int ACAD_TABLE::Write2000(FILE* stream) {
    GroupWriter writer(stream);
    WriteRecord(writer, DxfForm::R2000);
    return writer.Flush();
}

bool ACAD_TABLE::ReadRecord(GroupReader&) {
    return true;
}

void ACAD_TABLE::WriteRecord(GroupWriter&, DxfForm) const {}

void ACAD_TABLE::WriteHeader(GroupWriter& writer, DxfForm form, std::string_view kind,
                             std::string_view subclass) const {
    writer.Start(kind);
    if (form == DxfForm::R12) return;
    // In a dimension style group 5 is the arrow block, so its handle has a code of its own.
    writer.Handle(kind == "DIMSTYLE" ? CodeLine("  105") : CodeLine(GroupCode::Handle), m_nHandle);
    writer.Subclass("AcDbSymbolTableRecord");
    writer.Subclass(subclass);
}

}  // namespace Corvane
