// What taking back the deletion of a large model costs, against doing it again.
#include <bench/platform/snapping_view.h>
#include <bench/platform/undo.h>
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/framework/core/format.h>

#include <algorithm>
#include <memory>
#include <vector>

using Corvane::Bench::Report;

namespace {

constexpr int PerRow = 400;
constexpr float Spacing = 100;
constexpr int Lines = 20;
constexpr double MostAgainstRedo = 2;
constexpr int NewLayers = 1'000;

/// A truss panel of twenty lines, whose catch points come from its drawing.
class Panel : public CGouJian {
public:
    explicit Panel(const CFPoint& corner) : m_corner(corner) {}

    int DrawDXF(CDXF_3D* dxf) override {
        constexpr float Step = Spacing / 2 / Lines;
        for (int i = 0; i < Lines; ++i) {
            const float x = m_corner.x + Step * i, up = m_corner.y + Step;
            dxf->Draw_Line(x, i % 2 ? up : m_corner.y, 0, x + Step, i % 2 ? m_corner.y : up, 0);
        }
        return 1;
    }
    CGouJian* Clone() const override { return new Panel(*this); }

private:
    CFPoint m_corner;
};

/// A host's view that paints every panel.
class PanelView : public SnappingView {
public:
    explicit PanelView(int count) {
        for (int i = 0; i < count; ++i) {
            auto* panel = new Panel(CFPoint(Spacing * (i % PerRow), -Spacing * (i / PerRow)));
            panel->set_m_dwGouJianID(components.GetNextID(MemberType));
            components.AddGoujian(panel);
        }
        ShowWindow(SW_SHOWNOACTIVATE);
    }
    void OnDraw(CDC* pDC) override {
        for (CGouJian* component : components) component->Draw(pDC, &m_Coor);
    }
    void Undo() { components.Undo(this, &m_Coor); }
    void Redo() { components.Redo(this, &m_Coor); }
    /// Brings the deletion into effect or takes it back, and forgets what needs painting.
    void Deleted(bool deleted) {
        if (components.CanRedo() == deleted) deleted ? Redo() : Undo();
        ValidateRect(nullptr);
    }
};

void DestroyView(PanelView* view) {
    view->DestroyWindow();
}

/// Whether every panel lies on a layer of that name, and how many layers there are.
bool AllOn(CObjectUndoContain& components, const wchar_t* name, int layers) {
    int found = 0;
    for (CGouJian* component : components) {
        if (Corvane::AsLayer(component))
            ++found;
        else if (component->m_strLayer != name)
            return false;
    }
    return found == layers;
}

/// One step that moves every panel onto one of many new layers, as a host moves components: a copy on the new layer
/// takes each one's place, or the panel itself leaves and comes back on the new layer.
void MeasureLayerMove(Report& report, int count, bool copies) {
    std::unique_ptr<PanelView, decltype(&DestroyView)> view(new PanelView(count), DestroyView);
    std::vector<CGouJian*> panels;
    for (CGouJian* component : view->components)
        if (!Corvane::AsLayer(component)) panels.push_back(component);
    view->components.Start();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        CGouJian* const moved = copies ? panels[i]->Clone() : panels[i];
        view->components.DeleteGouJian(panels[i]);
        moved->m_strLayer = Corvane::Format(L"层%d", static_cast<int>(i % NewLayers));
        view->components.AddGoujian(moved);
    }
    view->ValidateRect(nullptr);
    const int layersAfter = 1 + std::min(count, NewLayers);
    report.Require(view->components.GetCount() == count + layersAfter, "the moved panels are held on their layers");

    const double undo = report.Time([&] { view->Undo(); }, [&] { view->Deleted(true); });
    // A component that itself moved to another layer stays there, since the move is not recorded.
    report.Require(copies ? AllOn(view->components, L"0", 1) : view->components.GetCount() == count + layersAfter,
                   "the undone move brings every copied panel back to its layer alone, and keeps every other");
    const double redo = report.Time([&] { view->Redo(); }, [&] { view->Deleted(false); });
    report.Require(view->components.GetCount() == count + layersAfter, "the move done again brings the layers back");
    report.Row(copies ? "undo of moving 100,000 components onto 1,000 new layers, against redo"
                      : "the same when the components themselves move",
               undo, redo, MostAgainstRedo);
}

}  // namespace

void MeasureUndo(Report& report) {
    const int count = report.Size(100'000, 100);
    std::unique_ptr<PanelView, decltype(&DestroyView)> view(new PanelView(count), DestroyView);
    view->MovePointer(260, 10);
    std::vector<DWORD> panels;
    for (CGouJian* component : view->components)
        if (!Corvane::AsLayer(component)) panels.push_back(component->GetID());
    view->components.Start();
    for (const DWORD panel : panels) view->components.DeleteGouJian(panel);
    view->ValidateRect(nullptr);

    const double undo = report.Time([&] { view->Undo(); }, [&] { view->Deleted(true); });
    const double redo = report.Time([&] { view->Redo(); }, [&] { view->Deleted(false); });
    view->Deleted(false);
    view->MovePointer(90, 10);
    view->MovePointer(260, 10);
    report.Require(view->components.GetCount() == count + 1 && view->CursorPoint() == CFPoint(250, 0),
                   "the undone deletion brings every panel and its layer back, and the cursor snaps to a panel");
    report.Row("undo of deleting 100,000 twenty-line components, against redo", undo, redo, MostAgainstRedo);
    view.reset();
    for (const bool copies : {true, false}) MeasureLayerMove(report, count, copies);
}
