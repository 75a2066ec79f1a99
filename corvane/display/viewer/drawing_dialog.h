// A drawing in a window of its own.
#pragma once

#include <corvane/display/viewer/dxf_wnd.h>
#include <corvane/framework/windows/dialog.h>

namespace Corvane {

/// A viewer that goes before the drawing does, and so leaves no pointer to its view in it.
class CORVANE_API TransientViewer : public CDxfWnd {
public:
    void Draw(CDC* pDC) override;
};

}  // namespace Corvane

/// A resizable dialog that one viewer fills (TXXX: drawing information). It opens where the last one was closed.
class CORVANE_API CDlgTXXX : public CDialog {
public:
    explicit CDlgTXXX(CWnd* pParent = nullptr);
    ~CDlgTXXX() override;

    /// Opens the dialog modeless. Zero on failure.
    int Create();
    BOOL OnInitDialog() override;

    /// The dialog's template in a new block, for the caller to `LocalFree`.
    static WORD* GetDlgInputTemplate();
    /// For templates: the address rounded up to a multiple of 4.
    static WORD* lpwAlign(WORD* address);
    /// For templates: stores an ANSI text as UTF-16 and returns the units used, terminator included.
    static int nCopyAnsiToWideChar(WORD* destination, const char* text);

    WORD* m_pTemplate;                  ///< Owned.
    Corvane::TransientViewer m_DxfWnd;  ///< Offers the view commands, but no separate window and no scale lock.

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint screenPoint);

    DECLARE_MESSAGE_MAP()

private:
    void FillWithViewer(int top);
};

/// These three show what they are given in a modal `CDlgTXXX`, and return 1.
CORVANE_API int Show_DXF(DXF* pDxf, int b3D = 0, DWORD dwBackColor = 0);
/// `pChang` is a `CChang`.
CORVANE_API int Show_DXF1(DXF* pDxf, void* pChang, int b3D = 0, DWORD dwBackColor = 0);
/// The untyped pointers are a `CChang`, a `CQvSlide`, a `CQvMetaFile` and a `CRoZiz`; any may be null. `pSource` is
/// null, or a viewer whose 3D flag, background and file menu items are taken over.
CORVANE_API int Show_DXF2(DXF* pDxf, void* pChang, void* pSlide, void* pMetaFile, void* pPic, CWnd* pSource);
/// Shows a drawing in the library's one modeless dialog, fitted if `bDispAll` is set. Null ends the dialog: call that
/// before deleting the drawing. Returns 1.
CORVANE_API int Show_DXF_Modaless(DXF* pDxf, int bDispAll = 1, int b3D = 0, DWORD dwBackColor = 0);
