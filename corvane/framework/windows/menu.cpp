// Owning and changing menus.
#include <corvane/framework/windows/internal.h>
#include <corvane/framework/windows/menu.h>
#include <corvane/framework/windows/wnd.h>

#include <map>
#include <string>
#include <utility>

namespace {

struct MenuStandIn : CMenu {
    ~MenuStandIn() override { Detach(); }
};

}  // namespace

CMenu::~CMenu() {
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
    if (!hMenu) return nullptr;
    auto& standIns = Corvane::Immortal<std::map<HMENU, MenuStandIn>>();
    if (!standIns.contains(hMenu)) std::erase_if(standIns, [](const auto& entry) { return !::IsMenu(entry.first); });
    MenuStandIn& standIn = standIns[hMenu];
    standIn.m_hMenu = hMenu;
    return &standIn;
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    const wchar_t* name = MAKEINTRESOURCE(nIDResource);
    return Attach(::LoadMenu(AfxFindResourceHandle(name, RT_MENU), name));
}

BOOL CMenu::Attach(HMENU hMenu) {
    if (hMenu != m_hMenu) DestroyMenu();
    m_hMenu = hMenu;
    return hMenu != nullptr;
}

HMENU CMenu::Detach() {
    return std::exchange(m_hMenu, nullptr);
}

BOOL CMenu::DestroyMenu() {
    return m_hMenu != nullptr && ::DestroyMenu(Detach());
}

BOOL CMenu::SetMenuText(UINT nIDItem, const wchar_t* lpszText, UINT nFlags) {
    std::wstring text = lpszText;
    MENUITEMINFO item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = text.data();
    return ::SetMenuItemInfo(m_hMenu, nIDItem, (nFlags & MF_BYPOSITION) != 0, &item);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd) {
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, Corvane::HandleOf(pWnd), nullptr);
}
