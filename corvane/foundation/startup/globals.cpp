// The host-facing variables.
#include <corvane/foundation/startup/globals.h>

CString G_strWorkPath;
CString G_strExePath;
CString G_strDesPath;

int G_bDispYDXX = 1;
int YD_ERROR_CODE = 0;
int YD_OpenFileNum = 0;

CEdit* g_pYdInfo = nullptr;
CProgressCtrl* g_pYdProgress = nullptr;

CArray<int, int> g_cChangColorIndex;

float G_HightText = 0;
int G_Disp_TableTip = 0;
float G_fLeft = 0;
float G_fTop = 0;
float G_fRight = 0;
float G_fBottom = 0;
int G_nCursorSize = 0;
