// The document's lookups by name.
#include <corvane/drawing/document/name_index.h>
#include <corvane/drawing/document/record_table.h>

#include <algorithm>

namespace Corvane {
namespace {

// Looks up a drawing's named records in tables and lists that may change between calls. Many
// layers go through a hash of remembered places, each compared with the name before it is used,
// while blocks go through a map that is filled only while a walk is open. DXF makes the index on
// first use, and an IndexedLookups object opens a walk when made and closes it when destroyed.
// DXF's Find functions for table records first make the table the document's own, then run the
// matching Read function and tie the record to the document.
unsigned HashOf(const wchar_t* name) {
    unsigned hash = 0;
    for (; *name; ++name) hash = hash * 31 + *name;
    return hash;
}

}  // namespace

ACAD_LAYER* NameIndex::FindLayer(ACAD_LAYER* layers, int count, const wchar_t* name) {
    if (!layers || !name) return nullptr;
    // The table may have shrunk since the last call, so the remembered place is compared with the
    // count before the record is touched.
    if (m_lastLayer < count && SameName(layers[m_lastLayer].m_szName, name)) return layers + m_lastLayer;
    if (m_layerPlaces.empty()) m_layerPlaces.assign(LayerPlaces, 0);
    // Names whose hashes leave the same remainder share a slot. The comparison on the next line
    // turns such a clash into a full search, not into a wrong layer.
    int& place = m_layerPlaces[HashOf(name) % m_layerPlaces.size()];
    const bool isStillThere = place < count && SameName(layers[place].m_szName, name);
    ACAD_LAYER* found = isStillThere ? layers + place : FindRecord(layers, count, name);
    if (found) m_lastLayer = place = static_cast<int>(found - layers);
    return found;
}

ACAD_BLOCK* NameIndex::FindBlock(const CPtrList& blocks, const wchar_t* name) {
    if (!name) return nullptr;
    if (const auto known = m_blocks.find(name); known != m_blocks.end()) return known->second;

    // The map had no such name, so the blocks indexed so far need no second exact comparison. With
    // three blocks indexed, the search goes on at the fourth.
    POSITION next = m_lastIndexed;
    if (next)
        blocks.GetNext(next);
    else
        next = blocks.GetHeadPosition();
    while (const POSITION place = next) {
        auto* block = static_cast<ACAD_BLOCK*>(blocks.GetNext(next));
        if (m_walks > 0) {
            // The first of several blocks with one name stays in the map, as a search along the
            // list would find it. The key is a view of the block's own name, so the block must
            // outlive the entry.
            m_blocks.try_emplace(block->m_szName, block);
            m_lastIndexed = place;
        }
        if (SameName(block->m_szName, name)) return block;
    }
    // This pass starts only after the exact one has reached the end, so an exact match late in the
    // list wins over an earlier one in other case.
    for (void* item : blocks) {
        auto* block = static_cast<ACAD_BLOCK*>(item);
        if (SameNameIgnoringCase(block->m_szName, name)) return block;
    }
    return nullptr;
}

bool NameIndex::IsFirstReport(std::wstring_view complaint, const wchar_t* name) {
    std::wstring key(complaint);
    // Without a separator, "ab" with "c" and "a" with "bc" would make the same key. A null name
    // counts as an empty one.
    key += L'\n';
    key += name ? name : L"";
    return m_reported.insert(std::move(key)).second;
}

void NameIndex::BeginWalk() {
    // A layer renamed since the last walk may now be the first of its name.
    if (m_walks++ == 0) Forget();
}

void NameIndex::EndWalk() {
    // The places of layers stay, since each is checked on use; block pointers are not, so they go
    // with the outermost walk.
    if (--m_walks == 0) ForgetBlocks();
}

void NameIndex::Forget() {
    std::ranges::fill(m_layerPlaces, 0);
    m_lastLayer = 0;
    ForgetBlocks();
}

void NameIndex::ForgetBlocks() {
    m_blocks.clear();
    m_lastIndexed = nullptr;
}

}  // namespace Corvane

using namespace Corvane;

DXF::IndexedLookups::IndexedLookups(const DXF& document) : m_document(document) {
    // The document keeps its own count because the index may not exist yet. One made inside two
    // nested walks starts at 2, so that the two EndWalk calls bring it to 0.
    ++m_document.m_nWalks;
    if (m_document.m_pNameIndex) m_document.m_pNameIndex->BeginWalk();
}

DXF::IndexedLookups::~IndexedLookups() {
    --m_document.m_nWalks;
    if (m_document.m_pNameIndex) m_document.m_pNameIndex->EndWalk();
}

NameIndex& DXF::Index() const {
    if (!m_pNameIndex) m_pNameIndex = std::make_unique<NameIndex>(m_nWalks);
    return *m_pNameIndex;
}

ACAD_LTYPE* Corvane::ReadLType(const DXF& document, const wchar_t* name) {
    return FindRecord(document.m_pLType, document.m_nNumLType, name);
}

ACAD_LAYER* Corvane::ReadLayer(const DXF& document, const wchar_t* name) {
    if (document.m_nNumLayer <= NameIndex::FewLayers) return FindRecord(document.m_pLayer, document.m_nNumLayer, name);
    return document.Index().FindLayer(document.m_pLayer, document.m_nNumLayer, name);
}

ACAD_STYLE* Corvane::ReadStyle(const DXF& document, const wchar_t* name) {
    return FindRecord(document.m_pStyle, document.m_nNumStyle, name);
}

ACAD_DIMSTYLE* Corvane::ReadDimStyle(const DXF& document, const wchar_t* name) {
    return FindRecord(document.m_pDimStyle, document.m_nNumDimStyle, name);
}

bool DXF::IsFirstReport(const wchar_t* complaint, const wchar_t* name) const {
    return complaint && Index().IsFirstReport(complaint, name);
}

namespace {

/// A record that a caller may keep and change: the table becomes the document's own first, with room for all that
/// may be added to it, and the record names the document. Null when memory is short.
template <class Record, class Read>
Record* GivenRecord(const RecordTable<Record>& table, Read read, const wchar_t* name) {
    if (!table.Give()) return nullptr;
    Record* record = read(table.document, name);
    if (record) record->m_pDxf = &table.document;
    return record;
}

}  // namespace

ACAD_LTYPE* DXF::FindLType(const wchar_t* name) const {
    return GivenRecord(LinetypesOf(const_cast<DXF&>(*this)), ReadLType, name);
}

ACAD_LAYER* DXF::FindLayer(const wchar_t* name) const {
    return GivenRecord(LayersOf(const_cast<DXF&>(*this)), ReadLayer, name);
}

ACAD_STYLE* DXF::FindStyle(const wchar_t* name) const {
    return GivenRecord(StylesOf(const_cast<DXF&>(*this)), ReadStyle, name);
}

ACAD_DIMSTYLE* DXF::FindDimStyle(const wchar_t* name) const {
    return GivenRecord(DimStylesOf(const_cast<DXF&>(*this)), ReadDimStyle, name);
}

ACAD_LTYPE* DXF::LTypeToRead(const wchar_t* name) const {
    return FindLType(name);
}

ACAD_LAYER* DXF::LayerToRead(const wchar_t* name) const {
    return FindLayer(name);
}

ACAD_STYLE* DXF::StyleToRead(const wchar_t* name) const {
    return FindStyle(name);
}

ACAD_DIMSTYLE* DXF::DimStyleToRead(const wchar_t* name) const {
    return FindDimStyle(name);
}

ACAD_BLOCK* DXF::FindBlock(const wchar_t* name) const {
    return Index().FindBlock(m_BlockList, name);
}
