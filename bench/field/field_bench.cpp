// Building, contouring and painting a field.
#include <bench/support/report.h>
#include <corvane/framework/gdi/surfaces.h>
#include <corvane/geometry/shapes/coor.h>
#include <tests/support/outside.h>
#include <tests/view3d/field/grid_field.h>

#include <algorithm>
#include <cmath>

using namespace Corvane;
using Bench::Report;

namespace {

// Builds a CChang field from a smooth sine and cosine surface and times three things: adding its
// triangles, tracing contours and painting a colour map. BuildingTime makes a new field for each
// run, while main builds one more and hands it to both MeasureTracing and MeasureColourMap.
// Tracing is compared with a Python script that gets the same cell count, runs and levels,
// painting with one SetPixel call for each covered pixel.
void Build(CChang& field, int cells) {
    Testing::AddGrid(field, 0, cells, [](float x, float y) { return std::sin(x / 20) * std::cos(y / 17); });
}

double BuildingTime(const Report& report, int cells) {
    return report.Time([&] {
        CChang field;
        Build(field, cells);
    });
}

void MeasureTracing(Report& report, CChang& field, int cells) {
    std::vector<float> levels;
    std::vector<std::string> arguments = {std::to_string(cells), std::to_string(report.Runs())};
    // The levels run from -0.95 to 0.95 in steps of 0.1, inside the surface's range of -1 to 1.
    // Each is stored and passed to the script from the same expression, so both trace equal
    // values.
    for (int k = 0; k < 20; ++k) arguments.push_back(std::to_string(levels.emplace_back(-0.95f + 0.1f * k)));
    int lines = 0;
    const double ours = report.Time([&] {
        for (const float level : levels) {
            field.TraceOne(level);
            // The sum goes on over all runs, and only its being positive is checked.
            lines += field.m_arrayDGX.GetSize();
        }
    });
    const Testing::Outcome reference = Testing::RunPython(L"bench/field/contour_reference.py", arguments);
    report.Require(lines > 0 && reference.status == 0, "tracing " + reference.errors);
    report.Row("tracing 20 levels, against matplotlib", ours, std::atof(reference.output.c_str()), 1);
}

void MeasureColourMap(Report& report, CChang& field, int cells) {
    DibDC canvas(report.Size(1600, 160), report.Size(1000, 100));
    CRect area(0, 0, canvas.Width(), canvas.Height());
    CFCoor view;
    // With 316 cells and 1000 rows the scale is about 3.16 pixels to a unit. The field then fills
    // a square of 1000 by 1000 at the left, which is why the check expects the height squared.
    view.Init(CFPoint(0, cells), static_cast<float>(canvas.Height()) / cells, 1);
    const double ours = report.Time([&] { field.Draw_CaiSeTu(&canvas, &area, &view, 0, 1); });

    const int covered = std::ranges::count_if(canvas.Pixels(), [](std::uint32_t pixel) { return pixel != 0; });
    report.Require(covered == canvas.Height() * canvas.Height(), "the colour map's area");
    const double reference = report.Time([&] {
        for (int pixel = 0; pixel < covered; ++pixel)
            SetPixel(canvas, pixel % canvas.Height(), pixel / canvas.Height(), pixel);
    });
    report.Row("colour map at 1600 x 1000, against SetPixel", ours, reference, 0.5);
}

}  // namespace

int main(int count, char** arguments) {
    Report report(count, arguments);
    // Triangles grow with the square of this: 2 * 316 * 316 is 199,712, and 2 * 100 * 100 is
    // 20,000.
    const int cells = report.Size(316, 32);
    report.Row("AddTri, 200,000 against 20,000 triangles", BuildingTime(report, cells),
               BuildingTime(report, report.Size(100, 10)), 15);
    CChang field;
    Build(field, cells);
    MeasureTracing(report, field, cells);
    MeasureColourMap(report, field, cells);
    return report.Status();
}
