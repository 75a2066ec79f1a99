// The frame of a sheet, with its title block and countersign block. The numbers are millimetres of paper.
#include <corvane/drawing/document/builder/drafting.h>
#include <corvane/drawing/document/builder/shared_steps.h>

using namespace Corvane;

namespace {

// Draws a sheet's border, title block and countersign block from sizes in millimetres, each
// multiplied by m_fBiLiChi to give drawing units. Draw_TuKuang works out the inner frame and
// places the other two blocks at its corners. The rectangles go through Draw_Rect_LB, so sides
// switched off in m_nRectSide are missing here too.
constexpr struct {
    float shortSide, longSide, margin, frameWidth;
} Sheets[] = {{841, 1189, 10, 2.4f}, {594, 841, 10, 2.4f}, {420, 594, 10, 1}, {297, 420, 5, 1}};
constexpr float BindingMargin = 25, TitleBorder = 0.7f;

constexpr int TitleColumns = 8, TitleRows = 4;
constexpr float ColumnWidth = 22.5f, RowHeight = 10, CaptionInset = 0.75f;
constexpr struct {
    int column, row;
    const wchar_t* text;
} Captions[] = {{0, 0, L"专业负责"}, {2, 0, L"设计"}, {4, 0, L"审核"}, {6, 0, L"图号"}, {0, 1, L"项目负责"},
                {2, 1, L"校对"},     {4, 1, L"审定"}, {6, 1, L"日期"}, {4, 2, L"图名"}, {4, 3, L"工程名称"}};

}  // namespace

void CBase_SGT::Draw_TuKuang(float x, float y, int size, int extra, int portrait) {
    const auto& sheet = Sheets[std::clamp<int>(size, 0, std::size(Sheets) - 1)];
    const float s = m_fBiLiChi, margin = sheet.margin * s, binding = BindingMargin * s;
    float width = (sheet.longSide + extra) * s, height = sheet.shortSide * s;
    // Has to come before the edges are worked out. The wide binding margin is on the left of a
    // landscape sheet and on top of a portrait one: at scale 1, a landscape size 3 has its frame
    // from (25, 5) to (415, 292).
    if (portrait) std::swap(width, height);
    const float left = x + (portrait ? margin : binding), right = x + width - margin;
    const float bottom = y + margin, top = y + height - (portrait ? binding : margin);

    Draw_Rect_LB(width, height, x, y, 0);
    Draw_Rect_LB(right - left, top - bottom, left, bottom, 0, sheet.frameWidth * s);
    Draw_BiaoTiLan(right, bottom, TitleBorder * s);
    // Puts the block, 20 high, inside the 25 of the binding margin. The -90 turns it so that it
    // hangs 75 down from the top left corner, outside the frame.
    Draw_HuiQianLan(portrait ? right : left, top, portrait ? 0 : -90);
}

void CBase_SGT::Draw_BiaoTiLan(float x, float y, float borderWidth) {
    constexpr int Middle = TitleColumns / 2;
    const float across = ColumnWidth * m_fBiLiChi, up = RowHeight * m_fBiLiChi, inset = CaptionInset * m_fBiLiChi;
    const auto corner = [&](int column, int row) {
        return CFPoint(x - (TitleColumns - column) * across, y + row * up);
    };
    Draw_Rect_LB(TitleColumns * across, TitleRows * up, corner(0, 0).x, y, 0, borderWidth);

    const Drafter draft(*this);
    // Row 3 is ruled only in the right half, which leaves one blank cell of 90 by 20 mm at the
    // upper left.
    for (const int row : {1, 2, 3}) draft.Line(corner(row == 3 ? Middle : 0, row), corner(TitleColumns, row));
    for (int column = 1; column < TitleColumns; ++column) draft.Line(corner(column, 0), corner(column, 2));
    for (const int column : {Middle, Middle + 1}) draft.Line(corner(column, 2), corner(column, TitleRows));
    // The captions need the style that StartTemplate adds under this name.
    SetCurStyle(ChineseStyle);
    for (const auto& [column, row, text] : Captions)
        draft.Text(corner(column, row) + CFPoint(inset, inset), m_fZiGao[3], 0, text);
}

void CBase_SGT::Draw_HuiQianLan(float x, float y, float angle) {
    constexpr int Columns = 3, Rows = 4;
    const float width = 75 * m_fBiLiChi, height = 20 * m_fBiLiChi;
    const Frame frame({x, y}, -Radians(angle));
    // Columns run to the left, since (x, y) is the lower-right corner.
    const auto corner = [&](int column, int row) { return frame.At(-width * column / Columns, height * row / Rows); };
    const Drafter draft(*this);
    for (int row = 0; row <= Rows; ++row) draft.Line(corner(0, row), corner(Columns, row));
    for (int column = 0; column <= Columns; ++column) draft.Line(corner(column, 0), corner(column, Rows));
}
