// Moving and turning the camera.
#include <corvane/view3d/gl/window.h>
#include <tests/support/host_window.h>
#include <tests/view3d/scene.h>

using namespace Corvane::Testing;

// Moves a camera by calls, keys and pointer, and compares its position and its view point, which
// shift together when it walks. The direction (0, 3, -4) has length 5, so a step of 5 moves z by
// -4 and drops the 3 in y.
TEST(Camera, WalksInXAndZOnly) {
    CCamera camera;
    camera.PositionCamera(0, 0, 0, 0, 3, -4, 0, 1, 0);
    camera.Update();
    camera.MoveCamera(5);
    camera.StrafeCamera(0.5);
    EXPECT_THAT(camera.Position(), PointNear({2, 0, -4}));
    EXPECT_THAT(camera.View(), PointNear({2, 3, -8}));

    BYTE keys[256] = {};
    keys[VK_UP] = keys['W'] = keys['A'] = 0x80;
    GetKeyState(VK_UP);  // Brings the thread's key states up to date, so that they stay as they are set.
    SetKeyboardState(keys);
    // Up and W together count as one step: z changes by 0.1 * -4 / 5, and A moves x by -0.4.
    camera.CheckForMovement();
    std::ranges::fill(keys, 0);
    SetKeyboardState(keys);
    EXPECT_THAT(camera.Position(), PointNear({1.6f, 0, -4.08f}));
}

TEST(Camera, FollowsThePointerUpToARadianOfTilt) {
    HostWindow host;
    COpenGlWnd window;
    window.Create({0, 0, 400, 200}, &host, 1);
    CCamera camera;
    const auto lookFrom = [&](int x, int y) {
        camera.PositionCamera(1, 0, 0, 1, 0, -1, 0, 1, 0);
        SetCursorPos(x, y);
        camera.SetViewByMouse();
        return camera.View() - camera.Position();
    };
    EXPECT_THAT(lookFrom(700, 100), PointNear({std::sin(0.5f), 0, -std::cos(0.5f)}));
    EXPECT_THAT(lookFrom(200, 700), PointNear({0, -std::sin(0.6f), -std::cos(0.6f)}));
    // The tilt adds up over calls, although the view is reset: 0.6 + 0.6 passes 1, so nothing
    // turns, not even sideways.
    EXPECT_THAT(lookFrom(700, 700), PointNear({0, 0, -1}));
}
