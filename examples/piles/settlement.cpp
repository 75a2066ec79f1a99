// Makes the settlement trough and the frame around it.
#include "settlement.h"

#include <cmath>

namespace {

// Forms a bowl of triangles in metres and a box around it in millimetres. Both use the same size
// and depth, so a change here keeps them matched.
constexpr int HalfSize = 10;
constexpr float Depth = 5;
constexpr double Millimetres = 1000;

CFPoint GroundAt(float x, float y) {
    // The centre is at -5. At x = 10, y = 0 the factor is exp(-2.5), about 0.08, so the rim still
    // lies about 0.4 below zero.
    return {x, y, -Depth * std::exp(-x * x / 40 - y * y / 24)};
}

void AddTrough(CChang& field) {
    for (int y = -HalfSize; y < HalfSize; ++y)
        for (int x = -HalfSize; x < HalfSize; ++x) {
            // The first corner is repeated at the end, so that the three points from index 2 form
            // the other half of the square.
            const CFPoint cell[] = {GroundAt(x, y), GroundAt(x + 1, y), GroundAt(x + 1, y + 1), GroundAt(x, y + 1),
                                    GroundAt(x, y)};
            field.AddTri(cell);
            field.AddTri(cell + 2);
        }
    field.m_nSurfaceValue = 0;
}

void DrawFrame(CDXF_3D& drawing) {
    constexpr double Edge = HalfSize * Millimetres, Bottom = -Depth * Millimetres;
    drawing.SetCurColor(L"7");
    for (const double z : {0.0, Bottom})
        drawing.Draw_3DFace(-Edge, -Edge, z, Edge, -Edge, z, Edge, Edge, z, -Edge, Edge, z);
    for (const double x : {-Edge, Edge})
        for (const double y : {-Edge, Edge}) drawing.Draw_Line(x, y, 0, x, y, Bottom);
}

}  // namespace

Settlement::Settlement() {
    AddTrough(field);
    DrawFrame(*drawing);
}
