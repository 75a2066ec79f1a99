// The LINE entity.
#pragma once

#include <corvane/drawing/entities/entity.h>

namespace Corvane {

/// A straight segment in space.
class CORVANE_API ACAD_LINE : public ACAD_ENTITY {
public:
    /// Resets every field and draws a new handle.
    void Ini();

    ACAD_Entity_Type GetType() override { return ENTITY_LINE; }
    bool ReadRecord(GroupReader& reader) override;
    CFRect GetFRect() override;
    CFRect GetFRect3D(double a, double b) override;
    void Draw(CDC* dc, CFCoor* coor, double dx, double dy) override;
    void Draw3D(CDC* dc, CFCoor* coor, double a, double b) override;
    using ACAD_ENTITY::HitTest;
    int HitTest(const CFRegion& region, int mode, double a, double b) override;
    void Draw3D_Opengl() override;
    CFPoint Get_Max_Point() override;
    CFPoint Get_Min_Point() override;
    int Transform(const Transformation& transformation) override;

    DxfPoint m_ptStart;
    DxfPoint m_ptEnd{1, 1, 1};
    double m_dLTScale = 1;  ///< The linetype scale.

protected:
    void WriteRecord(GroupWriter& writer, DxfForm form) override;
};

}  // namespace Corvane
