// The sketch as one component of a sheet.
#pragma once

#include <corvane/display/components/component.h>

#include <memory>

/// A drawing, reduced to fit a sheet. Its lower left grip moves it, and its upper right one changes the scale.
class PlacedPlan : public CGouJian {
public:
    static constexpr unsigned char Type = 100;

    /// Places the drawing in the middle of an area of the sheet.
    PlacedPlan(std::shared_ptr<DXF> drawing, const CFRect& area);

    int DrawDXF(CDXF_3D* builder) override;
    CGouJian* Clone() const override { return new PlacedPlan(*this); }
    int GetJiaDian(CArray<CFPoint>& points) override;
    int OnDragJiaDian(int index, CFPoint& delta, CString& hint) override;

private:
    CFPoint FarCorner() const;

    std::shared_ptr<DXF> m_drawing;
    CFRect m_extent;   ///< Of the drawing, in its own units.
    CFPoint m_corner;  ///< Where the extent's lower left corner lies on the sheet.
    float m_scale;
};
