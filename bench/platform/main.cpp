// How the platform's work grows with the number of components.
#include <bench/platform/container.h>
#include <bench/platform/models.h>
#include <bench/platform/snapping_view.h>
#include <bench/platform/undo.h>
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/view/dt_view.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int PerRow = 400;
constexpr float Spacing = 100;

/// Names its own catch points, so that the view is measured, and not the memory that a model for each strut takes.
class Strut : public CGouJian {
public:
    // The corner is both the start of the drawn line and the first catch point; the other end lies
    // half a spacing to the right, which leaves a gap before the next strut.
    explicit Strut(const CFPoint& start) : m_start(start) {}

    int DrawDXF(CDXF_3D* dxf) override {
        dxf->Draw_Line(m_start.x, m_start.y, 0, m_start.x + Spacing / 2, m_start.y, 0);
        return 1;
    }
    CGouJian* Clone() const override { return new Strut(*this); }
    int GetCatchPoint(unsigned int, CArray<CFPoint>& points) override {
        points.Add(m_start);
        points.Add(m_start + CFPoint(Spacing / 2, 0));
        return 1;
    }

private:
    CFPoint m_start;
};

/// Rows of struts.
class StrutView : public SnappingView {
public:
    explicit StrutView(int count) {
        for (int i = 0; i < count; ++i) {
            // Integer division wraps the struts into rows of 400, each row 100 units below the
            // last: strut 399 starts at (39900, 0) and strut 400 at (0, -100).
            auto* strut = new Strut(CFPoint(Spacing * (i % PerRow), -Spacing * (i / PerRow)));
            strut->set_m_dwGouJianID(components.GetNextID(MemberType));
            components.AddGoujian(strut);
        }
    }
};

double TimeSnapping(Corvane::Bench::Report& report, int count) {
    auto* view = new StrutView(count);
    // The untimed move to 90 before each run makes the timed one a real change of position. At x =
    // 260 the nearest end is 250, where the third strut stops; the next one starts at 300.
    const double seconds = report.Time([&] { view->MovePointer(260, 10); }, [&] { view->MovePointer(90, 10); });
    report.Require(view->CursorPoint() == CFPoint(250, 0), "the cursor snaps to the nearest end");
    // The view deletes itself along with its window, so it must not be used or deleted after this.
    view->DestroyWindow();
    return seconds;
}

}  // namespace

int main(int count, char** arguments) {
    // PeakOf starts this program again with these four arguments and reads the peak in kilobytes
    // from the exit code, so this branch returns before the other measurements could raise the
    // peak.
    if (count == 4 && std::string(arguments[1]) == "--peak") return MeasurePeak(arguments[2], std::atoi(arguments[3]));
    Corvane::Bench::Report report(count, arguments);
    MeasureContainer(report);
    const int few = report.Size(10'000, 100);
    report.Row("a snapping move, 10 times the components", TimeSnapping(report, 10 * few), TimeSnapping(report, few),
               15);
    MeasureModels(report);
    MeasureUndo(report);
    return report.Status();
}
