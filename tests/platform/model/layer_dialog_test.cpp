// The layer manager, worked through its grid and buttons.
#include <corvane/platform/dialogs/layer_dialog.h>
#include <corvane/platform/dialogs/layer_dialog_ids.h>
#include <gmock/gmock.h>
#include <tests/platform/model/beam.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>
#include <tests/support/modal_driver.h>

#include <corvane/display/viewer/colour_picker.h>

using namespace Corvane::Testing;

namespace {

/// The dialog is opened without a loop of its own, so that a test reads from top to bottom.
class LayerDialog : public testing::Test {
protected:
    ~LayerDialog() override {
        dialog.DestroyWindow();
        // The current layer's name is global, so it is put back for the next test.
        G_strCurLayer = L"0";
    }

    void Open() {
        dialog.m_pContain = &container;
        dialog.m_pView = &view;
        ASSERT_TRUE(dialog.Create(IDD_LAYER_MANAGER, &view));
        dialog.ShowWindow(SW_SHOW);
        PumpMessages();
        // Opening may itself change the container; clearing the flag lets a test see only later
        // edits.
        container.SetModifiedFlag(0);
    }
    void ClickCell(int row, int column) {
        CRect cell;
        grid.GetHangLieRect(row, column, cell);
        Click(grid.m_hWnd, cell.CenterPoint());
    }
    void Enter(int row, int column, const wchar_t* text) {
        ClickCell(row, column);
        // The click before has opened the editor on the cell, and closing it is what applies the
        // text.
        grid.m_edit.SetWindowText(text);
        grid.CloseEditor();
    }
    void Delete(int row, int answer) {
        ClickCell(row, CTabLayer::NumberColumn);
        // The answer is set first, because the box is modal and SendMessage returns only once it
        // has closed.
        Modals().AnswerBox(answer);
        dialog.SendMessage(WM_COMMAND, IDC_LAYER_DELETE);
    }

    HostWindow view;
    CObjectUndoContain container;
    CDlgLayer dialog;
    // Refers into the dialog, so it must be declared after it.
    CTabLayer& grid = dialog.m_TabLayer;
};

}  // namespace

TEST_F(LayerDialog, StartsWithLayerZeroAndFillsGapsInTheNumbers) {
    Open();
    // The container was empty, so opening the dialog has made layer 0 itself.
    ASSERT_EQ(grid.m_nHangNum, 1);
    EXPECT_TRUE(container.FindLayer(L"0")->m_bCurrent);
    EXPECT_FALSE(grid.CanEdit(1, CTabLayer::NameColumn) || grid.CanEdit(1, CTabLayer::ColourColumn));

    container.NewLayer(L"层1");
    container.NewLayer(L"层3");
    dialog.SendMessage(WM_COMMAND, IDC_LAYER_NEW);
    // The numbers 1 and 3 are taken, so the new layer gets 2, though it stands last, in row 4.
    EXPECT_EQ(grid.GetHangLieString(4, CTabLayer::NameColumn), L"层2");
    EXPECT_EQ(grid.GetHangLieBkColor(4, CTabLayer::ColourColumn), RGB(255, 255, 0));
    // The text is the inverse of the yellow background, so the number stays readable.
    EXPECT_EQ(grid.GetHangLieTextColor(4, CTabLayer::ColourColumn), RGB(0, 0, 255));
    // Only the new layer is undone, which shows that the button began a step of its own. The
    // dialog is told to reload, since the container was changed behind it.
    container.Undo(nullptr, nullptr);
    dialog.SendMessage(CDlgLayer::RefreshMessage);
    EXPECT_EQ(grid.m_nHangNum, 3);
}

TEST_F(LayerDialog, ComponentsAndTheCurrentNameFollowARename) {
    container.NewLayer(L"0");
    Beam* const beam = AddBeam(container, L"A");
    container.NewLayer(L"B");
    Open();
    // B is already the name of row 3, so the rename is refused and nothing counts as modified.
    Enter(2, CTabLayer::NameColumn, L"B");
    EXPECT_FALSE(container.IfModified());

    ClickCell(2, CTabLayer::CurrentColumn);
    // The second click must leave the layer current rather than switch it off.
    ClickCell(2, CTabLayer::CurrentColumn);
    EXPECT_TRUE(beam->m_pGouJianLayer->m_bCurrent && !container.FindLayer(L"0")->m_bCurrent);
    // Renaming a layer that is not current leaves the current name alone; renaming the current one
    // below carries it along.
    Enter(3, CTabLayer::NameColumn, L"C");
    EXPECT_EQ(G_strCurLayer, L"A");
    Enter(2, CTabLayer::NameColumn, L"主梁");
    EXPECT_EQ(G_strCurLayer, L"主梁");
    EXPECT_EQ(beam->m_strLayer, L"主梁");
    EXPECT_TRUE(container.IfModified());
}

TEST_F(LayerDialog, ColourAndVisibilityReachTheDrawing) {
    Beam* const beam = AddBeam(container, L"A");
    const auto drawnColour = [&] {
        return static_cast<Corvane::ACAD_ENTITY*>(beam->GetDXF()->m_EntityList.GetHead())->m_nColor;
    };
    Open();
    // Builds a model in the old colour first, so the check after the edit proves that it was
    // dropped and built again.
    drawnColour();
    Enter(1, CTabLayer::ColourColumn, L"3");
    EXPECT_EQ(drawnColour(), 3);
    // The view behind the dialog has an area waiting to be repainted.
    EXPECT_TRUE(::GetUpdateRect(view.m_hWnd, nullptr, FALSE));

    ClickCell(1, CTabLayer::ColourColumn);
    Modals().AnswerDialog([](HWND picker) {
        static_cast<CDlgSelColor*>(CWnd::FromHandle(picker))->m_nSelColor = 40;
        PressButton(picker, IDOK);
    });
    // The message carries the column in the low word and the row in the high word.
    dialog.SendMessage(WM_TABLE_BUTTONCLICK, MAKEWPARAM(CTabLayer::ColourColumn, 1), 2);
    // The picked colour first stands in the editor only and reaches the layer when the editor
    // closes.
    EXPECT_EQ(WindowText(grid.m_edit.m_hWnd), L"40");
    grid.CloseEditor();
    EXPECT_EQ(drawnColour(), 40);

    container.SetModifiedFlag(0);
    ClickCell(1, CTabLayer::VisibleColumn);
    EXPECT_TRUE(!beam->IsVisable() && container.IfModified());
}

TEST_F(LayerDialog, ATypedColourRepaintsTheWholeCell) {
    Open();
    dialog.SendMessage(WM_COMMAND, IDC_LAYER_NEW);
    PumpMessages();
    ClickCell(2, CTabLayer::ColourColumn);
    PumpMessages();
    TypeText(grid.m_edit.m_hWnd, L"3");
    PressKey(grid.m_edit.m_hWnd, VK_RETURN);
    PumpMessages();
    CRect cell;
    grid.GetHangLieRect(2, CTabLayer::ColourColumn, cell);
    // The editor and its button left a strip at the right uncovered; the number stands at the left.
    const CClientDC screen(&grid);
    // Samples the last six columns of the cell, every fourth pixel down, where the old colour
    // would remain if only the uncovered part were painted.
    for (int x = cell.right - 6; x < cell.right; ++x)
        for (int y = cell.top + 3; y < cell.bottom; y += 4)
            ASSERT_EQ(screen.GetPixel(x, y) & 0xFFFFFF, RGB(0, 255, 0)) << x - cell.right << ", " << y - cell.top;
}

TEST_F(LayerDialog, DeletesOnlyAnEmptyLayerAndOnlyAfterAsking) {
    container.NewLayer(L"0");
    AddBeam(container, L"A");
    // Makes B the current layer in passing, so that its deletion has to move the current name back
    // to 0.
    container.NewLayer(G_strCurLayer = L"B");
    Open();
    Delete(1, IDOK);
    EXPECT_EQ(Modals().Last().text, L"注意：不能删除0层 !");
    Delete(2, IDOK);
    EXPECT_EQ(Modals().Last().text, L"注意：有构件位于层“A”上,不能删除 !");
    // Row 3 is empty and may go, but the answer no must keep it.
    Delete(3, IDNO);
    EXPECT_EQ(grid.m_nHangNum, 3);
    Delete(3, IDYES);
    EXPECT_EQ(grid.m_nHangNum, 2);
    EXPECT_EQ(G_strCurLayer, L"0");
    container.Undo(nullptr, nullptr);
    // The deletion is a step of its own: undoing it brings back B and leaves A in place.
    EXPECT_TRUE(container.FindLayer(L"B") && container.FindLayer(L"A"));
}
