// The records of the drawing platform: components with their layers, and the axis grid.
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/binary_writer.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/platform/windows/graph_wnd.h>
#include <tests/robustness/readers.h>
#include <tests/support/host_window.h>

namespace Corvane::Testing {
namespace {

/// A host's component: a member between two points, with its mark written at the first.
class Member : public CGouJian {
public:
    static constexpr unsigned char Type = 7;

    Member() = default;
    Member(CFPoint start, CFPoint end, const wchar_t* mark) : m_ends{start, end}, m_strMark(mark) {}
    Member(const Member& source)
        : CGouJian(source),
          m_ends{source.m_ends[0], source.m_ends[1]},
          m_fHeight(source.m_fHeight),
          m_strMark(source.m_strMark) {}

    int DrawDXF(CDXF_3D* builder) override {
        if (UseLayerColor(builder) == -1) builder->SetCurColor(1);
        builder->Draw_Line(m_ends[0].x, m_ends[0].y, 0, m_ends[1].x, m_ends[1].y, 0);
        // Each character becomes strokes, and a file can hold a mark of thousands; a host shows a short one.
        constexpr int LongestMark = 64;
        builder->Draw_Text(m_ends[0].x, m_ends[0].y, 0, m_fHeight, 0, m_strMark.Left(LongestMark));
        return 1;
    }
    CGouJian* Clone() const override { return new Member(*this); }
    int GetJiaDian(CArray<CFPoint>& points) override {
        for (const CFPoint& end : m_ends) points.Add(end);
        return 2;
    }
    int OnDragJiaDian(int index, CFPoint& delta, CString&) override {
        m_ends[index] = m_ends[index] + delta;
        return 1;
    }

    int LoadData(FILE* stream) override {
        if (!CGouJian::LoadData(stream)) return 0;
        BinaryReader reader(stream);
        reader.ReadInto(m_ends[0].x, m_ends[0].y, m_ends[1].x, m_ends[1].y, m_fHeight);
        m_strMark = reader.ReadString();
        return reader.Ok();
    }
    int SaveData(FILE* stream) override {
        if (!CGouJian::SaveData(stream)) return 0;
        BinaryWriter writer(stream);
        writer.Write(m_ends[0].x, m_ends[0].y, m_ends[1].x, m_ends[1].y, m_fHeight);
        writer.WriteString(m_strMark);
        return writer.Ok();
    }

private:
    CFPoint m_ends[2];
    float m_fHeight = 250;
    CString m_strMark;
};

/// It lasts as long as the process, since a new window for each input would take too long.
CGraphWnd& ComponentWindow() {
    constexpr int Size = 48;
    static HostWindow& host = *new HostWindow(Size, Size);
    auto* window = new CGraphWnd;
    window->Create(CRect(0, 0, Size, Size), &host, 1);
    return *window;
}

/// The middle of the window, in the world.
CFPoint Middle(const CGraphWnd& window) {
    CRect client;
    window.GetClientRect(&client);
    return window.m_Coor.DPtoFP(client.CenterPoint());
}

/// Writes the layers first, so that a reader finds each before what lies on it.
bool SaveRecords(CObjectUndoContain& container, FILE* stream) {
    bool saved = true;
    for (const bool layers : {true, false}) {
        for (CGouJian* const component : container) {
            if ((AsLayer(component) != nullptr) == layers) saved = component->SaveData(stream) && saved;
        }
    }
    return saved;
}

Seeds ComponentSeeds(const WorkFolder& folder) {
    CObjectUndoContain container;
    const auto add = [&](const wchar_t* layer, CFPoint start, CFPoint end, const wchar_t* mark) {
        auto* const member = new Member(start, end, mark);
        member->set_m_dwGouJianID(container.GetNextID(Member::Type));
        member->m_strLayer = layer;
        container.AddGoujian(member);
    };
    add(L"梁", {0, 0}, {6000, 0}, L"KL1");
    add(L"柱", {0, 0}, {0, 3000}, L"KZ1");
    add(L"0", {6000, 0}, {6000, 3000}, L"");
    container.FindLayer(L"梁")->m_nColor = 5;
    container.FindLayer(L"柱")->m_bVisible = 0;
    SaveRecords(container, OpenFile(folder.Path(L"seed").c_str(), L"wb").get());
    return {folder.Read(L"seed")};
}

/// Reads records as a host does: each by the class of its type, until the file ends.
bool ReadRecords(CGraphWnd& window, FILE* stream) {
    // Each component has a drawing of its own, whose tables take milliseconds to make and to merge, so that a thousand
    // take longer than the watch allows. Reading many is no different from reading some.
    constexpr int MostComponents = 100;
    for (int read = 0; const unsigned char type = GetNextGouJianType(stream); ++read) {
        if (read == MostComponents) return false;
        std::unique_ptr<CGouJian> component;
        if (type == CGouJianLayer::Type) component = std::make_unique<CGouJianLayer>();
        if (type == Member::Type) component = std::make_unique<Member>();
        if (!component || !component->LoadData(stream)) return false;
        window.AddGouJian(component.release());
    }
    return std::fgetc(stream) == EOF;
}

/// Clicks the middle, and takes away what was hit, with a step back and forth.
void EditAtTheMiddle(CGraphWnd& window) {
    CRect client;
    window.GetClientRect(&client);
    window.HitTest(client.CenterPoint());
    window.Start();
    CGraphWnd::ComponentList hit;
    hit.AddTail(window.m_pSelectedList);
    window.ClearSelectedList();
    window.DeleteGouJian(&hit);
    window.Undo();
    window.Redo();
}

void DeleteEveryOne(CGraphWnd& window) {
    std::vector<DWORD> ids;
    for (CGouJian* const component : *window.GetContain()) ids.push_back(component->GetID());
    window.Start();
    for (const DWORD id : ids) window.GetContain()->DeleteGouJian(id);
    window.Undo();
}

bool AcceptsComponents(const Input& input) {
    static CGraphWnd& window = ComponentWindow();
    window.ClearContian();
    window.m_BeiJing.m_bShow = 0;
    const bool accepted = ReadRecords(window, OpenFile(input.path.c_str(), L"rb").get());
    window.m_b3D = input.Turn(4) == 1;
    window.Draw(&input.canvas);
    switch (input.Turn(8)) {
        case 0:
            Require(SaveRecords(*window.GetContain(), OpenFile(input.folder.Path(L"saved").c_str(), L"wb").get()),
                    "the records can be saved");
            break;
        case 2: EditAtTheMiddle(window); break;
        case 3: DeleteEveryOne(window); break;
        case 4: std::unique_ptr<DXF>(window.NewCombinedDxf()); break;
        case 5: {
            CFPoint point = Middle(window);
            window.m_nCatchMask = CGouJian::CatchEnds | CGouJian::CatchMiddles | CGouJian::CatchThirds;
            window.GetCatchPointAll(point);
            break;
        }
        case 6:
            window.Undo();
            window.Draw(&input.canvas);
            window.Redo();
            break;
    }
    return accepted;
}

Seeds AxisGridSeeds(const WorkFolder& folder) {
    CBeiJing plain, listed;
    listed.m_fOrgX = -1500;
    listed.m_fOrgZ = 300.5f;
    listed.m_strKuaX = L"3, 4.5*2 6";
    listed.m_strKuaY = L"0.1f*50";
    listed.m_strKuaZ = L"";
    Seeds seeds;
    for (const CBeiJing& grid : {plain, listed}) {
        grid.SaveData(OpenFile(folder.Path(L"seed").c_str(), L"wb").get());
        seeds.push_back(folder.Read(L"seed"));
    }
    return seeds;
}

bool AcceptsAxisGrid(const Input& input) {
    static CGraphWnd& window = ComponentWindow();
    window.ClearContian();
    CBeiJing& grid = window.m_BeiJing;
    if (!grid.LoadData(OpenFile(input.path.c_str(), L"rb").get())) return false;
    grid.m_bOnlyDot = input.Turn(2);
    window.m_b3D = input.Turn(4) >= 2;
    window.Draw(&input.canvas);
    switch (input.Turn(8)) {
        case 0:
            Require(grid.SaveData(OpenFile(input.folder.Path(L"saved").c_str(), L"wb").get()),
                    "a grid that was read can be saved");
            break;
        case 1: {
            CFPoint point = Middle(window);
            window.m_nCatchMask = CGraphWnd::CatchGridNodes;
            window.GetCatchPointAll(point);
            break;
        }
    }
    return true;
}

}  // namespace

std::vector<Reader> PlatformReaders() {
    return {
        {"components", Form::Binary, ComponentSeeds, AcceptsComponents},
        {"axis_grid", Form::Binary, AxisGridSeeds, AcceptsAxisGrid},
    };
}

}  // namespace Corvane::Testing
