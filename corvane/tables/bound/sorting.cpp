// Sorting the rows of a cell-bound table by a column.
#include <corvane/foundation/text/parse.h>
#include <corvane/tables/bound/easy_table_wnd.h>

#include <algorithm>
#include <vector>

namespace {

enum SortKind { AsInteger = 0, AsReal = 1, AsText = 2 };

SortKind SortKindOf(const CETCell* cell) {
    if (!cell) return AsInteger;
    if (cell->m_pControl) return AsText;
    switch (cell->m_nType) {
        case CETCell::Int:
        case CETCell::Short: return AsInteger;
        case CETCell::Float:
        case CETCell::Double: return AsReal;
        default: return AsText;
    }
}

/// A node with its text read in every way, since the node that it is compared with may choose the way.
struct SortKey : CEasyTableWnd::CPxNode {
    explicit SortKey(const CPxNode& node)
        : CPxNode(node), whole(Corvane::ParseInt(m_strText.View())), real(Corvane::ParseReal(m_strText.View())) {}

    bool IsLargerThan(const SortKey& other) const {
        switch (m_nType) {
            case AsInteger: return whole > other.whole;
            case AsReal: return real > other.real;
            default: return m_strText > other.m_strText;
        }
    }
    /// Whether a later row goes in front of this one. Among equals it does so downwards only.
    bool YieldsTo(const SortKey& later, bool upwards) const { return IsLargerThan(later) == upwards; }

    int whole;
    double real;
};

std::vector<const SortKey*> Sorted(const std::vector<SortKey>& keys, bool upwards) {
    std::vector<const SortKey*> order;
    if (std::ranges::all_of(keys, [&](const SortKey& key) { return key.m_nType == keys.front().m_nType; })) {
        for (const SortKey& key : keys) order.push_back(&key);
        std::ranges::stable_sort(order, [](const SortKey* a, const SortKey* b) { return b->IsLargerThan(*a); });
        if (!upwards) std::ranges::reverse(order);
        return order;
    }
    // Keys of several kinds have no consistent order; inserting them one by one is what defines the result.
    for (const SortKey& key : keys) {
        const auto yields = [&](const SortKey* placed) { return placed->YieldsTo(key, upwards); };
        order.insert(std::ranges::find_if(order, yields), &key);
    }
    return order;
}

}  // namespace

int CEasyTableWnd::FirstIsLarger(CPxNode a, CPxNode b) {
    return SortKey(a).IsLargerThan(SortKey(b));
}

int CEasyTableWnd::Add2PxNodeArray(CArray<CPxNode>& nodes, CPxNode node) {
    const SortKey key(node);
    const auto yields = [&](const CPxNode& placed) { return SortKey(placed).YieldsTo(key, m_bSortUp); };
    nodes.InsertAt(std::ranges::find_if(nodes, yields) - nodes.begin(), node);
    return 1;
}

int CEasyTableWnd::DealTitleClicked(int lie) {
    if (!m_bTitleSort) return 1;
    // Before the column changes: the hand-over may sort again, by the column that the rows are in now.
    CloseEditor();
    m_nSortLie = lie;
    SortCell(lie);
    Invalidate();
    return 1;
}

int CEasyTableWnd::SortCell(int lie) {
    CloseEditor();
    SortRows(lie);
    return 1;
}

void CEasyTableWnd::SortRows(int lie) {
    lie = std::max(std::min(lie, ColumnCount()), 1);
    const auto pass = BeginCellPass();
    std::vector<SortKey> keys;
    keys.reserve(std::max(m_nHangNum, 0));
    for (int hang = 1; hang <= m_nHangNum; ++hang) {
        keys.emplace_back(CPxNode{hang, GetHangLieString(hang, lie), SortKindOf(FindCell(hang, lie))});
    }

    std::vector<int> newRows(keys.size());
    int row = 0;
    for (const SortKey* const key : Sorted(keys, m_bSortUp)) newRows[key->m_nHang - 1] = ++row;
    m_index.MoveRows(m_arCell, newRows);
}
