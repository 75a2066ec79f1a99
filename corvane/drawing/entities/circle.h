// The CIRCLE entity.
#pragma once

#include <corvane/drawing/entities/entity.h>

namespace Corvane {

/// A circle parallel to the plan. It stays round under projection and uneven scale, and is not drawn in OpenGL.
class CORVANE_API ACAD_CIRCLE : public ACAD_ENTITY {
public:
    /// Resets every field and draws a new handle.
    void Ini();

    ACAD_Entity_Type GetType() override { return ENTITY_CIRCLE; }
    bool ReadRecord(GroupReader& reader) override;
    CFRect GetFRect() override;
    CFRect GetFRect3D(double a, double b) override;
    void Draw(CDC* dc, CFCoor* coor, double dx, double dy) override;
    void Draw3D(CDC* dc, CFCoor* coor, double a, double b) override;
    using ACAD_ENTITY::HitTest;
    int HitTest(const CFRegion& region, int mode, double a, double b) override;
    int Transform(const Transformation& transformation) override;

    DxfPoint m_ptCentre;
    double m_dRadius = 1;
    double m_dLTScale = 1;  ///< The linetype scale.

protected:
    void WriteRecord(GroupWriter& writer, DxfForm form) override;
};

}  // namespace Corvane
