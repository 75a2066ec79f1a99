// The steps that all of a document's entity calls share.
#pragma once

#include <corvane/drawing/document/contents.h>

namespace Corvane {

/// The colour that a colour text stands for: "BYLAYER", or the number that it begins with.
int ColourFromText(const wchar_t* text);

/// Whether the name is "BYLAYER" or in the document's table.
bool IsKnownLinetype(const DXF& document, const wchar_t* linetype);

/// Gives the entity its owner, layer, colour and linetype. A name that the document lacks is reported and gives false.
bool SetAttributes(DXF& document, ACAD_ENTITY& entity, const wchar_t* layer, int colour,
                   const wchar_t* linetype = LinetypeByLayer);

/// Appends the entity to the entity list under the current ID.
ACAD_ENTITY& Store(DXF& document, std::unique_ptr<ACAD_ENTITY> entity);

/// Stores a copy of the prototype, or streams it. The result is the copy, the prototype, or null after a failed write.
ACAD_ENTITY* StoreOrStream(DXF& document, ACAD_ENTITY& prototype);

/// `StoreOrStream` with the result in the prototype's type.
template <class Entity>
Entity* Emit(DXF& document, Entity& prototype) {
    return static_cast<Entity*>(StoreOrStream(document, prototype));
}

}  // namespace Corvane
