// Draws and measures text in the shape fonts.
#include <corvane/drawing/entities/render/shx.h>

#include <corvane/drawing/entities/render/safe_dc.h>
#include <corvane/drawing/entities/render/shape_interpreter.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/geometry/angles.h>

#include <cmath>

// Turns text into pen strokes, or into a width, by running the commands of compiled shapes.
// ForEachShape picks the shapes for a string and hands them one by one to a visitor. Drawing and
// measuring pass different visitors but share this lookup and ShapeInterpreter, so both make the
// same substitutions. A drawing carries the pen position from shape to shape, while a measurement
// runs each shape from 0 and adds up the advances. Both reset m_positions before the first shape
// and not between shapes.
CShx G_ShapeFont;

/// Where a text starts and how large it is, in pixels and radians.
struct CShx::Layout {
    POINT start;
    float height;
    float width;
    float angle;
    bool flip;
};

namespace {

/// The big font is indexed by GB2312 codes, whatever the language of the system.
constexpr UINT BigFontCodePage = 936;

// An offset outside the data, NoShape (-1) included, gives an empty shape, which reads as an
// immediate end.
std::span<const BYTE> From(const std::vector<BYTE>& data, long long offset) {
    if (offset < 0 || offset >= std::ssize(data)) return {};
    return std::span(data).subspan(static_cast<size_t>(offset));
}

float ToRadians(float degrees) {
    return degrees / 180 * Corvane::PiF;
}

}  // namespace

// The fields are listed by hand, so a new font field must be added here; the copy constructor and
// initialize() rely on it too. Copying the list base as well would make two destructors delete the
// same lists.
CShx& CShx::operator=(const CShx& source) {
    m_bTxtLoaded = source.m_bTxtLoaded;
    m_fTxtHeight = source.m_fTxtHeight;
    m_pTxtIndex = source.m_pTxtIndex;
    m_pTxtData = source.m_pTxtData;
    m_nTxtDefault = source.m_nTxtDefault;
    m_bHzLoaded = source.m_bHzLoaded;
    m_fHzHeight = source.m_fHzHeight;
    m_ppHzIndex = source.m_ppHzIndex;
    m_pHzData = source.m_pHzData;
    m_pHzSingleIndex = source.m_pHzSingleIndex;
    m_pHzHead = source.m_pHzHead;
    return *this;
}

CShx::~CShx() {
    DeleteLists();
}

// Assigning an empty font clears the tables and both loaded flags, so that SetTxtFont and
// SetHzFont accept a font again. The heights and the default offset keep their values, and the
// display lists survive because assignment leaves them alone.
void CShx::initialize() {
    CShx empty;
    empty.m_fTxtHeight = m_fTxtHeight;
    empty.m_fHzHeight = m_fHzHeight;
    empty.m_nTxtDefault = m_nTxtDefault;
    *this = empty;
}

CShx::Shape CShx::TxtShape(unsigned code) const {
    // SetTxtFont has filled the empty slots with the default, so codes inside the table need no
    // further test.
    return From(m_pTxtData, code < m_pTxtIndex.size() ? m_pTxtIndex[code] : m_nTxtDefault);
}

CShx::Shape CShx::HzSubshape(unsigned code) const {
    if (code >= m_pHzSingleIndex.size()) return {};
    // The offset counts from the start of the file, which is split in two. With 1000 bytes in
    // m_pHzHead, offset 1200 is byte 200 of m_pHzData.
    const long long offset = m_pHzSingleIndex[code], dataStart = std::ssize(m_pHzHead);
    return offset < dataStart ? From(m_pHzHead, offset) : From(m_pHzData, offset - dataStart);
}

/// Calls `visit(shape, isInBigFont)` for the shapes that stand for a text.
template <class Visit>
void CShx::ForEachShape(const wchar_t* text, bool withBigFont, Visit visit) const {
    for (; text && *text; ++text) {
        if (!withBigFont || *text < FirstHzByte) {
            visit(TxtShape(*text), false);
            continue;
        }
        const std::string bytes = Corvane::WideToAnsi({text, 1}, BigFontCodePage);
        if (bytes.size() < 2) continue;
        // A byte below 161 wraps to a huge unsigned number, so one upper bound rejects both sides.
        // Bytes 176 and 161 give first 15 and second 0, the slot m_ppHzIndex[0][15].
        const unsigned first = static_cast<BYTE>(bytes[0]) - FirstHzByte;
        const unsigned second = static_cast<BYTE>(bytes[1]) - FirstHzByte;
        if (first >= HzBytes || second >= m_ppHzIndex.size()) {
            visit(TxtShape(L'?'), false);
        } else if (const Shape shape = From(m_pHzData, m_ppHzIndex[second][first]); !shape.empty()) {
            visit(shape, true);
        } else {
            visit(TxtShape(L'?'), false);
            visit(TxtShape(L'?'), false);
        }
    }
}

void CShx::DrawTxtShx(CDC* pDC, int x, int y, const wchar_t* text, float height, float angle, float widthFactor,
                      int flip) {
    DrawShapes(pDC, text, {{x, y}, height, height * widthFactor, ToRadians(angle), flip == 1}, false);
}

void CShx::DrawTxtShx(CDC* pDC, const CPoint& start, const wchar_t* text, float height, float angle, float width,
                      int flip) {
    DrawShapes(pDC, text, {start, height, width, angle, flip == 1}, false);
}

void CShx::DrawHzShx(CDC* pDC, int x, int y, const wchar_t* text, float height, float angle, float widthFactor,
                     int flip) {
    DrawShapes(pDC, text, {{x, y}, height, height * widthFactor, ToRadians(angle), flip == 1}, true);
}

void CShx::DrawShapes(CDC* pDC, const wchar_t* text, const Layout& layout, bool withBigFont) {
    G_SafeDC.m_pDC = pDC;
    if (!m_bTxtLoaded || (withBigFont && !m_bHzLoaded)) return;
    G_SafeDC.MoveTo(layout.start);
    // The pen is kept in floats across the whole text, so fractions of a pixel are not lost
    // between characters.
    float x = static_cast<float>(layout.start.x), y = static_cast<float>(layout.start.y);
    // A shape that restores a position before any was saved goes back to the start of the text.
    m_positions = {{}, {x, y}};

    const float cosine = std::cos(layout.angle), sine = std::sin(layout.angle), up = layout.flip ? -1 : 1;
    ForEachShape(text, withBigFont, [&](Shape shape, bool bigFont) {
        const float fontHeight = bigFont ? m_fHzHeight : m_fTxtHeight;
        // The scale is worked out per shape because one text can mix two fonts with different
        // heights. At angle 0 with flip, height 20, width 10 and a font height of 10, a unit along
        // x is (1, 0) and along y (0, -2), so strokes rise towards smaller y.
        const float sx = layout.width / fontHeight, sy = layout.height / fontHeight;
        DrawShx(shape, pDC, x, y, cosine * sx, up * sine * sx, -sine * sy, up * cosine * sy, bigFont);
    });
}

float CShx::GetTxtWidth(const wchar_t* text, float height, float widthFactor) {
    return m_bTxtLoaded ? Measure(text, height * widthFactor, false) : 0;
}

float CShx::GetHzWidth(const wchar_t* text, float height, float widthFactor) {
    return m_bTxtLoaded && m_bHzLoaded ? Measure(text, height * widthFactor, true) : 0;
}

float CShx::Measure(const wchar_t* text, float width, bool withBigFont) {
    m_positions = {};
    float total = 0;
    ForEachShape(text, withBigFont, [&](Shape shape, bool bigFont) {
        // An advance of 6 units in a font 6 units high, at width 10, adds 10.
        total += GetWidth(shape, bigFont) * width / (bigFont ? m_fHzHeight : m_fTxtHeight);
    });
    return total;
}

void CShx::DrawShx(Shape shape, CDC* pDC, float& x, float& y, float ax, float ay, float bx, float by, int bigFont) {
    G_SafeDC.m_pDC = pDC;
    if (!m_bTxtLoaded) return;
    const POINTFLOAT end = Corvane::ShapeInterpreter(*this, &G_SafeDC, {x, y}, {ax, ay}, {bx, by}).Run(shape, bigFont);
    x = end.x;
    y = end.y;
}

float CShx::GetWidth(Shape shape, int bigFont) {
    float x = 0;
    return GetWidth(x, shape, bigFont);
}

float CShx::GetWidth(float& x, Shape shape, int bigFont) {
    // With unit axes and no output, the x where the pen ends is the starting x plus the advance in
    // font units.
    return x = Corvane::ShapeInterpreter(*this, nullptr, {x, 0}, {1, 0}, {0, 1}).Run(shape, bigFont).x;
}

void CShx::GetXY(BYTE code, float& dx, float& dy) {
    // The sixteen directions go round a square; y runs a quarter turn behind x.
    constexpr float StepX[] = {1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5, 0, 0.5, 1, 1};
    // The high four bits are the length and the low four the direction. Code 0x42 is length 4 in
    // direction 2, which gives (4, 4): diagonals reach the side of the square and are longer than
    // their nominal length.
    const int length = code >> 4, direction = code & 15;
    dx = length * StepX[direction];
    dy = length * StepX[(direction + 12) & 15];
}
