// The options that trade detail for speed in large drawings.
#pragma once

#include <corvane/export.h>

/// Sizes are in pixels, and a size equal to its threshold counts as small. Only hosts write these fields.
class CORVANE_API CQVCADPlatOption {
public:
    virtual ~CQVCADPlatOption();

    int m_bHitTestQuadTree = 1;       ///< Picking searches the quadtree, if the drawing has one.
    int m_nQuadTreeDepth = 10;        ///< Takes effect when a quadtree is next built.
    float m_fQuadTreeInflate = 0.2f;  ///< The fraction of the extent by which a quadtree's root is larger.
    int m_nLodBoxSize = 5;            ///< Up to this height or radius, a text or circle is drawn as a box.
    int m_nLodPixelSize = 2;          ///< Up to this size, a line or circle is left out and a text is one pixel.
    int m_bLodText = 0;               ///< Applies the two thresholds to texts.
    int m_bLodCircle = 0;             ///< Applies them to circles.
    int m_bLodLine = 0;               ///< Applies the pixel threshold to lines.
    int m_nPlatOption1 = 1;           ///< This and the next four are the host's; the library never reads them.
    int m_nPlatOption2 = 0;
    int m_nPlatOption3 = 1;
    int m_nPlatOption4 = 1;
    int m_nPlatOption5 = 0;
    int m_bLodNode = 0;            ///< Applies the next two thresholds to quadtree cells.
    int m_nLodNodeBoxSize = 8;     ///< Up to this size, a cell is drawn as its box.
    int m_nLodNodePixelSize = 2;   ///< Up to this size, a cell is left out.
    int m_nQuadSearchMargin = 30;  ///< How far beyond the view the quadtree is searched.
};

/// The options in force.
extern CORVANE_API CQVCADPlatOption G_cCADPlatOption;
