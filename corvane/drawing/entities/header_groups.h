// The groups that open a record, also for VERTEX, which is no entity. Internal to the entities.
#pragma once

#include <corvane/drawing/entities/groups/group_writer.h>

namespace Corvane {

/// The record's name and, in the 2000 form, its handle and the marker "AcDbEntity".
void StartRecord(GroupWriter& writer, DxfForm form, std::string_view name, int handle);

/// The layer, the linetype unless it is the layer's, and the colour unless it is negative.
void WriteCommonGroups(GroupWriter& writer, const wchar_t* layer, const wchar_t* linetype, int colour);

/// A subclass marker, which only the 2000 form has.
inline void WriteSubclass(GroupWriter& writer, DxfForm form, std::string_view marker) {
    if (form == DxfForm::R2000) writer.Subclass(marker);
}

}  // namespace Corvane
