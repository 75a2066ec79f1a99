// Menus with toolbar images.
#include <corvane/framework/gdi/surfaces.h>
#include <corvane/framework/windows/image_menu.h>
#include <gmock/gmock.h>
#include <tests/framework/windows/resource_ids.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>
#include <tests/support/modal_driver.h>

namespace Corvane::Testing {
namespace {

// The colour that the window paints when the system asks it for an item's image.
COLORREF ImageColour(CWnd& window, CMenu& menu, UINT command) {
    // The item's data is fetched first, because a real drawing request carries it and the window
    // may need it to find the image.
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA;
    GetMenuItemInfoW(menu.m_hMenu, command, FALSE, &info);
    DibDC canvas(3, 3);
    DRAWITEMSTRUCT item{ODT_MENU, 0, command, ODA_DRAWENTIRE, 0, nullptr, canvas, {0, 0, 3, 3}, info.dwItemData};
    // The structure lives on the stack, which is enough because SendMessage returns after the
    // drawing is done.
    window.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    return canvas.GetPixel(1, 1);
}

TEST(ImageMenu, ItemsGetTheImagesOfTheirCommandsAndSendThem) {
    HostWindow host;
    CNewMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MENU));
    // A toolbar that cannot be found must leave the menu able to load another.
    EXPECT_FALSE(menu.LoadToolBar(9999));
    ASSERT_TRUE(menu.LoadToolBar(IDR_MENU));
    EXPECT_EQ(ImageColour(host, menu, ID_RED), RGB(255, 0, 0));
    EXPECT_EQ(ImageColour(host, menu, ID_BLUE), RGB(0, 0, 255));
    // This command has no image, so the canvas keeps its initial black.
    EXPECT_EQ(ImageColour(host, menu, ID_PLAIN), RGB(0, 0, 0));

    CMenu* popup = menu.GetSubMenu(0);
    // The entry at position 1 is renamed, and the new text must appear in the entries captured
    // while the menu was open.
    popup->SetMenuText(1, L"红色", MF_BYPOSITION);
    Modals().AnswerMenu(ID_RED);
    popup->TrackPopupMenu(0, 200, 200, &host);
    // The chosen command is still in the queue after tracking ends, so messages are pumped before
    // the host's record is read.
    PumpMessages();
    EXPECT_EQ(Modals().Last().entries.at(1).text, L"红色");
    EXPECT_THAT(host.Received(WM_COMMAND), testing::ElementsAre(Notification{WM_COMMAND, ID_RED, 0}));
}

}  // namespace
}  // namespace Corvane::Testing
