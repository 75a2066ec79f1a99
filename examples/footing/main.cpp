// A host program for the footing module. After every change of the input it calculates, writes the module's files into
// the current folder and shows them. With the argument "--batch" it writes the files and ends.
#include <corvane/display/print/print_preview.h>
#include <corvane/display/viewer/dxf_wnd.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/foundation/foundation.h>
#include <corvane/framework/framework.h>
#include <corvane/view3d/field/field.h>

#include "footing.h"

using Corvane::WorkFilePath;

namespace {

// Shows a window where each change of the input runs the whole chain again: calculate, write the
// files, then load them back into the views. The drawings shown therefore come from the files,
// while the summary comes straight from the result. FootingApp sets the work folder before it
// constructs MainWindow, whose constructor already reads the data file there.
enum ControlId : UINT { TableId = 100, PreviewId, SummaryId, FirstViewId };

class MainWindow : public CWnd {
public:
    MainWindow() {
        // A data file that can't be read is about to be replaced, so it becomes the backup.
        if (!m_data.Load()) CopyFile_InWorkPath(m_data.GetDataFileName(1), m_data.GetDataFileName(0));
    }

    bool Create() {
        const wchar_t* windowClass =
            AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_BTNFACE));
        const DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
        CRect frame(40, 60, 1290, 460);
        AdjustWindowRect(&frame, style, FALSE);
        if (!CreateEx(0, windowClass, L"圆形基础", style, frame, nullptr, 0)) return false;

        m_table.Create(CRect(10, 10, 356, 215), this, TableId);
        m_table.ShowWindow(SW_SHOW);
        m_summary.Create(WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(10, 225, 356, 348), this,
                         SummaryId);
        m_preview.Create(L"预览计算书", WS_VISIBLE, CRect(10, 358, 140, 390), this, PreviewId);
        for (CWnd* control : std::initializer_list<CWnd*>{&m_summary, &m_preview})
            control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_table.m_hFont));
        for (int sketch = 0; sketch < FootingCalculation::SketchCount; ++sketch) {
            CDxfWnd& view = m_views[sketch];
            view.m_pDxf = &m_drawings[sketch];
            view.m_bCanZoom = 1;
            // The views start at x = 366 and 808, 10 apart, and the second ends at 1240, which
            // leaves a margin of 10. A third sketch would need a wider frame.
            view.Create(CRect(CPoint(366 + 442 * sketch, 10), CSize(432, 380)), this, FirstViewId + sketch);
            view.ShowWindow(SW_SHOW);
        }
        m_views[FootingCalculation::Plan].m_pChang = &m_field;
        return true;
    }

    /// The book embeds a sketch, so it comes last.
    bool WriteFiles() {
        // The first failure stops the chain. Calculate has to lead, because the sketches and the
        // book use its result.
        return m_calculation.Calculate() && m_data.Save() &&
               m_calculation.WriteJianTu(&m_data, FootingCalculation::Section, 1) &&
               m_calculation.WriteJianTu(&m_data, FootingCalculation::Plan, 1) &&
               m_calculation.WriteJiSuanShu(&m_data, 0);
    }

    void Recalculate() {
        const bool written = WriteFiles();
        m_summary.SetWindowText(written ? Summary() : L"无法写入计算文件: " + G_strWorkPath);
        // Files of an earlier input must not pass for the present ones.
        m_preview.EnableWindow(written);
        // The field and the drawings are emptied even when nothing will be loaded, so a failed
        // write leaves no figures of the earlier input in the views.
        m_field.Clear();
        if (written) m_field.LoadData(WorkFilePath(m_data.GetYunTuFileName(FootingCalculation::Plan)));
        for (int sketch = 0; sketch < FootingCalculation::SketchCount; ++sketch) {
            m_drawings[sketch].New_MemDxf();
            if (written) m_drawings[sketch].Read_FileDxf_To_Mem(WorkFilePath(m_data.GetJtFileName(sketch)));
            m_views[sketch].All();
        }
    }

private:
    CString Summary() const {
        const Pressures& p = m_calculation.Result();
        if (p.overturns) return L"合力落在基底以外，基础倾覆";
        // A multiline edit control breaks its lines at \r\n; a bare \n would not do.
        return Corvane::Format(L"平均压力 %.1f kPa\r\n最大压力 %.1f kPa\r\n最小压力 %.1f kPa%s\r\n\r\n地基承载力%s",
                               p.mean, p.greatest, p.least, p.lifts ? L"，基底部分脱开" : L"",
                               p.meanHolds && p.edgeHolds ? L"满足要求" : L"不满足要求");
    }

    afx_msg LRESULT OnInputChanged(WPARAM, LPARAM) {
        Recalculate();
        return 0;
    }

    afx_msg void OnPreview() {
        if (!QvPrintRtf(this, WorkFilePath(m_data.GetJssFileName(0))))
            AfxMessageBox(L"无法预览计算书，请先安装打印机。");
    }

    // The order matters. m_table and m_calculation take references into m_data, and the views,
    // which point to the drawings and the field, are declared after them and so destroyed first.
    FootingData m_data;
    InputTable m_table{m_data.input};
    FootingCalculation m_calculation{m_data, m_table};
    DXF m_drawings[FootingCalculation::SketchCount];
    CChang m_field;
    CDxfWnd m_views[FootingCalculation::SketchCount];
    CEdit m_summary;
    CButton m_preview;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainWindow, CWnd)
    ON_MESSAGE(WM_TABLE_CELLCHANGED, &MainWindow::OnInputChanged)
    ON_COMMAND(PreviewId, &MainWindow::OnPreview)
END_MESSAGE_MAP()

class FootingApp : public CWinApp {
public:
    BOOL InitInstance() override {
        wchar_t folder[MAX_PATH] = L"";
        GetCurrentDirectory(MAX_PATH, folder);
        G_strWorkPath = CString(folder).TrimRight(L'\\') + L'\\';

        MainWindow& window = m_window.emplace();
        if (CString(m_lpCmdLine) == L"--batch") {
            m_failed = !window.WriteFiles();
            // MFC skips the message loop when this is FALSE and goes on to ExitInstance, so a
            // batch run ends with 0, or with 1 if WriteFiles failed.
            return FALSE;
        }
        if (!window.Create()) return FALSE;
        m_pMainWnd = &window;
        window.Recalculate();
        window.ShowWindow(m_nCmdShow);
        return TRUE;
    }

    int ExitInstance() override { return m_failed; }

private:
    // Optional so that construction can wait for InitInstance; as a plain member it would look for
    // its data file before G_strWorkPath is set.
    std::optional<MainWindow> m_window;
    bool m_failed = false;
};

}  // namespace

CORVANE_APPLICATION(FootingApp)
