// A host program that checks the ground pressure under a pad footing and reports through the library.
#include <corvane/foundation/messages/messages.h>
#include <corvane/framework/controls/button.h>
#include <corvane/framework/windows/application.h>

namespace {

constexpr UINT CalculateCommand = 100;

struct Footing {
    double length = 3.0;     // m
    double width = 2.4;      // m
    double depth = 1.5;      // m
    double load = 1100;      // kN
    double capacity = 200;   // kPa
    double unitWeight = 20;  // kN/m3, of the footing and the soil above it
};

void CheckGroundPressure(const Footing& footing) {
    using Corvane::Report::Note;
    const double area = footing.length * footing.width;
    const double pressure = footing.load / area + footing.unitWeight * footing.depth;
    tell_error(Corvane::Report::Clear, L"");
    tell_error1(Note, L"基础底面积 A = %.2f 平方米", area);
    tell_error1(Note, L"基底平均压力 pk = %.1f kPa", pressure);
    tell_error1(Note, L"地基承载力 fa = %.1f kPa，%s", footing.capacity,
                pressure <= footing.capacity ? L"满足要求" : L"不满足要求");
}

class MainWindow : public CWnd {
public:
    BOOL Create() {
        const wchar_t* windowClass =
            AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_BTNFACE));
        return CreateEx(0, windowClass, L"独立基础", WS_OVERLAPPEDWINDOW, CRect(40, 40, 680, 440), nullptr, 0) &&
               m_calculate.Create(L"计算", WS_VISIBLE, CRect(12, 12, 112, 42), this, CalculateCommand);
    }

private:
    afx_msg void OnCalculate() { CheckGroundPressure(m_footing); }

    Footing m_footing;
    CButton m_calculate;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainWindow, CWnd)
    ON_COMMAND(CalculateCommand, &MainWindow::OnCalculate)
END_MESSAGE_MAP()

class FootingApp : public CWinApp {
public:
    BOOL InitInstance() override {
        if (!m_window.Create()) return FALSE;
        m_pMainWnd = &m_window;
        m_window.ShowWindow(m_nCmdShow);
        m_window.PostMessage(WM_COMMAND, CalculateCommand);
        return TRUE;
    }

private:
    MainWindow m_window;
};

}  // namespace

CORVANE_APPLICATION(FootingApp)
