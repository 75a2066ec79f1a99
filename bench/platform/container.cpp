// What filling and emptying a component container cost.
#include <bench/platform/container.h>
#include <corvane/display/components/component.h>
#include <corvane/framework/core/format.h>
#include <corvane/platform/model/container.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

constexpr int Layers = 10;
constexpr int ManyLayers = 1'000;
constexpr int ComponentsPerStep = 100;
constexpr double MostGrowth = 15;
constexpr double MostAgainstOneLayer = 1.5;

struct Marker : CGouJian {
    int DrawDXF(CDXF_3D*) override { return 0; }
    CGouJian* Clone() const override { return new Marker(*this); }
};

/// Adds the components, on `layers` layers: one layer after another, or spread over them in turn, and gives their
/// ids.
std::vector<DWORD> Fill(CObjectUndoContain& container, int count, int layers = Layers, bool spread = false) {
    std::vector<DWORD> ids;
    for (int i = 0; i < count; ++i) {
        if (i % ComponentsPerStep == 0) container.Start();
        const int layer = spread ? i % layers : i / (count / layers);
        auto* const marker = new Marker;
        marker->set_m_dwGouJianID(ids.emplace_back(container.GetNextID(1)));
        marker->m_strLayer = Corvane::Format(L"层%d", layer);
        container.AddGoujian(marker);
    }
    return ids;
}

/// The orders in which a host deletes components.
enum class Order { Head, Tail, Shuffled };

std::vector<DWORD> InOrder(std::vector<DWORD> ids, Order order) {
    if (order == Order::Tail) std::ranges::reverse(ids);
    if (order == Order::Shuffled) std::ranges::shuffle(ids, std::mt19937(5));
    return ids;
}

/// A block of a component's size, which knows its layer.
struct PlainNode {
    int layer = 0;
    std::byte rest[sizeof(Marker) - sizeof(int)] = {};
};

/// A plain list of such nodes with an index by id: what a container is at the least.
struct PlainList {
    std::list<PlainNode> nodes;
    std::unordered_map<DWORD, std::list<PlainNode>::iterator> byId;
};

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
    double Emptying(int count, Order order, int layers = Layers, bool spread = false) {
        std::vector<DWORD> ids;
        const double seconds = m_report.Time(
            [&] {
                CObjectUndoContain& container = m_containers.back();
                container.Start();
                for (const DWORD id : ids) container.DeleteGouJian(id);
            },
            [&] { ids = InOrder(Fill(m_containers.emplace_back(), count, layers, spread), order); });
        m_report.Require(m_containers.back().IsEmpty(), "the components take their layers with them");
        return seconds;
    }

    /// A plain list of as many nodes, filled the same way and emptied by id in the same order. Each removal asks
    /// whether a neighbour still lies on the node's layer.
    double EmptyingPlainList(int count, bool newestFirst) {
        std::vector<DWORD> ids;
        std::size_t layersLeft = 0;
        const double seconds = m_report.Time(
            [&] {
                PlainList& list = m_lists.back();
                for (int i = 0; i < count; ++i) {
                    const auto filed = list.byId.find(ids[newestFirst ? count - 1 - i : i]);
                    const auto node = filed->second;
                    const auto neighbour = node == list.nodes.begin() ? std::next(node) : std::prev(node);
                    layersLeft += neighbour == list.nodes.end() || neighbour->layer != node->layer;
                    list.nodes.erase(node);
                    list.byId.erase(filed);
                }
            },
            [&] {
                PlainList& list = m_lists.emplace_back();
                ids.clear();
                for (int layer = 0; layer < Layers; ++layer) {
                    for (int i = 0; i < count / Layers; ++i) {
                        const DWORD id = ids.emplace_back(static_cast<DWORD>(ids.size() + 1));
                        list.byId.emplace(id, list.nodes.insert(list.nodes.end(), {layer}));
                    }
                }
            });
        m_report.Require(
            m_lists.back().byId.empty() && layersLeft == static_cast<std::size_t>(Layers * m_report.Runs()),
            "the plain list was emptied, and saw each layer go once");
        return seconds;
    }

private:
    Corvane::Bench::Report& m_report;
    std::list<CObjectUndoContain> m_containers;
    std::list<PlainList> m_lists;
};

}  // namespace

void MeasureContainer(Corvane::Bench::Report& report) {
    const int few = report.Size(10'000, 100);
    const int many = 10 * few;
    Runs runs(report);
    report.Row("filling, 10 times the components", runs.Filling(many), runs.Filling(few), MostGrowth);
    // What a user meets is the cost of many layers against one; the plain list is kept for the record.
    const struct {
        const char* work;
        Order order;
        bool spread;
    } emptyings[] = {
        {"emptying from the head, 1,000 layers in turn, against one", Order::Head, true},
        {"emptying from the tail, 1,000 layers in turn, against one", Order::Tail, true},
        {"deleting by id in any order, 1,000 layers in turn, against one", Order::Shuffled, true},
        {"emptying from the head, 1,000 layers one after another, against one", Order::Head, false},
    };
    for (const auto& [work, order, spread] : emptyings) {
        report.Row(work, runs.Emptying(many, order, ManyLayers, spread), runs.Emptying(many, order, 1),
                   MostAgainstOneLayer);
    }
    for (const bool newestFirst : {false, true}) {
        const Order order = newestFirst ? Order::Tail : Order::Head;
        report.Figure(newestFirst ? "emptying from the tail, against a plain list"
                                  : "emptying from the head, against a plain list",
                      runs.Emptying(many, order), runs.EmptyingPlainList(many, newestFirst));
    }
}
