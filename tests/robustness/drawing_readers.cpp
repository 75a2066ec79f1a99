// Drawings, and the fonts, linetypes and patterns that they are drawn with.
#include <corvane/drawing/entities/render/complex_linetype.h>
#include <corvane/drawing/entities/render/shx.h>
#include <corvane/geometry/shapes/coor.h>
#include <tests/drawing/document/sample.h>
#include <tests/robustness/readers.h>
#include <tests/support/gl_feedback.h>

namespace Corvane::Testing {
namespace {

constexpr double Turn = 0.6, Tilt = 0.5;

/// A drawing in memory, with small tables because those are quick to set up.
struct SmallDrawing : DXF {
    SmallDrawing() {
        Set_MaxNum_of_Tables(8, 8, 8, 8);
        New_MemDxf();
    }
};

/// Shows the square from 0 to 100, in which the seeds lie.
CFCoor UsualView(const Canvas& canvas) {
    CFCoor view;
    view.Init({0, 100}, canvas.Width() / 100.0f, 1);
    return view;
}

void Draw(DXF& drawing, Canvas& canvas, CFCoor view) {
    drawing.Draw(&canvas, &view, canvas.Bounds());
}

void DrawWhole(DXF& drawing, Canvas& canvas) {
    const CFRect extent = drawing.GetFRect();
    CFCoor view;
    view.Init({extent.minX, extent.maxY}, canvas.Width() / (extent.maxX - extent.minX), 1);
    drawing.CreateQuadTree();
    Draw(drawing, canvas, view);
}

void DrawInSpace(DXF& drawing, Canvas& canvas) {
    static const GlFeedback gl;
    CFCoor view = UsualView(canvas);
    drawing.GetFRect3D(Turn, Tilt);
    drawing.Draw3D(&canvas, &view, Turn, Tilt);
    drawing.Draw3D_Opengl(nullptr);
}

void MergeAndPick(DXF& drawing) {
    SmallDrawing merged;
    merged.InsertDxf(&drawing, 5, 5, 30, 2, -2);
    for (const int mode : {0, 1}) {
        merged.HitTest(CFRect(-900, -900, -800, 900), mode, PlanA, PlanB);
        drawing.HitTest(CFRect(-10, -10, 200, 200), mode, Turn, Tilt);
    }
}

enum class FileKind { R12, Form2000, Binary };

std::wstring Saved(DXF& drawing, FileKind kind, const WorkFolder& folder) {
    const std::wstring path = folder.Path(L"saved");
    Require(kind == FileKind::R12        ? drawing.Write_MemDxf_To_File(path.c_str(), 1)
            : kind == FileKind::Form2000 ? drawing.Write_MemDxf_To_File2000(path.c_str())
                                         : SaveDxb(&drawing, path.c_str()),
            "an accepted drawing can be saved");
    return path;
}

void SaveAndReadBack(DXF& drawing, FileKind kind, const WorkFolder& folder) {
    // A binary file may have empty tables, which the R12 writer refuses with a message.
    if (kind == FileKind::R12 && std::min({drawing.m_nNumLType, drawing.m_nNumLayer, drawing.m_nNumStyle}) == 0) return;
    const std::wstring path = Saved(drawing, kind, folder);
    Require(kind == FileKind::Binary ? LoadDxb(&drawing, path.c_str(), 1) : drawing.Read_FileDxf_To_Mem(path.c_str()),
            "a saved drawing can be read");
}

/// A drawing stays usable after a refusal, so it is used either way.
bool Used(DXF& drawing, bool accepted, const Input& input) {
    switch (accepted ? input.Turn(8) : 0) {
        case 1: DrawWhole(drawing, input.canvas); break;
        case 2: DrawInSpace(drawing, input.canvas); break;
        case 3: MergeAndPick(drawing); break;
        case 4: SaveAndReadBack(drawing, FileKind::R12, input.folder); break;
        case 5: SaveAndReadBack(drawing, FileKind::Form2000, input.folder); break;
        case 6: SaveAndReadBack(drawing, FileKind::Binary, input.folder); break;
        default: Draw(drawing, input.canvas, UsualView(input.canvas));
    }
    return accepted;
}

/// Loads what texts and linetypes are drawn with, and gives the sample drawing in these kinds of file.
Seeds DrawingSeeds(std::initializer_list<FileKind> kinds, const WorkFolder& folder) {
    LoadShx(Fixture().c_str());
    G_strLTypeFile = Fixture(L"linetypes.lin").c_str();
    SmallDrawing sample;
    FillSample(sample);
    Seeds seeds;
    for (const FileKind kind : kinds) seeds.push_back(ReadBytes(Saved(sample, kind, folder)));
    return seeds;
}

/// The first `from` in `text` becomes `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    if (const std::size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

Seeds DxfSeeds(const WorkFolder& folder) {
    Seeds seeds = DrawingSeeds({FileKind::R12, FileKind::Form2000}, folder);
    // As another program writes it: in another code page, with what that lacks escaped.
    seeds.push_back(Replaced(Replaced(seeds.front(), "ANSI_936", "ANSI_1252"), " Z1", " \\U+627F Z1"));
    // A later version, in UTF-8, beside the other code page's bytes that it leaves.
    seeds.push_back(Replaced(Replaced(seeds[1], "AC1015", "AC1021"), " Z1", " \xE6\x89\xBF\xF0\x9F\x98\x80 Z1"));
    // Entities in their own planes, facing down and tilted.
    for (const std::string_view direction : {"210\r\n0\r\n220\r\n0\r\n230\r\n-1\r\n", "210\r\n0.3\r\n230\r\n-2\r\n"}) {
        constexpr std::string_view layerGroup = "\r\n  8\r\n";
        std::string placed = seeds.front();
        for (std::size_t at = placed.find(layerGroup); at != std::string::npos;
             at = placed.find(layerGroup, at + direction.size() + layerGroup.size())) {
            placed.insert(at + 2, direction);
        }
        seeds.push_back(std::move(placed));
    }
    // Twice, because nearly all its lines matter to the reader.
    seeds.insert(seeds.end(), 2, ReadBytes(Fixture(L"dense.dxf")));
    return seeds;
}

bool AcceptsDxf(const Input& input) {
    SmallDrawing drawing;
    return Used(drawing, drawing.Read_FileDxf_To_Mem(input.path.c_str()), input);
}

Seeds BinaryDrawingSeeds(const WorkFolder& folder) {
    Seeds seeds = DrawingSeeds({FileKind::Binary}, folder);
    SmallDrawing dense;
    dense.Read_FileDxf_To_Mem(Fixture(L"dense.dxf").c_str());
    seeds.push_back(ReadBytes(Saved(dense, FileKind::Binary, folder)));
    return seeds;
}

bool AcceptsBinaryDrawing(const Input& input) {
    SmallDrawing drawing;
    const bool accepted = LoadDxb(&drawing, input.path.c_str(), 1) || LoadDxb(&drawing, input.path.c_str(), 0);
    return Used(drawing, accepted, input);
}

bool AcceptsShapeFont(const Input& input) {
    const bool big = input.bytes.find("bigfont") != input.bytes.npos;
    CShx font;
    if (!font.SetTxtFont(L"", (big ? Fixture(L"commands.shx") : input.path).c_str())) return false;
    if (big && !font.SetHzFont(L"", input.path.c_str())) return false;
    const wchar_t* const text = big ? L"一十土工中文日钢" : L"ABCDEF?z";
    const auto draw = big ? &CShx::DrawHzShx : static_cast<decltype(&CShx::DrawHzShx)>(&CShx::DrawTxtShx);
    (font.*draw)(&input.canvas, 0, 30, text, input.Turn(4) ? 6 : 5000, 10, 1, 1);
    font.GetTxtWidth(text, 6, 1);
    font.GetHzWidth(text, 6, 1);
    return true;
}

/// Complex linetypes are kept by the path, size and time of their file, which may all be those of the last input.
void GiveNewTime(const Input& input) {
    const HANDLE file = CreateFileW(input.path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    const FILETIME time{input.number * 1000, 0x01D00000};
    SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
}

bool AcceptsLinetype(const Input& input) {
    const wchar_t* const names[] = {L"DASHDOT", L"ZDY_GAS", L"fhx"};
    const wchar_t* const name = names[input.Turn(std::size(names))];
    GiveNewTime(input);
    SmallDrawing drawing;
    if (!drawing.Add_LType(input.path.c_str(), name)) return false;
    drawing.Write_Line(0, 30, 0, 40, 35, 0, 1, L"0", L"1", name);
    drawing.Write_Circle(50, 50, 0, 10, 1, L"0", L"1", name);
    return Used(drawing, true, input);
}

bool AcceptsPattern(const Input& input) {
    const wchar_t* const names[] = {L"DIAGONAL", L"DOTS", L"BRICK"};
    CArray<double, double> x, y, bulges;
    for (const Corner& corner : {Corner{10, 10}, Corner{40, 10, 0.5}, Corner{40, 40}}) {
        x.Add(corner.x);
        y.Add(corner.y);
        bulges.Add(corner.bulge);
    }
    SmallDrawing drawing;
    const ACAD_HATCH* hatch = drawing.Write_Hatch(x, y, bulges, input.path.c_str(), names[input.Turn(std::size(names))],
                                                  20.0, 2.0, true, false, 0, L"0", L"4");
    return Used(drawing, hatch && !hatch->m_PatternList.IsEmpty(), input);
}

}  // namespace

std::vector<Reader> DrawingReaders() {
    return {
        {"dxf", Form::Text, DxfSeeds, AcceptsDxf},
        {"binary_drawing", Form::Binary, BinaryDrawingSeeds, AcceptsBinaryDrawing},
        {"shape_font", Form::Binary,
         [](auto&) {
             return FixtureSeeds({L"commands.shx", L"HZTXT.SHX"});
         },
         AcceptsShapeFont},
        {"linetype", Form::Text, [](auto&) { return FixtureSeeds({L"linetypes.lin"}); }, AcceptsLinetype},
        {"pattern", Form::Text, [](auto&) { return FixtureSeeds({L"patterns.pat"}); }, AcceptsPattern},
    };
}

}  // namespace Corvane::Testing
