// What the drawings that components cache cost on the first paint and the first snap, and in memory.
#include <bench/platform/models.h>
#include <bench/platform/snapping_view.h>
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/framework/gdi/surfaces.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/view/dt_view.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Corvane::Bench::Report;

namespace {

constexpr int PerRow = 400;
constexpr float Spacing = 100;
constexpr int BarType = CDtView::MemberType;
constexpr double MostSessionMegabytes = 1536;  // What a 32-bit host can give a model.

/// A component that draws one line, and whose catch points come from that drawing.
class Bar : public CGouJian {
public:
    Bar() = default;
    explicit Bar(const CFPoint& start) : m_start(start) {}

    int DrawDXF(CDXF_3D* dxf) override {
        dxf->Draw_Line(m_start.x, m_start.y, 0, m_start.x + Spacing / 2, m_start.y, 0);
        return 1;
    }
    CGouJian* Clone() const override { return new Bar(*this); }
    int SaveData(FILE* stream) override {
        return CGouJian::SaveData(stream) && std::fwrite(&m_start, sizeof m_start, 1, stream) == 1;
    }
    int LoadData(FILE* stream) override {
        return CGouJian::LoadData(stream) && std::fread(&m_start, sizeof m_start, 1, stream) == 1;
    }

private:
    CFPoint m_start;
};

/// A bar whose component looks up a linetype, a text style and a layer while it draws, as hosts do to choose them.
class LookingBar : public Bar {
public:
    using Bar::Bar;

    int DrawDXF(CDXF_3D* dxf) override {
        const bool found = dxf->FindLType(L"DASHED") && dxf->FindStyle(L"STANDARD") && dxf->FindLayer(L"0");
        return found && Bar::DrawDXF(dxf);
    }
    CGouJian* Clone() const override { return new LookingBar(*this); }
};

CFPoint PlaceOf(int index) {
    return {Spacing * (index % PerRow), -Spacing * (index / PerRow)};
}

template <class Kind = Bar>
void Fill(CObjectUndoContain& bars, int count) {
    for (int i = 0; i < count; ++i) {
        auto* bar = new Kind(PlaceOf(i));
        bar->set_m_dwGouJianID(bars.GetNextID(BarType));
        bars.AddGoujian(bar);
    }
}

/// A view of bars, as a host has it.
class BarView : public SnappingView {
public:
    BarView() = default;

    /// What a host's paint does.
    void Paint(CDC& dc) {
        for (CGouJian* bar : components) bar->Draw(&dc, &m_Coor);
    }
    void SelectAll() {
        CFRect everything = components.GetMaxRect(&m_Coor);
        everything.Inflect(1, 1, 1, 1);
        HitTest(everything, m_pSelectedList, HitTouching, 1);
    }
};

/// A view deletes itself when its window goes.
void DestroyView(BarView* view) {
    view->DestroyWindow();
}

using ViewPointer = std::unique_ptr<BarView, decltype(&DestroyView)>;

ViewPointer NewView(int count) {
    ViewPointer view(new BarView, DestroyView);
    Fill(view->components, count);
    return view;
}

void Painting(Report& report, int count) {
    Corvane::DibDC dc(800, 600);
    ViewPointer view(nullptr, DestroyView);
    const double first = report.Time([&] { view->Paint(dc); }, [&] { view = NewView(count); });
    const double second = report.Time([&] { view->Paint(dc); });
    report.Row("first paint of 100,000 one-line components, against the second", first, second, 5);
}

void Snapping(Report& report, int count) {
    ViewPointer view(nullptr, DestroyView);
    const double first = report.Time([&] { view->MovePointer(260, 10); }, [&] { view = NewView(count); });
    const double second = report.Time([&] { view->MovePointer(260, 10); }, [&] { view->MovePointer(90, 10); });
    report.Require(view->CursorPoint() == CFPoint(250, 0), "the cursor snaps to the nearest end");
    report.Row("first snapping move over 100,000 of them, against the second", first, second, 5);
}

double PeakMegabytes() {
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<double>(memory.PeakWorkingSetSize) / (1 << 20);
}

// The measurements of memory run in processes of their own, so that each peak is its own.

void Lines(int count) {
    DXF drawing;
    drawing.New_MemDxf();
    for (int i = 0; i < count; ++i) {
        const CFPoint start = PlaceOf(i);
        drawing.Write_Line(start.x, start.y, 0, start.x + Spacing / 2, start.y, 0, 1, L"0", L"7", L"BYLAYER");
    }
}

template <class Kind>
void BothStatuses(int count) {
    CObjectUndoContain bars;
    Fill<Kind>(bars, count);
    for (CGouJian* bar : bars) {
        for (const auto status : {CGouJian::StatusSelected, CGouJian::StatusNormal}) {
            bar->set_m_byteStatus(status);
            bar->GetDXF();
        }
    }
}

/// Opens a saved model, paints it, snaps, selects everything, deletes it and undoes that, and paints again.
bool Session(int count) {
    const std::wstring path = L"bench_platform_model.bin";
    {
        CObjectUndoContain saved;
        Fill(saved, count);
        const Corvane::FileHandle file = Corvane::OpenFile(path.c_str(), L"wb");
        for (CGouJian* bar : saved)
            if (bar->get_Gjlx() == BarType && !bar->SaveData(file.get())) return false;
    }
    Corvane::DibDC dc(800, 600);
    ViewPointer view(new BarView, DestroyView);
    {
        const Corvane::FileHandle file = Corvane::OpenFile(path.c_str(), L"rb");
        for (int i = 0; i < count; ++i) {
            auto* bar = new Bar;
            bar->LoadData(file.get());
            view->components.AddGoujian(bar);
        }
    }
    _wremove(path.c_str());
    view->Paint(dc);
    view->MovePointer(260, 10);
    view->SelectAll();
    view->Paint(dc);
    if (view->GetSelection().GetCount() != count) return false;
    const std::vector<CGouJian*> selected(view->GetSelection().begin(), view->GetSelection().end());
    view->components.Start();
    for (CGouJian* bar : selected) view->components.DeleteGouJian(bar);
    view->Clearm_pSelectedList();
    view->components.Undo(nullptr, nullptr);
    view->Paint(dc);
    return view->components.GetCount() == count + 1 && view->CursorPoint() == CFPoint(250, 0);
}

/// Runs this program again to measure one of the above, and gives its peak working set in megabytes, or 0.
double PeakOf(const char* what, int count) {
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(program) + L"\" --peak ";
    command += std::wstring(what, what + std::strlen(what)) + L" " + std::to_wstring(count);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD kilobytes = 0;
    GetExitCodeProcess(process.hProcess, &kilobytes);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // A crash ends with a status of 0xC0000000 or more.
    return kilobytes < 0x40000000 ? kilobytes / 1024.0 : 0;
}

}  // namespace

int MeasurePeak(const char* what, int count) {
    bool done = true;
    if (std::strcmp(what, "lines") == 0)
        Lines(count);
    else if (std::strcmp(what, "components") == 0)
        BothStatuses<Bar>(count);
    else if (std::strcmp(what, "looking") == 0)
        BothStatuses<LookingBar>(count);
    else
        done = std::strcmp(what, "session") == 0 && Session(count);
    return done ? static_cast<int>(PeakMegabytes() * 1024) : 0;
}

void MeasureModels(Report& report) {
    const int count = report.Size(100'000, 100);
    Painting(report, count);
    Snapping(report, count);
    const double components = PeakOf("components", count), lines = PeakOf("lines", count);
    const double looking = PeakOf("looking", count);
    report.Require(components > 0 && lines > 0 && looking > 0, "the peaks of memory were measured");
    report.Row("peak memory, 100,000 in both statuses, against their lines", components, lines, 4, "MB");
    // A component that is given records may keep them, so its drawing keeps tables of its own, each with room for
    // its whole capacity: this row misses its target until such tables cost what they hold.
    report.Row("the same when each is given a linetype, a style and a layer", looking, lines, 4, "MB");
    const double session = PeakOf("session", count);
    report.Require(session > 0, "the model was opened, painted, snapped, selected, deleted and restored");
    report.Row("open, paint, snap, select, undo 100,000: peak, against 1.5 GB", session, MostSessionMegabytes, 1, "MB");
}
