// The table of entity kinds.
#include <corvane/drawing/entities/entity_kinds.h>

#include <corvane/drawing/entities/block.h>
#include <corvane/drawing/entities/groups/group_reader.h>

#include <iterator>
#include <typeinfo>

namespace Corvane {
namespace {

struct Kind {
    const std::type_info& type;
    std::unique_ptr<ACAD_ENTITY> (*create)();
    void (*assign)(ACAD_ENTITY& target, ACAD_ENTITY& source);
};

template <class Entity>
constexpr Kind KindOf() {
    return {
        typeid(Entity),
        []() -> std::unique_ptr<ACAD_ENTITY> { return std::make_unique<Entity>(); },
        [](ACAD_ENTITY& target, ACAD_ENTITY& source) { static_cast<Entity&>(target) = static_cast<Entity&>(source); },
    };
}

/// In the order of the type codes.
constexpr Kind Kinds[] = {
    KindOf<ACAD_POINT>(),   KindOf<ACAD_LINE>(),      KindOf<ACAD_TEXT>(),  KindOf<ACAD_CIRCLE>(),
    KindOf<ACAD_ARC>(),     KindOf<ACAD_POLYLINE>(),  KindOf<ACAD_SOLID>(), KindOf<ACAD_3DFACE>(),
    KindOf<ACAD_INSERT>(),  KindOf<ACAD_DIMENSION>(), KindOf<ACAD_HATCH>(), KindOf<ACAD_IMAGE>(),
    KindOf<ACAD_WIPEOUT>(),
};
static_assert(std::size(Kinds) == ENTITY_NONE);

constexpr struct {
    std::string_view name;
    ACAD_Entity_Type type;
} ReadableRecords[] = {
    {"LINE", ENTITY_LINE},           {"POINT", ENTITY_POINT},
    {"CIRCLE", ENTITY_CIRCLE},       {"ARC", ENTITY_ARC},
    {"TEXT", ENTITY_TEXT},           {"POLYLINE", ENTITY_POLYLINE},
    {"LWPOLYLINE", ENTITY_POLYLINE}, {"SOLID", ENTITY_SOLID},
    {"3DFACE", ENTITY_3DFACE},       {"DIMENSION", ENTITY_DIMENSION},
    {"HATCH", ENTITY_HATCH},         {"INSERT", ENTITY_INSERT},
};

const Kind* FindKind(ACAD_Entity_Type type) {
    return static_cast<std::size_t>(type) < std::size(Kinds) ? &Kinds[type] : nullptr;
}

}  // namespace

std::unique_ptr<ACAD_ENTITY> NewEntity(ACAD_Entity_Type type) {
    const Kind* kind = FindKind(type);
    return kind ? kind->create() : nullptr;
}

std::unique_ptr<ACAD_ENTITY> CopyEntity(ACAD_ENTITY& source) {
    const Kind* kind = FindKind(source.GetType());
    if (!kind) return nullptr;
    std::unique_ptr<ACAD_ENTITY> copy = kind->create();
    kind->assign(*copy, source);
    return copy;
}

bool IsOfHostClass(ACAD_ENTITY& entity) {
    const Kind* kind = FindKind(entity.GetType());
    if (kind) return typeid(entity) != kind->type;
    return typeid(entity) != typeid(ACAD_BLOCK) && typeid(entity) != typeid(ACAD_ENTITY);
}

ACAD_Entity_Type FindNextEntity(GroupReader& reader, EntityList list) {
    while (const Group* group = reader.Next()) {
        if (group->code != GroupCode::Start) continue;
        for (const auto& [name, type] : ReadableRecords) {
            if (group->value != name) continue;
            reader.PutBack();
            return type;
        }
        if (group->value == "ENDSEC" || group->value == "EOF") break;
        if (list == EntityList::Block && group->value == "ENDBLK") break;
    }
    return ENTITY_END;
}

}  // namespace Corvane
