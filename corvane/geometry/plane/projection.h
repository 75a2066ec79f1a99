// The axonometric projection of space onto the drawing plane.
#pragma once

#include <corvane/export.h>

namespace Corvane {

/// A view's sines and cosines, worked out once for projecting many points. Gives exactly what TouYing3Dto2D gives.
class CORVANE_API Projection {
public:
    /// The front elevation: both angles 0.
    constexpr Projection() = default;
    /// `turn` is about the vertical axis; a `tilt` of pi/2 looks straight down and 0 horizontally.
    Projection(float turn, float tilt);

    bool HasAngles(float turn, float tilt) const { return turn == m_turn && tilt == m_tilt; }

    void Project(float x, float y, float z, float& planeX, float& planeY) const {
        planeX = m_cosTurn * x + m_sinTurn * y;
        planeY = m_cosTilt * z + (m_cosTurn * y - m_sinTurn * x) * m_sinTilt;
    }
    /// Finds the point of the ground plane or, where that is seen edge-on, of the plane that faces the viewer.
    void Unproject(float planeX, float planeY, float& x, float& y, float& z) const;

private:
    float m_turn = 0;
    float m_tilt = 0;
    float m_sinTurn = 0;
    float m_cosTurn = 1;
    float m_sinTilt = 0;
    float m_cosTilt = 1;
};

}  // namespace Corvane

/// Projects (TouYing) one point. Turn 0 with tilt pi/2 is the plan (x, y); both 0 is the front elevation (x, z).
CORVANE_API void TouYing3Dto2D(float x, float y, float z, float turn, float tilt, float& planeX, float& planeY);
