// Goes from a type code or a record name to an entity of that kind.
#pragma once

#include <corvane/drawing/entities/entity.h>

#include <memory>

namespace Corvane {

/// A default entity of the kind; null for a code that is no kind.
CORVANE_API std::unique_ptr<ACAD_ENTITY> NewEntity(ACAD_Entity_Type type);

/// A new entity of the source's kind, filled by that kind's assignment; null for the base and BLOCK.
/// POLYLINE, HATCH, IMAGE and WIPEOUT come without owner and with a new handle.
CORVANE_API std::unique_ptr<ACAD_ENTITY> CopyEntity(ACAD_ENTITY& source);

/// Whether the entity is of a class that a host has derived, and so may override what the library's classes don't.
CORVANE_API bool IsOfHostClass(ACAD_ENTITY& entity);

/// Which list of entities is being read.
enum class EntityList { Section, Block };

/// Passes over groups up to the next record of a kind that can be read, leaves the reader before it and returns the
/// kind. `ENTITY_END` at the end of the file and after ENDSEC, EOF or, in a block, ENDBLK.
CORVANE_API ACAD_Entity_Type FindNextEntity(GroupReader& reader, EntityList list);

}  // namespace Corvane
