// What SOLID and 3DFACE share: four corners in space.
#pragma once

#include <corvane/drawing/entities/entity.h>

#include <array>

namespace Corvane {

/// The base of `ACAD_SOLID` and `ACAD_3DFACE`. Neither is drawn with its linetype.
class CORVANE_API FourCornerEntity : public ACAD_ENTITY {
public:
    /// Resets every field and draws a new handle.
    void Ini();

    bool ReadRecord(GroupReader& reader) override;
    CFRect GetFRect() override;
    CFRect GetFRect3D(double a, double b) override;
    using ACAD_ENTITY::HitTest;
    int HitTest(const CFRegion& region, int mode, double a, double b) override;
    void Draw3D_Opengl() override;
    CFPoint Get_Max_Point() override;
    CFPoint Get_Min_Point() override;
    int Transform(const Transformation& transformation) override;

    std::array<DxfPoint, 4> m_ptCorner;  ///< In the order of the record; in a triangle the last two are equal.

protected:
    /// How the two kinds differ.
    struct Kind {
        std::string_view name;
        std::string_view subclass;
        std::array<int, 4> outline;  ///< The corners in their order around the edge.
    };

    virtual const Kind& GetKind() const = 0;
    void WriteRecord(GroupWriter& writer, DxfForm form) override;
    /// The device points around the edge.
    std::array<POINT, 4> DeviceOutline(CFCoor& coor, double dx, double dy) const;
    /// Replaces the corners by their projections.
    void ProjectCorners(double a, double b);
};

}  // namespace Corvane
