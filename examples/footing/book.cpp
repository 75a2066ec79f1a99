// The footing's calculation book.
#include <corvane/foundation/files/work_folder.h>

#include "footing.h"

using Corvane::Format;

namespace {

// Writes the book's four parts in order: the input table, the section drawing, the pressures and
// the two checks. Nothing is calculated here beyond the 1.2 limit: the pressures come from
// m_result, so Calculate must have run, and the section's drawing file must already be written
// when it is embedded.
constexpr int HeiFont = 1, TimesFont = 3;

// Leaves the body style set, so the text that follows a heading needs no style of its own.
void WriteHeading(CRTF& book, int number, const wchar_t* title) {
    book.SetCurTextStyle(HeiFont, 24, 0, 0, 0, 0);
    book.InsertText(L"\n");
    QvJGFunEx::Rtf_WriteItem(&book, title, 1, &number, 1);
    book.SetCurTextStyle(TimesFont, 21, 0, 0, 0, 0);
}

void WritePressures(CRTF& book, const FootingData::Input& in, const Pressures& p) {
    book.InsertText(L"基底面积 A = πD^2~/4 = %.3f m^2~，抵抗矩 W = πD^3~/32 = %.3f m^3~\n", p.area, p.modulus);
    book.InsertText(L"基础与土自重 G`k~ = γ`G~Ad = %.1f kN，偏心距 e = M`k~/(F`k~ + G`k~) = %.3f m\n", p.weight,
                    p.eccentricity);
    book.InsertFormula(Format(LR"(p_k = \frac{F_k + G_k}{A} = \frac{%.1f + %.1f}{%.3f} = %.1f\ \mathrm{kPa})", in.force,
                              p.weight, p.area, p.mean));
    // Overturning is tested first because p.greatest is then not finite and can't be printed as a
    // pressure.
    if (p.overturns) {
        ColorText(&book, L"e ≥ D/2，合力落在基底以外，基础倾覆。\n", 0);
    } else if (p.lifts) {
        book.InsertText(L"e > D/8，基底部分脱开。按地基不受拉重分布，受压区宽度 %.3f m，\n", p.contact);
        book.InsertFormula(Format(LR"(p_{k\max} = %.1f\ \mathrm{kPa})", p.greatest));
    } else {
        // One pattern serves both edges. The raw string keeps its backslashes, so \%s becomes \max
        // or \min, and the sign goes in twice, before the symbols and before the figures.
        const wchar_t* edge = LR"(p_{k\%s} = p_k %s \frac{M_k}{W} = %.1f %s \frac{%.1f}{%.3f} = %.1f\ \mathrm{kPa})";
        book.InsertFormula(Format(edge, L"max", L"+", p.mean, L"+", in.moment, p.modulus, p.greatest));
        book.InsertFormula(Format(edge, L"min", L"-", p.mean, L"-", in.moment, p.modulus, p.least));
    }
}

void WriteCheck(CRTF& book, const wchar_t* symbol, double pressure, const wchar_t* limitName, double limit,
                bool holds) {
    book.InsertText(L"%s = %.1f kPa %s %s = %.1f kPa，", symbol, pressure, holds ? L"≤" : L">", limitName, limit);
    ColorText(&book, holds ? L"满足要求\n" : L"不满足要求\n", holds);
}

}  // namespace

int FootingCalculation::MakeJiSuanShu(int /*book*/, CRTF* writer) {
    CRTF& book = *writer;
    const FootingData::Input& in = m_data.input;
    const Pressures& p = m_result;
    book.SetCurTextStyle(HeiFont, 32, 0, 1, 0, 0);
    book.InsertText(L"圆形基础地基承载力计算书\n");

    WriteHeading(book, 1, L"设计资料");
    book.m_bTableBold = 1;
    book.InsertTable(&m_table, 1, 140, 1, 1, 0);

    WriteHeading(book, 2, L"计算简图");
    book.InsertDXF(Corvane::WorkFilePath(m_data.GetJtFileName(Section)), 100, 75);
    book.InsertText(L"\n");

    WriteHeading(book, 3, L"基底压力");
    WritePressures(book, in, p);

    WriteHeading(book, 4, L"承载力验算");
    WriteCheck(book, L"p`k~", p.mean, L"f`a~", in.capacity, p.meanHolds);
    // The mean is still finite when the footing overturns, so only the edge check gives way to a
    // sentence.
    if (p.overturns)
        ColorText(&book, L"基础倾覆，不满足要求\n", 0);
    else
        WriteCheck(book, L"p`kmax~", p.greatest, L"1.2f`a~", 1.2 * in.capacity, p.edgeHolds);
    return 1;
}
