// The variables through which a host configures and observes the library.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/string.h>
#include <corvane/framework/core/win32.h>

class CEdit;
class CProgressCtrl;

/// The work folder, with a trailing separator. Only the host sets it; work-file names are appended to it.
extern CORVANE_API CString G_strWorkPath;
/// Two more folders that the library keeps for its hosts and does not read.
extern CORVANE_API CString G_strExePath;
extern CORVANE_API CString G_strDesPath;

/// While this is 0, `tell_error` drops every report. 1 at load.
extern CORVANE_API int G_bDispYDXX;
/// The last error code (301 to 400) that was reported. Only the host resets it.
extern CORVANE_API int YD_ERROR_CODE;
/// A host's count of open files: the library's loaders and writers take 1 off for each file that they close.
extern CORVANE_API int YD_OpenFileNum;

/// The host's controls behind `Show_YdInfo` and `Show_YdProgress`; borrowed, null at load.
extern CORVANE_API CEdit* g_pYdInfo;
extern CORVANE_API CProgressCtrl* g_pYdProgress;

/// The colours (COLORREF) of field ("chang") maps, from the lowest value to the highest. See colour_ramp.h.
extern CORVANE_API CArray<int, int> g_cChangColorIndex;

/// Settings that the modules of a host share through the library, which does not read them. All are 0 at load.
extern CORVANE_API float G_HightText;
extern CORVANE_API int G_Disp_TableTip;
extern CORVANE_API float G_fLeft;
extern CORVANE_API float G_fTop;
extern CORVANE_API float G_fRight;
extern CORVANE_API float G_fBottom;
extern CORVANE_API int G_nCursorSize;
