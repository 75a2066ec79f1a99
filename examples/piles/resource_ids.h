// The resources and controls of the piles example.
#pragma once

#define IDD_MAIN 100

#define IDC_VIEW 301
#define IDC_STATUS 302
#define IDC_SETTLEMENT 303
