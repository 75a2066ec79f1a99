// The IMAGE entity.
#pragma once

#include <corvane/drawing/entities/entity.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/string.h>

#include <vector>

namespace Corvane {

/// The fields of an image that `ACAD_IMAGE::Ini` resets.
struct ImageSettings {
    /// Values of `m_nClipType`.
    static constexpr int ClipRectangle = 1;
    static constexpr int ClipPolygon = 2;

    CFPoint m_ptInsert;
    CFPoint m_vecU{1, 0, 0};  ///< One pixel along the image's rows, in drawing units.
    CFPoint m_vecV{0, 1, 0};  ///< One pixel up its columns.
    float m_fSizeU = 1;       ///< Pixels.
    float m_fSizeV = 1;
    int m_nDisplayFlags = 7;
    int m_nBrightness = 50;
    int m_nContrast = 50;
    int m_nFade = 0;
    int m_nClipState = 0;
    int m_nClipType = ClipPolygon;
};

/// The frame of a raster image, drawn as its clip boundary filled with the background colour. It is written in the
/// 2000 form only and never read. `Draw` does not use its offset, and draws nothing in a metafile.
class CORVANE_API ACAD_IMAGE : public ACAD_ENTITY, public ImageSettings {
public:
    ACAD_IMAGE() = default;
    ACAD_IMAGE(const ACAD_IMAGE&) = delete;
    /// Copies all but owner, ID, selection, R12 flag and handle.
    ACAD_IMAGE& operator=(const ACAD_IMAGE& source);
    /// Resets the image's settings. The common fields and the clip points stay.
    virtual void Ini();
    /// The record's name.
    virtual CString GetObjectName();
    /// The record's subclass marker.
    virtual CString GetSubClassName();

    ACAD_Entity_Type GetType() override { return ENTITY_IMAGE; }
    CFRect GetFRect() override;
    CFRect GetFRect3D(double a, double b) override;
    void Draw(CDC* dc, CFCoor* coor, double dx, double dy) override;
    using ACAD_ENTITY::HitTest;
    int HitTest(const CFRegion& region, int mode, double a, double b) override;
    int Transform(const Transformation& transformation) override;

    /// The clip points as offsets from the insertion point, in drawing units; of a rectangle, two opposite corners.
    /// Values without a partner in the other array are not used.
    CArray<double, double> m_arrClipX;
    CArray<double, double> m_arrClipY;

protected:
    void WriteRecord(GroupWriter& writer, DxfForm form) override;

private:
    int ClipPointCount() const;
    std::vector<DxfPoint> ClipPoints() const;
    std::vector<DxfPoint> Boundary() const;
    void WriteClipBoundary(GroupWriter& writer) const;
};

}  // namespace Corvane
