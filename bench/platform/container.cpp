// How filling and emptying a component container grows with its size.
#include <bench/platform/container.h>
#include <corvane/display/components/component.h>
#include <corvane/framework/core/format.h>
#include <corvane/platform/model/container.h>

#include <list>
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

/// Every run gets a new container, and all live to the end. Otherwise a small run would reuse the memory of the one
/// before while a large one got fresh pages from the system, and the ratio would measure the heap.
class Runs {
public:
    explicit Runs(Corvane::Bench::Report& report) : m_report(report) {}

    double Filling(int count) {
        const double seconds =
            m_report.Time([&] { Fill(m_containers.back(), count); }, [&] { m_containers.emplace_back(); });
        m_report.Require(m_containers.back().GetCount() == count + Layers, "all components and layers are held");
        return seconds;
    }

    /// By id, which also asks each time whether the layer is still in use.
    double Emptying(int count, bool newestFirst) {
        std::vector<DWORD> ids;
        const double seconds = m_report.Time(
            [&] {
                CObjectUndoContain& container = m_containers.back();
                container.Start();
                for (int i = 0; i < count; ++i) container.DeleteGouJian(ids[newestFirst ? count - 1 - i : i]);
            },
            [&] { ids = Fill(m_containers.emplace_back(), count); });
        m_report.Require(m_containers.back().IsEmpty(), "the components take their layers with them");
        return seconds;
    }

private:
    Corvane::Bench::Report& m_report;
    std::list<CObjectUndoContain> m_containers;
};

}  // namespace

void MeasureContainer(Corvane::Bench::Report& report) {
    const int few = report.Size(10'000, 100);
    const int many = 10 * few;
    Runs runs(report);
    report.Row("filling, 10 times the components", runs.Filling(many), runs.Filling(few), MostGrowth);
    for (const bool newestFirst : {false, true}) {
        report.Row(newestFirst ? "emptying from the tail, 10 times" : "emptying from the head, 10 times",
                   runs.Emptying(many, newestFirst), runs.Emptying(few, newestFirst), MostGrowth);
    }
}
