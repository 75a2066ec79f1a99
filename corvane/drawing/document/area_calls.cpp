// The calls that add hatches and wipeouts to a drawing.
#include <corvane/drawing/document/entity_calls.h>

using namespace Corvane;

namespace {

// Builds hatches and wipeouts from coordinate arrays and adds them to a drawing. The float and
// double overloads share one template for each kind of entity. Each template sets the attributes
// of a new entity, checks the arrays, fills the entity in and only then moves it into `Store`, so
// a refused call adds no entity and returns null. The pointer returned on success is for use, not
// for deletion, since ownership has gone to `Store`.
constexpr int PredefinedPattern = 1;
constexpr const wchar_t* SolidPattern = L"SOLID";

template <class Real>
using Values = CArray<Real, Real>;

// The overloads fill this by position, so the order of the fields is part of the contract:
// swapping the two strings, or angle and scale, would still compile. Angle and scale are doubles
// so that both overloads can share it.
struct HatchSettings {
    const wchar_t* patternFile;
    const wchar_t* pattern;
    double angle;
    double scale;
    bool doubled;
    bool associative;
    int style;
};

template <class Real>
ACAD_HATCH* WriteHatch(DXF& document, const Values<Real>& x, const Values<Real>& y, const Values<Real>& bulges,
                       const HatchSettings& settings, const wchar_t* layer, const wchar_t* colour) {
    auto hatch = std::make_unique<ACAD_HATCH>();
    // Each x needs a y, while surplus y values do not cause a refusal. On this return the
    // `unique_ptr` deletes the unfinished hatch.
    if (!SetAttributes(document, *hatch, layer, ColourFromText(colour)) || y.GetSize() < x.GetSize()) return nullptr;
    // Elevation 0 and the normal (0, 0, 1) lay the hatch in the world XY plane, so x and y need no
    // conversion.
    hatch->setElevation(0);
    hatch->setNormal(0, 0, 1);
    // Other programs fill by the flag, and we by the name.
    hatch->setSolidFlag(settings.pattern && _wcsicmp(settings.pattern, SolidPattern) == 0);
    // Matches the single `setBoundary` call below: all the points form one outline.
    hatch->setNumBoundary(1);
    hatch->setAssociative(settings.associative);
    hatch->setHatchStyle(settings.style);
    hatch->setParttern(PredefinedPattern, settings.patternFile, settings.pattern, settings.angle, settings.scale,
                       settings.doubled);
    hatch->setBoundary(ACAD_HATCH::HATCH_BOUNDARY_DATA::PolylinePath, x, y, bulges);
    // The cast relies on `Store` returning the very entity that was moved into it.
    return static_cast<ACAD_HATCH*>(&Store(document, std::move(hatch)));
}

/// Spans the wipeout's frame over its clip points and makes those relative to the frame's corner.
void FitFrame(ACAD_WIPEOUT& wipeout) {
    // Taken as a copy before the points move, because the loops below change what it was measured
    // from. Clip points (10, 20) and (30, 50) give the corner (10, 20), the sides 20 and 30, and
    // the relative points (0, 0) and (20, 30).
    const CFRect box = wipeout.GetFRect();
    wipeout.m_ptInsert = CFPoint(box.minX, box.minY, 0);
    wipeout.m_vecU = CFPoint(box.Width(), 0, 0);
    wipeout.m_vecV = CFPoint(0, box.Height(), 0);
    for (double& x : wipeout.m_arrClipX) x -= box.minX;
    for (double& y : wipeout.m_arrClipY) y -= box.minY;
}

template <class Real>
ACAD_WIPEOUT* WriteWipeout(DXF& document, std::span<const Real> x, std::span<const Real> y, int clipType,
                           const wchar_t* layer, const wchar_t* colour) {
    auto wipeout = std::make_unique<ACAD_WIPEOUT>();
    if (!SetAttributes(document, *wipeout, layer, ColourFromText(colour)) || y.size() < x.size()) return nullptr;
    wipeout->m_nClipType = clipType;
    // Runs over the count of x, which the check above has shown to be no more than that of y;
    // surplus y values are dropped.
    for (std::size_t i = 0; i < x.size(); ++i) {
        wipeout->m_arrClipX.Add(x[i]);
        wipeout->m_arrClipY.Add(y[i]);
    }
    // Has to follow the loop, since the frame comes from the points, and precede `Store`, which
    // takes the wipeout away.
    FitFrame(*wipeout);
    return static_cast<ACAD_WIPEOUT*>(&Store(document, std::move(wipeout)));
}

}  // namespace

ACAD_HATCH* DXF::Write_Hatch(const Values<float>& x, const Values<float>& y, const Values<float>& bulges,
                             const wchar_t* patternFile, const wchar_t* pattern, float angle, float scale, bool doubled,
                             bool associative, int hatchStyle, const wchar_t* layer, const wchar_t* colour) {
    return WriteHatch(*this, x, y, bulges, {patternFile, pattern, angle, scale, doubled, associative, hatchStyle},
                      layer, colour);
}

ACAD_HATCH* DXF::Write_Hatch(const Values<double>& x, const Values<double>& y, const Values<double>& bulges,
                             const wchar_t* patternFile, const wchar_t* pattern, double angle, double scale,
                             bool doubled, bool associative, int hatchStyle, const wchar_t* layer,
                             const wchar_t* colour) {
    return WriteHatch(*this, x, y, bulges, {patternFile, pattern, angle, scale, doubled, associative, hatchStyle},
                      layer, colour);
}

ACAD_WIPEOUT* DXF::Write_Wipeout(const Values<float>& x, const Values<float>& y, const wchar_t* layer,
                                 const wchar_t* colour) {
    // The type is named because the arrays reach the template as spans, and a template argument
    // cannot be deduced through that conversion.
    return WriteWipeout<float>(*this, x, y, ACAD_IMAGE::ClipPolygon, layer, colour);
}

ACAD_WIPEOUT* DXF::Write_Wipeout(const Values<double>& x, const Values<double>& y, const wchar_t* layer,
                                 const wchar_t* colour) {
    return WriteWipeout<double>(*this, x, y, ACAD_IMAGE::ClipPolygon, layer, colour);
}

ACAD_WIPEOUT* DXF::Write_Wipeout(float x1, float y1, float x2, float y2, const wchar_t* layer, const wchar_t* colour) {
    // The conversions select the double overload; with plain floats this function would call
    // itself without end.
    return Write_Wipeout(double{x1}, double{y1}, double{x2}, double{y2}, layer, colour);
}

ACAD_WIPEOUT* DXF::Write_Wipeout(double x1, double y1, double x2, double y2, const wchar_t* layer,
                                 const wchar_t* colour) {
    // A rectangular clip is given by two opposite corners, not four points: (1, 2) and (5, 8) end
    // up as (0, 0) and (4, 6) in a frame of 4 by 6.
    const double x[] = {x1, x2}, y[] = {y1, y2};
    return WriteWipeout<double>(*this, x, y, ACAD_IMAGE::ClipRectangle, layer, colour);
}
