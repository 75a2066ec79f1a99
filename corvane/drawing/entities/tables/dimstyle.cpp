// Reading and writing the dimension-style record.
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/entity.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/groups/group_writer.h>
#include <corvane/drawing/entities/tables/dimension_variables.h>

#include <algorithm>

namespace Corvane {
namespace {

// Maps the DXF groups of a dimension style onto the fields of ACAD_DIMSTYLE through one table of
// member pointers, which reading and writing share. Reading looks up a group's code and lets the
// type of the field found choose the conversion; writing walks runs of codes and looks each one up
// in the same way. The text style stands outside this path in both directions: its group is passed
// over on reading, and on writing it depends on the owner document.
constexpr int TextStyleHandle = 340;

// The variant's alternative follows from the declared type of the field, so an entry must be an
// int, a double or a wchar_t[100]. Codes must be unique, since a lookup stops at the first match.
constexpr DimensionVariable Variables[] = {
    {170, &ACAD_DIMSTYLE::DIMALT},   {171, &ACAD_DIMSTYLE::DIMALTD},  {143, &ACAD_DIMSTYLE::DIMALTF},
    {274, &ACAD_DIMSTYLE::DIMALTTD}, {286, &ACAD_DIMSTYLE::DIMALTTZ}, {273, &ACAD_DIMSTYLE::DIMALTU},
    {285, &ACAD_DIMSTYLE::DIMALTZ},  {4, &ACAD_DIMSTYLE::DIMAPOST},   {41, &ACAD_DIMSTYLE::DIMASZ},
    {275, &ACAD_DIMSTYLE::DIMAUNIT}, {5, &ACAD_DIMSTYLE::DIMBLK},     {6, &ACAD_DIMSTYLE::DIMBLK1},
    {7, &ACAD_DIMSTYLE::DIMBLK2},    {141, &ACAD_DIMSTYLE::DIMCEN},   {176, &ACAD_DIMSTYLE::DIMCLRD},
    {177, &ACAD_DIMSTYLE::DIMCLRE},  {178, &ACAD_DIMSTYLE::DIMCLRT},  {271, &ACAD_DIMSTYLE::DIMDEC},
    {46, &ACAD_DIMSTYLE::DIMDLE},    {43, &ACAD_DIMSTYLE::DIMDLI},    {44, &ACAD_DIMSTYLE::DIMEXE},
    {42, &ACAD_DIMSTYLE::DIMEXO},    {287, &ACAD_DIMSTYLE::DIMFIT},   {147, &ACAD_DIMSTYLE::DIMGAP},
    {280, &ACAD_DIMSTYLE::DIMJUST},  {144, &ACAD_DIMSTYLE::DIMLFAC},  {72, &ACAD_DIMSTYLE::DIMLIM},
    {3, &ACAD_DIMSTYLE::DIMPOST},    {45, &ACAD_DIMSTYLE::DIMRND},    {173, &ACAD_DIMSTYLE::DIMSAH},
    {40, &ACAD_DIMSTYLE::DIMSCALE},  {281, &ACAD_DIMSTYLE::DIMSD1},   {282, &ACAD_DIMSTYLE::DIMSD2},
    {75, &ACAD_DIMSTYLE::DIMSE1},    {76, &ACAD_DIMSTYLE::DIMSE2},    {175, &ACAD_DIMSTYLE::DIMSOXD},
    {77, &ACAD_DIMSTYLE::DIMTAD},    {272, &ACAD_DIMSTYLE::DIMTDEC},  {146, &ACAD_DIMSTYLE::DIMTFAC},
    {73, &ACAD_DIMSTYLE::DIMTIH},    {174, &ACAD_DIMSTYLE::DIMTIX},   {48, &ACAD_DIMSTYLE::DIMTM},
    {172, &ACAD_DIMSTYLE::DIMTOFL},  {74, &ACAD_DIMSTYLE::DIMTOH},    {71, &ACAD_DIMSTYLE::DIMTOL},
    {283, &ACAD_DIMSTYLE::DIMTOLJ},  {47, &ACAD_DIMSTYLE::DIMTP},     {142, &ACAD_DIMSTYLE::DIMTSZ},
    {145, &ACAD_DIMSTYLE::DIMTVP},   {340, &ACAD_DIMSTYLE::DIMTXSTY}, {140, &ACAD_DIMSTYLE::DIMTXT},
    {284, &ACAD_DIMSTYLE::DIMTZIN},  {270, &ACAD_DIMSTYLE::DIMUNIT},  {288, &ACAD_DIMSTYLE::DIMUPT},
    {78, &ACAD_DIMSTYLE::DIMZIN},
};

/// The order of a record's groups, as runs of consecutive codes.
constexpr struct {
    // Both ends are included, and each code in a run needs an entry in Variables, because
    // WriteVariable dereferences what the lookup returns. {40, 48} gives nine groups, from
    // DIMSCALE at 40 to DIMTM at 48. A new variable has to fall inside a run to be written.
    int first, last;
} WrittenCodes[] = {
    {3, 7}, {TextStyleHandle, TextStyleHandle}, {40, 48}, {140, 147}, {71, 78}, {170, 178}, {270, 275}, {280, 288}};

// Null when no variable has this code, which ReadRecord relies on to skip foreign groups.
const DimensionVariable* VariableOf(int code) {
    const auto found = std::ranges::find(Variables, code, &DimensionVariable::code);
    return found == std::end(Variables) ? nullptr : found;
}

// std::visit needs an overload for each alternative of the field variant, here and in WriteValue.
void ReadValue(const Group& group, int& value) {
    value = group.Integer();
}
void ReadValue(const Group& group, double& value) {
    value = group.Real();
}
// A text field arrives as a span, so its size of 100 travels with it to CopyTo.
void ReadValue(const Group& group, std::span<wchar_t> value) {
    group.CopyTo(value);
}

void WriteValue(GroupWriter& writer, int code, int value) {
    writer.Integer(code, value);
}
void WriteValue(GroupWriter& writer, int code, double value) {
    writer.Real(code, value);
}
void WriteValue(GroupWriter& writer, int code, const wchar_t* value) {
    writer.Text(code, value);
}

void WriteVariable(GroupWriter& writer, const ACAD_DIMSTYLE& record, int code) {
    // The table entry would write DIMTXSTY as a name, so this code is caught before the lookup.
    // Without an owner document, or when ReadStyle gives null, the record simply has no group 340.
    if (code != TextStyleHandle)
        std::visit([&](auto field) { WriteValue(writer, code, record.*field); }, VariableOf(code)->field);
    else if (const ACAD_STYLE* style = record.m_pDxf ? ReadStyle(*record.m_pDxf, record.DIMTXSTY) : nullptr)
        writer.Handle(code, style->m_nHandle);
}

}  // namespace

std::span<const DimensionVariable> DimensionVariables() {
    return Variables;
}

ACAD_DIMSTYLE::ACAD_DIMSTYLE() {
    m_nHandle = NewEntityHandle();
}

bool ACAD_DIMSTYLE::ReadRecord(GroupReader& reader) {
    if (!reader.OpenRecord("DIMSTYLE")) return false;
    while (const Group* group = reader.NextInRecord()) {
        switch (group->code) {
            case GroupCode::Name: group->CopyTo(m_szName); break;
            case GroupCode::Flags: m_nFlags = group->Integer(); break;
            // Variables has an entry for this code too; without this case the default branch would
            // copy the handle's digits over the style name.
            case TextStyleHandle: break;
            default:
                if (const DimensionVariable* variable = VariableOf(group->code))
                    std::visit([&](auto field) { ReadValue(*group, this->*field); }, variable->field);
        }
    }
    return true;
}

void ACAD_DIMSTYLE::WriteRecord(GroupWriter& writer, DxfForm form) const {
    WriteHeader(writer, form, "DIMSTYLE", "AcDbDimStyleTableRecord");
    writer.Text(GroupCode::Name, m_szName);
    writer.Integer(GroupCode::Flags, m_nFlags);
    for (const auto [first, last] : WrittenCodes)
        for (int code = first; code <= last; ++code) WriteVariable(writer, *this, code);
}

}  // namespace Corvane
