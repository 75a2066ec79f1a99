// What follows an edit: storing it, telling the host, copying it down the selection, and the rules.
//
// The host may rebuild the table from any of these steps, and a new cell may then have an old one's address. So a cell
// is looked up again after each step and recognised by its serial number.
#include <corvane/tables/bound/easy_table_wnd.h>

#include <utility>

namespace {

enum RuleResult { NothingDone = 0, Done = 1, Rebuilt = 2 };

CETReact* RuleAt(const CPtrArray& rules, int index) {
    return static_cast<CETReact*>(rules[index]);
}

}  // namespace

void CEasyTableWnd::AfterDataChange(int, int) {}

int CEasyTableWnd::AddReact(ETCELL_REACT kind, int a, int b, INT_PTR c) {
    m_arReact.Add(new CETReact{kind, a, b, c});
    return 1;
}

/// The cell at the place when it is still the one with this serial number, or null.
CETCell* CEasyTableWnd::SameCell(int hang, int lie, std::uint64_t serial) {
    CETCell* const cell = FindCell(hang, lie);
    return cell && cell->Serial() == serial ? cell : nullptr;
}

void CEasyTableWnd::DealChangeData(int hang, int lie, CString text) {
    CETCell* const edited = ShownCell(hang, lie);
    if (!edited || text == Corvane::NotApplicable) return;
    edited->DealChangeData(text);
    AfterDataChange(hang, OldLie(lie));

    const CETCell* const cell = FindCell(hang, lie);
    if (!cell) return;
    const std::uint64_t serial = cell->Serial();
    SetSameLieValue(hang, lie);
    RunRulesAfterEdit(hang, lie, serial);
}

int CEasyTableWnd::SetSameLieValue(int hang, int lie) {
    if (!m_bSameLieValue || !m_bMutiSelect || m_arSelHang.GetSize() < 2) return 0;
    for (const int row : CWordArray(m_arSelHang)) {
        if (row == hang || !CanEdit(row, lie)) continue;
        CETCell* const source = FindCell(hang, lie);
        CETCell* const target = FindCell(row, lie);
        if (!source || !source->CopyValue(target)) continue;
        if (target->m_pModFlag) *target->m_pModFlag = 1;
        InvalidateHang(row);
    }
    return 0;
}

void CEasyTableWnd::RunRulesAfterEdit(int hang, int lie, std::uint64_t serial) {
    CETCell* cell = SameCell(hang, lie, serial);
    const auto run = [&](CETReact* rule, CETCell* trigger) {
        cell = DealReact(rule, trigger) == Rebuilt ? nullptr : SameCell(hang, lie, serial);
    };
    for (int i = 0; cell && i < m_arReact.GetSize(); ++i) run(RuleAt(m_arReact, i), nullptr);
    for (int i = 0; cell && i < cell->m_arReact.GetSize(); ++i) run(RuleAt(cell->m_arReact, i), cell);
}

/// Returns the cell that is at the place afterwards: a rule's error box lets the host run.
CETCell* CEasyTableWnd::RunStateRules(int hang, int lie, CETCell& cell) {
    const std::uint64_t serial = cell.Serial();
    for (int i = 0; i < cell.m_arReact.GetSize(); ++i) {
        CETReact* const rule = RuleAt(cell.m_arReact, i);
        if (!rule || !rule->SetsState()) continue;
        DealReact(rule, &cell);
        if (!SameCell(hang, lie, serial)) return ShownCell(hang, lie);
    }
    return &cell;
}

int CEasyTableWnd::DealReact(CETReact* rule, CETCell* cell) {
    if (!rule) return NothingDone;
    if (rule->SetsState()) {
        const int state = cell ? cell->GetResponseReact(*rule) : CETCell::StateUnchanged;
        return state == CETCell::StateUnchanged ? NothingDone : SetStates(*rule, ETCELL_STATE{state});
    }
    switch (rule->m_eReact) {
        case ETCR_INVALIDATEHANG: InvalidateHang(rule->m_nParam1); return Done;
        case ETCR_INVALIDATELIE: InvalidateLie(rule->m_nParam1); return Done;
        case ETCR_INVALIDATECELL: InvalidateCell(rule->m_nParam1, rule->m_nParam2); return Done;
        case ETCR_SENDMESSAGE:
            if (m_pNotifyWnd) m_pNotifyWnd->SendMessage(rule->m_nParam1, rule->m_nParam2, rule->m_nParam3);
            return Done;
        case ETCR_UPDATETABLE: {
            const int sorted = std::exchange(m_bTitleSort, 0);
            UpdateTable();
            m_bTitleSort = sorted;
            return Rebuilt;
        }
        default: return NothingDone;
    }
}

int CEasyTableWnd::SetStates(const CETReact& rule, ETCELL_STATE state) {
    int result = NothingDone;
    const auto set = [&](int hang, int lie) {
        if (CETCell* const cell = FindCell(hang, lie)) {
            cell->m_eState = state;
            result = Done;
        }
    };
    if (rule.m_eReact == ETCR_HANGSTATE) {
        for (int lie = 1; lie <= AddedColumnCount(); ++lie) set(rule.m_nParam1, lie);
    } else if (rule.m_eReact == ETCR_LIESTATE) {
        for (int hang = 1; hang <= m_nHangNum; ++hang) set(hang, rule.m_nParam1);
    } else {
        set(rule.m_nParam1, rule.m_nParam2);
    }
    return result;
}
