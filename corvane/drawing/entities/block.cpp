// Owning, copying, reading and writing the entities of a block.
#include <corvane/drawing/entities/block.h>

#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/header_groups.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/framework/core/numbers.h>

#include <algorithm>

namespace Corvane {
namespace {

// Reads a block from DXF groups, owns its entities through a list of raw pointers and writes them
// back in either DXF form. ReadRecord resets the block, takes the header and then adds a new
// entity for each record that it can read, while Read_One_Entity refills prototypes and adds
// nothing to the list. AddEntity and DeleteEntities carry the ownership. WriteRecord serves R12;
// the 2000 form goes through Write2000, which renumbers the block and its entities as it writes.
constexpr int ExternalPathCode = 1;
constexpr int SecondNameCode = 3;

}  // namespace

ACAD_BLOCK::~ACAD_BLOCK() {
    DeleteEntities();
}

ACAD_BLOCK& ACAD_BLOCK::operator=(const ACAD_BLOCK& source) {
    // Ini deletes the entities of this block, so a self-assignment would lose them before they
    // were copied.
    if (this == &source) return *this;
    Ini();
    std::ranges::copy(source.m_szLayer, m_szLayer);
    std::ranges::copy(source.m_szName, m_szName);
    m_nID = source.m_nID;
    m_bSelected = source.m_bSelected;
    m_nColor = source.m_nColor;
    m_nFlags = source.m_nFlags;
    m_ptBase = source.m_ptBase;
    for (ACAD_ENTITY& entity : source.Entities()) AddEntity(CopyEntity(entity));
    return *this;
}

void ACAD_BLOCK::Ini() {
    ResetCommonFields();
    CopyText(m_szName, L"0");
    m_nFlags = 0;
    m_ptBase = {};
    DeleteEntities();
}

void ACAD_BLOCK::AddEntity(std::unique_ptr<ACAD_ENTITY> entity) {
    if (!entity) return;
    // The pointer is released only once the list holds it, so the entity is still freed should
    // AddTail throw.
    m_EntityList.AddTail(entity.get());
    entity.release();
}

void ACAD_BLOCK::DeleteEntities() {
    while (!m_EntityList.IsEmpty()) delete static_cast<ACAD_ENTITY*>(m_EntityList.RemoveHead());
}

bool ACAD_BLOCK::ReadRecord(GroupReader& reader) {
    Ini();
    if (!reader.OpenRecord("BLOCK")) return false;
    ReadHeader(reader);
    // Null from NewEntity ends the loop. An entity whose own record fails to read is dropped and
    // the loop goes on.
    while (std::unique_ptr<ACAD_ENTITY> entity = NewEntity(FindNextEntity(reader, EntityList::Block)))
        if (entity->ReadRecord(reader)) AddEntity(std::move(entity));
    return true;
}

void ACAD_BLOCK::ReadHeader(GroupReader& reader) {
    while (const Group* group = reader.NextInRecord()) {
        switch (group->code) {
            case GroupCode::Layer: group->CopyTo(m_szLayer); break;
            case GroupCode::Name: group->CopyTo(m_szName); break;
            case GroupCode::Flags: m_nFlags = group->Integer(); break;
            default: group->CopyTo(m_ptBase, GroupCode::X);
        }
    }
}

ACAD_BLOCK::Prototypes& ACAD_BLOCK::GetPrototypes() {
    if (!m_pPrototypes) m_pPrototypes = std::make_unique<Prototypes>();
    return *m_pPrototypes;
}

ACAD_Entity_Type ACAD_BLOCK::Read_One_Entity(FILE* stream) {
    Prototypes& all = GetPrototypes();
    // The type indexes this array, so the order has to follow the values of ACAD_Entity_Type.
    ACAD_ENTITY* const prototypes[] = {&all.m_Point,  &all.m_Line,      &all.m_Text,  &all.m_Circle,
                                       &all.m_Arc,    &all.m_Pline,     &all.m_Solid, &all.m_3DFace,
                                       &all.m_Insert, &all.m_Dimension, &all.m_Hatch};
    GroupReader reader(stream);
    const ACAD_Entity_Type type = FindNextEntity(reader, EntityList::Block);
    if (type == ENTITY_END) return type;
    // The next entity of the same kind overwrites the prototype, so the caller has to take what it
    // needs before then.
    return prototypes[type]->ReadRecord(reader) ? type : ENTITY_NONE;
}

void ACAD_BLOCK::WriteRecord(GroupWriter& writer, DxfForm form) {
    if (form != DxfForm::R12) return;
    WriteHeader(writer, form, "BLOCK", HeaderGroups::Layer);
    WriteDefinition(writer);
    writer.Word(ExternalPathCode, "");
    for (ACAD_ENTITY& entity : Entities()) entity.WriteTo(writer, form);
    writer.Start("ENDBLK");
}

int ACAD_BLOCK::Write2000(FILE* stream, long& nextHandle) {
    GroupWriter writer(stream);
    Write2000(writer, nextHandle);
    return writer.Flush();
}

void ACAD_BLOCK::Write2000(GroupWriter& writer, long& nextHandle) {
    constexpr DxfForm form = DxfForm::R2000;
    // Steps the block's own handle and returns the new value. With handle 100 and two entities,
    // BLOCK gets 100, the entities 101 and 102, ENDBLK 103, and nextHandle becomes 104.
    const auto advanceHandle = [this] { return m_nHandle = WrappingSum(m_nHandle, 1); };

    WriteHeader(writer, form, "BLOCK", HeaderGroups::Layer);
    writer.Subclass("AcDbBlockBegin");
    WriteDefinition(writer);
    writer.Text(SecondNameCode, m_szName);
    writer.Word(ExternalPathCode, "");
    for (ACAD_ENTITY& entity : Entities()) {
        entity.m_nHandle = advanceHandle();
        entity.WriteTo(writer, form);
    }
    // ENDBLK is written from the same object as BLOCK, so the handle has to move on first.
    advanceHandle();
    WriteHeader(writer, form, "ENDBLK", HeaderGroups::Layer);
    writer.Subclass("AcDbBlockEnd");
    nextHandle = advanceHandle();
}

void ACAD_BLOCK::WriteDefinition(GroupWriter& writer) const {
    writer.Text(GroupCode::Name, m_szName);
    writer.Integer(GroupCode::Flags, m_nFlags);
    writer.Point(GroupCode::X, m_ptBase);
}

}  // namespace Corvane
