// The vertex of a region's boundary.
#include <corvane/geometry/shapes/shoot.h>

#include <corvane/framework/core/archive.h>
#include <corvane/geometry/detail/drawing_plane.h>

int CFShoot::IsCircle() const {
    return std::abs(C) >= Corvane::Figures::ShapeFullTurn;
}

// The point comes first and C follows, in both directions. The reserved arrays aren't archived, so
// loading leaves them unchanged.
void CFShoot::Serialize(CArchive& archive) {
    CFPoint::Serialize(archive);
    if (archive.IsStoring())
        archive << C;
    else
        archive >> C;
}
