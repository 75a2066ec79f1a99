// Reading and writing the text-style record.
#include <corvane/drawing/entities/entity.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/groups/group_writer.h>
#include <corvane/drawing/entities/tables/style.h>
#include <corvane/framework/core/string.h>

namespace Corvane {
namespace {

// Moves a text style between ACAD_STYLE and the groups of a STYLE record. The TrueType face name
// travels apart from the other fields, as extended data, and is written depending on the font
// file's name.
enum Code { FontFile = 3, BigFontFile = 4, FixedHeight = 40, WidthFactor = 41, LastHeight = 42, GenerationFlags = 71 };

// The string is taken by value, so lowering its case leaves the style alone. "Arial.TTF" and an
// empty name give true; the default "txt" gives false.
bool NeedsFaceName(CString fontFile) {
    fontFile.MakeLower();
    return fontFile.IsEmpty() || fontFile.Find(L".ttf") >= 0;
}

}  // namespace

ACAD_STYLE::ACAD_STYLE() {
    m_nHandle = NewEntityHandle();
}

bool ACAD_STYLE::ReadRecord(GroupReader& reader) {
    // A record of another kind leaves the style's fields as they were.
    if (!reader.OpenRecord("STYLE")) return false;
    while (const Group* group = reader.NextInRecord()) {
        switch (group->code) {
            case GroupCode::Name: group->CopyTo(m_szName); break;
            case GroupCode::Flags: m_nFlags = group->Integer(); break;
            case FixedHeight: m_dFixedHeight = group->Real(); break;
            case WidthFactor: m_dWidthFactor = group->Real(); break;
            case GroupCode::Angle: m_dObliqueAngle = group->Real(); break;
            case GenerationFlags: m_nGenerationFlags = group->Integer(); break;
            case LastHeight: m_dLastHeight = group->Real(); break;
            case FontFile: group->CopyTo(m_szFontFile); break;
            case BigFontFile: group->CopyTo(m_szBigFontFile); break;
            // Taken from extended text whatever application group stands before it, and whatever
            // the font file is.
            case GroupCode::ExtendedText: group->CopyTo(m_szFaceName); break;
        }
    }
    return true;
}

void ACAD_STYLE::WriteRecord(GroupWriter& writer, DxfForm form) const {
    WriteHeader(writer, form, "STYLE", "AcDbTextStyleTableRecord");
    writer.Text(GroupCode::Name, m_szName);
    writer.Integer(GroupCode::Flags, m_nFlags);
    writer.Real(FixedHeight, m_dFixedHeight);
    writer.Real(WidthFactor, m_dWidthFactor);
    writer.Real(GroupCode::Angle, m_dObliqueAngle);
    writer.Integer(GenerationFlags, m_nGenerationFlags);
    writer.Real(LastHeight, m_dLastHeight);
    writer.Text(FontFile, m_szFontFile);
    writer.Text(BigFontFile, m_szBigFontFile);
    // Extended data closes the record, and its application group must come before the text that
    // belongs to it. For other fonts the face name is not written, so it does not survive a write
    // and a read.
    if (NeedsFaceName(m_szFontFile)) {
        writer.Word(GroupCode::Application, "ACAD");
        writer.Text(GroupCode::ExtendedText, m_szFaceName);
    }
}

}  // namespace Corvane
