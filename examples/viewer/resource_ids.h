// The resources and commands of the viewer example.
#pragma once

#define IDD_MAIN 100
#define IDR_MAIN_MENU 101

#define IDC_VIEWER 1000
#define IDC_STATUS 1001

#define ID_SHOW_3D 2000
#define ID_SHOW_GROUND 2001
#define ID_GROUND_COLOUR 2002
#define ID_EDIT_IN_PLACE 2003

// In the order of CAdvDxfWnd::SelMode.
#define ID_PICK_NONE 2010
#define ID_PICK_SINGLE 2011
#define ID_PICK_WINDOW 2012
#define ID_PICK_EITHER 2013
#define ID_PICK_POLYGON 2014

// In the order of DXFW_RUBERTYPE.
#define ID_BAND_LINE 2021
#define ID_BAND_LINES 2022
#define ID_BAND_RECT 2023
#define ID_BAND_ARC 2024
#define ID_BAND_POLYGON 2025
