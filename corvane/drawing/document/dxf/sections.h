// The frame of a DXF text: its sections and tables.
#pragma once

#include <corvane/drawing/document/document_extras.h>
#include <corvane/drawing/document/record_table.h>
#include <corvane/drawing/entities/groups/group_writer.h>

#include <functional>

namespace Corvane {

/// The group that names a variable of the HEADER section, and those of the values of $LTSCALE and $DWGCODEPAGE.
constexpr int HeaderVariableCode = 9;
constexpr int HeaderRealCode = 40;
constexpr int HeaderNameCode = 3;

/// The value of $DWGCODEPAGE for the code page in which the writers' text really is.
std::string CodePageName();
/// Writes $DWGCODEPAGE.
void WriteCodePage(GroupWriter& writer);

/// The applications whose extended data our records carry.
inline constexpr std::string_view RegisteredApplications[] = {"ACAD", "DOZODE", "VEDEZORE"};

/// Where a run of handles starts for blocks and entities: above the fixed handles of the OBJECTS section.
int FirstEntityHandle();

void BeginSection(GroupWriter& writer, std::string_view name);
void EndSection(GroupWriter& writer);
/// Ends the last section and the file.
void EndFile(GroupWriter& writer);
void BeginTable(GroupWriter& writer, std::string_view name);
void EndTable(GroupWriter& writer);

/// The entities of a document's paper space, which are neither drawn, measured nor picked, but written back.
struct PaperSpace {
    static CPtrList& Of(DXF& document) { return ExtrasOf(document).paperSpace; }
    /// Null where the document has none.
    static CPtrList* IfAny(const DXF& document) {
        DocumentExtras* extras = ExtrasIfAny(document);
        return extras ? &extras->paperSpace : nullptr;
    }
};

/// Writes the document's entities, those of its paper space after those of its model, numbering them from `handle` on.
void WriteEntities(DXF& document, GroupWriter& writer, DxfForm form, long handle);

/// Saves a document in memory as the text that `write` gives. 0, with an earlier file kept, when that returns false or
/// the file can't be written whole.
int SaveText(DXF& document, const wchar_t* path, const std::function<bool(GroupWriter&)>& write);

}  // namespace Corvane
