// The construction-drawing builder.
#pragma once

#include <corvane/drawing/document/builder/sheet_environment.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/entities.h>
#include <corvane/foundation/numerics/outputs.h>

#include <concepts>
#include <vector>

/// A drawing with the vocabulary of a construction drawing (SGT). Every point goes through the user transform, and
/// angles are in degrees unless said otherwise. Entities get the current layer, colour and linetype; a name that the
/// tables lack is reported, and the call then gives null. Results belong to the drawing.
class CORVANE_API CBase_SGT : public DXF, public Corvane::SheetEnvironment {
public:
    /// Starts at the scale 100. Use NewMemDxf for one that is ready to draw into.
    CBase_SGT();
    ~CBase_SGT() override;

    // The environment

    /// Sets the drawing scale and all sizes that follow from it, and puts the pen at the origin.
    void SetBiLiChi(float scale);
    /// Sets the base pen width (BiKuan) in millimetres of paper. It takes effect at the next SetBiLiChi.
    void SetBaseBiKuan(double width);
    /// The same with an entry of m_fGF_BiKuan; any other index changes nothing.
    void SetBaseBiKuan(int index);
    /// These ignore a text of 99 characters or more.
    void SetCurColor(const wchar_t* colour);
    void SetCurColor(int colour);
    void SetCurLayer(const wchar_t* layer);
    void SetCurStyle(const wchar_t* style);
    void SetCurLType(const wchar_t* linetype);
    /// Adds the linetypes "DASHED", "DOT" and "DASHDOT".
    void Add_Default_LineType();
    /// Applies the user transform.
    void Convert_XY(float& x, float& y) const;
    void Convert_XY(double& x, double& y) const;
    /// Resets scale, names, colours, transform and dimension sizes. Pens, symbol sizes and the pen position stay.
    void Set_Default_ENV();
    /// Saves the environment on a stack; 0, changing nothing, when there is no memory for it.
    int Push_ENV();
    /// Restores the one last saved; 0 when there is none.
    int Pop_ENV();
    /// Takes over another builder's environment, unless that is null; gives 1.
    int Set_ENV(const CBase_SGT* pOther);

    // Single entities

    /// One entity each, through the transform; radii follow its scale and angles its turn.
    Corvane::ACAD_POINT* Draw_Point(float x, float y);
    Corvane::ACAD_LINE* Draw_Line(float x1, float y1, float x2, float y2, float ltScale = 1);
    Corvane::ACAD_CIRCLE* Draw_Circle(float x, float y, float radius, float ltScale = 1);
    Corvane::ACAD_ARC* Draw_Arc(float x, float y, float radius, float startAngle, float endAngle, float ltScale = 1);
    Corvane::ACAD_POLYLINE* Draw_Pline(double x1, double y1, double x2, double y2, double startWidth, double endWidth,
                                       double ltScale = 1);
    /// These two transform the caller's points and widths IN PLACE. Null for fewer than two points.
    Corvane::ACAD_POLYLINE* Draw_Pline(int count, float* x, float* y, const float* bulges, int closed,
                                       float* startWidths, float* endWidths, float ltScale = 1);
    Corvane::ACAD_POLYLINE* Draw_Pline(int count, float* x, float* y, int closed, float ltScale = 1);
    /// An arc as a polyline, which runs from the end angle back to the start angle. Its widths are not scaled.
    Corvane::ACAD_POLYLINE* Draw_PArc(float x, float y, float radius, float startAngle, float endAngle,
                                      float startWidth, float endWidth);
    Corvane::ACAD_SOLID* Draw_Solid(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    Corvane::ACAD_3DFACE* Draw_3DFace(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    /// A ring between two radii, or of a centre radius and a width, and a filled dot (YuanDian).
    Corvane::ACAD_POLYLINE* Draw_DoNut(float x, float y, float innerRadius, float outerRadius);
    Corvane::ACAD_POLYLINE* Draw_DoNut_RW(float x, float y, float radius, float width);
    Corvane::ACAD_POLYLINE* Draw_YuanDian(float x, float y, float radius);
    /// See DXF::Write_Hatch. The pattern turns with the transform but keeps its scale.
    Corvane::ACAD_HATCH* Draw_Hatch(const CArray<float, float>& x, const CArray<float, float>& y,
                                    const CArray<float, float>& bulges, const wchar_t* patternFile,
                                    const wchar_t* pattern, float angle, float scale, bool doubled, bool associative,
                                    int style);
    Corvane::ACAD_HATCH* Draw_Hatch(const CArray<double, double>& x, const CArray<double, double>& y,
                                    const CArray<double, double>& bulges, const wchar_t* patternFile,
                                    const wchar_t* pattern, double angle, double scale, bool doubled, bool associative,
                                    int style);

    // The pen: each of these leaves it at the point reached.

    /// The pen is kept before the transform; a relative call moves it by (dx, dy).
    void MoveTo(float x, float y);
    void MoveTo_Relative(float dx, float dy);
    Corvane::ACAD_LINE* LineTo(float x, float y);
    Corvane::ACAD_LINE* LineTo_Relative(float dx, float dy);
    Corvane::ACAD_POLYLINE* PlineTo(float x, float y, float startWidth, float endWidth);
    Corvane::ACAD_POLYLINE* PlineTo_Relative(float dx, float dy, float startWidth, float endWidth);
    /// A line with an arrow head at its end.
    void ArrowTo(float x, float y);
    void ArrowTo_Relative(float dx, float dy);

    // Lines and rectangles. A rectangle is placed by its centre (C) or its lower-left corner (LB). One of lines turns
    // counter-clockwise, but one with a pen width turns CLOCKWISE.

    /// The lines between consecutive points.
    void Draw_Lines(int count, const float* x, const float* y);
    void Draw_Rect_C(float width, float height, float x, float y, float angle);
    void Draw_Rect_C(float width, float height, float x, float y, float angle, float penWidth);
    void Draw_Rect_LB(float width, float height, float x, float y, float angle);
    void Draw_Rect_LB(float width, float height, float x, float y, float angle, float penWidth);
    /// The same, cut across by a gap with break lines, whose middle lies `gapAt` above the bottom.
    void Draw_Rect_C_CutL(float width, float height, float x, float y, float angle, float gapAt, float gap);
    void Draw_Rect_C_CutL(float width, float height, float x, float y, float angle, float penWidth, float gapAt,
                          float gap);
    void Draw_Rect_LB_CutL(float width, float height, float x, float y, float angle, float gapAt, float gap);
    void Draw_Rect_LB_CutL(float width, float height, float x, float y, float angle, float penWidth, float gapAt,
                           float gap);
    /// A segment that is first turned by `radians` about the origin and moved by (dx, dy).
    void Draw_Line_Rotate_Shift(float radians, float dx, float dy, float x1, float y1, float x2, float y2);
    void Draw_PLine_Rotate_Shift(float radians, float dx, float dy, float x1, float y1, float x2, float y2,
                                 float width);
    /// Sets the band, between two parallel lines (PraLine), that the next two calls leave out.
    void Set_Para_Draw_Out_2PraLine(float x0, float y0, float x1, float y1, float width);
    /// The parts of a segment outside the band. One that lies wholly inside is drawn whole.
    void Draw_Line_Out_2PraLine(float x1, float y1, float x2, float y2);
    void Draw_PLine_Out_2PraLine(float x1, float y1, float x2, float y2, float width);

    // Texts. A positive offset is to the left of a segment, and towards the centre of an arc.

    /// A text that would stand on its head (over 91 to 271 degrees) is turned over within its box.
    Corvane::ACAD_TEXT* Draw_Text(float x, float y, float height, float angle, const wchar_t* text);
    /// A text that starts at position / divisions of a segment, and runs along or across it.
    void Draw_Text_Along_Line(float x1, float y1, float x2, float y2, int divisions, int position, const wchar_t* text,
                              float height, float offset);
    void Draw_Text_Vertical_Line(float x1, float y1, float x2, float y2, int divisions, int position,
                                 const wchar_t* text, float height, float offset);
    /// A text at a share of a segment: with `align` 0 centred there, with 1 ending there, otherwise starting there.
    void Draw_Text_Along_Line_Exact(float x1, float y1, float x2, float y2, float share, int align, const wchar_t* text,
                                    float height, float offset);
    /// A text centred at position / divisions of an arc whose angles are in RADIANS.
    void Draw_Text_Along_Arc(float x, float y, float radius, float startAngle, float endAngle, int divisions,
                             int position, const wchar_t* text, float height, float offset);

    // The sheet

    /// The frame (TuKuang) of a sheet from A0 (size 0) to A3, lengthened by `extra` mm, from its lower-left corner.
    void Draw_TuKuang(float x, float y, int size, int extra, int portrait);
    /// The title block (BiaoTiLan), from its lower-right corner.
    void Draw_BiaoTiLan(float x, float y, float borderWidth);
    /// The countersign block (HuiQianLan), turned clockwise about its lower-right corner.
    void Draw_HuiQianLan(float x, float y, float angle);

    // Dimensions. They state the length before the transform, which a null text stands for, and leave m_strDimColor as
    // the current colour. `above` puts the text over the line; with `side` the extension lines run to its left.

    /// Where the text starts, from the start of a horizontal dimension line.
    void Cal_Text_Position(int above, float length, float textWidth, float& x, float& y) const;
    /// A dimension of plain lines and a text.
    void Draw_Dim_Polar(float x, float y, float length, const wchar_t* text, float angle, int above, int side);
    void Draw_Dim_Polar(float x, float y, float length, float angle, int above, int side);
    void Draw_Dim_Points(float x1, float y1, float x2, float y2, const wchar_t* text, int above, int side);
    void Draw_Dim_Points(float x1, float y1, float x2, float y2, int above, int side);
    /// A chain of them; `reverse` puts it on the other side. A template, so that a literal 0 is never taken for a list.
    /// Nothing without both arrays.
    template <std::same_as<float> Real>
    void Draw_Dim_Points(int count, const Real* x, const Real* y, int reverse, int above, int side) {
        if (!Corvane::AllGiven(x, y)) return;
        for (int from = 0; from + 1 < count; ++from) {
            const int start = reverse ? from + 1 : from, end = reverse ? from : from + 1;
            Draw_Dim_Points(x[start], y[start], x[end], y[end], above, side);
        }
    }
    /// A DIMENSION of points 1 and 2 whose line passes point 3. Sets the style's DIMSCALE to m_fTextScale. A missing
    /// style is reported and gives null.
    Corvane::ACAD_DIMENSION* Draw_AlignedDim(float x1, float y1, float x2, float y2, float x3, float y3,
                                             const wchar_t* text, const wchar_t* style);
    /// A rotated DIMENSION whose line joins the measured points, and a chain of them. The last two are not used.
    void Draw_Dim_Points_deviz(float x1, float y1, float x2, float y2, const wchar_t* style, const wchar_t* text, int,
                               int);
    void Draw_Dim_Polar_deviz(float x, float y, float length, const wchar_t* style, const wchar_t* text, float angle,
                              int, int);
    void Draw_Dim_Points_deviz(int count, const float* x, const float* y, const wchar_t* style, int reverse, int, int);
    /// Adds a block with an oblique tick in the dimension colour. 0 after reporting a missing layer or linetype.
    int Add_DimBlock(const wchar_t* name, float width, float size, int flags, float x, float y, float z,
                     const wchar_t* layer, const wchar_t* unusedColour, const wchar_t* linetype);
    /// An angle (JiaoDu) between two directions of the drawing itself. The radius is in millimetres of paper.
    void Draw_DimJiaoDu(float x, float y, float startAngle, float endAngle, const wchar_t* text, float radius);

    // Reinforcement (GangJin), in m_strGJColor

    /// A bar seen from the side (Xian); the list is transformed in place.
    void Draw_XianGangJin(float x1, float y1, float x2, float y2);
    void Draw_XianGangJin(int count, float* x, float* y);
    void Draw_XianGangJin_Out_2PraLine(float x1, float y1, float x2, float y2);
    /// A bar in section, moved by (dx, dy) times its radius.
    void Draw_YuanDianGangJin(float x, float y, float dx, float dy);
    /// Stirrups, as the rectangles with a pen width. Width and height are reduced by `inset` times the bar's width.
    void Draw_RectGangJin_C(float width, float height, float x, float y, float angle, float inset);
    void Draw_RectGangJin_LB(float width, float height, float x, float y, float angle);
    void Draw_RectGangJin_C_CutL(float width, float height, float x, float y, float angle, float gapAt, float gap,
                                 float inset);
    void Draw_RectGangJin_LB_CutL(float width, float height, float x, float y, float angle, float gapAt, float gap);
    /// A tie (LaJieJin) hooked round two bars; `side` 1 mirrors it. Nothing when the bars are too close for it.
    void Draw_LaJieJin(float x1, float y1, float x2, float y2, int side);
    /// A ring bar.
    void Draw_DoNutGangJin(float x, float y, float innerRadius, float outerRadius);

    /// The notation of bars (GangJin, GJ): count, grade sign and diameter (nqd), or grade sign, diameter, "@" and
    /// spacing (qdas). The sign of grade 1 to 14 is character 129 + grade; another grade leaves the buffer, which
    /// holds 100 characters, as it is.
    static void FormString_GJ_nqd(wchar_t* buffer, int count, int grade, int diameter);
    static void FormString_GJ_qdas(wchar_t* buffer, int grade, int diameter, int spacing);
    /// The notation of seven-wire strands (GangJiaoXian, GJX): the count, "-7", the strand sign and a digit for the
    /// nominal diameter `kind` of 9, 12 or 15; another `kind` has no digit.
    static void FormString_GJX_nqd(wchar_t* buffer, int count, int kind);

    /// A label (BiaoZhu): a leader by (dx, dy), then a line to the right or, for a negative length, left, with the text
    /// and, for a positive mark, its circle. These three lengths are in millimetres of paper.
    void Draw_GangJin_BiaoZhu(float x, float y, float dx, float dy, float length, int mark, const wchar_t* text);
    /// A label at (x, y) that gathers bars, whose points are transformed in place. It lies below them (side 1), to
    /// their right (2), above (3) or to their left (4). `flip` 1 mirrors the leaders.
    void Draw_GangJin_BiaoZhu(float x, float y, int count, float* xs, float* ys, float angle, int side, int flip,
                              int mark, const wchar_t* text);
    /// A plain leader line.
    void Draw_Line_BiaoZhu(float x1, float y1, float x2, float y2);
    /// A bar mark (GangJinHao, GJH): its number in a circle.
    void Draw_GJH(float x, float y, float angle, int mark);
    /// A text along a segment after its bar mark, both at m_fDimTextHeight.
    void Draw_GJH_And_Text_Along_Line(float x1, float y1, float x2, float y2, int mark, int divisions, int position,
                                      const wchar_t* text, float unusedHeight, float offset);

    /// One group of a beam's (Liang) longitudinal bars (ZongJin).
    struct CLiangZongJin {
        static constexpr int MostRows = 10, MostBars = 50;
        struct Bar {
            int m_nGrade = 0;
            int m_nDiameter = 0;
            int m_nPos = 0;  ///< From 0 to m_nPosNum - 1.
            int m_nMark = 0;
        };
        struct Row {
            int m_nMarkNum = 0;  ///< The row's distinct marks; set when it is drawn.
            int m_nMarks[MostBars] = {};
            int m_nBarNum = 0;
            Bar m_Bars[MostBars];
        };

        int m_nPosNum = 2;  ///< The evenly spaced positions along a row.
        int m_nRowNum = 0;
        Row m_Rows[MostRows];
    };
    /// A beam's stirrups (GuJin).
    struct CLiangGuJin {
        int m_nLegs = 2;  ///< For the host; not drawn.
        int m_nGrade = 0;
        int m_nDiameter = 0;
        int m_nSpacing = 0;
        int m_nMark = 0;
    };
    /// A beam's cross-section at the scale 1 : `ownScale`, from its lower-left corner, with flanges that may end in
    /// break lines. Any record may be null. Two rows at top and bottom, and one at each side, are labelled.
    void Draw_Liang_Section(float x, float y, float ownScale, float width, float height, float leftFlangeWidth,
                            float leftFlangeHeight, float rightFlangeWidth, float rightFlangeHeight, int cutLeft,
                            int cutRight, float, const wchar_t*, const wchar_t* axisText, CLiangZongJin* top,
                            CLiangZongJin* bottom, CLiangZongJin* left, CLiangZongJin* right,
                            const CLiangGuJin* stirrup, const CLiangGuJin*);

    // Symbols

    /// A break line. Its sizes don't follow the transform.
    void Draw_Cut_Sym(float x1, float y1, float x2, float y2, float overshoot, float height, float width);
    void Draw_Cut_Sym(float x1, float y1, float x2, float y2);
    /// A section mark (PouXian): a stroke at each point, with the text along or across it, above or below.
    void Draw_PouXian(float x1, float y1, float x2, float y2, const wchar_t* text, float length, float width,
                      float textHeight, int along, int above);
    void Draw_PouXian(float x1, float y1, float x2, float y2, const wchar_t* text, int along, int above);
    /// An axis with its bubble (ZhouFu) beyond the second point.
    void Draw_ZhouFu(float x1, float y1, float x2, float y2, const wchar_t* text);
    /// A ground line (TuMianXian) in one of the three pens, with ticks on its right; at most 100,000 of them.
    void Draw_TuMianXian(float x1, float y1, float x2, float y2, float spacing, int pen);
    /// An elevation mark (BiaoGao).
    void Draw_BiaoGao(float x, float y, float level, int leftward);
    /// A drawing's title (TuMing), centred and underlined.
    void Draw_TuMing(float x, float y, const wchar_t* text, int thickLine, int thinLine);
    /// An open arrow head by its tip, and a line and an arc with one.
    void DrawArrow(float x, float y, float angle);
    void DrawLineArrow(float x1, float y1, float x2, float y2);
    void DrawArcArrow(float x, float y, float radius, float startAngle, float endAngle, int atStart);

    // Charts, from their lower-left corner (x0, y0)

    /// A frame with a labelled grid of about nx by ny steps, each rounded to one significant digit.
    void Draw_Axis(float x0, float y0, float xMin, float xMax, float yMin, float yMax, float width, float height,
                   int nx, int ny, const wchar_t* xTitle, const wchar_t* yTitle);
    /// A curve with or without that frame. `swapXY` makes x run upwards.
    void Draw_Curve(float x0, float y0, int count, const float* x, const float* y, float xMin, float xMax, float yMin,
                    float yMax, float width, float height, int nx, int ny, const wchar_t* xTitle, const wchar_t* yTitle,
                    int drawAxis, int drawCurve, int swapXY);
    /// The same for a curve that jumps, at every point but the last, from the arriving to the leaving value.
    void Draw_Curve2(float x0, float y0, int count, const float* x, const float* arriving, const float* leaving,
                     float xMin, float xMax, float yMin, float yMax, float width, float height, int nx, int ny,
                     const wchar_t* xTitle, const wchar_t* yTitle, int drawAxis, int drawCurve, int swapXY);

    /// How Draw_XY plots. Lengths are in metres; the drawing is in millimetres.
    struct CURVEINFO {
        float fFactor = 1;  ///< Multiplies the values that are written.
        float fLimit = 0;   ///< Unless 0, a value that is drawn as a line.
        float fOrgX = 0;
        float fOrgY = 0;
        float fMaxY = 1;    ///< Values, and their labels, are limited to plus or minus this.
        float fHeight = 1;  ///< The plotted height of fMaxY.
    };
    /// A diagram whose ends and extremes are labelled. 0 for fewer than two points.
    int Draw_XY(CURVEINFO info, const CArray<float, float>& x, const CArray<float, float>& y);

    /// The standard (GF) pen widths, text heights (ZiGao) and text widths (ZiKuan) in millimetres of paper.
    static float m_fGF_BiKuan[6];
    static float m_fGF_ZiGao[7];
    static float m_fGF_ZiKuan[7];

    // None of the following is saved by Push_ENV.
    wchar_t m_szText[300] = {};    ///< The dimension text last made.
    wchar_t m_szFormat[300] = {};  ///< The format last used for one.
    float m_fBaseBiKuan = 0.65f;
    float m_fBiKuan[3] = {};  ///< The thick, medium and thin pen in drawing units.
    float m_fZiGao[7] = {};   ///< The standard text sizes in drawing units.
    float m_fZiKuan[7] = {};
    int m_nAxisDecimalX = 2;  ///< The decimals of axis labels, from 0 to 5.
    int m_nAxisDecimalY = 2;
    std::vector<Corvane::SheetEnvironment> m_lstENV;  ///< The saved environments, the newest last.
};

/// A new builder in memory, which the caller deletes, with the text style "HZ", the dimension style "QV" and the
/// environment of `pTemplate`. Without a template the current colour is that of dimensions.
CORVANE_API CBase_SGT* NewMemDxf(const CBase_SGT* pTemplate = nullptr);
