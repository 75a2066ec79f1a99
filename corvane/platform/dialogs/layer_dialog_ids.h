// The layer manager's dialog and controls.
#pragma once

#define IDD_LAYER_MANAGER 32752

#define IDC_LAYER_GRID 32763
#define IDC_LAYER_NEW 32765
#define IDC_LAYER_DELETE 32766
