// Shows a work-folder file in a control. Each loader empties the control first, returns 0 without a report when the
// file can't be read, and otherwise decrements YD_OpenFileNum.
#pragma once

#include <corvane/export.h>

class CEdit;
class CListBox;
class CRichEditCtrl;

/// A record for hosts to keep with an item of a list control.
struct CListCtrlData {
    wchar_t m_szName[100] = L"";
    int m_nFirst = 0;
    int m_nSecond = 0;
};

/// Adds an item for each line of a text file; the line feed becomes a blank.
CORVANE_API int LoadToListBox(CListBox* box, const wchar_t* name);
/// Shows a UTF-16 file, raising the control's text limit where the file needs it.
CORVANE_API int LoadTextToEdit(CEdit* edit, const wchar_t* name);
/// Shows an RTF file, or a UTF-16 file with its script blocks carried out (see script_markup.h): a style block becomes
/// its styled text, a drawing block becomes what the clipboard holds, and any other block stays.
CORVANE_API int LoadTextToRichEdit(CRichEditCtrl* edit, const wchar_t* name);
