// The SOLID entity.
#pragma once

#include <corvane/drawing/entities/four_corners.h>

namespace Corvane {

/// A filled area whose edge runs through the corners 1, 2, 4, 3.
class CORVANE_API ACAD_SOLID : public FourCornerEntity {
public:
    ACAD_Entity_Type GetType() override { return ENTITY_SOLID; }
    void Draw(CDC* dc, CFCoor* coor, double dx, double dy) override;
    void Draw3D(CDC* dc, CFCoor* coor, double a, double b) override;
    void Draw3D_Opengl() override;

protected:
    const Kind& GetKind() const override;
};

}  // namespace Corvane
