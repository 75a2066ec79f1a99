// Menus.
#pragma once

#include <corvane/framework/core/object.h>
#include <corvane/framework/core/string.h>
#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>

class CWnd;

/// Owns a menu. Where an operation takes flags, MF_BYCOMMAND or MF_BYPOSITION says how the item is named.
class CORVANE_FRAMEWORK_API CMenu : public CObject {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu() override;

    HMENU m_hMenu = nullptr;

    /// A stand-in that the framework owns and keeps while the menu exists; null for a null handle.
    static CMenu* FromHandle(HMENU hMenu);

    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    /// Loads a menu from the resource chain.
    BOOL LoadMenu(UINT nIDResource);
    /// Takes over a menu in place of the present one. Zero for a null handle.
    BOOL Attach(HMENU hMenu);
    HMENU Detach();
    BOOL DestroyMenu();

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const wchar_t* lpszNewItem = nullptr) {
        return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
    }
    BOOL DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
        return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
    }
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck); }
    BOOL SetMenuText(UINT nIDItem, const wchar_t* lpszText, UINT nFlags);

    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
    UINT GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
    CMenu* GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

    /// Shows the popup at a screen point until it is closed. The chosen command is posted to `pWnd`.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);
};
