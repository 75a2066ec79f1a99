// Numbers and texts.
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/markup/script_markup.h>
#include <corvane/foundation/markup/text_loaders.h>
#include <corvane/foundation/matrix/matrix.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/foundation/store/var_store.h>
#include <corvane/framework/controls/rich_edit.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/core/file.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/geometry/structural/float_table.h>
#include <tests/robustness/readers.h>
#include <tests/view3d/field/grid_field.h>

namespace Corvane::Testing {
namespace {

FileHandle Opened(const Input& input, const wchar_t* mode) {
    return OpenFile(input.path.c_str(), mode);
}

/// The bytes that `save` writes to a stream.
template <class Save>
std::string Written(const WorkFolder& folder, const wchar_t* mode, Save save) {
    // The temporary handle lasts until the end of this statement, so the file is closed and
    // complete before it is read back.
    save(OpenFile(folder.Path(L"written").c_str(), mode).get());
    return folder.Read(L"written");
}

Seeds FieldSeeds(const WorkFolder& folder) {
    CChang field;
    AddGrid(field, 0, 2, [](float x, float y) { return x * y + x; });
    std::string text = Written(folder, L"wt", [&](FILE* stream) { field.SaveData(stream); });
    // Without the nine unused values of each node, the damage falls where it matters.
    const std::string unused = ",0.000000\r\n";
    // Each pass finds a line that ends in two zero values and removes the first of them, nine
    // characters. A line ending in ",0.000000,0.000000,0.000000" is thus cut down to one
    // ",0.000000". The text shrinks every time, so the loop ends.
    for (std::size_t place; (place = text.find(",0.000000" + unused)) != text.npos;)
        text.erase(place, unused.find('\r'));
    return {text};
}

void PaintMap(CChang& field, Canvas& canvas, int legend) {
    CRect area = canvas.Bounds();
    CFCoor view;
    // The scale fits 2000 world units into the width of the canvas, with y = 2000 at its top edge.
    view.Init({0, 2000}, canvas.Width() / 2000.0f, 1);
    field.Draw_CaiSeTu(&canvas, &area, &view, legend, 1000);
}

void DrawContours(CChang& field) {
    // The new drawing belongs to this function, and the pointer frees it however the function is
    // left.
    const std::unique_ptr<CBase_SGT> drawing(NewMemDxf());
    field.Trace(2.5f, drawing.get(), 100);
    field.DrawNet(drawing.get(), 0, 0, 100, 0);
}

bool AcceptsField(const Input& input) {
    CChang relief;
    CChang98 flat;
    // Both kinds of field are used through the base class, the flat one in one case out of eight.
    CChang& field = input.Turn(8) == 0 ? flat : relief;
    if (!field.LoadData(input.path.c_str())) return false;
    // The tree is built only for some inputs, so the lookups that follow are run with and without
    // it.
    if (input.Turn(2)) field.CreateQuadTree();
    // What the lookups return is of no interest; they only have to cope with whatever was loaded.
    field.Get_Value(0.5f, 1.2f);
    field.PointInChang(7, 7);
    switch (input.Turn(8)) {
        case 0:
        case 1:
        case 2: PaintMap(field, input.canvas, input.Turn(64) < 8); break;
        case 3: Require(field.SaveData(input.folder.Path(L"saved").c_str()), "a field can be saved"); break;
        case 4: DrawContours(field); break;
        // The turns 5 to 7 end here, and the inner turn passes 0, 1 or 2.
        default: field.TraceOne(input.Turn(3));
    }
    return true;
}

// A small mix for the seeds: a formatted number, a change of segment with a number in its name, a
// plain text and an empty value.
CVarStore SampleStore() {
    CVarStore store;
    store.SetVar(L"b", L"宽度", L"%d", 300);
    store.SetCurSeg(L"桩%d", 1);
    store.SetVar(L"grade", L"", L"C30");
    store.SetVar_EnNull(L"note", L"none", L"");
    return store;
}

std::string BinaryForm(const CVarStore& store) {
    CMemFile file;
    store.SaveData(&file);
    // The bytes are copied out because the memory file ends with this function.
    return {file.GetBytes().begin(), file.GetBytes().end()};
}

Seeds TextStoreSeeds(const WorkFolder& folder) {
    return {"## sizes\r\n" + Written(folder, L"wt", [](FILE* stream) { SampleStore().SaveData(stream); })};
}

bool AcceptsTextStore(const Input& input) {
    CVarStore store;
    const bool accepted = store.LoadData(Opened(input, L"rt").get());
    // The store is written out even after a refusal, so a load that stops halfway must still leave
    // it in a state that can be saved. The result is taken first and is not affected.
    BinaryForm(store);
    return accepted;
}

bool AcceptsBinaryStore(const Input& input) {
    // The file is set up over the bytes of the input, so no file on disk is needed here.
    CMemFile file(reinterpret_cast<const BYTE*>(input.bytes.data()), input.bytes.size());
    CVarStore store;
    const bool accepted = store.LoadData(&file);
    BinaryForm(store);
    return accepted;
}

Seeds MatrixSeeds(const WorkFolder& folder) {
    const auto record = [&](const CMatrix& matrix) {
        // Binary mode matters: in text mode every byte with the value of a line feed would be
        // written as two.
        return Written(folder, L"wb", [&](FILE* stream) { matrix.Write_Binary(stream); });
    };
    return {record(CMatrix(2, 3)), record(CVector(2, 1.5))};
}

bool AcceptsMatrix(const Input& input) {
    CMatrix matrix;
    try {
        matrix.Read_Binary(Opened(input, L"rb").get());
    } catch (const CITE_Exception&) {
        return false;
    }
    // An accepted matrix goes through a sum, a conversion and a test, so its sizes must match the
    // values that were read.
    IsZeroVector(ToVector(matrix + matrix));
    return true;
}

bool AcceptsFloatTable(const Input& input) {
    QvJGFunEx::CFMatrix table;
    const bool accepted = table.LoadData(Opened(input, L"rt").get());
    CArray<float, float> row;
    // These calls also run on a table whose loading failed, so they have to manage with missing
    // rows and columns.
    table.SortRowData(0, 1, 1);
    table.GetLineInsertRowData(0, 2.5f, row, 1, 1);
    table.Transpose();
    return accepted;
}

Seeds ScriptSeeds(const WorkFolder&) {
    // Wraps a command in the markers by which the loader recognises a block.
    const auto block = [](const CString& command) { return Script::StartMarker + command + Script::EndMarker; };
    const CString text = L"a\r\n" + block(L"TextStyle=        255     1.500否") + block(L"Other=1") +
                         block(L"TextStyle=          0     1.000");
    return {WideToAnsi(text.View())};
}

/// It lasts as long as the process, since a new window for each input would take too long.
CRichEditCtrl& HiddenRichEdit() {
    auto* edit = new CRichEditCtrl;
    edit->Create(WS_POPUP | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 600, 300), nullptr, 0);
    return *edit;
}

bool AcceptsScript(const Input& input) {
    // The control lays a paragraph out again for each block in it, which takes seconds for hundreds of blocks.
    constexpr std::size_t Longest = 2000;
    // A longer input counts as refused, before the control is even created.
    if (input.bytes.size() > Longest) return false;
    // Created at the first call and then shared by all inputs, so each load meets what the one
    // before left in the control.
    static CRichEditCtrl& edit = HiddenRichEdit();
    WidenFile(input);
    // The loader is given only a bare name, so the folder must be set before the call, and the
    // file must have been widened by then.
    G_strWorkPath = input.folder.Path();
    return LoadTextToRichEdit(&edit, L"input");
}

}  // namespace

// Each entry joins a name and the form of its data with the function that makes the seeds and the
// one that tries an input. The seed for float_table has rows of three, two, one and no values,
// separated by commas or blanks, so uneven rows occur even before any damage.
std::vector<Reader> DataReaders() {
    return {
        {"field", Form::Text, FieldSeeds, AcceptsField},
        {"text_store", Form::Text, TextStoreSeeds, AcceptsTextStore},
        {"binary_store", Form::Binary, [](auto&) { return Seeds{BinaryForm(SampleStore())}; }, AcceptsBinaryStore},
        {"matrix", Form::Binary, MatrixSeeds, AcceptsMatrix},
        {"float_table", Form::Text, [](auto&) { return Seeds{"3,3\r\n4,5.5,6\r\n1 2\r\n3\r\n\r\n7,8,9\r\n"}; },
         AcceptsFloatTable},
        {"script", Form::Text, ScriptSeeds, AcceptsScript},
    };
}

}  // namespace Corvane::Testing
