// The OpenGL window in a host: its context, mouse, picking, textures and drawings.
#include <corvane/drawing/document/builder/space_builder.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/view3d/view3d.h>
#include <tests/support/files.h>
#include <tests/support/host_window.h>
#include <tests/support/messages.h>
#include <tests/view3d/scene.h>

using namespace Corvane;
using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

// Puts an OpenGL window over a placeholder control in a host and drives it with mouse messages and
// direct settings. The window asks its host for the picture: each GlDrawScene notification runs
// the function that the test stored in drawScene. Picking relies on the same function, whose
// shapes carry names as well as colours, so that what is picked can be compared with the pixel on
// show. Results are read back from the current context as pixels, matrices, textures or captured
// shapes.
constexpr int PlaceId = 7;

struct SceneHost : HostWindow {
    // Does nothing at first, because a redraw may arrive before a test sets it, and calling an
    // empty std::function throws.
    std::function<void()> drawScene = [] {};

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_OPENGL_NOTIFY && wParam == GlDrawScene) drawScene();
        // Every message goes on to the base class, so that a test can still ask for it with
        // Received.
        return HostWindow::WindowProc(message, wParam, lParam);
    }
};

struct GlWindow : testing::Test {
    GlWindow() {
        place.Create(L"STATIC", L"", WS_CHILD, {10, 20, 310, 220}, &host, PlaceId);
        EXPECT_EQ(CreateOpenGlWnd(&host, &view, PlaceId, SW_SHOW), 1);
        view.GetClientRect(&client);
        view.m_Camera.PositionCamera(0, 0, 10, 0, 0, 0, 0, 1, 0);
    }

    COLORREF Pixel(int x, int y) const {
        COLORREF colour = 0;
        // OpenGL counts rows from the bottom, mouse positions from the top. The three bytes arrive
        // as red, green, blue, the order of a COLORREF from its lowest byte.
        glReadPixels(x, client.Height() - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, &colour);
        return colour;
    }
    void Drag(UINT down, int dx, int dy) {
        SendMouse(view, down, {50, 50});
        SendMouse(view, WM_MOUSEMOVE, {50 + dx, 50 + dy});
        // For each mouse button, the message for up is the one for down plus 1.
        SendMouse(view, down + 1, {50 + dx, 50 + dy});
    }
    void Wheel(int notches) { view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA)); }

    // Members are destroyed in reverse order, so the view goes before its placeholder and its
    // host.
    SceneHost host;
    CWnd place;
    COpenGlWnd view;
    CRect client;
};

/// A square whose red is its name.
void DrawNamedSquare(GLuint name, float left, float size, float z) {
    // Names have an effect only in selection mode, so the same code serves for drawing and for
    // picking.
    glPushName(name);
    // The colour takes one byte, so only names up to 255 can be read back from a pixel.
    glColor3ub(name, 0, 0);
    glPushMatrix();
    glTranslatef(0, 0, z);
    glRectf(left, -1, left + size, size - 1);
    glPopMatrix();
    glPopName();
}

std::string BitmapFile(int width, int height, WORD bits, const std::string& pixels) {
    // The pixels start at byte 54, after headers of 14 and 40 bytes. They are appended as given,
    // so a header can promise more than the file holds.
    const BITMAPFILEHEADER file{0x4D42, 0, 0, 0, 54};
    const BITMAPINFOHEADER info{40, width, height, 1, bits, 0, 0, 0, 0, 0, 0};
    return std::string(reinterpret_cast<const char*>(&file), sizeof file) +
           std::string(reinterpret_cast<const char*>(&info), sizeof info) + pixels;
}

}  // namespace

TEST_F(GlWindow, FollowsItsControlAndKeepsProportions) {
    // Set before the move, which works out the projection anew.
    view.m_bPerspective = 0;
    place.MoveWindow(5, 5, 106, 206);
    EXPECT_EQ(MoveOpenGlWnd(&host, &view, PlaceId), 1);
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // In a centred orthographic projection this is half the visible width. 50 to 100 is the ratio
    // of a picture of 100 by 200 pixels in the control of 106 by 206.
    EXPECT_FLOAT_EQ(1 / projection[0], 50);
    EXPECT_FLOAT_EQ(1 / projection[5], 100);

    host.Forget();
    view.RedrawWindow();
    EXPECT_THAT(host.Received(WM_OPENGL_NOTIFY), ElementsAre(Notification{WM_OPENGL_NOTIFY, GlDrawScene, 0}));
}

TEST_F(GlWindow, PicksWhatThePixelShowsInBothProjections) {
    host.drawScene = [&] {
        glEnable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        view.m_Camera.Look();
        DrawNamedSquare(10, -3, 4, 0);
        // Nearer to the camera than the first square and partly in front of it: where x is between
        // 0 and 1, the pick must be 20.
        DrawNamedSquare(20, 0, 2, 3);
    };
    view.m_fOrthoLeft = view.m_fOrthoBottom = -8;
    view.m_fOrthoRight = view.m_fOrthoTop = 8;
    for (const int perspective : {1, 0}) {
        view.SizeOpenGLScreen(client.Width(), client.Height(), perspective);
        host.drawScene();
        std::map<int, int> seen;
        for (int y = 3; y < client.Height() - 3; y += 11)
            for (int x = 3; x < client.Width() - 3; x += 11) {
                const int name = Pixel(x, y) ? GetRValue(Pixel(x, y)) : -1;
                // Skips samples within about two pixels of an edge, where drawing and picking may
                // round differently. The loops stay 3 pixels inside the window for these
                // neighbours.
                if (Pixel(x - 2, y - 2) != Pixel(x + 2, y + 2) || Pixel(x - 2, y + 2) != Pixel(x + 2, y - 2)) continue;
                ASSERT_EQ(view.RetrieveObjectID(x, y), name) << x << ", " << y;
                ++seen[name];
            }
        // Both squares and the background, -1, were really sampled.
        EXPECT_EQ(seen.size(), 3);
    }
}

TEST_F(GlWindow, PicksAmongManyHitsWithNestedAndMissingNames) {
    host.drawScene = [&] {
        glLoadIdentity();
        DrawNamedSquare(1, -1, 2, -9);
        glTranslatef(0, 0, -2);
        // The nearest shape has no name, and the pick must pass over it.
        glRectf(-1, -1, 1, 1);
        // 998 further hits, all behind the groups, which must not crowd out the answer.
        for (int name = 2; name < 1000; ++name) DrawNamedSquare(name, -1, 2, -5);
        for (const int group : {2000, 3000}) {
            glPushName(group);
            // Within a group the name stack is 2000, 5, and the outer name is the one reported.
            // Both groups lie at the same depth, so the first one drawn wins.
            DrawNamedSquare(5, -1, 2, -1);
            glPopName();
        }
    };
    view.EnableSelect();
    host.Forget();
    Click(view, client.CenterPoint(), MK_SHIFT);
    EXPECT_EQ(view.m_nSelectedID, 2000);
    EXPECT_THAT(host.Received(WM_OPENGL_NOTIFY),
                testing::Contains(Notification{WM_OPENGL_NOTIFY, GlClick, MK_LBUTTON | MK_SHIFT}).Times(2));
    view.DisableSelect();
    EXPECT_EQ(view.m_nSelectedID, -1);
}

TEST_F(GlWindow, TheModeDecidesWhatTheMouseMoves) {
    // The pan expected in each mode after the middle drag of (20, 40). With the speeds below, 40
    // pixels make 4 in y or 8 in z, and 20 pixels make 4 in z. The last mode doesn't pan.
    const CFPoint pans[] = {{1, -4, 0},  {1, -4, 0}, {1, 0, 8},   {-1, 0, 8}, {0, -4, 4},
                            {0, -4, -4}, {1, -4, 0}, {-1, -4, 0}, {0, 0, 0}};
    view.m_fPanSpeedY = 0.1f;
    view.m_fPanSpeedZ = 0.2f;
    for (int mode = 0; const CFPoint& pan : pans) {
        SCOPED_TRACE(mode);
        view.m_nViewMode = mode;
        view.m_fPanX = view.m_fPanY = view.m_fPanZ = view.m_fRotY = 0;
        view.m_fRotX = 359.5;
        view.m_fScale = 1;
        view.m_Camera.PositionCamera(0, 0, 10, 0, 0, 0, 0, 1, 0);
        Drag(WM_MBUTTONDOWN, 20, 40);
        Drag(WM_LBUTTONDOWN, -1, 1);
        Drag(WM_RBUTTONDOWN, 0, 10);
        Wheel(2);
        EXPECT_THAT(CFPoint(view.m_fPanX, view.m_fPanY, view.m_fPanZ), PointNear(pan));
        // Only the first two modes turn. Past 360 the angle restarts at exactly 0, and below 0 at
        // exactly 360.
        EXPECT_EQ(view.m_fRotX, mode < 2 ? 0 : 359.5);
        EXPECT_EQ(view.m_fRotY, mode < 2 ? 360 : 0);
        // Mode 0 moves the camera and leaves the scale; the others do the reverse.
        EXPECT_FLOAT_EQ(view.m_Camera.Position().z, mode == 0 ? 7 : 10);
        EXPECT_FLOAT_EQ(view.m_fScale, mode == 0 ? 1 : 1.1f);
        ++mode;
    }
    for (int i = 0; i < 30; ++i) Wheel(-1);
    // The scale stops at this minimum instead of reaching 0 or turning negative.
    EXPECT_NEAR(view.m_fScale, 0.05, 1e-5);
}

TEST_F(GlWindow, ASecondWindowOnlyBorrowsTheContext) {
    ASSERT_EQ(view.SetGLFont(L"宋体", 16), 1);
    const auto label = [&] {
        glLoadIdentity();
        glTranslatef(-1, 0, -5);
        return RedInk([&] { view.glFont()->PrintText(L"桩 %d", 1); }).pixels;
    };
    const int pixels = label();
    ASSERT_GT(pixels, 0);
    {
        COpenGlWnd second;
        ASSERT_TRUE(second.Create({400, 0, 700, 200}, &host, 8));
        EXPECT_EQ(second.m_hRC, view.m_hRC);
        second.SetGLFont(L"Arial", 16);
    }
    // The second window has set its own font and is gone by now; neither may touch the first
    // window's context or glyphs.
    EXPECT_EQ(label(), pixels);

    view.DestroyWindow();
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    ASSERT_TRUE(view.Create({0, 0, 300, 200}, &host, 9));
    // The glyph lists went with the old context, so the new one needs the font again.
    view.SetGLFont(L"宋体", 16);
    EXPECT_EQ(label(), pixels);
}

TEST_F(GlWindow, TexturesComeFromWholeTrueColourBitmapsOnly) {
    const WorkFolder folder;
    const auto load = [&](const std::string& bytes, int slot = 1) {
        return view.CreateTexture(WideToAnsi(folder.Write(L"纹理.bmp", bytes)).c_str(), slot);
    };
    const auto texels = [] {
        // A row of one RGB texel has 3 bytes, which the default pack alignment pads to 4. So each
        // row fills one COLORREF, whose top byte stays 0.
        std::array<COLORREF, 2> colours{};
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, colours.data());
        return colours;
    };
    view.SetTextNum(2);
    // Bytes are blue, green, red. The dash pads the first row to 4 bytes; the last row may end
    // without padding.
    ASSERT_EQ(load(BitmapFile(1, 2, 24, "\1\2\3-\4\5\6")), 1);
    EXPECT_THAT(texels(), ElementsAre(RGB(3, 2, 1), RGB(6, 5, 4)));
    // A negative height stores the top row first, while OpenGL keeps the bottom row first, so the
    // texels come out swapped. The fourth byte is ignored.
    ASSERT_EQ(load(BitmapFile(1, -2, 32, "\1\2\3\7\4\5\6\7")), 1);
    EXPECT_THAT(texels(), ElementsAre(RGB(6, 5, 4), RGB(3, 2, 1)));

    const GLuint texture = view.m_pTextures[1];
    // In turn: too few bits per pixel, 6 bytes where two rows need 7, a size that overflows, a
    // height that can't be negated, and a header cut short.
    for (const std::string& bytes :
         {BitmapFile(1, 1, 8, "abcd"), BitmapFile(1, 2, 24, "abcdef"), BitmapFile(INT_MAX, INT_MAX, 32, "abcd"),
          BitmapFile(1, INT_MIN, 24, "abcd"), std::string("BM")})
        EXPECT_EQ(load(bytes), 0);
    // Two slots are numbered 0 and 1.
    EXPECT_EQ(load(BitmapFile(1, 1, 24, "abcd"), 2), 0);
    EXPECT_EQ(view.CreateTexture(nullptr, 1), 0);
    // A failed load leaves the earlier texture in its slot.
    EXPECT_EQ(view.m_pTextures[1], texture);
    view.SetTextNum(1);
    EXPECT_FALSE(glIsTexture(texture));
}

TEST_F(GlWindow, ShowsADrawingAboutItsCentreAndAFieldInItsColours) {
    LoadShx(Fixture().c_str());
    const std::unique_ptr<CDXF_3D> drawing(NewMem3DDxf());
    CChang field;
    const CFPoint corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}};
    field.AddTri(corners);
    field.m_nSurfaceValue = 0;
    view.m_pDxf = drawing.get();
    view.m_pChang = &field;
    const auto frame = [&] {
        // The list is built anew for each frame, so that it shows the changed field and drawing.
        EXPECT_EQ(view.BuildListDxf(), 1);
        return Capture([&] { view.RenderDxf(); });
    };

    // Everything is drawn at half its size.
    const auto [low, alsoLow, high] = frame().triangles.at(0);
    // The value points up along y, and the field's y points away along -z: (0, 1) with value 1
    // becomes (0, 0.5, -0.5).
    EXPECT_THAT(high, PointNear({0, 0.5, -0.5}, 1e-3));
    EXPECT_EQ(high.colour, RGB(255, 0, 0));
    EXPECT_NE(low.colour, high.colour);

    view.m_pChang = nullptr;
    drawing->SetCurColor(L"3");
    drawing->Draw_Line(1000, 0, 0, 5000, 2000, 2000);
    drawing->Draw_Point(3000, 1000, 2000);
    drawing->Draw_Text(3000, 1000, 1000, 1000, 0, L"L");
    const Scene scene = frame();
    ASSERT_EQ(scene.lines.size(), 1);
    EXPECT_EQ(scene.lines[0][0].colour, RGB(0, 255, 0));
    const CVector3 centre = (scene.lines[0][0] + scene.lines[0][1]) / 2;
    // Drawing units also shrink to a thousandth. Half the line is (2000, 1000, 1000), which
    // becomes (1, 0.5, -0.5).
    EXPECT_THAT(scene.lines[0][1] - centre, PointNear({1, 0.5, -0.5}, 1e-3));
    EXPECT_THAT(scene.points.at(0) - centre, PointNear({0, 0.5, 0}, 1e-3));
    // The text starts at the middle of the line. Low and High see only triangles, so they measure
    // the letter alone.
    EXPECT_THAT(scene.Low() - centre, PointNear({0, 0, 0}, 0.06));
    EXPECT_THAT(scene.High() - centre, PointNear({0.28f, 0.35f, 0}, 0.1));
    EXPECT_THAT(centre, PointNear({0, 0, 0}, 1e-3));
}
