// A host's component: a straight beam with a grip at each end.
#pragma once

#include <corvane/display/components/component.h>
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/platform/model/container.h>

namespace Corvane::Testing {

class Beam : public CGouJian {
public:
    static constexpr unsigned char Type = 7;

    Beam(CFPoint start, CFPoint end) : ends{start, end} {}
    // The counters and the destructions pointer are not copied, so a clone starts at zero and does
    // not report to its source's counter.
    Beam(const Beam& source) : CGouJian(source), ends{source.ends[0], source.ends[1]} {}
    ~Beam() override {
        if (destructions) ++*destructions;
    }

    int DrawDXF(CDXF_3D* builder) override {
        ++drawings;
        // Where UseLayerColor reports -1, the line is drawn in colour 1 instead.
        if (UseLayerColor(builder) == -1) builder->SetCurColor(1);
        builder->Draw_Line(ends[0].x, ends[0].y, 0, ends[1].x, ends[1].y, 0);
        return 1;
    }
    CGouJian* Clone() const override { return new Beam(*this); }
    int GetJiaDian(CArray<CFPoint>& points) override {
        for (const CFPoint& end : ends) points.Add(end);
        return 2;
    }
    int OnDragJiaDian(int index, CFPoint& delta, CString&) override {
        // The index is used unchecked and must be 0 or 1, the two grips given by GetJiaDian.
        ends[index] = ends[index] + delta;
        return 1;
    }
    int OnLButtonDbClk(CFPoint&) override { return ++doubleClicks; }

    CFPoint ends[2];
    int doubleClicks = 0;
    int drawings = 0;  ///< How often a model was built.
    int* destructions = nullptr;
};

/// Adds a beam with the container's next id.
inline Beam* AddBeam(CObjectUndoContain& container, const wchar_t* layer = L"0", CFPoint start = {10, 20},
                     CFPoint end = {30, 60}) {
    auto* const beam = new Beam(start, end);
    beam->set_m_dwGouJianID(container.GetNextID(Beam::Type));
    beam->m_strLayer = layer;
    container.AddGoujian(beam);
    return beam;
}

}  // namespace Corvane::Testing
