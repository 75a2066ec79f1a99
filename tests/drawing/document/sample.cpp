// The sample drawing of the document tests.
#include <tests/drawing/document/sample.h>

#include <stdexcept>

namespace Corvane::Testing {
namespace {

constexpr const wchar_t* ByLayer = L"BYLAYER";

// The bulge of 0.5 belongs to the side from (100, 40) to (100, 70). It bows out by 0.5 * 30 / 2 =
// 7.5, to x = 107.5.
void AddHatch(DXF& drawing) {
    CArray<double, double> x, y, bulges;
    for (const Corner& corner : {Corner{60, 40}, Corner{100, 40, 0.5}, Corner{100, 70}}) {
        x.Add(corner.x);
        y.Add(corner.y);
        bulges.Add(corner.bulge);
    }
    drawing.Write_Hatch(x, y, bulges, Fixture(L"patterns.pat").c_str(), L"BRICK", 0.0, 0.5, false, false, 0, L"0",
                        L"4");
}

}  // namespace

// Table records come before the entities that name them: the linetype before its layer, the text
// style before the text, and the dimension styles with their block before the reference and the
// dimension.
void FillSample(DXF& drawing) {
    // A positive length is a dash and a negative one a gap. The 6 passed with them below is the
    // length of one period, 4 + 2.
    const float dashes[] = {4, -2};
    drawing.m_dLTScale = 2.5;
    drawing.Add_LType(L"DASHED", L"__ __", 2, 6, dashes, 1);
    drawing.Add_Layer(L"轴线", 1, L"DASHED");
    drawing.Add_TrueType_STyle(L"HZ", L"宋体", 0, 0.75);
    AddDimensionStyles(drawing);

    // The bulge of 1 makes the side from (20, 60) to (20, 80) a half circle that reaches x = 30.
    const double x[] = {0, 20, 20}, y[] = {60, 60, 80}, bulges[] = {0, 1, 0}, widths[] = {0.5, 0.5, 0.5};
    drawing.Write_Point(1, 2, 3, L"0");
    drawing.Write_Line(0, 30, 1, 100, 35, 2, 0.5, L"轴线", L"3", L"DASHED")->SetXData1(17);
    drawing.Write_Text(5, 90, 0, 7, 15, L"桩基础 Z1", L"HZ", L"轴线", ByLayer, ByLayer);
    drawing.Write_Circle(40, 50, 0, 8, 1, L"0", L"5", ByLayer);
    drawing.Write_Arc(40, 50, 0, 12, 30, 200, 1, L"0", L"6", ByLayer);
    drawing.Write_Pline(3, x, y, nullptr, bulges, 1, widths, widths, 1.0, L"0", L"1", ByLayer);
    // A solid takes its last two corners crosswise, (70, 90) before (80, 90), while the face below
    // goes round its outline.
    drawing.Write_Solid(70, 80, 0, 80, 80, 0, 70, 90, 0, 80, 90, 0, L"0", L"2", ByLayer);
    drawing.Write_3DFace(85, 80, 0, 95, 80, 1, 95, 90, 2, 85, 90, 3, L"0", L"4", ByLayer);
    // The list stores bare pointers, so release() hands the reference over to the drawing.
    drawing.m_EntityList.AddTail(Reference(L"TICK", {50, 75}, 2, 3, 30).release());
    AddDimension(drawing, {.style = L"TICKS"});
    AddHatch(drawing);
    drawing.Write_Wipeout(82.0, 43.0, 92.0, 48.0, L"0", L"7");
}

void AddDimensionStyles(DXF& drawing) {
    drawing.Write_DimBlock(L"TICK", 0.15, 2, 0, 0, 0, 0, 0, L"0", ByLayer, ByLayer);
    drawing.Add_DimStyle(L"TICKS", 0, 2, 1, 0.7, 6, 0, L"STANDARD", 3, L"TICK", 100, 1, 1, 7);
    drawing.Add_DimStyle(L"ARROWS", 0, 2, 1, 0.7, 6, 0, L"STANDARD", 3, L"", 100, 1, 1, 7);
}

// The text "100" is fixed. It agrees with the default points, which are 100 apart, but does not
// follow other shapes.
ACAD_DIMENSION* AddDimension(DXF& drawing, const DimensionShape& shape) {
    return drawing.Write_Dimension(shape.style, shape.through.x, shape.through.y, 0, 0, 0, 0, 0, 0, 0, shape.type,
                                   L"100", shape.first.x, shape.first.y, 0, shape.second.x, shape.second.y, 0,
                                   shape.centre.x, shape.centre.y, 0, 0, 0, 0, 0, shape.angle, 1, 1, L"TC", L"0", L"3",
                                   ByLayer);
}

ACAD_LINE* AddLine(DXF& drawing, const DxfPoint& start, const DxfPoint& end, const wchar_t* layer) {
    return drawing.Write_Line(start.x, start.y, start.z, end.x, end.y, end.z, 1, layer, ByLayer, ByLayer);
}

std::vector<int> KindsIn(const CPtrList& list) {
    std::vector<int> kinds;
    // The list holds void pointers, so this cast is right only for items that were stored as
    // ACAD_ENTITY pointers.
    for (void* item : list) kinds.push_back(static_cast<ACAD_ENTITY*>(item)->GetType());
    return kinds;
}

const CPtrList& PartsOf(DXF& drawing, const ACAD_DIMENSION* dimension) {
    const ACAD_BLOCK* block = drawing.FindBlock(dimension->m_szBlockName);
    // A reference cannot say "none", so a missing block has to leave by an exception.
    if (!block) throw std::runtime_error("the dimension has no block");
    return block->m_EntityList;
}

}  // namespace Corvane::Testing
