// What is drawn into the current OpenGL context, as shapes in the coordinates of the scene.
#pragma once

#include <corvane/geometry/shapes/vector3.h>
#include <tests/support/geometry_matchers.h>
#include <tests/support/gl_feedback.h>

#include <GL/glu.h>

#include <cmath>
#include <functional>
#include <set>

inline void PrintTo(const CVector3& point, std::ostream* out) {
    PrintTo(CFPoint(point.x, point.y, point.z), out);
}

namespace Corvane::Testing {

struct Vertex : CVector3 {
    COLORREF colour = 0;
    float alpha = 0;
    float s = 0;
    float t = 0;
};

struct Scene {
    std::vector<Vertex> points;
    std::vector<std::array<Vertex, 2>> lines;
    std::vector<std::array<Vertex, 3>> triangles;
    int bitmaps = 0;

    /// The triangles whose corners all meet a condition.
    Scene Where(const std::function<bool(const Vertex&)>& condition) const {
        Scene part;
        for (const auto& triangle : triangles)
            if (std::ranges::all_of(triangle, condition)) part.triangles.push_back(triangle);
        return part;
    }
    /// The area as seen from +z: negative for clockwise triangles.
    float Area() const {
        float area = 0;
        for (const auto& [a, b, c] : triangles) area += ((b - a) ^ (c - a)).z / 2;
        return area;
    }
    /// The signed volume under the triangles. The apex is off every face, so that none can be missing unnoticed.
    float Volume() const {
        const CVector3 apex(0.3f, -0.7f, -0.4f);
        double volume = 0;
        for (const auto& [a, b, c] : triangles) volume += (a - apex) * ((b - apex) ^ (c - apex)) / 6;
        return static_cast<float>(volume);
    }
    /// The number of directed triangle edges that no triangle runs the other way: 0 for a closed, consistently wound
    /// surface. Corners are compared to a thousandth.
    std::size_t UnpairedEdges() const {
        using Corner = std::array<long long, 3>;
        const auto corner = [](const CVector3& v) {
            return Corner{std::llround(v.x * 1000), std::llround(v.y * 1000), std::llround(v.z * 1000)};
        };
        std::multiset<std::pair<Corner, Corner>> edges;
        for (const auto& triangle : triangles)
            for (std::size_t i = 0; i < 3; ++i) edges.emplace(corner(triangle[i]), corner(triangle[(i + 1) % 3]));
        std::size_t unpaired = 0;
        for (const auto& [from, to] : edges) unpaired += edges.count({to, from}) == 0;
        return unpaired;
    }
    /// The least or the greatest coordinates of the triangles.
    CVector3 Low() const { return Extreme(1); }
    CVector3 High() const { return Extreme(-1); }

private:
    CVector3 Extreme(float sign) const {
        CVector3 least(1e9f, 1e9f, 1e9f);
        for (const auto& triangle : triangles)
            for (const Vertex& v : triangle)
                least = {std::min(least.x, sign * v.x), std::min(least.y, sign * v.y), std::min(least.z, sign * v.z)};
        return least * sign;
    }
};

/// The scene's coordinates are those of the model-view matrix that `draw` leaves behind. Not for outline text:
/// Mesa 22 crashes on a display list of mixed primitives, unless it is rendering. Use RedInk for that.
inline Scene Capture(const std::function<void()>& draw) {
    std::vector<GLfloat> values(2'000'000);
    glFeedbackBuffer(values.size(), GL_3D_COLOR_TEXTURE, values.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const int size = glRenderMode(GL_RENDER);
    EXPECT_GE(size, 0);

    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLfloat* next = values.data();
    const auto vertex = [&] {
        const GLfloat* v = std::exchange(next, next + 11);
        const auto byte = [](float share) { return std::lround(share * 255); };
        double x = 0, y = 0, z = 0;
        gluUnProject(v[0], v[1], v[2], model, projection, viewport, &x, &y, &z);
        return Vertex{CVector3(x, y, z), RGB(byte(v[3]), byte(v[4]), byte(v[5])), v[6], v[7], v[8]};
    };

    Scene scene;
    while (next < values.data() + size) {
        const auto token = static_cast<GLenum>(*next++);
        if (token == GL_POINT_TOKEN) {
            scene.points.push_back(vertex());
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            scene.lines.push_back({vertex(), vertex()});
        } else if (token == GL_POLYGON_TOKEN) {
            std::vector<Vertex> corners(static_cast<int>(*next++));
            std::ranges::generate(corners, vertex);
            for (std::size_t i = 2; i < corners.size(); ++i)
                scene.triangles.push_back({corners[0], corners[i - 1], corners[i]});
        } else {
            vertex();
            ++scene.bitmaps;
        }
    }
    return scene;
}

/// The pure red pixels of a picture, which is the colour that text starts with.
struct Ink {
    int pixels = 0;
    CFRect extent;  ///< In the coordinates of SceneTest.
};

inline constexpr int SceneReach = 16;

inline Ink RedInk(const std::function<void()>& draw) {
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2], height = viewport[3];
    std::vector<COLORREF> pixels(width * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    Ink ink;
    for (int i = 0; i < width * height; ++i) {
        if ((pixels[i] & 0xFFFFFF) != RGB(255, 0, 0)) continue;
        const float x = ((2 * (i % width) + 1.0f) / width - 1) * SceneReach;
        const float y = ((2 * (i / width) + 1.0f) / height - 1) * SceneReach;
        const CFRect e = ink.pixels > 0 ? ink.extent : CFRect(x, y, x, y);
        ink.extent = {std::min(e.minX, x), std::min(e.minY, y), std::max(e.maxX, x), std::max(e.maxY, y)};
        ++ink.pixels;
    }
    return ink;
}

/// A context that looks down the z axis at a cube about the origin. Light 0 shines from the eye.
struct SceneTest : testing::Test {
    SceneTest() {
        glViewport(0, 0, GlFeedback::Size, GlFeedback::Size);
        glMatrixMode(GL_PROJECTION);
        glOrtho(-SceneReach, SceneReach, -SceneReach, SceneReach, -SceneReach, SceneReach);
        glMatrixMode(GL_MODELVIEW);
    }

    GlFeedback gl;
};

}  // namespace Corvane::Testing
