// Drawing one dimension.
#include <corvane/view3d/gl/dimension_lines.h>

#include <corvane/framework/core/format.h>
#include <corvane/geometry/angles.h>
#include <corvane/view3d/gl/primitives.h>

#include <cmath>

namespace Corvane {
namespace {

// Draws a dimension as GL_LINES and prints its length as a label through a callback.
// DrawAlignedDimension first moves and turns the matrix, so that the other two functions can work
// along a plain x axis.
constexpr float TickBlue[] = {0, 0, 1};
constexpr CVector3 HalfTick(0.1f, 0.1f, 0);
constexpr CVector3 HalfMark(0, 0.2f, 0);

void SendLine(CVector3 from, CVector3 to) {
    SendVertex(from);
    SendVertex(to);
}

}  // namespace

void DrawDimensionLines(CVector3 from, CVector3 to, const float* colour) {
    // Has to come before glBegin, as OpenGL allows no such change between glBegin and glEnd.
    glDisable(GL_LIGHTING);
    glBegin(GL_LINES);
    glColor3fv(TickBlue);
    for (const CVector3 end : {from, to}) SendLine(end - HalfTick, end + HalfTick);
    glColor3fv(colour);
    SendLine(from, to);
    for (const CVector3 end : {from, to}) SendLine(end + HalfMark, end - HalfMark);
    glEnd();
}

void PrintDimensionLabel(float length, CVector3 middle, float angle, const LabelPrinter& print) {
    const ScopedMatrix matrix;
    // The label is scaled first, then turned, then moved, so neither scale nor angle shifts its
    // place.
    glTranslatef(middle.x, middle.y, middle.z);
    glRotatef(angle, 0, 0, 1);
    glScalef(LabelScale, LabelScale, 1);
    print(Format(L"%.2f", length));
}

void DrawAlignedDimension(CVector3 from, CVector3 to, const float* colour, const LabelPrinter& print) {
    const CVector3 way = to - from;
    const float length = way.Magnitude();

    const ScopedMatrix matrix;
    glTranslatef(from.x, from.y, from.z);
    glRotated(Degrees(std::atan2(way.y, way.x)), 0, 0, 1);
    // Negative because a positive turn about y takes x towards -z. A way of (0, 3, 4) gives 90
    // degrees about z and about -53.13 about y.
    glRotated(-Degrees(std::atan2(way.z, std::hypot(way.x, way.y))), 0, 1, 0);
    DrawDimensionLines({}, {length, 0, 0}, colour);
    PrintDimensionLabel(length, {length / 2, 0, 0}, 0, print);
}

}  // namespace Corvane
