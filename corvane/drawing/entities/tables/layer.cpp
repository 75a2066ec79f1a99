// Reading and writing the layer record.
#include <corvane/drawing/entities/entity.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/groups/group_writer.h>
#include <corvane/drawing/entities/tables/layer.h>

namespace Corvane {
namespace {

// Moves a layer's name, flags, colour and linetype name between ACAD_LAYER and the groups of a
// LAYER record. Both written forms share these four groups, and the 2000 form adds a plot style.
constexpr CodeLine PlotStyle = " 390";

}  // namespace

ACAD_LAYER::ACAD_LAYER() {
    m_nHandle = NewEntityHandle();
}

bool ACAD_LAYER::ReadRecord(GroupReader& reader) {
    if (!reader.OpenRecord("LAYER")) return false;
    while (const Group* group = reader.NextInRecord()) {
        // Groups with other codes match no case and are dropped, so they do not come back when the
        // layer is written.
        switch (group->code) {
            case GroupCode::Name: group->CopyTo(m_szName); break;
            case GroupCode::Flags: m_nFlags = group->Integer(); break;
            case GroupCode::Colour: m_nColor = group->Integer(); break;
            case GroupCode::Linetype: group->CopyTo(m_szLType); break;
        }
    }
    return true;
}

void ACAD_LAYER::WriteRecord(GroupWriter& writer, DxfForm form) const {
    WriteHeader(writer, form, "LAYER", "AcDbLayerTableRecord");
    writer.Text(GroupCode::Name, m_szName);
    writer.Integer(GroupCode::Flags, m_nFlags);
    writer.Integer(GroupCode::Colour, m_nColor);
    writer.Text(GroupCode::Linetype, m_szLType);
    // A constant, as the layer has no field for a plot style and reading passes over it.
    if (form == DxfForm::R2000) writer.Word(PlotStyle, "F");
}

}  // namespace Corvane
