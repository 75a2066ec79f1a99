// The frame of a sheet, with its title block and countersign block. The numbers are millimetres of paper.
#include <corvane/drawing/document/builder/drafting.h>
#include <corvane/drawing/document/builder/shared_steps.h>

using namespace Corvane;

namespace {

constexpr struct {
    float shortSide, longSide, margin, frameWidth;
} kSheets[] = {{841, 1189, 10, 2.4f}, {594, 841, 10, 2.4f}, {420, 594, 10, 1}, {297, 420, 5, 1}};
constexpr float kBindingMargin = 25, kTitleBorder = 0.7f;

constexpr int kTitleColumns = 8, kTitleRows = 4;
constexpr float kColumnWidth = 22.5f, kRowHeight = 10, kCaptionInset = 0.75f;
constexpr struct {
    int column, row;
    const wchar_t* text;
} kCaptions[] = {{0, 0, L"专业负责"}, {2, 0, L"设计"}, {4, 0, L"审核"}, {6, 0, L"图号"}, {0, 1, L"项目负责"},
                 {2, 1, L"校对"},     {4, 1, L"审定"}, {6, 1, L"日期"}, {4, 2, L"图名"}, {4, 3, L"工程名称"}};

}  // namespace

void CBase_SGT::Draw_TuKuang(float x, float y, int size, int extra, int portrait) {
    const auto& sheet = kSheets[std::clamp<int>(size, 0, std::size(kSheets) - 1)];
    const float s = m_fBiLiChi, margin = sheet.margin * s, binding = kBindingMargin * s;
    float width = (sheet.longSide + extra) * s, height = sheet.shortSide * s;
    if (portrait) std::swap(width, height);
    const float left = x + (portrait ? margin : binding), right = x + width - margin;
    const float bottom = y + margin, top = y + height - (portrait ? binding : margin);

    Draw_Rect_LB(width, height, x, y, 0);
    Draw_Rect_LB(right - left, top - bottom, left, bottom, 0, sheet.frameWidth * s);
    Draw_BiaoTiLan(right, bottom, kTitleBorder * s);
    Draw_HuiQianLan(portrait ? right : left, top, portrait ? 0 : -90);
}

void CBase_SGT::Draw_BiaoTiLan(float x, float y, float borderWidth) {
    constexpr int kMiddle = kTitleColumns / 2;
    const float across = kColumnWidth * m_fBiLiChi, up = kRowHeight * m_fBiLiChi, inset = kCaptionInset * m_fBiLiChi;
    const auto corner = [&](int column, int row) {
        return CFPoint(x - (kTitleColumns - column) * across, y + row * up);
    };
    Draw_Rect_LB(kTitleColumns * across, kTitleRows * up, corner(0, 0).x, y, 0, borderWidth);

    const Drafter draft(*this);
    for (const int row : {1, 2, 3}) draft.Line(corner(row == 3 ? kMiddle : 0, row), corner(kTitleColumns, row));
    for (int column = 1; column < kTitleColumns; ++column) draft.Line(corner(column, 0), corner(column, 2));
    for (const int column : {kMiddle, kMiddle + 1}) draft.Line(corner(column, 2), corner(column, kTitleRows));
    SetCurStyle(kChineseStyle);
    for (const auto& [column, row, text] : kCaptions)
        draft.Text(corner(column, row) + CFPoint(inset, inset), m_fZiGao[3], 0, text);
}

void CBase_SGT::Draw_HuiQianLan(float x, float y, float angle) {
    constexpr int kColumns = 3, kRows = 4;
    const float width = 75 * m_fBiLiChi, height = 20 * m_fBiLiChi;
    const Frame frame({x, y}, -Radians(angle));
    const auto corner = [&](int column, int row) { return frame.At(-width * column / kColumns, height * row / kRows); };
    const Drafter draft(*this);
    for (int row = 0; row <= kRows; ++row) draft.Line(corner(0, row), corner(kColumns, row));
    for (int column = 0; column <= kColumns; ++column) draft.Line(corner(column, 0), corner(column, kRows));
}
