// Picking through the selection buffer.
#include <corvane/view3d/gl/picking.h>

#include <corvane/view3d/gl/primitives.h>

#include <span>
#include <vector>

namespace Corvane {
namespace {

// Finds the object under a point by drawing the scene in OpenGL's selection mode through a tiny
// pick region, then searching the hit records for the one nearest the viewer. When the records
// overflow the buffer, the whole pass is repeated with a larger one.
constexpr std::size_t FirstBufferSize = 512;
constexpr std::size_t LargestBufferSize = 1 << 24;
constexpr std::size_t BufferGrowth = 8;
constexpr double PickSquare = 2;

/// The words of a hit record.
enum HitField { NameCount, NearestDepth, FarthestDepth, FirstName };

/// The number of hit records; negative when they did not fit.
int Select(double x, double y, std::span<GLuint> buffer, const std::function<void()>& drawScene) {
    GLint viewport[4] = {};
    GLdouble projection[16] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);

    // OpenGL needs the buffer before it enters GL_SELECT.
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // OpenGL counts y from the bottom: in a viewport 600 high, y = 100 becomes 500. The pick
    // matrix has to stand to the left of the projection, hence the identity first and the saved
    // projection multiplied in afterwards.
    gluPickMatrix(x, viewport[3] - y, PickSquare, PickSquare, viewport);
    glMultMatrixd(projection);
    glMatrixMode(GL_MODELVIEW);

    drawScene();

    // Leaving GL_SELECT is what yields the number of hits.
    const int hits = glRenderMode(GL_RENDER);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    return hits;
}

std::optional<unsigned> NearestName(std::span<const GLuint> records, int hits) {
    const GLuint* nearest = nullptr;
    // A record is three words and then its names, so its length varies. Both size checks come
    // before the names are used, and subtracting avoids an overflow in the sum.
    for (; hits > 0 && records.size() >= FirstName && records.size() - FirstName >= records[NameCount]; --hits) {
        // Hits without a name are passed over. Of equal depths, the first record wins.
        if (records[NameCount] > 0 && (!nearest || records[NearestDepth] < nearest[NearestDepth]))
            nearest = records.data();
        records = records.subspan(FirstName + records[NameCount]);
    }
    return nearest ? std::optional(nearest[FirstName]) : std::nullopt;
}

}  // namespace

std::optional<unsigned> PickNearest(int x, int y, const std::function<void()>& drawScene) {
    if (!wglGetCurrentContext()) return std::nullopt;
    // The sizes run 512, 4096, 32768 and so on up to 2^24, so the scene is drawn at most six
    // times.
    for (std::size_t size = FirstBufferSize; size <= LargestBufferSize; size *= BufferGrowth) {
        std::vector<GLuint> buffer(size);
        if (const int hits = Select(x, y, buffer, drawScene); hits >= 0) return NearestName(buffer, hits);
    }
    return std::nullopt;
}

}  // namespace Corvane
