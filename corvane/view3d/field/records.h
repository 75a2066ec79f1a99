// The plain records of a scalar field.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/exception.h>

#include <cstdint>
#include <cstdio>

namespace Corvane {

/// The flags with which a contour is traced, on nodes and on the edges of triangles.
inline constexpr unsigned char ToVisit = 0, NothingToVisit = 1;

}  // namespace Corvane

/// A node of a field (Chang).
class CORVANE_API CChangNode {
public:
    /// The values that a node holds.
    static constexpr int ValueCount = 10;

    /// A bad index throws CInvalidArgException.
    float Value(int index) const {
        if (index < 0 || index >= ValueCount) AfxThrowInvalidArgException();
        return m_fValue[index];
    }
    /// One line of a field file. 0 when it can't be written or is missing; a missing value reads as 0.
    int SaveData(FILE* stream) const;
    int LoadData(FILE* stream);

    unsigned char m_byFlag = 255;  ///< Kept by a trace: `Corvane::ToVisit` or `Corvane::NothingToVisit`.
    float x = 0;                   ///< The node's place in the plane.
    float y = 0;
    float m_fValue[ValueCount] = {};  ///< In surface mode the first is the node's height.
};

/// A triangle of a field. Edge k runs from corner k to the next.
class CORVANE_API CChangTri {
public:
    /// One line of a field file. 0 when it can't be written or is missing; a missing number reads as 0.
    int SaveData(FILE* stream) const;
    int LoadData(FILE* stream);

    /// One for each edge, kept by a trace.
    unsigned char m_byFlag[3] = {Corvane::NothingToVisit, Corvane::NothingToVisit, Corvane::NothingToVisit};
    float m_fDeep = 0;             ///< Set by CChang::SortTriByDeep.
    std::int64_t m_nNode[3] = {};  ///< The corners' node numbers, counted from 1.
};

/// A point of a contour line (DengGaoDian).
struct CDengGaoDian {
    int m_bOnNode = 0;  ///< 1 on a node, 0 on an edge.
    int m_nIndex = 0;   ///< Of that node or of the edge's triangle, counted from 0.
    int m_nEdge = 0;
    float x = 0;
    float y = 0;
    float z = 0;  ///< 0 except in surface mode.
};

/// A contour level (DengGaoZhi) and how it is drawn. Width and height are multiplied by the drawing's scale.
struct CDengGaoZhi {
    float m_fValue = 0;
    float m_fWidth = 0;
    float m_fTextHeight = 0;
    int m_nColor = 0;
};

/// The colour of the values from a minimum to a maximum, both included.
struct CModeRange {
    static constexpr int NoColour = -1;

    float m_fMin = 0;
    float m_fMax = 0;
    int m_nColor = NoColour;  ///< A colour number, NoColour, or below that a negated COLORREF.
};
