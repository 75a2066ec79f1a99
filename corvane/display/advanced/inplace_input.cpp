// The advanced viewer: tables over the entity under the mouse.
#include <corvane/display/advanced/adv_dxf_wnd.h>
#include <corvane/display/viewer/child_windows.h>
#include <corvane/drawing/entities/entity.h>
#include <corvane/tables/bound/easy_table_wnd.h>

#include <unordered_set>
#include <utility>

using namespace Corvane;
using namespace Corvane::Display;

namespace {

/// A table is hidden when the cursor has been off it for more ticks than this.
constexpr int MostTicksOffTable = 3;

CInplaceInput& RecordOf(void* item) {
    return *static_cast<CInplaceInput*>(item);
}

void Measure(CInplaceInput& record) {
    constexpr int FrameHeight = 4;
    CEasyTableWnd& table = *record.m_pTable;
    table.ReSetCellData();
    const CArray<int>& edges = table.m_LiePos;
    record.m_nCx = edges.IsEmpty() ? 0 : edges[edges.GetUpperBound()];
    record.m_nCy = table.m_nHangHeight * table.m_nEasyHangNum + FrameHeight;
}

/// Stores what is being typed, but no choice of an open list, and hides the table.
void Withdraw(CEasyTableWnd& table) {
    const HWND window = table.m_hWnd;
    table.CloseListUnchosen();
    table.CloseEditor();
    ::ShowWindow(window, SW_HIDE);
}

}  // namespace

CInplaceInput& CInplaceInput::operator=(const CInplaceInput& source) {
    if (m_pTable != source.m_pTable && std::exchange(m_bOwnTable, 0)) delete m_pTable;
    m_nKey = source.m_nKey;
    m_pTable = source.m_pTable;
    m_nCx = source.m_nCx;
    m_nCy = source.m_nCy;
    m_pEntity = source.m_pEntity;
    return *this;
}

CInplaceInput::~CInplaceInput() {
    if (m_bOwnTable) delete m_pTable;
}

CInplaceInput* CAdvDxfWnd::AddInplaceInput(int key, CEasyTableWnd* pTable, int bOwn) {
    for (int i = m_aInplace.GetUpperBound(); i >= 0; --i) {
        CInplaceInput& earlier = RecordOf(m_aInplace[i]);
        if (earlier.m_nKey != key) continue;
        m_replacedInputs.emplace_back(&earlier);
        m_aInplace.RemoveAt(i);
        // For the same table, the new record says who deletes it.
        if (earlier.m_pTable == pTable) earlier.m_bOwnTable = 0;
    }
    auto record = std::make_unique<CInplaceInput>();
    record->m_nKey = key;
    record->m_pTable = pTable;
    record->m_bOwnTable = bOwn;
    m_aInplace.Add(record.get());
    return record.release();
}

int CAdvDxfWnd::ClearInplaceInput() {
    HideInplaceInput();
    auto records = std::exchange(m_replacedInputs, {});
    for (void* item : m_aInplace) records.emplace_back(&RecordOf(item));
    m_aInplace.RemoveAll();
    // One table may have been handed over under several keys.
    std::unordered_set<const CEasyTableWnd*> owned;
    for (const auto& record : records)
        if (record->m_bOwnTable) record->m_bOwnTable = owned.insert(record->m_pTable).second;
    return 1;
}

CInplaceInput* CAdvDxfWnd::GetInplaceInput(int key) const {
    for (void* item : m_aInplace)
        if (RecordOf(item).m_nKey == key) return &RecordOf(item);
    return nullptr;
}

CInplaceInput* CAdvDxfWnd::HitInplace(CPoint point, UINT nFlags) {
    if (m_aInplace.IsEmpty()) return nullptr;
    const auto recordFor = [&](const ACAD_ENTITY& entity) {
        return GetInplaceInput(nFlags & MK_CONTROL ? CInplaceInput::CtrlKey : entity.m_nID);
    };
    ACAD_ENTITY* const entity = EntityAt(point, recordFor);
    if (!entity) return nullptr;
    CInplaceInput* const record = recordFor(*entity);
    record->m_pEntity = entity;
    return record;
}

int CAdvDxfWnd::ShowInplaceInput(int key, CPoint point) {
    CInplaceInput* const record = GetInplaceInput(key);
    if (!record || !record->m_pTable) return 0;
    CEasyTableWnd& table = *record->m_pTable;
    table.m_nInplaceKey = key;
    table.m_pInplaceEntity = record->m_pEntity;
    if (!table.m_hWnd) {
        if (record->m_nCx == 0 || record->m_nCy == 0) Measure(*record);
        if (!table.Create(CRect(point, CSize(record->m_nCx, record->m_nCy)), this, 0)) return 0;
        table.m_pNotifyWnd = GetParent();
    }
    table.ReSetCellData();
    table.SetWindowPos(&wndTop, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    m_pInplaceTable = &table;
    m_hInplaceWnd = table.m_hWnd;
    return 1;
}

CEasyTableWnd* CAdvDxfWnd::ShownTable() {
    if (!::IsWindow(m_hInplaceWnd)) m_pInplaceTable = nullptr;
    return m_pInplaceTable;
}

void CAdvDxfWnd::HideInplaceInput() {
    CEasyTableWnd* const table = ShownTable();
    if (!table) return;
    m_pInplaceTable = nullptr;
    Withdraw(*table);
}

int CAdvDxfWnd::bMouseInTableWindow() {
    return ShownTable() && IsUnderCursor(*m_pInplaceTable);
}

void CAdvDxfWnd::FollowWithTable(UINT nFlags, CPoint point) {
    const CInplaceInput* record = HitInplace(point, nFlags);
    if (record && ShownTable() && m_pInplaceTable->m_nInplaceKey == record->m_pEntity->m_nID) return;
    if (ShownTable()) {
        HideInplaceInput();
        // That may have stored a value, which a host often answers by rebuilding the drawing.
        record = HitInplace(point, nFlags);
    }
    if (record || m_nSelMode == SelNone) ClearSelList();
    if (!record) return;
    AddSelEnt(record->m_pEntity->m_nID);
    ShowInplaceInput(record->m_nKey, point);
}

// The list of a combo box drops below the table, so an open editor counts as the cursor on the table.
void CAdvDxfWnd::CountTickOffTable() {
    const bool inUse = bMouseInTableWindow() || (ShownTable() && m_pInplaceTable->IsEditorOpen());
    m_nOutTicks = inUse ? 0 : m_nOutTicks + 1;
    if (m_nOutTicks <= MostTicksOffTable) return;
    m_nOutTicks = 0;
    if (!ShownTable()) return;
    ClearSelList();
    Withdraw(*m_pInplaceTable);
}
