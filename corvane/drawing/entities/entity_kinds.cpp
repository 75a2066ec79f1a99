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
    std::unique_ptr<ACAD_ENTITY> (*copy)(ACAD_ENTITY& source);
};

/// How a kind is copied: made and then assigned, or, where its copy operations are the plain ones of its members,
/// constructed as a copy at once, which writes the entity once and not twice.
enum class Copying { MadeAndAssigned, Plain };

template <class Entity, Copying copying = Copying::MadeAndAssigned>
constexpr Kind KindOf() {
    return {
        typeid(Entity),
        []() -> std::unique_ptr<ACAD_ENTITY> { return std::make_unique<Entity>(); },
        [](ACAD_ENTITY& source) -> std::unique_ptr<ACAD_ENTITY> {
            if constexpr (copying == Copying::Plain) {
                // A made entity draws a handle, which the assignment then replaces; the next handles stay the same.
                NewEntityHandle();
                return std::make_unique<Entity>(static_cast<Entity&>(source));
            } else {
                std::unique_ptr<ACAD_ENTITY> copy = std::make_unique<Entity>();
                static_cast<Entity&>(*copy) = static_cast<Entity&>(source);
                return copy;
            }
        },
    };
}

constexpr Copying Plain = Copying::Plain;

/// In the order of the type codes.
constexpr Kind Kinds[] = {
    KindOf<ACAD_POINT, Plain>(), KindOf<ACAD_LINE, Plain>(), KindOf<ACAD_TEXT>(),         KindOf<ACAD_CIRCLE, Plain>(),
    KindOf<ACAD_ARC, Plain>(),   KindOf<ACAD_POLYLINE>(),    KindOf<ACAD_SOLID, Plain>(), KindOf<ACAD_3DFACE, Plain>(),
    KindOf<ACAD_INSERT>(),       KindOf<ACAD_DIMENSION>(),   KindOf<ACAD_HATCH>(),        KindOf<ACAD_IMAGE>(),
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
    return kind ? kind->copy(source) : nullptr;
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
