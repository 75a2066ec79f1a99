// The INSERT entity, a reference to a block.
#pragma once

#include <corvane/drawing/entities/entity.h>

namespace Corvane {

/// Shows a block of the owner document: less its base point, scaled, turned, then moved to the insertion point.
/// The block's entities keep their own layers, linetypes and colours. Without its block a reference has no extent,
/// draws nothing and is never hit. `Draw` does not use its offset.
class CORVANE_API ACAD_INSERT : public ACAD_ENTITY {
public:
    /// Resets every field and draws a new handle.
    void Ini();

    ACAD_Entity_Type GetType() override { return ENTITY_INSERT; }
    bool ReadRecord(GroupReader& reader) override;
    CFRect GetFRect() override;
    CFRect GetFRect3D(double a, double b) override;
    void Draw(CDC* dc, CFCoor* coor, double dx, double dy) override;
    void Draw3D(CDC* dc, CFCoor* coor, double a, double b) override;
    using ACAD_ENTITY::HitTest;
    int HitTest(const CFRegion& region, int mode, double a, double b) override;
    int Transform(const Transformation& transformation) override;

    /// Fills the placement: 3 values of translation and the 3 x 3 matrices of rotation and scale, by rows.
    void SetTransferCondition(float* translation, float* rotation, float* scale) const;

    wchar_t m_szBlockName[EntityNameSize] = {};
    DxfPoint m_ptInsert;
    double m_dScaleX = 1;
    double m_dScaleY = 1;
    double m_dRotation = 0;  ///< Degrees, counter-clockwise.

protected:
    void WriteRecord(GroupWriter& writer, DxfForm form) override;
};

}  // namespace Corvane
