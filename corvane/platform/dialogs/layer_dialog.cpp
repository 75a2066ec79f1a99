// The layer manager.
#include <corvane/display/components/component.h>
#include <corvane/display/viewer/colour_picker.h>
#include <corvane/framework/windows/application.h>
#include <corvane/platform/dialogs/layer_dialog.h>
#include <corvane/platform/dialogs/layer_dialog_ids.h>
#include <corvane/platform/model/container.h>

// Lets the user add, delete and recolour the layers of a container through a table. The message
// map sends the buttons and the table's notifications to the handlers, which change the container
// or the table and then rebuild the table or repaint the view.
BEGIN_MESSAGE_MAP(CDlgLayer, CDialog)
    ON_COMMAND(IDC_LAYER_NEW, &CDlgLayer::OnNewLayer)
    ON_COMMAND(IDC_LAYER_DELETE, &CDlgLayer::OnDeleteLayer)
    ON_MESSAGE(WM_TABLE_CELLCHANGED, &CDlgLayer::OnCellChanged)
    ON_MESSAGE(WM_TABLE_BUTTONCLICK, &CDlgLayer::OnColourButton)
    ON_MESSAGE(RefreshMessage, &CDlgLayer::OnRefresh)
END_MESSAGE_MAP()

CDlgLayer::CDlgLayer(CWnd* pParent) : CDialog(IDD_LAYER_MANAGER, pParent) {}

BOOL CDlgLayer::OnInitDialog() {
    CDialog::OnInitDialog();
    // The table needs the container before it is created, since its rows stand for that
    // container's layers.
    m_TabLayer.m_pContain = m_pContain;
    CreateEasyTable(this, &m_TabLayer, IDC_LAYER_GRID, SW_SHOW);
    return TRUE;
}

void CDlgLayer::OnNewLayer() {
    constexpr int MostNumberedLayers = 1000;
    constexpr int ColoursInTurn = 6;
    if (!m_pContain) return;
    m_TabLayer.CloseEditor();
    // Takes the first free number: with 层1 and 层2 present the new layer is 层3 in colour 3, while
    // number 6 gets colour 0. If all 1000 names are taken, nothing is added.
    for (int number = 1; number <= MostNumberedLayers; ++number) {
        const CString name = Corvane::Format(L"层%d", number);
        if (m_pContain->FindLayer(name)) continue;
        m_pContain->Start();
        m_pContain->NewLayer(name)->m_nColor = number % ColoursInTurn;
        m_TabLayer.UpdateTable();
        return;
    }
}

void CDlgLayer::OnDeleteLayer() {
    m_TabLayer.CloseEditor();
    const CGouJianLayer* const layer = m_TabLayer.LayerAt(m_TabLayer.m_nCurHang);
    if (!layer) return;
    // A copy, because the name is still needed while its layer is being deleted.
    const CString name = layer->m_szLayerName;
    if (name == L"0") {
        AfxMessageBox(L"注意：不能删除0层 !");
    } else if (m_pContain->IfLayerUsed(name)) {
        AfxMessageBox(Corvane::Format(L"注意：有构件位于层“%s”上,不能删除 !", name));
    } else if (AfxMessageBox(Corvane::Format(L"注意：是否真的要删除层“%s” !", name), MB_YESNO) == IDYES) {
        // Reached only after both refusals and the question, so a cancelled deletion leaves the
        // container untouched.
        m_pContain->Start();
        m_pContain->DeleteLayer(name);
        m_TabLayer.UpdateTable();
    }
}

LRESULT CDlgLayer::OnCellChanged(WPARAM, LPARAM) {
    RepaintView();
    return 0;
}

LRESULT CDlgLayer::OnColourButton(WPARAM cell, LPARAM) {
    // The high word of the cell is its row.
    const int hang = HIWORD(cell);
    if (const CGouJianLayer* const layer = m_TabLayer.LayerAt(hang)) {
        m_TabLayer.SetLayerColour(hang, SelAcadColor(layer->m_nColor));
        RepaintView();
    }
    return 0;
}

LRESULT CDlgLayer::OnRefresh(WPARAM, LPARAM) {
    m_TabLayer.UpdateTable();
    return 0;
}

void CDlgLayer::RepaintView() {
    // The view may be absent or have no window yet.
    if (m_pView && m_pView->m_hWnd) m_pView->Invalidate();
}
