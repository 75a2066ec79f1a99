// Linetypes that carry text, drawn from their definition in a linetype (.lin) file.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/string.h>
#include <corvane/framework/core/win32.h>

class CDC;
class CFCoor;

/// The path of the linetype file that a drawing document read last.
extern CORVANE_API CString G_strLTypeFile;

/// 1 for the linetypes that `Corvane::ComplexLineType` draws: "fhx", "swx", "bzhjcx", "jdbzh" and "pxbzh" in any case,
/// and names that contain "ZDY_" (ZiDingYi, user-defined).
CORVANE_API int IsComplexLineType(const wchar_t* name);

namespace Corvane {

/// A text element of a pattern. Longer texts are cut to the fields.
struct TextIns {
    wchar_t text[100] = {};
    wchar_t style[100] = {};  ///< Read, but not used in drawing.
    float R = 0;              ///< Degrees, added to the segment's direction.
    float A = 0;              ///< Read, but not used in drawing.
    float S = 1;              ///< The height in drawing units; the linetype scales don't apply to it.
    float X = 0;              ///< Moves the text BACKWARDS along the segment.
    float Y = 0;              ///< Moves the text to the left of the segment.
};

/// One straight segment in a complex linetype.
class CORVANE_API ComplexLineType {
public:
    /// Elements beyond this number are dropped.
    static constexpr int MostElements = 100;
    /// The element that stands for the next text.
    static constexpr float TextPlace = -1000000;

    /// A segment between two world points, with no pattern until `Load`.
    ComplexLineType(float x1, float y1, float x2, float y2, float ltScale, float docLtScale, COLORREF colour);

    /// Takes the pattern of that name from the file, which is read again only when it has changed. 0 when the file or
    /// the name is missing, which is reported once for each pair of them; the segment is then drawn solid.
    int Load(const wchar_t* file, const wchar_t* name);
    /// Draws between two world points through `m_pCoor`, on the context of `G_SafeDC`. 0 when there is no length.
    int Draw(float x1, float y1, float x2, float y2);
    /// Draws the stored segment moved by (dx, dy), then resets the pen style of `G_SafeDC`. `pDC` is not used.
    void DrawOffset(CDC* pDC, CFCoor* coor, float dx, float dy);

    float m_fX1;
    float m_fY1;
    float m_fX2;
    float m_fY2;
    float m_fLTScale;           ///< The entity's linetype scale.
    float m_fDocLTScale;        ///< The document's.
    CFCoor* m_pCoor = nullptr;  ///< Borrowed.
    COLORREF m_nColor;
    wchar_t m_szName[100] = {};
    int m_nDashNum = 0;
    float m_fDash[MostElements] = {};  ///< Drawing units: a dash, a negative gap, 0 for a dot, or `TextPlace`.
    CArray<TextIns> m_arrTextIns;      ///< One for each `TextPlace`, in order.
};

}  // namespace Corvane
