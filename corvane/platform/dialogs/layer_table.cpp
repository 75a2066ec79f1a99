// The grid of the layer manager.
#include <corvane/display/components/component.h>
#include <corvane/drawing/entities/render/colour_index.h>
#include <corvane/platform/dialogs/layer_table.h>
#include <corvane/platform/model/container.h>

#include <algorithm>
#include <ranges>

namespace {

// Fills a grid with one row per layer of a container and binds the cells for visibility, colour
// and the current mark to the fields of the layer records. ReSetCellData gathers the layers,
// builds the rows and settles the current layer. After an edit, DealChangeData screens names, and
// AfterDataChange carries the new value on to the global name, the components and the painting.
// Without a container the list is empty, so LayerAt gives null and the edit methods stop before
// they need one.
constexpr int ColourButtonId = 2;

bool IsLayerZero(const CGouJianLayer& layer) {
    return std::wstring_view(layer.m_szLayerName) == L"0";
}

// The array holds untyped pointers. The view casts each one as it is reached and copies nothing,
// so the array must outlive it.
auto LayersOf(const CPtrArray& layers) {
    return std::views::transform(layers, [](void* entry) { return static_cast<CGouJianLayer*>(entry); });
}

}  // namespace

// Rows count from 1 and the array from 0, so row 3 is entry 2. Row 0 and rows past the end give
// null.
CGouJianLayer* CTabLayer::LayerAt(int hang) const {
    return hang >= 1 && hang <= m_aryLayer.GetSize() ? static_cast<CGouJianLayer*>(m_aryLayer[hang - 1]) : nullptr;
}

int CTabLayer::ReSetCellData() {
    ClearEasyTable();
    ListLayers();
    int boundaries[] = {0, 30, 60, 30, 30, 30, -1};
    LieWid2LiePos(boundaries);
    const CString titles[] = {L"序号", L"层名", L"可见", L"颜色", L"当前"};
    IniEasyTable(m_aryLayer.GetSize(), 0, boundaries, titles);
    m_nTitleHeight = 20;
    AddReact(ETCR_SENDMESSAGE, WM_TABLE_CELLCHANGED);
    for (int hang = 1; hang <= m_aryLayer.GetSize(); ++hang) AddLayerRow(hang, *LayerAt(hang));

    if (!m_aryLayer.IsEmpty()) {
        // If G_strCurLayer names no layer of the container, the first row's layer becomes current
        // and the global takes its name.
        const CGouJianLayer* const current = m_pContain->FindLayer(G_strCurLayer);
        MarkCurrent(current ? *current : *LayerAt(1));
    }
    return 1;
}

void CTabLayer::ListLayers() {
    m_aryLayer.RemoveAll();
    if (!m_pContain) return;
    m_pContain->GetLayerUsed(m_aryLayer);
    if (m_aryLayer.IsEmpty()) m_aryLayer.Add(m_pContain->NewLayer(L"0"));
}

void CTabLayer::AddLayerRow(int hang, CGouJianLayer& layer) {
    AddText(hang, NumberColumn, L"%d", hang);
    CETCell* const name = AddChar(hang, NameColumn, layer.m_szLayerName);
    AddCheck(hang, VisibleColumn, &layer.m_bVisible)->SetTiShi(CString());
    CETCell* const colour = AddInt(hang, ColourColumn, &layer.m_nColor);
    colour->SetButton(1, ColourButtonId);
    AddCheck(hang, CurrentColumn, &layer.m_bCurrent)->SetTiShi(CString());
    if (IsLayerZero(layer)) {
        name->SetState(ETCS_GRAY);
        colour->SetState(ETCS_NONE);
    }
}

// Compares addresses, not names, so no second record stays marked. Clearing the mark of the
// current layer has no effect, as it is set again here.
void CTabLayer::MarkCurrent(const CGouJianLayer& current) {
    for (CGouJianLayer* const layer : LayersOf(m_aryLayer)) layer->m_bCurrent = layer == &current;
    G_strCurLayer = current.m_szLayerName;
}

void CTabLayer::DealChangeData(int hang, int lie, CString text) {
    if (lie == NameColumn) {
        Rename(hang, text);
    } else {
        CEasyTableWnd::DealChangeData(hang, lie, text);
    }
}

void CTabLayer::Rename(int hang, const CString& name) {
    if (!LayerAt(hang)) return;
    // What counts is the name as the record would hold it.
    const CString fitted = name.Left(CGouJianLayer::NameSize - 1);
    // Without the cut, two names alike in their first NameSize - 1 characters would pass the
    // lookup and end up the same in the records.
    if (!m_pContain->FindLayer(fitted)) CEasyTableWnd::DealChangeData(hang, NameColumn, fitted);
}

void CTabLayer::AfterDataChange(int hang, int lie) {
    const CGouJianLayer* const layer = LayerAt(hang);
    if (!layer) return;
    // Choosing the current layer returns before the container is marked as modified.
    if (lie == CurrentColumn) {
        MarkCurrent(*layer);
        InvalidateLie(CurrentColumn);
        return;
    }
    m_pContain->SetModifiedFlag(1);
    // The current layer is known by name only, so a rename must carry the global along, or the
    // next ReSetCellData would look for the old name.
    if (lie == NameColumn && layer->m_bCurrent) G_strCurLayer = layer->m_szLayerName;
    if (lie == NameColumn || lie == ColourColumn) RefreshComponentsOn(*layer);
    // The colour fills the cell, of which the editor's going repaints only the part under it.
    if (lie == ColourColumn && m_hWnd) InvalidateRect(CellRect(hang, lie), FALSE);
}

void CTabLayer::SetLayerColour(int hang, int colour) {
    CGouJianLayer* const layer = LayerAt(hang);
    // An equal colour stops here, so the container is not marked as modified and no component is
    // regenerated.
    if (!layer || layer->m_nColor == colour) return;
    layer->m_nColor = colour;
    AfterDataChange(hang, ColourColumn);
    // An editor open on this cell still shows the old number, so its string and its window both
    // get the new one.
    if (IsEditing() && m_nEditHang == hang && m_nEditLie == ColourColumn) {
        m_strEditString.Format(L"%d", colour);
        m_edit.SetWindowText(m_strEditString);
    }
    InvalidateLie(ColourColumn);
}

/// A component keeps its layer's name, and its cached drawing keeps the colour.
void CTabLayer::RefreshComponentsOn(const CGouJianLayer& layer) {
    for (CGouJian* const component : *m_pContain) {
        // Matches by the record's address, because after a rename m_strLayer still holds the old
        // name.
        if (component->m_pGouJianLayer != &layer) continue;
        component->m_strLayer = layer.m_szLayerName;
        component->ReGen();
    }
}

bool CTabLayer::ShowsLayerColour(int hang, int lie) const {
    const CGouJianLayer* const layer = LayerAt(hang);
    return lie == ColourColumn && layer && !IsLayerZero(*layer);
}

COLORREF CTabLayer::GetHangLieBkColor(int hang, int lie) {
    if (!ShowsLayerColour(hang, lie)) return CEasyTableWnd::GetHangLieBkColor(hang, lie);
    int red = 0;
    int green = 0;
    int blue = 0;
    Get_AcadRGB(LayerAt(hang)->m_nColor, red, green, blue);
    return RGB(red, green, blue);
}

COLORREF CTabLayer::GetHangLieTextColor(int hang, int lie) {
    if (!ShowsLayerColour(hang, lie)) return CEasyTableWnd::GetHangLieTextColor(hang, lie);
    // Inverts each channel of the fill: on (255, 0, 0) the number is written in (0, 255, 255).
    return GetHangLieBkColor(hang, lie) ^ RGB(255, 255, 255);
}
