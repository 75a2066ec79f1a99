// A host program that takes the input of a pile foundation in each kind of table.
#include <corvane/framework/windows/application.h>
#include <corvane/tables/tables.h>

#include <array>
#include <vector>

#include "resource_ids.h"

namespace {

// Binds plain structs to tables, so that an edit in a cell reaches the struct through the address
// given when the cell was added. MainDialog owns both the data and the tables, fills the form and
// the piles, and then creates the windows. Changes and button clicks come back as messages, after
// which the summary is written afresh from the structs. Bound values must stay at their address
// while a cell refers to them, so the layer table, whose vector can move, rebuilds its cells.
constexpr int Sections[] = {IDB_SQUARE, IDB_ROUND, IDB_RING, IDB_TEE};
// These numbers go to SetButton and come back as the LPARAM of OnCellButton, so they must differ.
constexpr int SuggestLengthButton = 1;
constexpr int ResetButton = -1;

// The initial values double as the defaults that the reset button restores.
struct Settings {
    wchar_t name[32] = L"1号楼";
    int grade = 30;
    short rows = 3;
    float diameter = 0.6f;  // m, shown in mm
    double length = 18;     // m
    int hasGroundwater = 1;
    double waterDepth = 2.5;  // m
    CString method = L"钻孔灌注";
    double axialLoad = 2400;  // kN
    double moment = 180;      // kN m
    // Counts from zero into Sections: 1 is IDB_ROUND, which the summary shows as section 2.
    int section = 1;
};

// The initial list in MainDialog follows this order of members, in which dense precedes bearing,
// although the table shows them the other way round.
struct Layer {
    CString soil = L"粘土";
    double thickness = 2;  // m
    float friction = 40;   // kPa
    int dense = 0;
    int bearing = 0;
};

struct Pile {
    // Fills columns 3 to 8 of the pile table in this order: x, y, top level, bottom level,
    // inclination and eccentricity.
    std::array<double, 6> figures{};
    int section = 0;
};

/// Built anew from the layers after every change of their number.
class LayerTable : public CEasyTableWnd {
public:
    // Keeps a reference, so the vector has to outlive the table.
    explicit LayerTable(std::vector<Layer>& layers) : m_layers(layers) {
        m_nTitleHeight = 34;
        m_strUnit = L"层";
        m_bTitleEscape = m_bRowMenu = m_bMenuPaste = 1;
        m_bMutiSelect = m_bSameLieValue = m_bShowBckClor = m_bTitleSort = 1;
    }

    int ReSetCellData() override {
        const CString titles[] = {L"层号", L"土名", L"厚度\n(m)", L"q`sik~\n(kN/m^2~)", L"持力层", L"密实度"};
        // A leading 0, one width for each of the six titles, and -1 as the end mark, since no
        // count of columns is passed.
        int columns[] = {0, 50, 100, 70, 80, 60, 85, -1};
        // The old cells refer to addresses inside the vector, which may have moved when a layer
        // was added, so they are cleared first.
        ClearEasyTable();
        LieWid2LiePos(columns);
        IniEasyTable(static_cast<int>(m_layers.size()), 0, columns, titles);
        // Rows count from 1 and layers from 0, so row 1 shows m_layers[0].
        for (int row = 1; row <= m_nEasyHangNum; ++row) AddLayer(row, m_layers[row - 1]);
        AddReact(ETCR_SENDMESSAGE, WM_TABLE_CELLCHANGED);
        return 1;
    }

    // Like the other menu handlers, this changes only the vector; the cells are out of date until
    // ReSetCellData runs. It needs no row and so works on an empty table too.
    int DealMenuCmdAdd() override {
        m_layers.emplace_back();
        return 1;
    }
    int DealMenuCmdDel(int row) override {
        m_layers.erase(LayerIn(row));
        return 1;
    }
    int DealMenuCmdIns(int row) override {
        m_layers.emplace(LayerIn(row));
        return 1;
    }
    int DealMenuCmdCopy(int row) override {
        m_copied = *LayerIn(row);
        return 1;
    }
    int DealMenuCmdPaste(int row) override {
        // Inserts ahead of the given row. m_copied lies outside the vector, so growth of the
        // vector cannot disturb it.
        m_layers.insert(LayerIn(row), m_copied);
        return 1;
    }

private:
    void AddLayer(int row, Layer& layer) {
        const CString soils[] = {L"填土", L"粘土", L"粉砂", L"卵石"};
        const CString densities = L"松散,中密,密实";
        // The index that LayerIn reads back. If a sort moves the fourth layer to row 1, LayerIn(1)
        // still finds m_layers[3].
        AddText(row, 1, L"%2d", row)->m_nExtra = row - 1;
        AddCString(row, 2, &layer.soil, 4, soils, 1);
        AddDouble(row, 3, &layer.thickness, L"%.2f")->SetLimit(0.1, 50);
        CETCell* const friction = AddFloat(row, 4, &layer.friction, L"%.0f");
        friction->SetTiShi(L"桩侧阻力标准值 q`sik~，常用值：");
        friction->SetSelectList(L"20,35,50,65,80,120");
        AddCheck(row, 5, &layer.bearing);
        AddInt(row, 6, &layer.dense, 0, &densities);
    }

    /// After a sort a row's number is no longer its layer's, so the header cell carries the index.
    std::vector<Layer>::iterator LayerIn(int row) { return m_layers.begin() + FindCell(row, 1)->m_nExtra; }

    std::vector<Layer>& m_layers;
    // Until something is copied this is a default layer, and pasting inserts that.
    Layer m_copied;
};

class MainDialog : public CDialog {
public:
    MainDialog() : CDialog(IDD_MAIN) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The layer table has no such call here because it fills itself in ReSetCellData.
        FillForm();
        FillPiles();
        m_sections.SetData(&m_settings.section, Sections, 4, 2);
        CreateEasyTable(this, &m_form, IDC_FORM, SW_SHOW);
        CreateEasyTable(this, &m_layerTable, IDC_LAYERS, SW_SHOW);
        CreateEasyTable(this, &m_sections, IDC_SECTIONS, SW_SHOW);
        CreateEasyTable(this, &m_pileTable, IDC_PILES, SW_SHOW);
        m_sections.FindCell(2)->SetTiShi(L"预应力管桩");
        // No change has been reported yet, so the first summary is written by hand.
        ShowSummary();
        return TRUE;
    }

private:
    void FillForm() {
        // The rows above are the code, name, grade, method, diameter, length and groundwater,
        // which makes the water depth row 8. A row added before it must raise this number, or the
        // rules below act on the wrong row.
        constexpr int WaterDepthRow = 8;
        const CString grades[] = {L"C25", L"C30", L"C40"}, strengths[] = {L"25", L"30", L"40"};
        const CString methods[] = {L"钻孔灌注", L"静压", L"锤击"};
        m_form.AddText(L"规范", L"JGJ %d", 94);
        m_form.AddChar(L"工程名称", m_settings.name);
        // The two lists run in parallel: choosing C30 stores 30, so they need the same order and
        // length.
        m_form.AddInt(L"混凝土等级", &m_settings.grade, 3, grades, nullptr, strengths);
        m_form.AddCString(L"成桩方法", &m_settings.method, 3, methods);

        CETCell* const diameter = m_form.AddFloat(L"桩径 d (mm)", &m_settings.diameter, L"%.0f");
        // The value stays in metres and is shown in millimetres: 0.6 appears as 600. The limits
        // below are in the shown unit, so they allow 0.2 to 3 m.
        diameter->m_fFactor = 1000;
        diameter->SetLimit(200, 3000);
        diameter->SetTiShi(L"200 至 3000 mm\n面积 A`p~ = πd^2~/4");
        diameter->SetTiShi_BMP(IDB_ROUND);
        m_form.AddDouble(L"桩长 l (m)", &m_settings.length, L"%.1f")->SetButton(1, SuggestLengthButton);

        // State rules don't run on check cells, so the switch is a list.
        const CString noOrYes = L"无,有";
        CETCell* const water = m_form.AddInt(L"地下水", &m_settings.hasGroundwater, 0, &noOrYes);
        // When the switch holds 1, the depth cell in row 8, column 2 can be edited; otherwise its
        // state is NONE. The next rule repaints that row so the new state shows.
        water->AddReact(ETCR_CELLSTATE, WaterDepthRow, 2, L"V,==,1,?,EDIT,:,NONE");
        water->AddReact(ETCR_INVALIDATEHANG, WaterDepthRow);
        m_form.AddDouble(L"水位埋深 (m)", &m_settings.waterDepth, L"%.2f");

        // Cells placed by row and column need a row of their own, so the count is raised here, and
        // the next line uses the same row.
        m_form.AddText(++m_form.m_nEasyHangNum, 1, L"桩排数");
        m_form.AddShort(m_form.m_nEasyHangNum, 2, &m_settings.rows)->SetLimit(1, 10);
        m_form.AddCString(L"全部参数", &m_resetCaption)->SetButton(1, ResetButton);
        m_form.AddReact(ETCR_SENDMESSAGE, WM_TABLE_CELLCHANGED);
    }

    void FillPiles() {
        const CString titles[] = {L"桩号", L"截面", L"x (m)", L"y (m)", L"顶标高", L"底标高", L"倾角", L"偏心距"};
        int columns[] = {0, 50, 90, 70, 70, 70, 70, 70, 70, -1};
        m_pileTable.LieWid2LiePos(columns);
        m_pileTable.IniEasyTable(static_cast<int>(m_piles.size()), 0, columns, titles);
        m_pileTable.m_nTitleHeight = 24;
        m_pileTable.m_nHangHeight = 52;
        m_pileTable.m_edit.m_bInputNum = 1;
        for (int row = 1; Pile & pile : m_piles) {
            // Piles stand 1.8 m apart, from 1.8 to 10.8. The levels -1.5 and -19.5 give 18 m, the
            // default pile length.
            pile.figures = {1.8 * row, 0.9, -1.5, -19.5, 0, 0};
            m_pileTable.AddText(row, 1, L"ZH%d", row);
            m_pileTable.AddInt(row, 2, &pile.section, 4, nullptr, Sections);
            for (int column = 3; double& figure : pile.figures) m_pileTable.AddDouble(row, column++, &figure, L"%.2f");
            ++row;
        }
    }

    // The four starting layers give 1.5 + 10.2 + 4.8 + 6 = 22.5 m; with no layers the result is 0.
    double LayersThickness() const {
        double total = 0;
        for (const Layer& layer : m_layers) total += layer.thickness;
        return total;
    }

    void ShowSummary() {
        SetDlgItemText(IDC_SUMMARY,
                       Corvane::Format(L"%s：C%d，%d 排，d = %.3f m，截面 %d，土层共 %.2f m，N = %.0f kN",
                                       m_settings.name, m_settings.grade, m_settings.rows, m_settings.diameter,
                                       m_settings.section + 1, LayersThickness(), m_settings.axialLoad));
    }

    // The message's arguments are not needed, because the summary reads the structs and not the
    // cell that changed.
    afx_msg LRESULT OnTableChanged(WPARAM, LPARAM) {
        ShowSummary();
        return 0;
    }

    afx_msg LRESULT OnCellButton(WPARAM, LPARAM id) {
        if (id == SuggestLengthButton) m_settings.length = LayersThickness();
        // Assigning in place keeps the addresses that the cells are bound to. The values changed
        // without the tables, so both tables bound to m_settings are updated below.
        if (id == ResetButton) m_settings = {};
        m_form.UpdateTable();
        m_sections.UpdateTable();
        ShowSummary();
        return 0;
    }

    afx_msg void OnLoads() {
        // Cancel undoes nothing, so the dialog works on a copy.
        Settings edited = m_settings;
        CEasyInput loads(110, 100);
        loads.AddDouble(L"轴力 N (kN)", &edited.axialLoad, L"%.0f");
        loads.AddDouble(L"弯矩 M (kN·m)", &edited.moment, L"%.0f");
        if (loads.DoInput(L"荷载")) m_settings = edited;
        // The form shows neither load, so it needs no update here.
        ShowSummary();
    }

    Settings m_settings;
    CString m_resetCaption = L"恢复默认";
    std::vector<Layer> m_layers = {
        {L"填土", 1.5, 20, 0, 0}, {L"粘土", 10.2, 55, 1, 0}, {L"粉砂", 4.8, 48, 1, 0}, {L"卵石", 6, 140, 2, 1}};
    std::array<Pile, 6> m_piles;

    // The tables are declared after the data, so they are destroyed first and no cell outlives its
    // value.
    CEasyInput m_form{110, 120};
    LayerTable m_layerTable{m_layers};
    CEasyBmpSel m_sections;
    CEasyTableWnd_FixedLie m_pileTable;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainDialog, CDialog)
    ON_MESSAGE(WM_TABLE_CELLCHANGED, &MainDialog::OnTableChanged)
    ON_MESSAGE(WM_TABLE_CURHANGCHANGED, &MainDialog::OnTableChanged)
    ON_MESSAGE(WM_TABLE_BUTTONCLICK, &MainDialog::OnCellButton)
    ON_BN_CLICKED(IDC_LOADS, &MainDialog::OnLoads)
END_MESSAGE_MAP()

class TablesApp : public CWinApp {
public:
    // The program consists of the modal dialog; returning FALSE ends it without entering the main
    // message loop.
    BOOL InitInstance() override {
        MainDialog().DoModal();
        return FALSE;
    }
};

}  // namespace

CORVANE_APPLICATION(TablesApp)
