// Identifiers of the window tests' resources.
#pragma once

#define IDD_FORM 100
#define IDC_LENGTH 101
#define IDC_COUNT 102
#define IDC_CHECK 103
#define IDC_FIRST_CHOICE 104
#define IDC_SECOND_CHOICE 105
#define IDR_MENU 110
#define ID_RED 111
#define ID_BLUE 112
#define ID_PLAIN 113
