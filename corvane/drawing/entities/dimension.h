// The DIMENSION entity.
#pragma once

#include <corvane/drawing/entities/entity.h>

namespace Corvane {

class ACAD_INSERT;

/// What a dimension measures.
enum DimensionType {
    DimensionRotated = 0,
    DimensionAligned = 1,
    DimensionTwoLineAngle = 2,
    DimensionDiameter = 3,
    DimensionRadius = 4,
    DimensionThreePointAngle = 5,
};

/// The definition of a dimension. What is drawn, measured and picked is the "*D" block that it names, which the
/// document builds. `Draw` does not use its offset.
class CORVANE_API ACAD_DIMENSION : public ACAD_ENTITY {
public:
    /// Resets every field and draws a new handle.
    void Ini();

    ACAD_Entity_Type GetType() override { return ENTITY_DIMENSION; }
    bool ReadRecord(GroupReader& reader) override;
    CFRect GetFRect() override;
    CFRect GetFRect3D(double a, double b) override;
    void Draw(CDC* dc, CFCoor* coor, double dx, double dy) override;
    void Draw3D(CDC* dc, CFCoor* coor, double a, double b) override;
    using ACAD_ENTITY::HitTest;
    int HitTest(const CFRegion& region, int mode, double a, double b) override;
    int Transform(const Transformation& transformation) override;

    /// Makes `insert` a reference to the dimension's block at the origin, with its owner, layer, colour and selection.
    void SetVirtDimInsert(ACAD_INSERT& insert) const;

    wchar_t m_szBlockName[EntityNameSize] = {};
    wchar_t m_szStyle[EntityNameSize] = L"STANDARD";
    DxfPoint m_ptDefinition;            ///< Group 10: a point of the dimension line.
    DxfPoint m_ptText;                  ///< Group 11: the middle of the text.
    DxfPoint m_ptClone;                 ///< Group 12: the insertion point for clones; never transformed.
    int m_nDimType = DimensionRotated;  ///< A `DimensionType`; other programs add flag bits from 32 up.
    wchar_t m_szText[EntityNameSize] = {};
    DxfPoint m_ptFirst;   ///< Group 13: the first measured point.
    DxfPoint m_ptSecond;  ///< Group 14: the second measured point.
    DxfPoint m_ptCentre;  ///< Group 15: the centre of a radius or the vertex of an angle.
    DxfPoint m_ptArc;     ///< Group 16: a point of an angular dimension's arc.
    double m_dLeaderLength = 100;
    double m_dRotation = 0;  ///< Degrees.

    // The overrides of the dimension style, kept in a file as extended data.
    double m_dDimScale = 1;
    double m_dDimLFac = 1;
    wchar_t m_szTextPosition[EntityNameSize] = L"TC";  ///< "T" or "B" (top, bottom), then "L", "C" or "R".
    int m_nDimJust = 0;
    int m_nDimFit = 3;
    int m_nDimTad = 1;

protected:
    void WriteRecord(GroupWriter& writer, DxfForm form) override;
};

}  // namespace Corvane
