// The drawing viewer: its menu, files and printing.
#include <corvane/display/print/print_preview.h>
#include <corvane/display/resource_ids.h>
#include <corvane/display/viewer/child_windows.h>
#include <corvane/display/viewer/client_capture.h>
#include <corvane/display/viewer/drawing_dialog.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/document/pictures/metafile.h>
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/drawing/document/pictures/slide.h>
#include <corvane/foundation/files/file_tools.h>
#include <corvane/framework/controls/file_dialog.h>
#include <corvane/framework/windows/image_menu.h>
#include <corvane/tables/resource_ids.h>

#include <memory>
#include <utility>

using namespace Corvane::Display;

namespace {

// Shared by the DXF save dialog and the open dialog of `LoadDxf`. The overwrite prompt has an
// effect only when saving.
constexpr DWORD FileDialogFlags = OFN_OVERWRITEPROMPT | OFN_SHOWHELP;

/// The file dialog has asked about the name that was typed. This asks about the one that will be written.
bool MayWrite(CWnd& parent, const CString& typed, const CString& path) {
    // If the final path equals the typed one apart from case, the file dialog has already asked,
    // and asking again would be a repeat. If a typed `plan` became `plan.dxf`, the dialog would
    // have checked only the first name, so an existing `plan.dxf` needs this question. No is the
    // default button.
    return path.CompareNoCase(typed) == 0 || !if_file_exist(path) ||
           parent.MessageBox(path + L" 已存在。\n要替换它吗?", nullptr, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) ==
               IDYES;
}

}  // namespace

// The caller owns the menu. It holds every item, and `ShowViewMenu` takes out those that the
// viewer does not offer.
CNewMenu* NewDxfWndMenu() {
    constexpr struct {
        UINT command;
        const wchar_t* text;
    } Items[] = {
        {ID_DXFWND_CANCEL, L"取    消"},
        {ID_DXFWND_ALL, L"全    屏"},
        {ID_DXFWND_WINDOW_ZOOM, L"开窗放大"},
        {ID_DXFWND_PAN, L"平移显示"},
        {ID_DXFWND_ZOOM, L"缩    放"},
        {ID_DXFWND_ROTATE, L"旋    转"},
        {ID_DXFWND_PREVIOUS, L"恢复前屏"},
        {0, nullptr},
        {ID_DXFWND_SAVE_DXF, L"存为DXF文件"},
        {ID_DXFWND_SAVE_PICTURE, L"存为图像文件"},
        {ID_DXFWND_NEW_WINDOW, L"在独立窗口中查看"},
        {ID_DXFWND_LOCK_SCALE, L"锁定显示比例"},
        {ID_DXFWND_PRINT, L"打印..."},
    };
    auto menu = std::make_unique<CNewMenu>();
    menu->CreatePopupMenu();
    // An entry without text becomes a separator, so its command number has no use.
    for (const auto& [command, text] : Items) menu->AppendMenu(text ? MF_STRING : MF_SEPARATOR, command, text);
    return menu.release();
}

void SetMenuMode(int mode) {
    CNewMenu::SetMenuDrawMode(static_cast<UINT>(mode));
}

// Starts from the full menu and deletes what does not apply to the flags and the kind of source.
// The menu object lives until tracking has ended, and the chosen command reaches this window
// through the message map.
void CDxfWnd::ShowViewMenu(CPoint point) {
    const std::unique_ptr<CNewMenu> menu(NewDxfWndMenu());
    menu->LoadToolBar(IDR_MENU_IMAGES);
    if (m_bLockScale) menu->SetMenuText(ID_DXFWND_LOCK_SCALE, L"解除显示比例锁定", MF_BYCOMMAND);

    // The condition says when the commands stay. With `m_b3D` at 0, for example, the condition for
    // rotating is false and that item is deleted.
    const auto offerIf = [&](bool condition, std::initializer_list<UINT> commands) {
        if (condition) return;
        for (const UINT command : commands) menu->DeleteMenu(command, MF_BYCOMMAND);
    };
    offerIf(m_bCanZoom, {ID_DXFWND_ALL, ID_DXFWND_WINDOW_ZOOM, ID_DXFWND_PAN, ID_DXFWND_ZOOM, ID_DXFWND_PREVIOUS});
    offerIf(m_bCanZoom && m_b3D, {ID_DXFWND_ROTATE});
    offerIf(m_bCanZoom && m_bMenuLockScale, {ID_DXFWND_LOCK_SCALE});
    offerIf(m_bMenuNewWnd, {ID_DXFWND_NEW_WINDOW});
    offerIf(m_bMenuSaveDxf && !m_pMetaFile, {ID_DXFWND_SAVE_DXF});
    offerIf(m_bMenuSavePic && !m_pMetaFile, {ID_DXFWND_SAVE_PICTURE});
    offerIf(m_bMenuPrint && !m_pMetaFile && !m_pSlide, {ID_DXFWND_PRINT});

    const CRect window = WindowRectOf(*this);
    menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, window.left + point.x, window.top + point.y, this);
}

void CDxfWnd::OnBtnsaveDxf() {
    constexpr DWORD R12Filter = 1;
    CFileDialog dialog(FALSE, nullptr, nullptr, FileDialogFlags,
                       L"AutoCAD R12(*.DXF)|*.DXF|AutoCAD 2000(*.DXF)|*.DXF||", this);
    // Filter numbers count from 1. The dialog writes the user's choice back into this field, which
    // is read again below to pick the writer.
    dialog.m_ofn.nFilterIndex = R12Filter;
    if (dialog.DoModal() != IDOK) return;
    const CString path = ConfirmFileExt(dialog.GetPathName(), L"dxf");
    if (!MayWrite(*this, dialog.GetPathName(), path)) return;

    // A slide is converted to a temporary drawing that is freed on return. For other sources this
    // is null and the viewer's own drawing is written, which stays with its owner.
    const std::unique_ptr<DXF> combined(NewCombinedDxf());
    DXF* const drawing = combined ? combined.get() : m_pDxf;
    if (!drawing) return;
    if (dialog.m_ofn.nFilterIndex == R12Filter)
        drawing->Write_MemDxf_To_File(path, m_bSaveHatch);
    else
        drawing->Write_MemDxf_To_File2000(path);
}

void CDxfWnd::OnBtnsavePic() {
    // After the menu has been painted over, and before the dialog covers the window.
    UpdateWindow();
    // The pixels are taken before the dialog opens, so it cannot appear in the picture. The
    // temporary device context lasts until the end of the full statement, hence through the whole
    // `Capture` call.
    CClientCapture capture;
    capture.Capture(CClientDC(this).m_hDC, ClientRectOf(*this));

    CFileDialog dialog(FALSE, L"bmp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"bmp格式 (*.bmp)|*.bmp||");
    // The picture is written only under a name with the extension bmp, in upper or lower case.
    // With another extension the capture is dropped without a message.
    if (dialog.DoModal() == IDOK && dialog.GetFileExt().CompareNoCase(L"BMP") == 0)
        capture.WriteDIB(dialog.GetPathName());
}

int CDxfWnd::SavePic(const wchar_t* path) {
    return CRoZiz().SavePic(path, CClientDC(this).m_hDC, ClientRectOf(*this));
}

void CDxfWnd::OnNewDlckck() {
    // The temporary drawing must outlive the new window. It does, because `Show_DXF2` is modal and
    // returns only after closing. The slide is then passed as null, since the window would
    // otherwise show it in preference to the drawing.
    const std::unique_ptr<DXF> combined(NewCombinedDxf());
    if (combined)
        Show_DXF2(combined.get(), m_pChang, nullptr, m_pMetaFile, m_pPic, this);
    else
        Show_DXF2(m_pDxf, m_pChang, m_pSlide, m_pMetaFile, m_pPic, this);
}

int CDxfWnd::PrintDxf() {
    DXF* const combined = NewCombinedDxf();
    DXF* const drawing = combined ? combined : m_pDxf;
    // Leaving here keeps `m_pCombinedDxf` as it was, so an open preview does not lose its drawing.
    if (!drawing) return 1;
    // An open preview shows the earlier drawing until the new one has replaced it.
    const std::unique_ptr<DXF> earlier(std::exchange(m_pCombinedDxf, combined));
    // `Draw` stores radians in `m_Coor`, while the preview is given degrees: a view angle of 30 is
    // about 0.524 in the member and 30 in this copy. Changing the copy leaves the view on screen
    // alone. A flat view passes null instead.
    CFCoor inDegrees = m_Coor;
    inDegrees.m_fAngle1 = m_fAngle1;
    inDegrees.m_fAngle2 = m_fAngle2;
    QvPrintDxf(this, drawing, ExtentInView(*drawing), m_b3D ? &inDegrees : nullptr);
    return 1;
}

// Reads a file into the object that the viewer already shows, so the kind of source decides the
// file type. A slide comes before a metafile and a metafile before a drawing, both for the filter
// and for the reader. Returns 0 without a source or on cancel, otherwise the reader's result.
int CDxfWnd::LoadDxf() {
    if (!HasSource()) return 0;
    const wchar_t* const filter = m_pSlide      ? L"AutoCAD幻灯片文件(*.SLD)|*.SLD||"
                                  : m_pMetaFile ? L"Windows MetaFile文件(*.WMF)|*.WMF||"
                                                : L"AutoCAD交换文件(*.DXF)|*.DXF||";
    CFileDialog dialog(TRUE, nullptr, nullptr, FileDialogFlags, filter, this);
    if (dialog.DoModal() != IDOK) return 0;
    const CString path = dialog.GetPathName();
    if (m_pSlide) {
        m_pSlide->Clear();
        return m_pSlide->Read_SLD(path);
    }
    if (m_pMetaFile) return m_pMetaFile->LoadData(path);
    return m_pDxf ? m_pDxf->Read_FileDxf_To_Mem(path) : 0;
}
