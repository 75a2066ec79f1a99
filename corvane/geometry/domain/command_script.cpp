// The lines of a command script, and the placing of its texts.
// The blanks of the formats count: each one presses Enter.
#include <corvane/geometry/domain/command_script.h>

#include <corvane/foundation/text/text_stream.h>
#include <corvane/framework/core/format.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/geometry/plane/transforms.h>

#include <algorithm>
#include <array>
#include <cmath>

using Corvane::PrintText;

namespace {

// In text heights.
constexpr float RowPitch = 1.2f;
constexpr float RowClearance = 0.2f;
constexpr float CharacterWidth = 0.75f;

constexpr float QuarterTurn = 90;

// Each of the two characters gets its own blank, so a pair of them leaves two and the text keeps
// its length.
CString OnOneLine(const wchar_t* text) {
    CString line = text;
    line.Replace(L'\r', L' ');
    line.Replace(L'\n', L' ');
    return line;
}

float DirectionOf(float x1, float y1, float x2, float y2) {
    return static_cast<float>(get_line_angle(x1, y1, x2, y2));
}

float ToDegrees(float radians) {
    return static_cast<float>(Corvane::Degrees(radians));
}

// The share is not held to the whole: a part above parts lies beyond the end. 1 of 4 parts of 30
// is 7.5, and with no parts the share is 0, the start.
float ShareOf(float whole, int part, int parts) {
    return parts == 0 ? 0 : static_cast<float>(part) * whole / static_cast<float>(parts);
}

// The clearance keeps the nearest row off the line on either side. At height 10, row 0 lies at 2,
// row 1 at 12 + 2 = 14 and row -1 at -12 - 2 = -14.
float RowOffset(float row, float height) {
    return row * height * RowPitch + (row >= 0 ? RowClearance : -RowClearance) * height;
}

struct Placement {
    float x, y, degrees;
};

// Places the text as if the segment ran along the x axis from the origin, then turns that point
// with the segment and moves it to the segment's start. For (0,0) to (0,40), part 1 of 4, height
// 10 and row 0, the point (10, 2) turns to (-2, 10), left of the upward segment.
Placement AlongLine(float x1, float y1, float x2, float y2, int parts, int part, float height, int row) {
    const float direction = DirectionOf(x1, y1, x2, y2);
    float x = ShareOf(get_dist(x1, y1, x2, y2), part, parts);
    float y = RowOffset(static_cast<float>(row), height);
    rotate_coordinate(-direction, &x, &y);
    return {x + x1, y + y1, ToDegrees(direction)};
}

}  // namespace

// The command asks for points until it gets an empty answer: the last blank ends the second point
// and the newline is that empty answer.
void acad_line(FILE* script, float x1, float y1, float x2, float y2) {
    PrintText(script, L"line %.2f,%.2f %.2f,%.2f \n", x1, y1, x2, y2);
}

// The command is complete at its third point, so no blank stands before the newline; one more
// Enter would start the command again.
void acad_arc(FILE* script, float cx, float cy, float x1, float y1, float x2, float y2) {
    PrintText(script, L"arc c %.2f,%.2f %.2f,%.2f %.2f,%.2f\n", cx, cy, x1, y1, x2, y2);
}

void acad_circle(FILE* script, float x, float y, float r) {
    PrintText(script, L"circle %.2f,%.2f %.2f\n", x, y, r);
}

// The first of the two last blanks ends the third point, the second leaves out the fourth corner,
// and the newline ends the command.
void acad_3dface(FILE* script, float x1, float y1, float x2, float y2, float x3, float y3) {
    PrintText(script, L"3dface %.2f,%.2f %.2f,%.2f %.2f,%.2f  \n", x1, y1, x2, y2, x3, y3);
}

// Of the two blanks after the width, the first ends the starting width and the second accepts the
// same value as the ending width.
void acad_pline(FILE* script, float x1, float y1, float x2, float y2, float width) {
    PrintText(script, L"pline %.2f,%.2f w %.2f  %.2f,%.2f \n", x1, y1, width, x2, y2);
}

void acad_pline_mut_p(FILE* script, int count, const float* xs, const float* ys, float width) {
    if (count < 1 || !xs || !ys) return;
    CString line = Corvane::Format(L"pline %.2f,%.2f w %.2f  ", xs[0], ys[0], width);
    // The blank after each point enters it, so the newline written at the end is the empty answer
    // that closes the command.
    for (int i = 1; i < count; ++i) line.AppendFormat(L"%.2f,%.2f ", xs[i], ys[i]);
    PrintText(script, L"%s\n", line);
}

// The command keeps asking for options, so the blank ends the second word and the newline leaves
// the command.
void acad_layer(FILE* script, const wchar_t* first, const wchar_t* second) {
    PrintText(script, L"layer %s %s \n", CString(first), CString(second));
}

void acad_color(FILE* script, const wchar_t* colour) {
    PrintText(script, L"color %s\n", CString(colour));
}

void acad_zoom(FILE* script, const wchar_t* option) {
    PrintText(script, L"zoom %s\n", CString(option));
}

void acad_text(FILE* script, float x, float y, const wchar_t* text, float height) {
    // The text stands last because it takes everything up to the newline, its own blanks included.
    PrintText(script, L"text %.2f,%.2f %.3f %.2f %s\n", x, y, height, 0.0, OnOneLine(text));
}

void acad_text_angle(FILE* script, float x, float y, const wchar_t* text, float height, float degrees) {
    PrintText(script, L"text %.2f,%.2f %.2f %.2f %s\n", x, y, height, degrees, OnOneLine(text));
}

void acad_text_along_line(FILE* script, float x1, float y1, float x2, float y2, int parts, int part,
                          const wchar_t* text, float height, int row) {
    const Placement at = AlongLine(x1, y1, x2, y2, parts, part, height, row);
    acad_text_angle(script, at.x, at.y, text, height, at.degrees);
}

void acad_text_vertical_line(FILE* script, float x1, float y1, float x2, float y2, int parts, int part,
                             const wchar_t* text, float height, int row) {
    const Placement at = AlongLine(x1, y1, x2, y2, parts, part, height, row);
    // Only the text is turned further; its starting point is the one that acad_text_along_line
    // would use.
    acad_text_angle(script, at.x, at.y, text, height, at.degrees + QuarterTurn);
}

void acad_text_along_arc(FILE* script, float cx, float cy, float x1, float y1, float x2, float y2, int parts, int part,
                         const wchar_t* text, float height, float row) {
    const float start = DirectionOf(cx, cy, x1, y1);
    float end = DirectionOf(cx, cy, x2, y2);
    // Keeps the sweep counter-clockwise across the zero direction: from 350 to 10 degrees, the end
    // becomes 370 and the middle falls at 360.
    if (start > end) end += Corvane::TwoPiF;
    const float angle = ShareOf(end - start, part, parts) + start;

    // In axes turned by the angle, x is the radius and the text runs along y.
    float x = get_dist(cx, cy, x1, y1) - RowOffset(row, height);
    // Steps back by half the estimated width to centre the text: 4 characters at height 10 are
    // taken as 30 wide, so it starts 15 before the angle.
    float y = -static_cast<float>(CString(text).GetLength()) * height * CharacterWidth / 2;
    rotate_coordinate(-angle, &x, &y);
    acad_text_angle(script, x + cx, y + cy, text, height, ToDegrees(angle) + QuarterTurn);
}

void line_offset_left(float x1, float y1, float x2, float y2, float distance, float* outX1, float* outY1, float* outX2,
                      float* outY2) {
    if (!outX1 || !outY1 || !outX2 || !outY2) return;
    float dx = 0, dy = distance;
    // The offset points to the left of a segment along the x axis and is turned with the segment,
    // so (0,0) to (10,0) at distance 2 moves to (0,2) and (10,2).
    rotate_coordinate(-DirectionOf(x1, y1, x2, y2), &dx, &dy);
    *outX1 = x1 + dx;
    *outY1 = y1 + dy;
    *outX2 = x2 + dx;
    *outY2 = y2 + dy;
}

void get_rect_jiaodian(float cx, float cy, float width, float height, float degrees, float* xs, float* ys) {
    if (!xs || !ys) return;
    const float right = width / 2, top = height / 2;
    std::ranges::copy(std::array{-right, right, right, -right}, xs);
    std::ranges::copy(std::array{-top, -top, top, top}, ys);
    // The corners are turned while the centre is still at the origin; shifting them first would
    // swing the centre away as well.
    rotate_points(4, xs, ys, static_cast<float>(-Corvane::Radians(degrees)));
    shift_points(4, xs, ys, cx, cy);
}
