// Turning and moving the camera.
#include <corvane/view3d/gl/camera.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace {

// Keeps the camera as an eye and a viewed point, and steers it by pointer and keys. A turn swings
// the viewed point about the eye, while a walk shifts both by the same step and so leaves the
// direction alone. Sideways steps use the stored m_vStrafe, so Update has to follow a turn before
// they go the new way. The rest point and the summed tilt belong to all cameras together.
constexpr float PixelsPerRadian = 1000;
constexpr float SteepestLook = 1;
constexpr float KeyStep = 0.1f;

POINT restPoint{};
float verticalLook = 0;

bool IsHeld(int key, int otherKey) {
    constexpr int Down = 0x80;
    return ((GetKeyState(key) | GetKeyState(otherKey)) & Down) != 0;
}

}  // namespace

void Corvane::SetMouseLookArea(SIZE size) {
    restPoint = {size.cx >> 1, size.cy >> 1};
}

void CCamera::PositionCamera(float posX, float posY, float posZ, float viewX, float viewY, float viewZ, float upX,
                             float upY, float upZ) {
    m_vPosition = {posX, posY, posZ};
    m_vView = {viewX, viewY, viewZ};
    m_vUpVector = {upX, upY, upZ};
}

// The part of the sight along the axis stays and the rest turns about it. An axis that isn't of
// length 1 would also change the sight's length.
void CCamera::RotateView(float angle, float x, float y, float z) {
    const CVector3 axis(x, y, z), sight = m_vView - m_vPosition;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    m_vView = m_vPosition + sight * cosine + (axis ^ sight) * sine + axis * ((axis * sight) * (1 - cosine));
}

void CCamera::SetViewByMouse() {
    POINT pointer{};
    if (!GetCursorPos(&pointer) || (pointer.x == restPoint.x && pointer.y == restPoint.y)) return;
    SetCursorPos(restPoint.x, restPoint.y);

    // A pointer 200 pixels left of the rest point gives a turn of 0.2 radians.
    const float turn = (restPoint.x - pointer.x) / PixelsPerRadian;
    const float tilt = (restPoint.y - pointer.y) / PixelsPerRadian;
    verticalLook -= tilt;
    if (std::abs(verticalLook) > SteepestLook) {
        verticalLook = std::copysign(SteepestLook, verticalLook);
        return;
    }

    CVector3 right = (m_vView - m_vPosition) ^ m_vUpVector;
    right.Normalize();
    RotateView(tilt, right.x, right.y, right.z);
    RotateView(turn, 0, 1, 0);
}

void CCamera::Walk(CVector3 direction, float speed) {
    const CVector3 step(direction.x * speed, 0, direction.z * speed);
    m_vPosition = m_vPosition + step;
    m_vView = m_vView + step;
}

void CCamera::MoveCamera(float speed) {
    CVector3 sight = m_vView - m_vPosition;
    sight.Normalize();
    // Walk drops y after the sight is normalised, so a sloping view walks slower: along (0, 0.6,
    // 0.8), a speed of 0.1 moves 0.08 in z.
    Walk(sight, speed);
}

void CCamera::StrafeCamera(float speed) {
    Walk(m_vStrafe, speed);
}

void CCamera::CheckForMovement() {
    if (IsHeld(VK_UP, 'W')) MoveCamera(KeyStep);
    if (IsHeld(VK_DOWN, 'S')) MoveCamera(-KeyStep);
    if (IsHeld(VK_LEFT, 'A')) StrafeCamera(-KeyStep);
    if (IsHeld(VK_RIGHT, 'D')) StrafeCamera(KeyStep);
}

void CCamera::Update() {
    m_vStrafe = (m_vView - m_vPosition) ^ m_vUpVector;
}

void CCamera::Look() const {
    gluLookAt(m_vPosition.x, m_vPosition.y, m_vPosition.z, m_vView.x, m_vView.y, m_vView.z, m_vUpVector.x,
              m_vUpVector.y, m_vUpVector.z);
}
