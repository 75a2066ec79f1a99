// Sorting the rows of a cell-bound table by a column.
#include <corvane/foundation/text/parse.h>
#include <corvane/tables/bound/easy_table_wnd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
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

/// The texts of a column, row by row from 1. They are packed, and a column of numbers is sorted without making nodes:
/// in a long table, getting fresh memory from the system takes longer than the comparisons.
class Column {
public:
    explicit Column(int rows) {
        constexpr std::size_t UsualLength = 8;
        m_texts.reserve(rows * UsualLength);
        m_rows.reserve(rows);
    }

    void Add(const CString& text, SortKind kind) {
        m_texts += text.View();
        m_rows.push_back({static_cast<unsigned>(m_texts.size()), kind});
    }

    /// Where each row goes.
    std::vector<int> NewRows(bool upwards) const {
        const auto allAre = [&](SortKind kind) {
            return std::ranges::all_of(m_rows, [&](const Row& row) { return row.kind == kind; });
        };
        return allAre(AsReal) || allAre(AsInteger) ? ByNumber(upwards) : ByNode(upwards);
    }

private:
    struct Row {
        unsigned textEnd;
        SortKind kind;
    };

    int Size() const { return static_cast<int>(m_rows.size()); }
    std::wstring_view TextAt(int index) const {
        const unsigned begin = index == 0 ? 0 : m_rows[index - 1].textEnd;
        return std::wstring_view(m_texts).substr(begin, m_rows[index].textEnd - begin);
    }

    std::vector<int> ByNumber(bool upwards) const {
        struct Entry {
            double number;
            int index;
        };
        std::vector<Entry> entries;
        entries.reserve(Size());
        for (int i = 0; i < Size(); ++i) {
            const bool real = m_rows[i].kind == AsReal;
            entries.push_back({real ? Corvane::ParseReal(TextAt(i)) : Corvane::ParseInt(TextAt(i)), i});
        }
        std::ranges::stable_sort(entries, {}, &Entry::number);
        std::vector<int> newRows(Size());
        for (int i = 0; i < Size(); ++i) newRows[entries[i].index] = upwards ? i + 1 : Size() - i;
        return newRows;
    }

    std::vector<int> ByNode(bool upwards) const {
        std::vector<SortKey> keys;
        keys.reserve(Size());
        for (int i = 0; i < Size(); ++i) {
            keys.emplace_back(CEasyTableWnd::CPxNode{i + 1, CString(TextAt(i)), m_rows[i].kind});
        }
        std::vector<int> newRows(Size());
        int row = 0;
        for (const SortKey* const key : Sorted(keys, upwards)) newRows[key->m_nHang - 1] = ++row;
        return newRows;
    }

    std::wstring m_texts;
    std::vector<Row> m_rows;
};

/// A shorter table stays in the processor's cache.
constexpr int LongTable = 2000;
constexpr int RowsPerBatch = 64;

[[gnu::always_inline]] inline void Prefetch(const void* begin, const void* end) {
    constexpr std::uintptr_t CacheLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(begin) / CacheLine * CacheLine;
    for (auto line = first; line < reinterpret_cast<std::uintptr_t>(end); line += CacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

/// Brings into the cache what showing a column reads in a batch of rows. Sorted rows lie scattered in memory, and each
/// leads along a chain of pointers; following one link for all rows at a time lets the waits overlap.
/// False when a cell is missing.
bool PrefetchBatch(CEasyTableWnd& table, int firstHang, int lie) {
    std::array<const CETCell*, RowsPerBatch> cellRoom;
    const auto cells = std::span(cellRoom).first(std::min(RowsPerBatch, table.m_nHangNum - firstHang + 1));
    for (int hang = firstHang; const CETCell*& cell : cells) {
        cell = table.FindCell(hang++, lie);
        if (!cell) return false;
        Prefetch(cell, &cell->m_bCString);
    }
    for (const CETCell* const cell : cells) {
        __builtin_prefetch(cell->m_pData);
        __builtin_prefetch(cell->m_arReact.GetData());
    }
    std::array<const CETReact*, RowsPerBatch> ruleRoom;
    std::size_t ruleCount = 0;
    for (const CETCell* const cell : cells) {
        const auto* const rule = cell->m_arReact.IsEmpty() ? nullptr : static_cast<CETReact*>(cell->m_arReact[0]);
        if (!rule) continue;
        Prefetch(rule, rule + 1);
        ruleRoom[ruleCount++] = rule;
    }
    for (const CETReact* const rule : std::span(ruleRoom).first(ruleCount)) {
        const std::wstring_view expression = rule->m_strExpression.View();
        Prefetch(expression.data(), expression.data() + expression.size());
        if (rule->m_eReact == ETCR_CELLSTATE && !table.FindCell(rule->m_nParam1, rule->m_nParam2)) return false;
    }
    return true;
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
    Column column(std::max(m_nHangNum, 0));
    bool prefetching = m_nHangNum >= LongTable;
    for (int hang = 1; hang <= m_nHangNum; ++hang) {
        if (prefetching && hang % RowsPerBatch == 1) {
            prefetching = PrefetchBatch(*this, hang, lie);
            // Looking ahead must not use up the one check of the list that a pass makes.
            if (!prefetching) (void)BeginCellPass();
        }
        const CString text = GetHangLieString(hang, lie);
        column.Add(text, SortKindOf(FindCell(hang, lie)));
    }
    m_index.MoveRows(m_arCell, column.NewRows(m_bSortUp));
}
