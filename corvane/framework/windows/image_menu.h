// Menus that show toolbar images beside their items.
#pragma once

#include <corvane/framework/windows/menu.h>

#include <memory>

/// A menu whose items carry the images of the toolbar buttons with the same commands. The window that tracks it must
/// be a `CWnd`, and a WM_DRAWITEM handler of its own must call `CWnd::OnDrawItem`.
class CORVANE_FRAMEWORK_API CNewMenu : public CMenu {
public:
    /// The draw modes. Any other value counts as `STYLE_IMAGES`.
    enum DrawMode : UINT { STYLE_IMAGES = 0, STYLE_TEXT_ONLY = 1 };

    CNewMenu();
    ~CNewMenu() override;

    /// `nImage` picks a toolbar image by its position; with -1 the item's command does.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const wchar_t* lpszNewItem = nullptr, int nImage = -1);

    /// Gives the items, those of submenus and those appended later too, the images of a toolbar resource, which is
    /// looked up in the resource chain unless a module is named. Zero when it cannot be loaded.
    BOOL LoadToolBar(UINT nToolBarID, HINSTANCE hInstance = nullptr);

    /// Sets the mode of all menus that get their images from now on, and returns the previous mode.
    static UINT SetMenuDrawMode(UINT nMode);

    /// Serve the system's requests for an item's image. False for an item of some other menu.
    static bool MeasureImage(MEASUREITEMSTRUCT& item);
    static bool DrawImage(const DRAWITEMSTRUCT& item);

private:
    struct Images;
    void MarkItemsWithImages(HMENU hMenu);

    std::unique_ptr<Images> m_pImages;
};
