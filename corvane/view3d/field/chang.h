// A scalar field on a triangle mesh: its values, contours, colour maps and legends.
#pragma once

#include <corvane/framework/core/array.h>
#include <corvane/framework/core/rect.h>
#include <corvane/geometry/mesh/quad_tree.h>
#include <corvane/geometry/shapes/rect.h>
#include <corvane/view3d/field/records.h>

#include <memory>

class CBase_SGT;
class CDC;
class CDXF_3D;
class CFCoor;

namespace Corvane {
class MeshIndex;
}

/// A field (Chang). Hosts may edit every member. A triangle that names a missing node is passed over by the drawing
/// operations; elsewhere it throws CInvalidArgException, as does a value index outside 0 to 9.
class CORVANE_API CChang {
public:
    /// An empty field with the default settings.
    CChang();
    CChang(const CChang&) = delete;
    CChang& operator=(const CChang&) = delete;
    /// Frees the traced lines and the quadtree with the rest.
    virtual ~CChang();

    // The mesh

    /// Drops nodes, triangles, traced lines and the quadtree. The settings and the other lists stay.
    void Clear();
    /// The number, from 1, of the first node nearer than 0.0001 in plan, or else of a new one with z as its value 0.
    int AddNode(const CFPoint* point);
    /// Adds the triangle of three points unless it is there in the same turning order. The result is valid until the
    /// list changes.
    CChangTri* AddTri(const CFPoint* corners);
    /// The extent of the nodes, also kept in m_rcExtent; without nodes, m_rcExtent as it is.
    CFRect GetFRect();
    /// The extremes of the value in use; 1e20 and -1e20 without nodes. Gives 1.
    int GetMinMaxZ(float& min, float& max) const;
    /// The index of the value that contours and colours show.
    int ValueInUse() const { return m_bSurfaceMode ? m_nSurfaceValue : m_nCurValue; }

    /// Writes nodes and triangles as text, with six decimals. 0 on a failure.
    int SaveData(FILE* stream) const;
    /// The same into a whole file, which a failure leaves as it was.
    int SaveData(const wchar_t* path) const;
    /// Replaces nodes and triangles. 0, changing nothing, for a missing, foreign, short or inconsistent file.
    int LoadData(FILE* stream);
    int LoadData(const wchar_t* path);

    // Point queries

    /// Makes the two queries fast until the triangle list changes.
    void CreateQuadTree();
    /// Value m_nCurValue at a point. Off the mesh it is the nearest node's; with a quadtree, though, the point is moved
    /// into the extent, and gives 0 when it is still off the mesh.
    float Get_Value(float x, float y) const;
    /// 1 when the point lies on the mesh, edges included.
    int PointInChang(float x, float y) const;
    /// Sets each triangle's depth in that view, and lists the CChangTri pointers from the farthest to the nearest.
    void SortTriByDeep(CPtrArray& triangles, const CFCoor* pCoor);

    // Contours (DengGaoXian). Unless it says otherwise, each operation gives 1.

    /// Empties the level list m_arrayDGZ.
    int ClearDengGaoZhi();
    /// Appends a level to m_arrayDGZ.
    int AddDengGaoZhi(float value, float width, float textHeight, int color);
    /// Draws the contours at the multiples of an interval, with coordinates multiplied by `scale`. 0 when the interval
    /// is not positive or would make more than 10,000 levels.
    int Trace(float interval, CBase_SGT* pDrawing, float scale);
    int Trace3D(float interval, CDXF_3D* pDrawing, float scale);
    /// Draws the contours of m_arrayDGZ. Their text height is multiplied by `scale` twice.
    int Trace(CBase_SGT* pDrawing, float scale);
    int Trace3D(CDXF_3D* pDrawing, float scale);
    /// Traces the lines of one level into m_arrayDGX. A line has each crossing of an inner edge twice.
    int TraceOne(float level);
    /// Draws the lines last traced, each with a label at its middle.
    int DrawDengGaoXian(CBase_SGT* pDrawing, float x0, float y0, float scale, float width) const;
    int DrawDengGaoXian3D(CDXF_3D* pDrawing, float x0, float y0, float z0, float scale, float width) const;
    /// Gives the drawing the colour of the k-th level, taking m_arrayColor in turn.
    int SetCurColor(int k, CBase_SGT* pDrawing) const;
    int SetCurColor3D(int k, CDXF_3D* pDrawing) const;
    /// Deletes the traced lines.
    void Clear_m_arrayDGX();

    // The steps of a trace. Indices count from 0, and `corners` holds four: the first is repeated.

    /// Leaves nothing to visit.
    int IniFlag();
    /// Marks the edges with exactly one end above the level. A node on the level counts as below it, but as above it
    /// when the level is the field's maximum.
    int FormDengGaoDian(float level);
    /// The first node, or else edge, that is still to be visited; 0 when there is none.
    int FindFirstDengGaoDian(CDengGaoDian* point) const;
    int SetDengGaoDianFlag(const CDengGaoDian* point, unsigned char flag);
    /// The first triangle with an edge from node `from` to node `to`, or -1.
    int FindNeiborTri(int from, int to, int& edge, int* corners) const;
    /// The next point within a triangle that is entered through an edge; 0 when there is none.
    int FindNextDian(int triangle, int edge, const int* corners, CDengGaoDian* next) const;
    /// The next point of a line; 0 at its end.
    int FindNextDengGaoDian(const CDengGaoDian* current, CDengGaoDian* next) const;
    /// Works out where the point lies.
    int SetDengGaoDianXY(CDengGaoDian* point, float level) const;

    // Colours

    /// Empties the ranges m_arrayModeRange.
    int ClearModeRange();
    /// Appends a range; CModeRange says what the colour means.
    int AddModeRange(float min, float max, int color);
    /// The colour of the first range that holds the value, or -1.
    int GetModeColor(float value) const;
    /// The positions of two values in g_cChangColorIndex, which spans m_fRangeMin to m_fRangeMax.
    void GetRangeIndex(float first, float second, int& firstIndex, int& secondIndex) const;
    /// The colour of g_cChangColorIndex for a value multiplied by m_fRangeValueScale, limited to the ends.
    COLORREF GetIndexColorByRange(float value) const;
    /// The position of a value in m_arrayTuLiColor, counted from the largest. Without a legend: a hint, and 0.
    int GetColorIndex(float value) const;
    /// The colour that the last vertical legend, or with m_bColorByRange the ramp, gives a value; black without either.
    COLORREF GetIndexColor(float value) const;

    // Drawing

    /// Draws every triangle's edges, and with `label` every node's number and value. Gives 1.
    virtual int DrawNet(CBase_SGT* pDrawing, float x0, float y0, float scale, int label);
    /// The same as faces at the height of value 0.
    virtual int DrawNet3D(CDXF_3D* pDrawing, float x0, float y0, float z0, float scale, int label);
    /// Paints the colour map (CaiSeTu) as a relief, with coordinates multiplied by `factor`, and when `legend` is 1
    /// its legend. Sets m_b3D. 0 without nodes.
    virtual int Draw_CaiSeTu(CDC* pDC, CRect* pArea, CFCoor* pCoor, int legend, float factor);
    /// Paints the legend (TuLi) alone, for values without m_fValueScale. 0 without nodes.
    virtual int Draw_TuLi(CDC* pDC, CRect* pArea, CFCoor* pCoor);
    /// Paints a colour bar, or the boxes of the ranges, from a top-left corner. On a printer, positions are multiplied
    /// by `printFactor`. Text stands on the context's background colour.
    void DrawTuLi(CDC* pDC, float printFactor, float min, float max, int x0, int y0);
    /// Paints the vertical bar of the colouring by m_fRangeMin and m_fRangeMax.
    void DrawTuLiUsingRange(CDC* pDC, float printFactor, float min, float max, int x0, int y0) const;
    /// Makes `pMemory` anew with a bitmap, which it owns, as large as the extent is in that view, and paints the flat
    /// map over all of it.
    void DrawBaseMap(CDC* pReference, CDC* pMemory, CFCoor* pCoor, int& width, int& height, float factor);
    /// Emits coloured GL triangles (YunTu: colour map) at (x, value 0, -y), showing value m_nSurfaceValue.
    void DrawYunTu_OpenGL() const;

    CArray<CChangNode> m_arrayNode;  ///< The nodes; triangles name them by their number, from 1.
    CArray<CChangTri> m_arrayTri;    ///< The triangles. Pointers into the array last until it changes.
    int m_nCurValue = 0;             ///< The value in use, from 0 to 9.
    int m_b3D = 0;                   ///< The base map paints in the order of depth.
    int m_bSurfaceMode = 0;          ///< Value 0 is the height, and m_nSurfaceValue the value in use.
    int m_nSurfaceValue = 1;         ///< The value in use in surface mode, and that of DrawNet3D and the OpenGL map.
    float m_fSpare1 = 0;             ///< This and the next are the host's.
    float m_fSpare2 = 0;
    int m_bColorByRange = 0;     ///< Colours come from g_cChangColorIndex, spread over the next two.
    float m_fRangeMin = -99999;  ///< The value of the ramp's first colour, and of its last.
    float m_fRangeMax = 99999;
    std::unique_ptr<CQvQuadTree> m_pQuadTree;  ///< Its items are CChangTri pointers.
    CFRect m_rcExtent;                         ///< The extent of the nodes when GetFRect last found one.
    float m_fCurLevel = 0;                     ///< The level last traced.
    float m_fLabelHeight = 0.5f;               ///< In field units.
    int m_nLabelDecimals = 1;                  ///< Of the contour labels.
    float m_fEps = 1e-5f;                      ///< Has no effect: a node is on a level when it is within 1e-7.
    CArray<CArray<CDengGaoDian>*> m_arrayDGX;  ///< The lines last traced; owned.
    int m_bAciColor = 0;                       ///< Twenty colour classes in place of the hue ramp.
    float m_fValueScale = 1;                   ///< Multiplies the values of Draw_CaiSeTu.
    CArray<int> m_arrayColor;                  ///< Colour numbers of the contours at an interval.
    CArray<CDengGaoZhi> m_arrayDGZ;            ///< The contour levels.
    int m_bModeRange = 0;                      ///< Colours come from the ranges; this goes before m_bColorByRange.
    CArray<CModeRange> m_arrayModeRange;       ///< Value ranges and their colours; the first that holds a value counts.
    int m_bDrawTuLi = 1;                       ///< The map may draw its legend.
    CFPoint m_ptTuLi;         ///< The legend's corner in the world; used when neither x nor y is 0 and it is in view.
    int m_nTuLiTextSize = 9;  ///< Of the legend; its font is one and a half times as many pixels high.
    COLORREF m_crTuLiText = RGB(255, 255, 255);  ///< The legend's text colour.
    int m_nTuLiBoxSize = 10;                     ///< The height of a range's box in pixels.
    float m_fTuLiLow = -1e10f;                   ///< Only ranges between this and the next get a box.
    float m_fTuLiHigh = 1e10f;
    int m_nTuLiDivisions = 10;           ///< Intervals of the horizontal bar; the vertical one has one more.
    int m_nTuLiStockObject = WHITE_PEN;  ///< The pen of frames and ticks.
    float m_fHeightScale = 1;            ///< Multiplies the relief's height, except in surface mode.
    int m_bTuLiNegate = 0;               ///< A bar's labels show negated values.
    float m_fRangeValueScale = 1;        ///< Multiplies values for m_bColorByRange, and a vertical bar's labels.
    CArray<int> m_arrayTuLiColor;        ///< The 32 by 256 COLORREFs of the last vertical bar, from the top.
    int m_nLabelColor = 5;               ///< The colour number of the contour labels.
    int m_bTuLiVertical = 1;             ///< The legend stands upright; 0 lays it out horizontally.
    int m_bLabel = 1;                    ///< Contours are labelled.
    int m_bShowYunTu = 1;                ///< A viewer shows the colour map.

private:
    bool HasQuadTree() const;
    const CChangTri* TriangleAt(float x, float y) const;
    void DrawLegend(CDC& dc, const CRect& area, const CFCoor& view, float min, float max, CPoint corner);
    /// Sets m_arrayTuLiColor to what DrawTuLi paints.
    void RecordLegendColours();

    std::unique_ptr<Corvane::MeshIndex> m_pMeshIndex;
    /// The triangles that the quadtree was built on; a host may have moved them since.
    const CChangTri* m_pFiledTriangles = nullptr;
    int m_nFiledTriangles = 0;
};

/// A field whose colour map is flat and shaded by the system from the colours of the nodes. It shows value m_nCurValue
/// in the hue ramp, the colour classes or two colours, and always multiplies coordinates by 1000.
class CORVANE_API CChang98 : public CChang {
public:
    /// Also writes the extreme values, in the shape font, where a legend's ends would be. 0 when no triangle is in
    /// view.
    int Draw_CaiSeTu(CDC* pDC, CRect* pArea, CFCoor* pCoor, int legend, float factor) override;

    int m_bMemDC = 0;  ///< The map is combined with what is there by AND, so that dark lines show through.
    /// Any pair but black and white makes a map from the first colour 213/255 of the way to the second.
    COLORREF m_crMinColor = RGB(0, 0, 0);
    COLORREF m_crMaxColor = RGB(255, 255, 255);
};
