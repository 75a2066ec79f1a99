// The ARC entity.
#pragma once

#include <corvane/drawing/entities/entity.h>

namespace Corvane {

/// An arc parallel to the plan, counter-clockwise from its start angle to its end angle.
class CORVANE_API ACAD_ARC : public ACAD_ENTITY {
public:
    /// Resets every field and draws a new handle.
    void Ini();

    ACAD_Entity_Type GetType() override { return ENTITY_ARC; }
    bool ReadRecord(GroupReader& reader) override;
    CFRect GetFRect() override;
    CFRect GetFRect3D(double a, double b) override;
    void Draw(CDC* dc, CFCoor* coor, double dx, double dy) override;
    void Draw3D(CDC* dc, CFCoor* coor, double a, double b) override;
    using ACAD_ENTITY::HitTest;
    int HitTest(const CFRegion& region, int mode, double a, double b) override;
    void Draw3D_Opengl() override;
    int Transform(const Transformation& transformation) override;

    DxfPoint m_ptCentre;
    double m_dRadius = 1;
    double m_dStartAngle = 0;  ///< Degrees.
    double m_dEndAngle = 90;   ///< Degrees; below the start angle when the arc passes through 0.
    double m_dLTScale = 1;     ///< The linetype scale.

protected:
    void WriteRecord(GroupWriter& writer, DxfForm form) override;
};

}  // namespace Corvane
