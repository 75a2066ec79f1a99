// Shows the DXF, binary drawing (.dxb), slide or metafile named on the command line, or else a pile group to try
// selection, rubber bands and in-place input on.
#include <corvane/display/display.h>
#include <corvane/drawing/document/binary/dxb.h>
#include <corvane/drawing/document/pictures/pictures.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/menu.h>
#include <corvane/tables/bound/input_form.h>
#include <corvane/tables/messages.h>

#include "pile_group.h"
#include "resource_ids.h"

namespace {

// Shows a drawing or picture in a viewer window and writes selections and finished rubber bands to
// a status line. InitInstance calls Open before DoModal, so the content is settled by the time
// OnInitDialog attaches the drawing and creates the viewer. The pick, band and edit commands go
// through StartMode, which clears what the previous mode left. A changed diameter redraws the
// piles into the same DXF object, so the viewer's pointer to it stays valid.
class MainDialog : public CDialog {
public:
    MainDialog() : CDialog(IDD_MAIN) { m_piles.Draw(m_drawing); }

    /// The extension tells the kind of file.
    bool Open(const CString& path) {
        m_showsPiles = false;
        // Compares the last four characters, dot included, and ignores case, so .DXB matches too.
        const auto hasExtension = [&](const wchar_t* extension) { return path.Right(4).CompareNoCase(extension) == 0; };
        // The assignment attaches the slide and yields its address for the read. It stays attached
        // if reading fails, but InitInstance then ends without showing the dialog.
        if (hasExtension(L".sld")) return (m_viewer.m_pSlide = &m_slide)->Read_SLD(path);
        if (hasExtension(L".wmf")) return (m_viewer.m_pMetaFile = &m_metafile)->LoadData(path);
        if (hasExtension(L".dxb")) return LoadDxb(&m_drawing, path, TRUE);
        // A path with none of the endings above is read as DXF.
        return m_drawing.Read_FileDxf_To_Mem(path);
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_viewer.m_pDxf = &m_drawing;
        m_viewer.m_bToolBar = 1;
        m_viewer.m_bDispCoordinate = 1;
        m_viewer.m_bSingleSel = 0;
        m_viewer.m_nBakDxfPos = CAdvDxfWnd::BakOver;
        m_viewer.m_nBakDxfAlpha = 90;
        CreateAdvDxfWnd(this, &m_viewer, IDC_VIEWER, SW_SHOW);
        // An edited diameter makes OnDiameterChanged draw the piles into m_drawing, which would
        // wipe out the opened file.
        if (!m_showsPiles) GetMenu()->EnableMenuItem(ID_EDIT_IN_PLACE, MF_GRAYED);
        LayOut();
        return TRUE;
    }

private:
    /// Enter belongs to the in-place tables.
    void OnOK() override {}

    void LayOut() {
        constexpr int StatusHeight = 22;
        CRect client;
        GetClientRect(&client);
        // The viewer gets all but the bottom strip: a client area 600 high leaves it 578.
        m_viewer.MoveWindow(0, 0, client.right, client.bottom - StatusHeight);
        GetDlgItem(IDC_STATUS)->MoveWindow(4, client.bottom - StatusHeight, client.right, StatusHeight);
        m_viewer.All();
    }

    afx_msg void OnSize(UINT type, int cx, int cy) {
        CDialog::OnSize(type, cx, cy);
        // WM_SIZE can arrive before OnInitDialog has created the viewer, and there is nothing to
        // lay out until then.
        if (m_viewer.m_hWnd) LayOut();
    }

    afx_msg void OnShow3D() {
        m_viewer.m_b3D = !m_viewer.m_b3D;
        GetMenu()->CheckMenuItem(ID_SHOW_3D, m_viewer.m_b3D ? MF_CHECKED : MF_UNCHECKED);
        m_viewer.All();
    }

    void ShowGround(bool show) {
        m_showsGround = show;
        GetMenu()->CheckMenuItem(ID_SHOW_GROUND, show ? MF_CHECKED : MF_UNCHECKED);
        // The ground is drawn anew at each call, so a newly chosen colour takes effect.
        PileGroup::DrawGround(m_ground, m_groundColour);
        m_viewer.SetDispDxf(show ? &m_ground : nullptr, 0);
        m_viewer.Invalidate();
    }

    afx_msg void OnShowGround() { ShowGround(!m_showsGround); }

    afx_msg void OnGroundColour() {
        m_groundColour = SelAcadColor(m_groundColour);
        // Choosing a colour also turns the ground on if it was hidden.
        ShowGround(true);
    }

    void StartMode(int selMode, int ruberMode) {
        // Sent, not posted, so the running operation has handled the cancel before its settings
        // are changed below.
        m_viewer.SendMessage(WM_COMMAND, ID_DXFWND_CANCEL);
        m_viewer.SetRuberLine(nullptr, 0);
        m_viewer.ClearInplaceInput();
        m_viewer.ClearSelList();
        m_viewer.m_nSelMode = selMode;
        m_viewer.m_nRuberMode = ruberMode;
    }

    // The offset from ID_PICK_NONE is the selection mode: ID_PICK_WINDOW gives 2012 - 2010 = 2.
    // The IDs must therefore stay consecutive.
    afx_msg void OnPickMode(UINT command) { StartMode(static_cast<int>(command - ID_PICK_NONE), 0); }

    afx_msg void OnBandMode(UINT command) {
        // ID_BAND_RECT gives 2023 - 2021 = 2, hence the second type after DXFW_RUBER_LINE.
        StartMode(CAdvDxfWnd::SelNone, DXFW_RUBER_LINE + static_cast<int>(command - ID_BAND_LINE));
    }

    afx_msg void OnEditInPlace() {
        StartMode(CAdvDxfWnd::SelNone, 0);
        // Counts from 1 to match the entity IDs, so the table for diameters[0] belongs to the
        // entities with ID 1.
        for (int id = 1; int& diameter : m_piles.diameters) {
            auto* const table = new CEasyInput(70, 60);
            table->AddInt(L"桩径 (mm)", &diameter);
            table->AddReact(ETCR_SENDMESSAGE, WM_TABLE_CELLCHANGED);
            m_viewer.AddInplaceInput(id++, table, TRUE);
        }
        SetDlgItemText(IDC_STATUS, L"把鼠标移到桩上");
    }

    afx_msg LRESULT OnDiameterChanged(WPARAM, LPARAM) {
        // The table has already stored the new diameter in m_piles. The message is not examined
        // for which pile changed, so the whole group is redrawn.
        m_piles.Draw(m_drawing);
        m_viewer.Invalidate();
        return 0;
    }

    afx_msg LRESULT OnViewerNotify(WPARAM code, LPARAM) {
        if (code == DXFW_SELECTION_CHANGED) {
            CString text = L"选中:";
            // Selecting piles 1 and 3 appends " 1 3"; an empty selection leaves the heading alone.
            for (const INT_PTR id : m_viewer.m_aSelList) text += Corvane::Format(L" %d", static_cast<int>(id));
            SetDlgItemText(IDC_STATUS, text);
        } else if (code == DXFW_RUBER_DONE) {
            const CFPoint end = m_viewer.GetCursorPos();
            SetDlgItemText(IDC_STATUS, Corvane::Format(L"输入结束于 %.0f, %.0f", end.x, end.y));
        }
        return 0;
    }

    PileGroup m_piles;
    bool m_showsPiles = true;
    bool m_showsGround = false;
    int m_groundColour = 30;
    DXF m_drawing;
    DXF m_ground;
    CQvSlide m_slide;
    CQvMetaFile m_metafile;
    // Declared after the drawings and pictures it points to, so it is destroyed before them.
    CAdvDxfWnd m_viewer;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainDialog, CDialog)
    ON_WM_SIZE()
    ON_COMMAND(ID_SHOW_3D, &MainDialog::OnShow3D)
    ON_COMMAND(ID_SHOW_GROUND, &MainDialog::OnShowGround)
    ON_COMMAND(ID_GROUND_COLOUR, &MainDialog::OnGroundColour)
    ON_COMMAND(ID_EDIT_IN_PLACE, &MainDialog::OnEditInPlace)
    ON_COMMAND_RANGE(ID_PICK_NONE, ID_PICK_POLYGON, &MainDialog::OnPickMode)
    ON_COMMAND_RANGE(ID_BAND_LINE, ID_BAND_POLYGON, &MainDialog::OnBandMode)
    ON_MESSAGE(WM_TABLE_CELLCHANGED, &MainDialog::OnDiameterChanged)
    ON_MESSAGE(WM_DXFWND_NOTIFY, &MainDialog::OnViewerNotify)
END_MESSAGE_MAP()

class ViewerApp : public CWinApp {
public:
    BOOL InitInstance() override {
        MainDialog dialog;
        CString path = m_lpCmdLine;
        // A path with spaces comes in quotation marks, which are not part of the file name.
        path.Trim(L" \"");
        // With no path Open is not called, and the piles drawn by the constructor remain.
        if (!path.IsEmpty() && !dialog.Open(path)) {
            AfxMessageBox(L"无法打开 " + path, MB_ICONERROR);
            return FALSE;
        }
        m_pMainWnd = &dialog;
        dialog.DoModal();
        // The dialog is a local object, so the pointer is cleared before the dialog is destroyed.
        m_pMainWnd = nullptr;
        return FALSE;
    }
};

}  // namespace

CORVANE_APPLICATION(ViewerApp)
