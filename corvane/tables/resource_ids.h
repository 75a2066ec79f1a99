// The resources and commands of the tables.
#pragma once

#define IDD_TABLE_INPUT 32754

#define ID_TABLE_ADD 32789
#define ID_TABLE_INSERT 32790
#define ID_TABLE_PASTE 32791
#define ID_TABLE_COPY 32792
#define ID_TABLE_DELETE 32793
#define ID_TABLE_PASTE_TEXT 32804
// A second command for pasting clipboard text, known to the cell-bound table only.
#define ID_EASY_TABLE_PASTE_TEXT 32799

// The library's one menu resource and the images of its items. The drawing windows have their popups in it too.
#define IDR_POPUP_MENUS 32703
#define IDR_MENU_IMAGES 32708
