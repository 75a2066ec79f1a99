// The document's lookups by name.
#include <corvane/drawing/document/name_index.h>
#include <corvane/drawing/document/record_table.h>

namespace Corvane {
namespace {

unsigned HashOf(const wchar_t* name) {
    unsigned hash = 0;
    for (; *name; ++name) hash = hash * 31 + *name;
    return hash;
}

}  // namespace

ACAD_LAYER* NameIndex::FindLayer(ACAD_LAYER* layers, int count, const wchar_t* name) {
    if (!layers || !name) return nullptr;
    if (m_lastLayer < count && SameName(layers[m_lastLayer].m_szName, name)) return layers + m_lastLayer;
    int& place = m_layerPlaces[HashOf(name) % m_layerPlaces.size()];
    const bool isStillThere = place < count && SameName(layers[place].m_szName, name);
    ACAD_LAYER* found = isStillThere ? layers + place : FindRecord(layers, count, name);
    if (found) m_lastLayer = place = static_cast<int>(found - layers);
    return found;
}

ACAD_BLOCK* NameIndex::FindBlock(const CPtrList& blocks, const wchar_t* name) {
    if (!name) return nullptr;
    if (const auto known = m_blocks.find(name); known != m_blocks.end()) return known->second;

    POSITION next = m_lastIndexed;
    if (next)
        blocks.GetNext(next);
    else
        next = blocks.GetHeadPosition();
    while (const POSITION place = next) {
        auto* block = static_cast<ACAD_BLOCK*>(blocks.GetNext(next));
        if (m_walks > 0) {
            m_blocks.try_emplace(block->m_szName, block);
            m_lastIndexed = place;
        }
        if (SameName(block->m_szName, name)) return block;
    }
    for (void* item : blocks) {
        auto* block = static_cast<ACAD_BLOCK*>(item);
        if (SameNameIgnoringCase(block->m_szName, name)) return block;
    }
    return nullptr;
}

bool NameIndex::IsFirstReport(std::wstring_view complaint, const wchar_t* name) {
    std::wstring key(complaint);
    key += L'\n';
    key += name ? name : L"";
    return m_reported.insert(std::move(key)).second;
}

void NameIndex::BeginWalk() {
    // A layer renamed since the last walk may now be the first of its name.
    if (m_walks++ == 0) Forget();
}

void NameIndex::EndWalk() {
    if (--m_walks == 0) ForgetBlocks();
}

void NameIndex::Forget() {
    m_layerPlaces.fill(0);
    m_lastLayer = 0;
    ForgetBlocks();
}

void NameIndex::ForgetBlocks() {
    m_blocks.clear();
    m_lastIndexed = nullptr;
}

}  // namespace Corvane

using namespace Corvane;

DXF::IndexedLookups::IndexedLookups(const DXF& document) : m_index(*document.m_pNameIndex) {
    m_index.BeginWalk();
}

DXF::IndexedLookups::~IndexedLookups() {
    m_index.EndWalk();
}

ACAD_LTYPE* DXF::FindLType(const wchar_t* name) const {
    return FindRecord(m_pLType, m_nNumLType, name);
}

ACAD_LAYER* DXF::FindLayer(const wchar_t* name) const {
    return m_pNameIndex->FindLayer(m_pLayer, m_nNumLayer, name);
}

ACAD_STYLE* DXF::FindStyle(const wchar_t* name) const {
    return FindRecord(m_pStyle, m_nNumStyle, name);
}

ACAD_DIMSTYLE* DXF::FindDimStyle(const wchar_t* name) const {
    return FindRecord(m_pDimStyle, m_nNumDimStyle, name);
}

bool DXF::IsFirstReport(const wchar_t* complaint, const wchar_t* name) const {
    return complaint && m_pNameIndex->IsFirstReport(complaint, name);
}

ACAD_BLOCK* DXF::FindBlock(const wchar_t* name) const {
    return m_pNameIndex->FindBlock(m_BlockList, name);
}
