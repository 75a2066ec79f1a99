// The TEXT entity.
#pragma once

#include <corvane/drawing/entities/entity.h>

/// The factor by which every text's height is multiplied when it is drawn; 1 at the start.
extern CORVANE_API float G_RatioText;

namespace Corvane {

/// One line of text, always placed by its insertion point. The characters 130 to 143 are the reinforcement grade
/// symbols, "%%130" to "%%143" in a file.
class CORVANE_API ACAD_TEXT : public ACAD_ENTITY {
public:
    /// Resets every field and draws a new handle.
    void Ini();

    ACAD_Entity_Type GetType() override { return ENTITY_TEXT; }
    bool ReadRecord(GroupReader& reader) override;
    CFRect GetFRect() override;
    CFRect GetFRect3D(double a, double b) override;
    void Draw(CDC* dc, CFCoor* coor, double dx, double dy) override;
    void Draw3D(CDC* dc, CFCoor* coor, double a, double b) override;
    using ACAD_ENTITY::HitTest;
    int HitTest(const CFRegion& region, int mode, double a, double b) override;
    int Transform(const Transformation& transformation) override;

    using ACAD_ENTITY::Draw3D_Opengl;
    /// Draws into the current OpenGL context with the display lists of `G_ShapeFont`. The argument is not used.
    void Draw3D_Opengl(CDC* dc);
    /// The width in drawing units as the owner measures it; 0 without an owner.
    float GetWidth();
    /// The offset that the justification codes ask for in a text of that width, turned with the text. Returns 1.
    int GetDxDy(float width, float& dx, float& dy) const;
    /// Fills four x and four y: the corners of the text's box, from the insertion point along the base line.
    /// Returns 1.
    int GetOutLook(float* xs, float* ys);
    /// 1 when the text is empty or all blanks.
    int IsEmpty() const;

    int m_bWidthFactorRead = 0;  ///< Whether the record that was read gave a width factor.
    DxfPoint m_ptInsert;         ///< The left end of the base line.
    double m_dHeight = 0.2f;
    double m_dRotation = 0;  ///< Degrees, counter-clockwise.
    double m_dWidthFactor = 0.75;
    int m_nHorzJustify = 0;  ///< 0 left, 1 centre, otherwise right.
    int m_nVertJustify = 0;  ///< 0 and 1 base line, 2 middle, otherwise top.
    DxfPoint m_ptAlign;      ///< The alignment point: stored and transformed, not used in drawing.
    int m_bDrawLast = 0;     ///< A label: drawn after all other entities, on an opaque background.
    int m_bItalic = 0;       ///< Takes effect in metafiles only.
    int m_nSpare = 0;        ///< Free for the host.
    wchar_t m_szStyle[EntityNameSize] = L"STANDARD";
    wchar_t m_szText[500] = {};

protected:
    void WriteRecord(GroupWriter& writer, DxfForm form) override;
};

}  // namespace Corvane
