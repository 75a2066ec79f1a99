// One edge of a domain bounded by lines and arcs.
#pragma once

#include <corvane/export.h>

class CFRegion;

/// A domain is an array of these. Each edge ends where the next one starts, and the last where the first does.
/// An arc's radius is the distance from its centre to its start.
class CORVANE_API CDomainEdge {
public:
    enum Side { Below = -1, OnAxis = 0, Above = 1 };
    enum Type { Line = 0, Arc = 1 };
    enum Direction { Clockwise = 0, CounterClockwise = 1 };

    int m_nReserved = 0;
    int m_nSide = Above;  ///< Where the edge lies against the x axis; set by Find_SegmentPosition.
    int m_nType = Line;
    float m_fX = 0;  ///< The start point.
    float m_fY = 0;
    float m_fReserved1 = 0;
    float m_fCenX = 0;  ///< An arc's centre.
    float m_fCenY = 0;
    float m_fReserved2 = 0;
    int m_nDir = CounterClockwise;  ///< An arc's direction.
};

/// Fills one edge for each vertex of the region: its type and start, and for an arc its centre and direction.
CORVANE_API void ChangeToEdge(const CFRegion& region, CDomainEdge* edges);
