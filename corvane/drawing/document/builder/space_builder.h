// The builder of drawings in space.
#pragma once

#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/bulk_memory.h>
#include <corvane/drawing/entities/entities.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane {

/// The names of what a CDXF_3D draws with.
struct SpaceTexts {
    wchar_t m_szCurColor[100] = L"7";  ///< "BYLAYER" or a colour number.
    wchar_t m_szCurLayer[100] = L"0";
    wchar_t m_szCurStyle[100] = L"STANDARD";
    wchar_t m_szCurLType[100] = L"BYLAYER";
};

/// The transform and the pen of a CDXF_3D. A point p is drawn at shift + scale * matrix * p.
struct SpaceNumbers {
    float m_fTextScale = 1;   ///< Multiplies text heights, which m_fScale doesn't.
    float m_fWidthScale = 1;  ///< Multiplies the widths of two-point polylines, which m_fScale doesn't.
    float m_fShiftX = 0;
    float m_fShiftY = 0;
    float m_fShiftZ = 0;
    float m_fScale = 1;
    float m_fRotate = 0;  ///< Degrees added to the angles of texts and arcs; it doesn't move points.
    float m_fMatrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  ///< By rows.
    float m_fPenX = 0;                                 ///< The pen, before the transform.
    float m_fPenY = 0;
    float m_fPenZ = 0;
};

/// What CDXF_3D::Push_ENV saves.
struct SpaceEnvironment : SpaceTexts, SpaceNumbers {};

}  // namespace Corvane

/// A drawing that takes points in space through one transform. Each call is the twin of that of CBase_SGT.
///
/// It is cut from the slabs of a `Corvane::BulkLoad` like an entity, since the components of a large model build many.
class CORVANE_API CDXF_3D : public DXF, public Corvane::SpaceEnvironment, public Corvane::BulkAllocated {
public:
    CDXF_3D() = default;
    ~CDXF_3D() override;

    /// The drawing of a component: what NewMem3DDxf() and Add_Default_LineType() make, after `draw` has drawn into
    /// it and the tables have been trimmed to their records. While `draw` runs the tables are the drawing's own,
    /// whatever is done to them. Those that it gave no record of and left as they were are then shared with the
    /// drawings of other components, as are the buffers and the prototypes, so that each costs what it draws. A call
    /// that gives a record (Find..., ...ToRead, Add_..., Modifi_..., an entity's GetLayer, GetLType and GetStyle)
    /// makes a shared table the drawing's own first, with room for its capacity, and a record given, during `draw` or
    /// after it, stays where it is while the drawing lives, whatever is added. So change the tables of a built
    /// drawing through those calls, not through m_pLType, m_pLayer, m_pStyle and m_pDimStyle. Null when memory is
    /// short; the caller deletes it.
    static CDXF_3D* NewForComponent(const std::function<void(CDXF_3D&)>& draw);
    /// Tells the drawings that `NewForComponent` made apart, even one that was given the memory of another; 0 for any
    /// other builder.
    std::uint64_t ComponentSerial() const { return m_nComponentSerial; }

    /// Resets the whole environment.
    void Set_Default_ENV();
    /// These ignore a text of 99 characters or more.
    void SetCurColor(const wchar_t* colour);
    void SetCurColor(int colour);
    void SetCurLayer(const wchar_t* layer);
    void SetCurStyle(const wchar_t* style);
    void SetCurLType(const wchar_t* linetype);
    /// Saves the environment on a stack; gives 1.
    int Push_ENV();
    /// Restores the one last saved; 0 when there is none.
    int Pop_ENV();
    /// Adds the linetypes "DASHED", "DOT" and "DASHDOT".
    void Add_Default_LineType();
    /// Applies the transform.
    void Convert_XY(float& x, float& y, float& z) const;
    void Convert_XY(double& x, double& y, double& z) const;

    void Draw_Point(double x, double y, double z);
    void Draw_Line(double x1, double y1, double z1, double x2, double y2, double z2, double ltScale = 1);
    /// The lines between consecutive points.
    void Draw_Lines(int count, const float* x, const float* y, const float* z);
    void Draw_Text(double x, double y, double z, double height, double angle, const wchar_t* text);
    /// Circles and arcs stay level, whatever the matrix.
    void Draw_Circle(double x, double y, double z, double radius, double ltScale = 1);
    void Draw_Arc(double x, double y, double z, double radius, double startAngle, double endAngle, double ltScale = 1);
    void Draw_Pline(double x1, double y1, double z1, double x2, double y2, double z2, double startWidth,
                    double endWidth, double ltScale = 1);
    /// Transforms the caller's points and widths IN PLACE.
    void Draw_Pline(int count, float* x, float* y, float* z, const float* bulges, int closed, float* startWidths,
                    float* endWidths, float ltScale = 1);
    /// An arc as a polyline, which runs from the end angle back to the start angle. Its widths are not scaled.
    void Draw_PArc(float x, float y, float z, float radius, float startAngle, float endAngle, float startWidth,
                   float endWidth);
    void Draw_Solid(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3,
                    double x4, double y4, double z4);
    void Draw_3DFace(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3,
                     double x4, double y4, double z4);

    /// Each of these leaves the pen at the point reached.
    void MoveTo(float x, float y, float z);
    void MoveTo_Relative(float dx, float dy, float dz);
    void LineTo(float x, float y, float z);
    void LineTo_Relative(float dx, float dy, float dz);
    void PlineTo(float x, float y, float z, float startWidth, float endWidth);
    void PlineTo_Relative(float dx, float dy, float dz, float startWidth, float endWidth);

    std::vector<Corvane::SpaceEnvironment> m_EnvList;  ///< The saved environments, the newest last.

private:
    explicit CDXF_3D(SharingDefaults sharing) : DXF(sharing) {}

    std::uint64_t m_nComponentSerial = 0;
};

/// A new builder in memory with the text style "HZ". The caller deletes it.
CORVANE_API CDXF_3D* NewMem3DDxf();
