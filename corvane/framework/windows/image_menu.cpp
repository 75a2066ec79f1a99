// Menu images. The items stay ordinary text items; the system asks the tracking window for just the image.
#include <corvane/framework/windows/image_menu.h>
#include <corvane/framework/windows/internal.h>
#include <corvane/framework/windows/toolbar_resource.h>

#include <map>
#include <set>
#include <utility>

namespace {

constexpr int ImageMargin = 1;

UINT g_drawMode = CNewMenu::STYLE_IMAGES;

}  // namespace

// An item with an image has the address of its menu's record as its item data.
struct CNewMenu::Images {
    Images() { Living().insert(this); }
    ~Images() { Living().erase(this); }

    static std::set<const Images*>& Living() { return Corvane::Immortal<std::set<const Images*>>(); }

    static const Images* OfItem(ULONG_PTR itemData) {
        const auto* images = reinterpret_cast<const Images*>(itemData);
        return Living().contains(images) && images->toolbar ? images : nullptr;
    }

    int ImageOf(UINT command) const {
        const auto found = chosen.find(command);
        return found != chosen.end() ? found->second : toolbar->ImageOf(command);
    }

    std::unique_ptr<Corvane::ToolbarResource> toolbar;
    std::map<UINT, int> chosen;
};

CNewMenu::CNewMenu() : m_pImages(std::make_unique<Images>()) {}

CNewMenu::~CNewMenu() = default;

BOOL CNewMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const wchar_t* lpszNewItem, int nImage) {
    if (!CMenu::AppendMenu(nFlags, nIDNewItem, lpszNewItem)) return FALSE;
    if (nImage >= 0) m_pImages->chosen[static_cast<UINT>(nIDNewItem)] = nImage;
    MarkItemsWithImages(m_hMenu);
    return TRUE;
}

BOOL CNewMenu::LoadToolBar(UINT nToolBarID, HINSTANCE hInstance) {
    auto toolbar = Corvane::ToolbarResource::Load(nToolBarID, hInstance);
    if (!toolbar) return FALSE;
    m_pImages->toolbar = std::move(toolbar);
    MarkItemsWithImages(m_hMenu);
    return TRUE;
}

void CNewMenu::MarkItemsWithImages(HMENU hMenu) {
    if (!m_pImages->toolbar || g_drawMode == STYLE_TEXT_ONLY) return;
    for (int position = 0; position < ::GetMenuItemCount(hMenu); ++position) {
        if (const HMENU submenu = ::GetSubMenu(hMenu, position)) {
            MarkItemsWithImages(submenu);
        } else if (::GetMenuItemID(hMenu, position) != 0) {
            // Items without an image are marked too, so that all are equally high and their texts line up.
            MENUITEMINFO item{};
            item.cbSize = sizeof item;
            item.fMask = MIIM_BITMAP | MIIM_DATA;
            item.hbmpItem = HBMMENU_CALLBACK;
            item.dwItemData = reinterpret_cast<ULONG_PTR>(m_pImages.get());
            ::SetMenuItemInfo(hMenu, static_cast<UINT>(position), TRUE, &item);
        }
    }
}

UINT CNewMenu::SetMenuDrawMode(UINT nMode) {
    return std::exchange(g_drawMode, nMode);
}

bool CNewMenu::MeasureImage(MEASUREITEMSTRUCT& item) {
    const Images* images = Images::OfItem(item.itemData);
    if (!images) return false;
    item.itemWidth = static_cast<UINT>(images->toolbar->imageSize.cx + 2 * ImageMargin);
    item.itemHeight = static_cast<UINT>(images->toolbar->imageSize.cy + 2 * ImageMargin);
    return true;
}

bool CNewMenu::DrawImage(const DRAWITEMSTRUCT& item) {
    const Images* images = Images::OfItem(item.itemData);
    if (!images) return false;
    const int image = images->ImageOf(item.itemID);
    if (image < 0) return true;
    const int top = (item.rcItem.top + item.rcItem.bottom - images->toolbar->imageSize.cy) / 2;
    const UINT style = (item.itemState & (ODS_GRAYED | ODS_DISABLED)) ? ILD_TRANSPARENT | ILD_BLEND50 : ILD_TRANSPARENT;
    ::ImageList_DrawEx(images->toolbar->images, image, item.hDC, item.rcItem.left + ImageMargin, top, 0, 0, CLR_NONE,
                       ::GetSysColor(COLOR_MENU), style);
    return true;
}
