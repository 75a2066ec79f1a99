// The sketchpad's two kinds of component.
#pragma once

#include <corvane/display/components/component.h>

/// A round column. Its grips are the centre and a point of the rim.
class Column : public CGouJian {
public:
    static constexpr float UsualRadius = 300;

    explicit Column(const CFPoint& centre, float radius = UsualRadius);

    int DrawDXF(CDXF_3D* dxf) override;
    CGouJian* Clone() const override { return new Column(*this); }
    int GetJiaDian(CArray<CFPoint>& grips) override;
    int OnDragJiaDian(int index, CFPoint& delta, CString& hint) override;

private:
    CFPoint m_centre;
    float m_radius;
};

/// A straight or curved beam. Its grips are its ends.
class Beam : public CGouJian {
public:
    /// The sweep is in radians, counter-clockwise.
    Beam(const CFPoint& from, const CFPoint& to, float sweep = 0);

    int DrawDXF(CDXF_3D* dxf) override;
    CGouJian* Clone() const override { return new Beam(*this); }
    int GetJiaDian(CArray<CFPoint>& grips) override;
    int OnDragJiaDian(int index, CFPoint& delta, CString& hint) override;

private:
    CFPoint m_ends[2];
    float m_sweep;
};
