// What a drawing holds, by kind.
#pragma once

#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/entities.h>

#include <string>
#include <vector>

namespace Corvane::Testing {

/// The entities of one class in an entity list, in order.
template <class Entity>
std::vector<Entity*> EntitiesOf(const CPtrList& list) {
    std::vector<Entity*> found;
    for (void* item : list)
        if (auto* entity = dynamic_cast<Entity*>(static_cast<ACAD_ENTITY*>(item))) found.push_back(entity);
    return found;
}

template <class Entity>
std::vector<Entity*> EntitiesOf(const DXF& drawing) {
    return EntitiesOf<Entity>(drawing.m_EntityList);
}

inline std::vector<std::wstring> TextsOf(const DXF& drawing) {
    std::vector<std::wstring> texts;
    for (const ACAD_TEXT* text : EntitiesOf<ACAD_TEXT>(drawing)) texts.push_back(text->m_szText);
    return texts;
}

}  // namespace Corvane::Testing
