// The 3DFACE entity.
#pragma once

#include <corvane/drawing/entities/four_corners.h>

namespace Corvane {

/// A face in space, drawn as its outline through the corners 1, 2, 3, 4.
class CORVANE_API ACAD_3DFACE : public FourCornerEntity {
public:
    ACAD_Entity_Type GetType() override { return ENTITY_3DFACE; }
    void Draw(CDC* dc, CFCoor* coor, double dx, double dy) override;
    void Draw3D(CDC* dc, CFCoor* coor, double a, double b) override;

protected:
    const Kind& GetKind() const override;
};

}  // namespace Corvane
