// Typed access to the pointer lists of documents and blocks, and the names of dimension blocks.
#pragma once

#include <corvane/drawing/document/dxf.h>

#include <memory>

namespace Corvane {

/// An item of a document's or block's entity list, with that document made its owner. Hosts append entities
/// themselves, so every walk over a list goes through this.
inline ACAD_ENTITY& Adopted(void* item, DXF& owner) {
    auto& entity = *static_cast<ACAD_ENTITY*>(item);
    entity.m_pDxf = &owner;
    return entity;
}

/// Hands an object over to the list that is to own it.
template <class Item>
Item& AppendTo(CPtrList& list, std::unique_ptr<Item> item) {
    list.AddTail(item.get());
    return *item.release();
}

/// The first block that has exactly the name, or null. Names that differ in case are told apart when blocks are added.
inline ACAD_BLOCK* FindExactBlock(const DXF& document, const wchar_t* name) {
    for (void* item : document.m_BlockList)
        if (auto* block = static_cast<ACAD_BLOCK*>(item); name && SameName(block->m_szName, name)) return block;
    return nullptr;
}

/// Uses up the next "*D" number and stores its name.
void NameNextDimensionBlock(DXF& document, wchar_t (&name)[EntityNameSize]);

/// Raises the "*D" counter to the number in a block name that was loaded. The names that dimensions give count too: a
/// streamed file has dimensions without their blocks, and those must not come to show a later one's.
void CatchUpDimensionCounter(DXF& document, const wchar_t* blockName);

/// Whether the name begins as those of dimension blocks do.
bool IsDimensionBlockName(const wchar_t* name);

}  // namespace Corvane
