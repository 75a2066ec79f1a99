// Finds a document's layers and blocks by name without walking them all.
#pragma once

#include <corvane/drawing/document/dxf.h>

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane {

/// Hosts edit tables and lists directly, so nothing here is trusted for long: the place remembered for a layer is
/// checked on every use, and blocks are indexed only while a walk is under way.
class NameIndex {
public:
    /// A few layers are searched faster than hashed, and the drawings of components have only one.
    static constexpr int FewLayers = 16;

    /// Made inside that many walks.
    explicit NameIndex(int walks) : m_walks(walks) {}

    /// For more than a few layers.
    ACAD_LAYER* FindLayer(ACAD_LAYER* layers, int count, const wchar_t* name);
    ACAD_BLOCK* FindBlock(const CPtrList& blocks, const wchar_t* name);

    /// Walks may nest.
    void BeginWalk();
    void EndWalk();
    /// To be called when tables or blocks are freed.
    void Forget();

    /// True the first time for each complaint and name, so that a drawing reports each missing name once.
    bool IsFirstReport(std::wstring_view complaint, const wchar_t* name);
    /// To be called when a new drawing takes the document's place.
    void ForgetReports() { m_reported.clear(); }

private:
    void ForgetBlocks();

    static constexpr int LayerPlaces = 1024;
    std::vector<int> m_layerPlaces;  ///< By the hash of a name, where it was last found; made for many layers.
    int m_lastLayer = 0;             ///< Drawing an entity asks for its layer several times in a row.
    int m_walks = 0;
    std::unordered_map<std::wstring_view, ACAD_BLOCK*> m_blocks;
    POSITION m_lastIndexed = nullptr;   ///< The index grows along the list only as far as searches have had to go.
    std::set<std::wstring> m_reported;  ///< Each complaint with its name.
};

}  // namespace Corvane
