// A list of choices that cells share.
#include <corvane/tables/cells/choice_list.h>
#include <corvane/tables/grid/table_wnd.h>
#include <corvane/tables/pictures/picture.h>

#include <memory>
#include <utility>

namespace {

// Builds the combo box that offers a list's entries inside a table and keeps it for reuse.
// `CreateCombo` keeps a live box of the same table; otherwise it deletes the old one and calls one
// of two factories, picked by the list's type. Each hands over a box that the list owns through a
// raw pointer.
constexpr DWORD CommonStyle = WS_CHILD | WS_VSCROLL | WS_TABSTOP;

std::unique_ptr<CComboBox> MakeTextCombo(const CETControl& list, const CRect& rect, CWnd* table) {
    auto combo = std::make_unique<CTabCombo>();
    // Must agree with the style below, since the box goes by this flag to decide how it reports
    // the loss of the focus.
    combo->m_bEditable = list.m_bEdit;
    combo->Create(CommonStyle | CBS_AUTOHSCROLL | (list.m_bEdit ? CBS_DROPDOWN : CBS_DROPDOWNLIST), rect, table, 0);
    for (const CString& text : list.m_arText) combo->AddString(text);
    return combo;
}

std::unique_ptr<CComboBox> MakeBitmapCombo(const CETControl& list, const CRect& rect, CWnd* table) {
    auto combo = std::make_unique<CTabBmpCombo>();
    combo->Create(CommonStyle | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST, rect, table, 0);
    for (const int id : list.m_arBmpID) {
        combo->AddBitmapItem(id);
        const int height = Corvane::Tables::Picture(id).Size().cy;
        if (height > 0) combo->SetItemHeight(combo->GetCount() - 1, height);
    }
    return combo;
}

}  // namespace

CETControl::~CETControl() {
    delete std::exchange(m_pCombo, nullptr);
}

int CETControl::CreateCombo(CWnd* table) {
    if (m_pCombo && m_pCombo->m_hWnd && m_pCombo->GetParent() == table) return 1;
    delete std::exchange(m_pCombo, nullptr);

    const auto* const grid = dynamic_cast<const CTableWnd*>(table);
    const int side = grid ? grid->m_nHangHeight : Corvane::TableState().m_nHangHeight;
    // Any type but `TextList` gets the bitmap box, `Unfilled` too.
    const auto make = m_nType == TextList ? MakeTextCombo : MakeBitmapCombo;
    m_pCombo = make(*this, CRect(0, 0, side, side), table).release();
    return 1;
}
