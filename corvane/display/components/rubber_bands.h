// The figures that follow the mouse during input.
#pragma once

#include <corvane/display/components/component.h>

/// The base of the rubber bands, a host's own included.
class CORVANE_API CDxfWndRuberLine : public CGouJian {
public:
    /// The answer of a band that the right button ends.
    static constexpr int OpenEnded = -1;

    ~CDxfWndRuberLine() override;
    /// The number of grips with which a click completes the input.
    virtual int GetNeedJiaDianNum() { return OpenEnded; }
};

/// A rectangle between two corners, which are its grips.
class CORVANE_API CRectRuber : public CDxfWndRuberLine {
public:
    int DrawDXF(CDXF_3D* pDxf) override;
    CGouJian* Clone() const override { return new CRectRuber(*this); }
    int GetJiaDian(CArray<CFPoint>& points) override;
    int OnDragJiaDian(int index, CFPoint& delta, CString& hint) override;
    int GetNeedJiaDianNum() override { return 2; }

    /// The first and the second corner, in world units.
    float m_fX1 = 0;
    float m_fY1 = 0;
    float m_fX2 = 0;
    float m_fY2 = 0;
};

/// The segment between the two corners.
class CORVANE_API CLineRuber : public CRectRuber {
public:
    int DrawDXF(CDXF_3D* pDxf) override;
    CGouJian* Clone() const override { return new CLineRuber(*this); }
};

/// A closed polygon whose last point follows the mouse. A clone has the points only, not ID, number or status.
class CORVANE_API CPolyRuber : public CDxfWndRuberLine {
public:
    /// 0 with fewer than two points.
    int DrawDXF(CDXF_3D* pDxf) override;
    CGouJian* Clone() const override;
    /// REPLACES the array's contents, and returns 10000 whatever the count.
    int GetJiaDian(CArray<CFPoint>& points) override;
    /// Moves the last point, whatever the index.
    int OnDragJiaDian(int index, CFPoint& delta, CString& hint) override;
    /// Appends the point unless it repeats a fixed one.
    int OnLButtonDown(CFPoint& point) override;

    CArray<CFPoint> m_aPoint;  ///< In the order entered, in world units.
};

/// A counter-clockwise arc from three points: centre, start, and a point in the direction of the end.
class CORVANE_API CArcRuber : public CPolyRuber {
public:
    int DrawDXF(CDXF_3D* pDxf) override;
    CGouJian* Clone() const override;
    int OnLButtonDown(CFPoint& point) override;
    int GetNeedJiaDianNum() override { return 3; }
};

/// An open polyline.
class CORVANE_API CLinesRuber : public CPolyRuber {
public:
    int DrawDXF(CDXF_3D* pDxf) override;
    CGouJian* Clone() const override;
};
