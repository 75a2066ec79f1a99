// The mapping between world coordinates and a device.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/rect.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/plane/projection.h>
#include <corvane/geometry/shapes/point.h>
#include <corvane/geometry/shapes/rect.h>

/// A coordinate system (FP: world point, DP: device point). Its fields may be set directly at any time.
///
/// A device coordinate is u + 0.5 cut towards zero, so negative ones lie up to 1.5 too near to 0: -20 gives -19.
/// It is limited to 2^30 - 1 either way, and NaN gives 0.
class CORVANE_API CFCoor {
public:
    CFPoint m_ptOrigin;                  ///< Shown at device (0, 0). Its z is given to points that are mapped back.
    float m_fScale = 1;                  ///< Device units per world unit.
    unsigned char m_bReverse = 1;        ///< Nonzero when device y grows against world y, as on a screen.
    CRect m_rcViewport{0, 0, 0, 0};      ///< The device area. Only the normalising conversions read it.
    float m_fAngle1 = 0;                 ///< Turn of the plan about the vertical axis, in radians.
    float m_fAngle2 = Corvane::HalfPiF;  ///< Tilt of the view in radians: pi/2 is the plan, 0 the elevation.

    /// The plan view at scale 1 with reversed y.
    CFCoor() = default;
    /// Leaves both angles 0, so this system shows the ELEVATION (x, z) until m_fAngle2 is set.
    CFCoor(const CFPoint& origin, float scale, int reverse);

    /// Sets x and y of the origin, the scale and the direction of y.
    void Init(const CFPoint& origin, float scale, int reverse);
    /// Sets x and y of the origin.
    void SetOrigin(const CFPoint& origin);
    const CFPoint& GetOrigin() const { return m_ptOrigin; }
    void SetScale(float scale) { m_fScale = scale; }
    float GetScale() const { return m_fScale; }
    /// Keeps the low byte.
    void SetReverse(int reverse) { m_bReverse = static_cast<unsigned char>(reverse); }
    int IsReverseY() const { return m_bReverse; }

    /// Projects (TouYing) a point at the given angles, exactly as the free function of this name does.
    void TouYing3Dto2D(float x, float y, float z, float angle1, float angle2, float& planeX, float& planeY) const;
    /// The point projected at this system's angles, with z = 0.
    CFPoint PointTouYing(CFPoint point) const;
    /// Undoes (Fan) the projection for a point of the ground plane z = 0 or, in a horizontal view, of the vertical
    /// plane through the world origin that faces the viewer.
    void FanTouYing2Dto3D(float planeX, float planeY, float angle1, float angle2, float& x, float& y, float& z) const;

    /// Maps a rectangle without projection. With reversed y the result has top <= bottom.
    virtual CRect FPtoDP(const CFRect& rect) const;
    /// Projects a point and maps it.
    virtual CPoint FPtoDP(const CFPoint& point) const;
    /// A world length in device units.
    virtual double FPtoDP(double length) const;
    /// Maps x and y without projection.
    virtual CPoint FP2toDP(const CFPoint& point) const;
    /// Always (0, 0, 0, 0). Pass a CRect to have a rectangle mapped.
    virtual CFRect DPtoFP(const RECT& rect) const;
    /// A device length in world units.
    virtual double DPtoFP(int length) const;
    /// The rectangle of the projection plane that a device rectangle shows.
    virtual CFRect DPtoFP(const CRect& rect) const;
    /// The point of the projection plane that a device point shows, with the origin's z.
    virtual CFPoint DPtoFP(const CPoint& point) const;
    /// The world point that a device point shows, on the plane that FanTouYing2Dto3D assumes.
    virtual CFPoint DPtoFP3(const CPoint& point) const;

    /// These five give zeros. They are there for derived systems to define.
    virtual CFRect FPtoDPF(const CFRect& rect) const;
    virtual CFPoint FPtoDPF(const CFPoint& point) const;
    virtual CFPoint WPtoFP(const CFPoint& point) const;
    virtual CPoint WPtoDP(const CFPoint& point) const;
    virtual CFPoint WPtoDPF(const CFPoint& point) const;

    /// -1 at the viewport's left edge and +1 at its right edge.
    virtual double getXnormalized(int x) const;
    /// -1 at the viewport's bottom edge and +1 at its top edge.
    virtual double getYnormalized(int y) const;

private:
    const Corvane::Projection& ProjectionAt(float angle1, float angle2) const;

    // The last projection used. It is checked against the angles on every use.
    mutable Corvane::Projection m_projection;
};

/// The system that a new drawing document starts with.
extern CORVANE_API CFCoor G_ConCoor;
/// A spare system for the host. The library never assigns it.
extern CORVANE_API CFCoor G_ConCoor_bak;
