// The states of the input tool, and the codes with which it reports.
#pragma once

/// What the tool is collecting points for.
enum DRAWTYPE : unsigned char {
    DRAW_NONE = 0,
    DRAW_SELECT = 1,
    DRAW_POINT = 2,  ///< This state and those after it are the drawing states.
    DRAW_LINE = 3,
    DRAW_RECT = 4,
    DRAW_SHOOT = 5,  ///< Two points without a rubber band.
    DRAW_CIRCLE = 6,
    DRAW_PIE = 7,
    DRAW_ARC = 8,  ///< Both ends, then a point between them.
    DRAW_POLYGON = 9,
    DRAW_POINT_SET = 10,
    DRAW_POLYLINE = 11,
};

/// The wParam of the message that the tool posts to its window.
namespace Corvane::InputProgress {
enum Code : unsigned int {
    Begun = 0,       ///< A state was entered.
    PointTaken = 1,  ///< More points are wanted.
    Complete = 2,    ///< The points are ready in `m_ptInput`.
    Cancelled = 3,   ///< Esc while no input is in progress.
    Confirmed = 4,   ///< The right button while no input is in progress.
};
}  // namespace Corvane::InputProgress
