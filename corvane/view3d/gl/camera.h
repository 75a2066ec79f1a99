// A first-person camera.
#pragma once

#include <corvane/framework/core/win32.h>
#include <corvane/geometry/shapes/vector3.h>

/// An eye and the point that it looks at. It walks in x and z; its y never changes.
class CORVANE_API CCamera {
public:
    /// Sets the eye, the point looked at and the up vector.
    void PositionCamera(float posX, float posY, float posZ, float viewX, float viewY, float viewZ, float upX, float upY,
                        float upZ);
    /// Turns the view point by `angle` radians about the unit axis (x, y, z) through the eye.
    void RotateView(float angle, float x, float y, float z);
    /// Turns the view by the pointer's distance from a rest point, and puts the pointer back there. The rest point is,
    /// in screen coordinates, half the size of the OpenGL window last created. All cameras share one limit of a radian
    /// up and down.
    void SetViewByMouse();
    /// Walks along the unit view direction, or along m_vStrafe, multiplied by `speed`.
    void MoveCamera(float speed);
    void StrafeCamera(float speed);
    /// Walks a step for each held arrow key, or W, S, A and D.
    void CheckForMovement();
    /// Works out m_vStrafe.
    void Update();
    /// Multiplies the current matrix by the view.
    void Look() const;

    /// Copies of the four vectors.
    CVector3 Position() const { return m_vPosition; }
    CVector3 View() const { return m_vView; }
    CVector3 UpVector() const { return m_vUpVector; }
    CVector3 Strafe() const { return m_vStrafe; }

    CVector3 m_vPosition;          ///< The eye.
    CVector3 m_vView{0, 1, 0.5f};  ///< The point looked at.
    CVector3 m_vUpVector{0, 0, 1};
    CVector3 m_vStrafe;  ///< To the right, not normalised; zero until Update.

private:
    void Walk(CVector3 direction, float speed);
};

namespace Corvane {

/// Sets the size whose middle is the rest point of CCamera::SetViewByMouse. Internal.
void SetMouseLookArea(SIZE size);

}  // namespace Corvane
