// The resources of the sheet dialog.
#pragma once

#define IDD_SHEET 400
#define IDC_SHEET_PLACE 401
#define IDC_SHEET_PAGE 402
#define IDC_SHEET_FIELDS 403
#define IDC_SHEET_UNDO 404
#define IDC_SHEET_REDO 405
#define IDC_SHEET_PRINT 406
