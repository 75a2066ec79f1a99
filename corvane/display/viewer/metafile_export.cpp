// Recording a drawing as a Windows metafile.
#include <corvane/display/viewer/metafile_export.h>
#include <corvane/display/viewer/scoped_coor.h>
#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/dc.h>
#include <corvane/geometry/shapes/coor.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

using namespace Corvane;

namespace {

// Sizes a page from the drawing's extent, plays the drawing into a metafile through a temporary
// coordinate system, and checks the file on disk before it is committed. The caller's `w` and `h`
// are inputs until the commit has succeeded and outputs only after it, so each failure path leaves
// them alone.
constexpr float LargestMetafileExtent = 32767;
constexpr double SmallestDrawingExtent = 1e-5;

/// Each edge moves out by a twentieth of the size reached so far.
CFRect WithMargins(CFRect extent) {
    // The order matters, as `Width()` grows between the two lines: 0 to 100 becomes -5 to 105.25,
    // not -5 to 105.
    extent.minX -= extent.Width() / 20;
    extent.maxX += extent.Width() / 20;
    extent.minY -= extent.Height() / 20;
    extent.maxY += extent.Height() / 20;
    return extent;
}

/// Whether the file holds all that its header says, since the system may leave a metafile short on a full disk and
/// still give it a handle.
bool IsWholeMetafile(const wchar_t* path) {
    constexpr std::uint16_t HeaderWords = 9;
    constexpr std::uint16_t InMemory = 1, OnDisk = 2;
    const FileHandle file = OpenFile(path, L"rb");
    BinaryReader reader(file.get());
    std::uint16_t type = 0, headerWords = 0, version = 0;
    std::uint32_t words = 0;
    // The reads follow the order of the metafile header's fields; the version is read only to get
    // past it to the size.
    if (!reader.ReadInto(type, headerWords, version, words)) return false;
    if ((type != InMemory && type != OnDisk) || headerWords != HeaderWords) return false;
    // The header counts 16-bit words, hence the doubling, in 64 bits so that a large count cannot
    // overflow.
    return std::fseek(file.get(), 0, SEEK_END) == 0 && _ftelli64(file.get()) == std::int64_t{words} * 2;
}

bool Record(DXF& drawing, const wchar_t* path, CFCoor& coor, bool axonometric, float a1, float a2) {
    CMetaFileDC dc;
    if (!dc.Create(path)) return false;
    dc.SetMapMode(MM_ANISOTROPIC);
    // Windows ignores a window extent in the fixed mapping modes, so the anisotropic mode has to
    // be set first.
    dc.SetWindowExt(coor.m_rcViewport.Size());
    dc.SetBkColor(RGB(0, 0, 0));
    // `coor` is a local of the caller, and the drawing must not keep pointing at it afterwards.
    const ScopedCoor keptCoor(&drawing);
    if (axonometric)
        drawing.Draw3D(&dc, &coor, a1, a2);
    else
        drawing.Draw(&dc, &coor, CRect(0, 0, 0, 0));
    const HMETAFILE metafile = dc.Close();
    // Deleting the handle of a disk metafile leaves the file itself, which is then measured.
    return metafile && ::DeleteMetaFile(metafile) && IsWholeMetafile(path);
}

}  // namespace

int CreateMetaFileW(DXF* pDxf, const wchar_t* path, float& w, float& h, int b3D, float a1, float a2) {
    if (!pDxf || !path) return 0;
    const CFRect extent = WithMargins(b3D ? pDxf->GetFRect3D(a1, a2) : pDxf->GetFRect());
    // A horizontal or vertical line has an extent of zero one way; the floor keeps the divisor
    // below above zero.
    const double worldWidth = std::max<double>(extent.Width(), SmallestDrawingExtent);
    const double worldHeight = std::max<double>(extent.Height(), SmallestDrawingExtent);
    // Only the longer side's size is used: an extent of 400 by 200 with `w` = 1000 gets the scale
    // 2.5 and is recorded as 1000 by 500, whatever `h` was.
    const float longerSide = std::min(worldWidth > worldHeight ? w : h, LargestMetafileExtent);
    // Written as a negation so that a NaN size is refused too; the sum is not finite if either
    // side is not.
    if (!(longerSide > 0) || !std::isfinite(worldWidth + worldHeight)) return 0;

    const double scale = longerSide / std::max(worldWidth, worldHeight);
    const auto width = static_cast<float>(worldWidth * scale);
    const auto height = static_cast<float>(worldHeight * scale);
    CFCoor coor;
    coor.Init({extent.minX, extent.maxY}, static_cast<float>(scale), TRUE);
    // Players divide by the window extent.
    coor.m_rcViewport = CRect(0, 0, std::max(SaturatedInt(width), 1), std::max(SaturatedInt(height), 1));

    ReplacingFile file(path, L"wb");
    if (!file || !Record(*pDxf, file.ReleasePath(), coor, b3D, a1, a2)) return file.Fail();
    if (!file.Commit()) return 0;
    w = width;
    h = height;
    return 1;
}
