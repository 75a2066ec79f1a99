// The axonometric projection of space onto the drawing plane.
#include <corvane/geometry/plane/projection.h>

#include <corvane/geometry/detail/figures.h>

namespace Corvane {

using Figures::Cos;
using Figures::Sin;

// The angles are kept beside their sines and cosines because HasAngles compares them exactly to
// tell whether this view can be used again.
Projection::Projection(float turn, float tilt)
    : m_turn(turn),
      m_tilt(tilt),
      m_sinTurn(Sin(turn)),
      m_cosTurn(Cos(turn)),
      m_sinTilt(Sin(tilt)),
      m_cosTilt(Cos(tilt)) {}

void Projection::Unproject(float planeX, float planeY, float& x, float& y, float& z) const {
    constexpr float edgeOnSine = 1e-7f;
    const bool groundVisible = std::abs(m_sinTilt) > edgeOnSine;
    // With z = 0, Project reduces planeY to depth * m_sinTilt, so dividing recovers the depth, and
    // the next two lines undo the turn. Seen edge-on, the depth is taken as 0 and planeY gives the
    // height instead.
    const float depth = groundVisible ? planeY / m_sinTilt : 0;
    x = m_cosTurn * planeX - m_sinTurn * depth;
    y = m_sinTurn * planeX + m_cosTurn * depth;
    z = groundVisible ? 0 : planeY / m_cosTilt;
}

}  // namespace Corvane

void TouYing3Dto2D(float x, float y, float z, float turn, float tilt, float& planeX, float& planeY) {
    Corvane::Projection(turn, tilt).Project(x, y, z, planeX, planeY);
}
