// The records of the binary drawing file; docs/formats/binary-drawing.md has the layout.
#pragma once

#include <corvane/drawing/document/binary/field_stream.h>
#include <corvane/drawing/document/contents.h>
#include <corvane/drawing/document/record_table.h>

/// Saves or loads one document. Each member serves both directions, so the two can't drift apart.
class CDxbFile {
public:
    CDxbFile(DXF& document, FILE* stream, Corvane::FieldStream::Direction direction)
        : m_pDxf(&document), m_fields(stream, direction) {}

    /// The mark that opens the file. False when a file being loaded is of another kind.
    bool Mark();
    /// All that follows the mark; a document being loaded must be empty. False after a stream error or damage.
    bool Drawing();

    DXF* m_pDxf;
    float m_fVersion = 1.1f;

private:
    void Tables();
    template <class Record>
    void Records(Corvane::RecordTable<Record> table, int count);
    void Fields(Corvane::ACAD_LTYPE& linetype);
    void Fields(Corvane::ACAD_LAYER& layer);
    void Fields(Corvane::ACAD_STYLE& style);
    void Fields(Corvane::ACAD_DIMSTYLE& style);
    void Blocks();

    void Entities(CPtrList& list);
    void Entity(Corvane::ACAD_ENTITY& entity, int kind);
    /// Layer, linetype and colour of an entity or vertex.
    template <class Object>
    void Attributes(Object& object);
    /// A name, as the place of its record in a table.
    template <class Record>
    void Reference(wchar_t (&name)[Corvane::EntityNameSize], Corvane::RecordTable<Record> table,
                   Record* (DXF::*find)(const wchar_t*) const);
    void Fields(Corvane::ACAD_POINT& point);
    void Fields(Corvane::ACAD_LINE& line);
    void Fields(Corvane::ACAD_TEXT& text);
    void Fields(Corvane::ACAD_CIRCLE& circle);
    void Fields(Corvane::ACAD_ARC& arc);
    void Fields(Corvane::ACAD_POLYLINE& polyline);
    void Fields(Corvane::FourCornerEntity& entity);
    void Fields(Corvane::ACAD_INSERT& insert);
    void Fields(Corvane::ACAD_DIMENSION& dimension);
    void Fields(Corvane::ACAD_HATCH& hatch);

    Corvane::FieldStream m_fields;
};

namespace Corvane {

/// A counted list of owned objects, which are made as they are loaded. Returns the count.
template <class Item, class Fields>
int ListFields(FieldStream& stream, CPtrList& list, Fields fields) {
    int count = list.GetCount();
    POSITION next = list.GetHeadPosition();
    stream.Counted(count, [&](int) {
        fields(stream.IsLoading() ? AppendTo(list, std::make_unique<Item>()) : *static_cast<Item*>(list.GetNext(next)));
    });
    return count;
}

}  // namespace Corvane
