// Walks the entities that a block reference shows. Internal to the drawing.
#pragma once

#include <corvane/drawing/entities/insert.h>

#include <functional>

namespace Corvane {

/// Is handed a placed copy of an entity, and returns whether the walk goes on.
using PlacedEntityVisitor = std::function<bool(ACAD_ENTITY& placed)>;

/// Visits, in drawing order, a copy of each entity of the reference's block at its place in the drawing, with the
/// reference's owner and selection. Nested references and dimensions are opened, and not visited themselves; one
/// that leads back to a block that is already open shows nothing.
void VisitPlacedEntities(const ACAD_INSERT& reference, const PlacedEntityVisitor& visit);

/// The same walk for a visitor that changes nothing of what it is handed: an entity of the library's own classes
/// that a copy would equal, since every block around it stays in place and it already has the reference's owner and
/// selection, is handed over itself, which spares drawing and measuring the copy.
void VisitPlacedEntitiesInPlace(const ACAD_INSERT& reference, const PlacedEntityVisitor& visit);

/// `area.IntersectWith(entity.GetFRect())`. For a block reference or a dimension of the library's own classes the
/// walk over what it shows ends at the first part that makes the extent meet the area, which is where most of them
/// lie when a whole drawing is shown.
bool ExtentMeets(ACAD_ENTITY& entity, const CFRect& area);

}  // namespace Corvane
