// A sheet with every kind of entity, drawn by the library and, from its DXF file, by ezdxf.
#include <corvane/drawing/entities/render/render.h>
#include <corvane/geometry/shapes/coor.h>
#include <tests/drawing/entities/entity_testing.h>
#include <tests/support/canvas.h>

namespace Corvane::Testing {
namespace {

// compare_sheet.py knows this grid: rows 0 and 1 must agree with ezdxf's, row 2 has lettering and patterns.
constexpr int CellSize = 100;
// The 15 cells match the 15 steps in the constructor; a further step needs another row, here and
// in the script.
constexpr int Columns = 5;
constexpr int Rows = 3;
constexpr int PixelsPerUnit = 2;

constexpr const wchar_t* Layer = L"0";
constexpr const wchar_t* ByLayer = L"BYLAYER";

/// Each step draws in a square of 100 at the origin; `Finish` moves what it drew to the next cell.
class Sheet : public Drawing {
public:
    // Line types, styles and blocks are set up before the steps that name them. The order of the
    // steps decides their cells, filled from left to right and from the top row down.
    Sheet() {
        for (const wchar_t* name : {L"DASHED", L"DASHDOT", L"ZDY_GAS"})
            Add_LType(Fixture(L"linetypes.lin").c_str(), name);
        Add_STyle(L"HZ", L"txt", L"hztxt", 0, 1);
        Add_TrueType_STyle(L"SONG", L"宋体", 0, 1);
        Add_DimStyle(L"ARROWS", 0, 3, 2, 2, 8, 0, L"HZ", 6, L"", 1, 1, 0, 5);
        DefineBlocks();
        for (const auto cell :
             {&Sheet::Basics, &Sheet::Dashes, &Sheet::WideBands, &Sheet::TaperedBands, &Sheet::Areas, &Sheet::Masked,
              &Sheet::Placed, &Sheet::Mirrored, &Sheet::Nested, &Sheet::Transferred, &Sheet::ShapeTexts,
              &Sheet::TrueTypeTexts, &Sheet::Lettered, &Sheet::Patterned, &Sheet::Dimensioned}) {
            (this->*cell)();
            Finish();
        }
    }

private:
    // Rows count from the top while y grows upwards: cell 7, `Mirrored`, lies in column 2 of row 1
    // and moves by (200, 100).
    void Finish() {
        const double corner[] = {double(m_cell % Columns * CellSize), double((Rows - 1 - m_cell / Columns) * CellSize),
                                 0};
        // Starts at the first entity added since the last call, so that earlier cells are not
        // moved again. With nothing new the position is null and the loop is skipped.
        for (POSITION at = m_EntityList.FindIndex(m_placed); at;)
            static_cast<ACAD_ENTITY*>(m_EntityList.GetNext(at))->Transfer(nullptr, corner, nullptr);
        m_placed = m_EntityList.GetCount();
        ++m_cell;
    }

    // The flag is lopsided, so a wrong mirroring or turn shows. PAIR refers to it twice, which
    // gives `Nested` and `Transferred` references within a reference.
    void DefineBlocks() {
        ACAD_BLOCK& flag = AddBlock(L"FLAG", {5, 5, 0});
        flag.AddEntity(Line({5, 5, 0}, {5, 40, 0}));
        flag.AddEntity(Polyline({{5, 40}, {25, 40, -0.6}, {25, 25}, {5, 25}}));
        flag.AddEntity(std::make_unique<ACAD_ARC>(Arc({5, 5, 0}, 10, 0, 90)));
        ACAD_BLOCK& pair = AddBlock(L"PAIR");
        pair.AddEntity(Reference(L"FLAG", {0, 0, 0}));
        pair.AddEntity(Reference(L"FLAG", {10, -5, 0}, 0.6, 0.6, -70));
    }

    // A bulge belongs to the side that starts at its vertex, and the arc rises by bulge times half
    // the side. The right side of 70 swells by 0.5 * 35 = 17.5 to x 87.5, and the negative one on
    // the left bends inwards by 7 to x 17.
    void Hatch(const wchar_t* pattern, double scale, const wchar_t* colour) {
        const CArray<double, double> x{10, 70, 70, 10}, y{15, 15, 85, 85}, bulges{0, 0.5, 0, -0.2};
        // One operand is made a std::wstring to compare the text; two plain pointers would compare
        // addresses.
        Write_Hatch(x, y, bulges, Fixture(L"patterns.pat").c_str(), pattern, 0.0, scale, false, false, 0, Layer, colour)
            ->setSolidFlag(pattern == std::wstring(L"SOLID"));
    }

    void Basics() {
        Write_Point(50, 50, 0, Layer);
        Write_Line(10, 10, 0, 90, 25, 0, 1, Layer, L"1", ByLayer);
        Write_Circle(50, 50, 0, 20, 1, Layer, L"5", ByLayer);
        Write_Arc(50, 50, 0, 35, 340, 160, 1, Layer, L"6", ByLayer);
    }
    void Dashes() {
        Write_Line(10, 10, 0, 90, 10, 0, 0.5, Layer, L"1", L"DASHED");
        Write_Line(10, 20, 0, 90, 20, 0, 0.5, Layer, L"1", L"DASHDOT");
        Write_Circle(50, 60, 0, 30, 0.4, Layer, L"5", L"DASHED");
    }
    // Bulge 1 is a half circle: over the 50 from y 30 to 80 it reaches x 85, and half the width of
    // 6 takes the edge to 88, still inside the cell.
    void WideBands() { Add(Polyline({{15, 30, 0, 6, 6}, {60, 30, 1, 6, 6}, {60, 80, 0, 6, 6}, {15, 80}})); }
    void TaperedBands() {
        // Shaft and head are apart, since ezdxf smooths a jump in width away.
        Add(Polyline({{10, 20, 0, 3, 3}, {55, 20}}));
        Add(Polyline({{55, 20, 0, 16, 0}, {90, 20}}));
        Add(Polyline({{20, 50, -1, 12, 2}, {80, 50}}));
    }
    // A solid takes its corners in zigzag order, the last two swapped against a walk round the
    // outline, while a 3D face takes them in turn. Repeating the third corner makes the second
    // solid a triangle.
    void Areas() {
        Write_Solid(10, 10, 0, 45, 10, 0, 15, 45, 0, 40, 40, 0, Layer, L"1", ByLayer);
        Write_Solid(55, 10, 0, 90, 10, 0, 70, 45, 0, 70, 45, 0, Layer, L"5", ByLayer);
        Write_3DFace(10, 55, 0, 90, 60, 0, 80, 90, 0, 25, 85, 0, Layer, L"6", ByLayer);
    }
    // The wipeout has to follow the hatch, as it covers what was drawn before it.
    void Masked() {
        Hatch(L"SOLID", 1, L"5");
        Write_Wipeout(CArray<double, double>{25, 70, 25}, CArray<double, double>{30, 40, 70}, Layer, ByLayer);
    }
    void Placed() {
        Add(Reference(L"FLAG", {15, 10, 0}));
        Add(Reference(L"FLAG", {75, 35, 0}, 1.3, 1.3, 50));
    }
    void Mirrored() {
        Add(Reference(L"FLAG", {40, 50, 0}, -1, 1));
        Add(Reference(L"FLAG", {55, 50, 0}, 1, -1, 20));
    }
    void Nested() { Add(Reference(L"PAIR", {60, 45, 0}, -1.2, 1.2, 15)); }
    // The reference is transferred twice: here turned and mirrored within its cell, then moved by
    // `Finish`.
    void Transferred() {
        const double middle[] = {50, 45, 0};
        Add(Reference(L"PAIR")).Transfer(Turning(30).data(), middle, Diagonal(1, -1).data());
    }
    void Texts(const wchar_t* style) {
        // The literal is split after \x82 because a hex escape takes in every hex digit that
        // follows, and "25" would become part of it.
        Write_Text(8, 80, 0, 9, 0,
                   L"Pile \x82"
                   L"25",
                   style, Layer, L"7", ByLayer);
        Write_Text(8, 60, 0, 12, 0, L"中文 A1", style, Layer, L"1", ByLayer);
        Write_Text(20, 8, 0, 10, 30, L"土工 30", style, Layer, L"5", ByLayer);
    }
    void ShapeTexts() { Texts(L"HZ"); }
    void TrueTypeTexts() { Texts(L"SONG"); }
    void Lettered() {
        Write_Line(5, 20, 0, 95, 20, 0, 1.5, Layer, L"1", L"ZDY_GAS");
        Write_Pline(10, 35, 0, 90, 90, 0, 0, 0, 1.5, Layer, L"5", L"ZDY_GAS");
    }
    void Patterned() { Hatch(L"BRICK", 1, L"1"); }
    // This must stay the last cell: x 400 is the left edge of column 4, and y needs no offset in
    // the bottom row alone. Setting `m_placed` to the full count leaves `Finish` nothing to move.
    void Dimensioned() {
        // A dimension's block does not move with it, so this one is drawn in its cell.
        const double x = (Columns - 1) * CellSize;
        Write_Dimension(L"ARROWS", x + 50, 60, 0, x + 50, 65, 0, 0, 0, 0, DimensionRotated, L"70", x + 15, 30, 0,
                        x + 85, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, L"TC", Layer, L"1", ByLayer);
        m_placed = m_EntityList.GetCount();
    }

    int m_cell = 0;
    // The number of entities at the head of the list that already stand in their cells.
    int m_placed = 0;
};

TEST(EntitySheet, LooksLikeEzdxfsDrawingOfItsFile) {
    LoadShx(Fixture().c_str());
    Sheet sheet;
    Canvas canvas(Columns * CellSize * PixelsPerUnit, Rows * CellSize * PixelsPerUnit);
    CFCoor coor;
    // The canvas's top left corner is the point (0, 300), at 2 pixels a unit. The centre of the
    // first cell, moved to (50, 250), lands on pixel (100, 100).
    coor.Init({0, Rows * CellSize}, PixelsPerUnit, 1);
    sheet.Draw(&canvas, &coor, canvas.Bounds());
    // The shape font is global and outlives this test, so it is emptied once the sheet is drawn.
    G_ShapeFont.initialize();

    const WorkFolder folder;
    ASSERT_EQ(sheet.Write_MemDxf_To_File2000(folder.Path(L"sheet.dxf").c_str()), 1);
    EXPECT_TRUE(Succeeded(RunPython(L"tests/drawing/entities/compare_sheet.py",
                                    {UnixPath(folder.Path(L"sheet.dxf")), UnixPath(canvas.Save(L"entity_sheet"))})));
}

}  // namespace
}  // namespace Corvane::Testing
