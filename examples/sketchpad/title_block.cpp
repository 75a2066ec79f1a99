// The title block that the sketchpad prints through: a frame of 170 by 277 mm with a strip of fields at its foot.
#include "title_block.h"

#include <corvane/drawing/document/builder/builder.h>

#include <memory>

namespace {

constexpr float Width = 170;
constexpr float Height = 277;
constexpr float RowHeight = 10;
constexpr float LabelWidth = 20;
constexpr float TextHeight = 4;

/// A label, and beside it the keyword that the user fills in.
void DrawField(CBase_SGT& sheet, float left, float bottom, float width, const wchar_t* name) {
    sheet.Draw_Rect_LB(width, RowHeight, left, bottom, 0);
    sheet.Draw_Line(left + LabelWidth, bottom, left + LabelWidth, bottom + RowHeight);
    const float baseLine = bottom + (RowHeight - TextHeight) / 2;
    sheet.Draw_Text(left + 3, baseLine, TextHeight, 0, name);
    sheet.Draw_Text(left + LabelWidth + 3, baseLine, TextHeight, 0, Corvane::Format(L"[%s]", name));
}

}  // namespace

bool WriteTitleBlock(const wchar_t* path) {
    const std::unique_ptr<CBase_SGT> sheet(NewMemDxf());
    sheet->SetBiLiChi(1);
    sheet->SetCurColor(7);  // Black on paper.
    sheet->Draw_Rect_LB(Width, Height, 0, 0, 0);
    DrawField(*sheet, 0, RowHeight, 110, L"工程");
    DrawField(*sheet, 0, 0, 110, L"图名");
    DrawField(*sheet, 110, RowHeight, 60, L"设计");
    DrawField(*sheet, 110, 0, 60, L"日期");
    // The anchors: the left edge, the right edge of the fields that the user is asked for, and the top edge.
    sheet->Draw_Text(0, 0, TextHeight, 0, L"[SP]");
    sheet->Draw_Text(Width, 0, TextHeight, 0, L"[EP]");
    sheet->Draw_Text(0, Height, TextHeight, 0, L"[TP]");
    return sheet->Write_MemDxf_To_File(path, 0);
}
