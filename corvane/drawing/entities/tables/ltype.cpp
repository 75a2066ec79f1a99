// Reading and writing the linetype record.
#include <corvane/drawing/entities/entity.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/groups/group_writer.h>
#include <corvane/drawing/entities/tables/ltype.h>

#include <algorithm>

namespace Corvane {
namespace {

// Converts a linetype between ACAD_LTYPE and its LTYPE groups. Each dash is a group of its own, so
// the order matters: reading takes the count first and holds the dashes that follow to it, and
// writing puts the count before the dashes, taking both from Dashes().
enum Code { Description = 3, PatternLength = 40, Dash = 49, Alignment = 72, DashCount = 73, ElementType = 74 };

constexpr int ReferencedFlag = 64;

}  // namespace

ACAD_LTYPE::ACAD_LTYPE() {
    m_nHandle = NewEntityHandle();
}

std::span<const double> ACAD_LTYPE::Dashes() const {
    // The count is a public field, so it is clamped before use: -1 gives an empty span and 150
    // gives 100 dashes.
    return std::span(m_dDashes).first(std::clamp(m_nDashCount, 0, MaxDashes));
}

bool ACAD_LTYPE::ReadRecord(GroupReader& reader) {
    // Cleared even when the record turns out to be of another kind, and so that a record without a
    // dash count ends with none.
    m_nDashCount = 0;
    if (!reader.OpenRecord("LTYPE")) return false;
    int dashesRead = 0;
    while (const Group* group = reader.NextInRecord()) {
        switch (group->code) {
            case GroupCode::Name:
                // These two names are replaced by the solid linetype; the copy includes the
                // literal's terminating null.
                if (group->value == "BYBLOCK" || group->value == "BYLAYER")
                    std::ranges::copy(L"CONTINUOUS", m_szName);
                else
                    group->CopyTo(m_szName);
                break;
            case Description: group->CopyTo(m_szDescription); break;
            case Alignment: m_nAlignment = group->Integer(); break;
            case DashCount: m_nDashCount = std::clamp(group->Integer(), 0, MaxDashes); break;
            case PatternLength: m_dPatternLength = group->Real(); break;
            case Dash:
                // One dash more than announced makes the record malformed, and so does a dash
                // ahead of the count, which is still 0 then.
                if (dashesRead >= m_nDashCount) return false;
                m_dDashes[dashesRead++] = group->Real();
                break;
        }
    }
    return true;
}

void ACAD_LTYPE::WriteRecord(GroupWriter& writer, DxfForm form) const {
    WriteHeader(writer, form, "LTYPE", "AcDbLinetypeTableRecord");
    writer.Text(GroupCode::Name, m_szName);
    writer.Integer(GroupCode::Flags, ReferencedFlag);
    writer.Text(Description, m_szDescription);
    writer.Integer(Alignment, 'A');
    writer.Integer(DashCount, static_cast<int>(Dashes().size()));
    writer.Real(PatternLength, m_dPatternLength);
    for (const double dash : Dashes()) {
        writer.Real(Dash, dash);
        if (form == DxfForm::R2000) writer.Integer(ElementType, 0);
    }
}

}  // namespace Corvane
