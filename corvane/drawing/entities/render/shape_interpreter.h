// Runs the commands of a compiled shape.
#pragma once

#include <corvane/drawing/entities/render/shx.h>

class CSafeDC;

namespace Corvane {

/// Moves a pen through one character and its subshapes. No font can make it read out of bounds or run for long.
class ShapeInterpreter {
public:
    /// A font unit along x is `alongX` and along y `alongY`. Without an output the pen only moves.
    ShapeInterpreter(CShx& font, CSafeDC* output, POINTFLOAT start, POINTFLOAT alongX, POINTFLOAT alongY)
        : m_font(font), m_pOutput(output), m_position(start), m_alongX(alongX), m_alongY(alongY) {}

    /// Runs a shape and returns where the pen ends.
    POINTFLOAT Run(CShx::Shape shape, bool bigFont);

private:
    /// What each shape and subshape has for itself.
    struct Frame {
        CShx::Shape rest;
        bool bigFont;
        bool penDown = false;
        float scale = 1;

        /// The next byte; past the end, the 0 that ends a shape or a list.
        int Unsigned();
        int Signed() { return static_cast<signed char>(Unsigned()); }
    };

    void Execute(Frame& frame, int code);
    static void SkipCommand(Frame& frame);
    void RunSubshape(const Frame& frame, int code);
    void RunList(Frame& frame, bool withBulges);
    void SavePosition();
    void RestorePosition();

    void Displace(const Frame& frame, double dx, double dy);
    void OctantArc(Frame& frame, double radius, int startOffset, int endOffset);
    void BulgeArc(const Frame& frame, int dx, int dy, int bulge);
    void Arc(const Frame& frame, double radius, double start, double sweep);
    void GoTo(const Frame& frame, POINTFLOAT from, double dx, double dy);
    void SendPosition(bool penDown);

    CShx& m_font;
    CSafeDC* m_pOutput;
    POINTFLOAT m_position;
    POINTFLOAT m_alongX;
    POINTFLOAT m_alongY;
    int m_nDepth = 0;
    int m_nStepsLeft = 20000;  ///< Several times what the most ornate character needs.
};

}  // namespace Corvane
