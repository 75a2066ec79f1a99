// The axis grid behind a drawing.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/string.h>
#include <corvane/geometry/shapes/rect.h>

#include <cstdio>
#include <vector>

class CDC;
class CFCoor;

/// The background (beijing): axes at given spans (kua) from an origin, along x, y and z.
///
/// A span list has tokens between blanks or commas, each a length or "length*count". Lengths are written in metres
/// and come out in millimetres: "3, 4.5*2" is 3000, 4500, 4500.
class CORVANE_API CBeiJing {
public:
    /// The directions of `GetJianJu` and `AxisPositions`.
    enum Direction { AlongX = 0, AlongY = 1, AlongZ = 2 };
    /// The most spans that one list gives.
    static constexpr int MostSpans = 100'000;
    /// Above this many, nodes are neither drawn nor caught in a `CDtView`: they would outnumber a screen's pixels, and
    /// visiting them could take hours.
    static constexpr double MostNodes = 4e6;

    /// Appends the spans of a list. 0 when it stopped early: at a token that starts or ends with "*", or at
    /// `MostSpans`.
    int Get_Kua_Data(const wchar_t* text, CArray<float, float>& spans) const;
    /// Appends the spans (jianju) of a direction; of an unknown one, none. Returns 1.
    int GetJianJu(int direction, CArray<float, float>& spans) const;
    /// The world coordinates of a direction's axes: the origin's, and one more for each span.
    std::vector<float> AxisPositions(Direction direction) const;

    /// Draws the grid if it is shown. Returns 1.
    int Draw(CDC* pDC, CFCoor* pCoor) const;
    /// The extent of the projected nodes, shown or not. In dot style the elevations do not count.
    CFRect GetFrect(CFCoor* pCoor) const;

    /// Writes all but `m_bOnlyDot` at the position of a binary stream. 0 when the write failed, and without writing
    /// when a span list has more than 999 characters.
    int SaveData(FILE* stream) const;
    /// 0, with the grid unchanged, when the record is cut short or damaged.
    int LoadData(FILE* stream);

    int m_bOnlyDot = 0;  ///< Only the nodes are drawn.
    int m_bShow = 1;     ///< The grid is drawn, and its nodes are caught.
    float m_fOrgX = 0;   ///< The origin in world units (millimetres), as are the next two.
    float m_fOrgY = 0;
    float m_fOrgZ = 0;
    CString m_strKuaX = L"5.0*4";  ///< The span list along x, in metres; the next two along y and in elevation.
    CString m_strKuaY = L"5.0*5";
    CString m_strKuaZ = L"6.0*3";
};
