// How filling and emptying a component container grows with its size.
#include <bench/platform/container.h>
#include <corvane/display/components/component.h>
#include <corvane/platform/model/container.h>

#include <memory>
#include <vector>

namespace {

constexpr int Layers = 10;
constexpr int ComponentsPerStep = 100;
constexpr double MostGrowth = 15;

struct Marker : CGouJian {
    int DrawDXF(CDXF_3D*) override { return 0; }
    CGouJian* Clone() const override { return new Marker(*this); }
};

/// Adds the components layer by layer, and gives their ids.
std::vector<DWORD> Fill(CObjectUndoContain& container, int count) {
    std::vector<DWORD> ids;
    for (int layer = 0; layer < Layers; ++layer) {
        const CString name = Corvane::Format(L"层%d", layer);
        for (int i = 0; i < count / Layers; ++i) {
            if (i % ComponentsPerStep == 0) container.Start();
            auto* const marker = new Marker;
            marker->set_m_dwGouJianID(ids.emplace_back(container.GetNextID(1)));
            marker->m_strLayer = name;
            container.AddGoujian(marker);
        }
    }
    return ids;
}

/// By id, which also asks each time whether the layer is still in use.
double TimeEmptying(Corvane::Bench::Report& report, int count, bool newestFirst) {
    std::unique_ptr<CObjectUndoContain> container;
    std::vector<DWORD> ids;
    const double seconds = report.Time(
        [&] {
            container->Start();
            for (int i = 0; i < count; ++i) container->DeleteGouJian(ids[newestFirst ? count - 1 - i : i]);
        },
        [&] { ids = Fill(*(container = std::make_unique<CObjectUndoContain>()), count); });
    report.Require(container->IsEmpty(), "the components take their layers with them");
    return seconds;
}

double TimeFilling(Corvane::Bench::Report& report, int count) {
    std::unique_ptr<CObjectUndoContain> container;
    const double seconds =
        report.Time([&] { Fill(*container, count); }, [&] { container = std::make_unique<CObjectUndoContain>(); });
    report.Require(container->GetCount() == count + Layers, "all components and layers are held");
    return seconds;
}

}  // namespace

void MeasureContainer(Corvane::Bench::Report& report) {
    const int few = report.Size(10'000, 100);
    const int many = 10 * few;
    report.Row("filling, 10 times the components", TimeFilling(report, many), TimeFilling(report, few), MostGrowth);
    for (const bool newestFirst : {false, true}) {
        report.Row(newestFirst ? "emptying from the tail, 10 times" : "emptying from the head, 10 times",
                   TimeEmptying(report, many, newestFirst), TimeEmptying(report, few, newestFirst), MostGrowth);
    }
}
