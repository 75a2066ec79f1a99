// Slides, metafiles, raster pictures and formulas.
#include <corvane/drawing/document/document.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/tables/pictures/bitmap_file.h>
#include <corvane/view3d/gl/dib_image.h>
#include <tests/robustness/readers.h>

namespace Corvane::Testing {
namespace {

/// The guarded heap checks all of itself at each free, so a drawing of many thousand entities takes seconds to free
/// here, though a moment without the guard. Larger slides are still drawn and saved, but not converted.
constexpr int MostConvertedItems = 2000;

void Use(CQvSlide& slide, const Input& input) {
    slide.SetScale(input.canvas.Bounds());
    slide.Draw(&input.canvas, input.canvas.Bounds());
    // The input's number picks the use, so a repeated number repeats it too: 16 saves a script, 17
    // converts, and 18 to 23 only draw.
    if (input.Turn(8) == 0) Require(slide.Form_SCR(input.folder.Path(L"script").c_str()), "a slide can be saved");
    if (input.Turn(8) == 1 && slide.m_Items.GetSize() <= MostConvertedItems) {
        DXF drawing;
        drawing.New_MemDxf();
        Form_Dxf(&drawing, &slide);
    }
}

bool AcceptsSlide(const Input& input) {
    CQvSlide slide;
    const bool accepted = slide.Read_SLD(input.path.c_str());
    // A refused slide is used all the same, so whatever a failed read leaves behind must still be
    // fit to draw, save and convert.
    Use(slide, input);
    return accepted;
}

bool AcceptsSlideLibrary(const Input& input) {
    constexpr int MostSlides = 4;
    CQvSlideLib library;
    const bool accepted = library.Open_SLB(input.path.c_str());
    CQvSlide slide;
    library.Read_SLD(L"door", &slide);
    // The indexes are tried without asking how many slides there are, so those past the end of a
    // short library are requested as well. All reads go into the same slide, and their results are
    // ignored; only opening decides acceptance.
    for (int index = 0; index < MostSlides; ++index) library.Read_SLD(index, &slide);
    Use(slide, input);
    // Turns 0 and 1 are taken by Use, so 2 keeps this extra work on inputs that are otherwise only
    // drawn.
    if (input.Turn(8) == 2) library.Pick_SLD(0, input.folder.Path().c_str());
    return accepted;
}

bool AcceptsMetafile(const Input& input) {
    CQvMetaFile picture;
    const bool accepted = picture.LoadData(input.path.c_str());
    picture.Draw(&input.canvas, nullptr, input.canvas.Bounds());
    return accepted;
}

Seeds BitmapSeeds(const WorkFolder&) {
    return FixtureSeeds({L"tiny_1.bmp", L"tiny_P.bmp", L"tiny_RGB.bmp", L"runs.bmp", L"masks.bmp", L"core.bmp"});
}

bool AcceptsCellBitmap(const Input& input) {
    int width = 0, height = 0;
    GetBMPWH(input.path.c_str(), width, height);
    // GetBMPWH's result is not looked at: a width still at its initial 0 is what marks a refusal,
    // and then nothing is drawn.
    if (width == 0) return false;
    DrawBMP(input.path.c_str(), &input.canvas, input.canvas.Bounds());
    return true;
}

bool AcceptsTexture(const Input& input) {
    return CDibImage().LoadBmp(WideToAnsi(input.path).c_str());
}

Seeds RasterSeeds(const WorkFolder&) {
    return FixtureSeeds(
        {L"tiny_P.bmp", L"tiny_RGB.bmp", L"runs.bmp", L"quarters.png", L"quarters.gif", L"quarters.jpg", L"tiny.tif"});
}

bool AcceptsRaster(const Input& input) {
    // One object serves the whole pass, so each load also has to replace what an earlier input
    // left in it.
    static CRoZiz& picture = *new CRoZiz;  // Never freed: COM may not be used while the process ends.
    if (!picture.LoadPic(input.path.c_str())) return false;
    picture.Draw(input.canvas, 0, 0, input.canvas.Width(), input.canvas.Height(), 1);
    if (input.Turn(8) == 0) picture.SavePic(input.folder.Path(L"saved.bmp").c_str(), nullptr, input.canvas.Bounds());
    return true;
}

Seeds FormulaSeeds(const WorkFolder&) {
    // The last seed is not a raw string because it needs hex escapes for its two bytes above 127.
    // The space after them matters: without it, the letter a would be read as a further hex digit.
    return {R"(p_{k\max}=\frac{F^2}{A}\le 1.2)", R"(\sqrt[3]{\left(x_i^{n}\right]}\,\%)",
            "\\mathrm{k\\alpha}\\text{\xd7\xae a}\\sum"};
}

bool AcceptsFormula(const Input& input) {
    using Typesetter = int(__cdecl*)(const char* formula, const char* path, float* width, float* height);
    // The static resolves the function once, and the library is not released, so the pointer stays
    // valid for later inputs. Nothing checks the signature against the DLL, so the alias must
    // match its export.
    static const auto typeset = reinterpret_cast<Typesetter>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"QvFormula.dll"), "StringToEMFFormula")));
    const std::string path = WideToAnsi(input.folder.Path(L"formula.emf"));
    float width = 0, height = 0;
    // The text is passed from memory, not from the input's file, and as a C string, so a zero byte
    // among the damaged ones ends the formula early.
    Require(typeset(input.bytes.c_str(), path.c_str(), &width, &height), "any text is set, if only as it stands");
    Require(width > 0 && height > 0, "a formula has a size");
    return true;
}

}  // namespace

// The form tells Mutated how to damage the seeds; only formulas are damaged as text. The generic
// lambdas capture nothing, which lets them convert to the plain function pointers that Reader
// holds.
std::vector<Reader> PictureReaders() {
    return {
        {"slide", Form::Binary,
         [](auto&) {
             return FixtureSeeds({L"current.sld", L"old.sld"});
         },
         AcceptsSlide},
        {"slide_library", Form::Binary, [](auto&) { return FixtureSeeds({L"parts.slb"}); }, AcceptsSlideLibrary},
        {"metafile", Form::Binary,
         [](auto&) {
             return FixtureSeeds({L"placeable.wmf", L"shapes.wmf", L"texts.wmf", L"bitmaps.wmf"});
         },
         AcceptsMetafile},
        {"cell_bitmap", Form::Binary, BitmapSeeds, AcceptsCellBitmap},
        {"texture", Form::Binary, [](auto&) { return FixtureSeeds({L"tiny_RGB.bmp"}); }, AcceptsTexture},
        {"raster", Form::Binary, RasterSeeds, AcceptsRaster},
        {"formula", Form::Text, FormulaSeeds, AcceptsFormula},
    };
}

}  // namespace Corvane::Testing
