// The footing's input and its calculation.
#include "footing.h"

#include <corvane/foundation/foundation.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/structural/soil.h>

#include <cmath>

using namespace Corvane;

namespace {

// Reads, saves, tabulates and evaluates the input. The table Fields drives the data file and the
// input table alike, so a field added there appears in both. InputTable is bound to the same Input
// that Calculate reads, and Calculate leaves its figures in m_result for the sketches and the
// book.
constexpr wchar_t Mark[] = L"CircularFooting1";

using Input = FootingData::Input;

// The order of the rows is the order of the values in the data file, so moving one makes Load
// misread files already saved. The lower limits of D, d and γG keep the load in Calculate above
// zero, even with no force.
constexpr struct {
    double Input::*value;
    const wchar_t *name, *symbol, *unit, *format;
    double least, most;
} Fields[] = {
    {&Input::diameter, L"基础直径", L"D", L"m", L"%.2f", 1, 30},
    {&Input::thickness, L"基础厚度", L"h", L"m", L"%.2f", 0.2, 5},
    {&Input::depth, L"基础埋深", L"d", L"m", L"%.2f", 0.5, 10},
    {&Input::column, L"柱直径", L"d`c~", L"m", L"%.2f", 0.2, 1},
    {&Input::force, L"竖向力标准值", L"F`k~", L"kN", L"%.1f", 0, 1e6},
    {&Input::moment, L"基底力矩标准值", L"M`k~", L"kN·m", L"%.1f", 0, 1e6},
    {&Input::unitWeight, L"基础与土平均重度", L"γ`G~", L"kN/m^3~", L"%.1f", 5, 30},
    {&Input::capacity, L"地基承载力特征值", L"f`a~", L"kPa", L"%.1f", 10, 5000},
};

}  // namespace

FootingData::FootingData() {
    m_strFileName = L"footing";
    m_nJianTu = FootingCalculation::SketchCount;
    m_bYunTu[FootingCalculation::Plan] = 1;
    m_nJss = 1;
}

bool FootingData::Load() {
    const FileHandle file(open_file_no_comment(GetDataFileName(1), L"rt"));
    if (!file || !CheckBiaoShi(file.get(), Mark, 1)) return false;
    Input read;
    for (const auto& field : Fields) {
        CString line;
        double& value = read.*field.value;
        if (!ReadDataLine(file.get(), line)) return false;
        YDVsscanf::vsscanf(line, L"%g", &value);
        // Written as a negated test so that NaN, which fails both comparisons, is refused too.
        if (!(value >= field.least && value <= field.most)) return false;
    }
    input = read;
    return true;
}

bool FootingData::Save() {
    ReplacingFile file(WorkFilePath(GetDataFileName(1)), L"wt");
    SetBiaoShi(file.Stream(), Mark, 1);
    for (const auto& field : Fields)
        PrintText(file.Stream(), L"// %s (%s)\n%f\n", field.name, field.unit, input.*field.value);
    return file.Commit();
}

InputTable::InputTable(Input& input) {
    const CString titles[] = {L"项目", L"符号", L"数值", L"单位"};
    int columns[] = {0, 140, 50, 80, 70, -1};
    LieWid2LiePos(columns);
    IniEasyTable(std::size(Fields), 0, columns, titles);
    m_nTitleHeight = m_nHangHeight = 22;
    for (int row = 1; const auto& field : Fields) {
        AddText(row, 1, L"%s", field.name);
        AddText(row, 2, L"%s", field.symbol);
        // The cell is given the address of the field, so the Input must outlive the table.
        AddDouble(row, 3, &(input.*field.value), field.format)->SetLimit(field.least, field.most);
        AddText(row++, 4, L"%s", field.unit);
    }
    AddReact(ETCR_SENDMESSAGE, WM_TABLE_CELLCHANGED);
}

int FootingCalculation::Calculate() {
    const Input& in = m_data.input;
    Pressures& p = m_result;
    const double radius = in.diameter / 2;
    p.area = Pi * radius * radius;
    // This is πD³/32. At the default input A = 10.179 and W = 4.580, so the mean is 1566.4 /
    // 10.179 = 153.9 and the moment adds or takes 480 / 4.580 = 104.8, giving 258.7 and 49.1.
    p.modulus = p.area * radius / 4;
    p.weight = in.unitWeight * in.depth * p.area;
    const double load = in.force + p.weight;
    p.eccentricity = in.moment / load;
    p.mean = load / p.area;
    p.greatest = p.mean + in.moment / p.modulus;
    p.least = p.mean - in.moment / p.modulus;

    // The ground takes no tension: where the base would pull, it lifts and the rest carries more.
    double neutralAxis = -radius;
    p.lifts = p.least < 0 && QvJGFunEx::DJ_CalCircle_ChongFenBu(radius, 0, load, in.moment, neutralAxis, p.greatest,
                                                                nullptr, nullptr, nullptr) == 0;
    if (p.lifts) p.least = 0;
    // With full contact neutralAxis is still -radius, and the width is the whole diameter; an axis
    // at 0 would leave half of it.
    p.contact = radius - neutralAxis;
    p.overturns = !std::isfinite(p.greatest);
    p.meanHolds = p.mean <= in.capacity;
    p.edgeHolds = p.greatest <= 1.2 * in.capacity;
    return 1;
}
