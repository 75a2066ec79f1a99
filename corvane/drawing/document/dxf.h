// The drawing document.
#pragma once

#include <corvane/drawing/entities/block.h>
#include <corvane/drawing/entities/tables/dimstyle.h>
#include <corvane/drawing/entities/tables/layer.h>
#include <corvane/drawing/entities/tables/ltype.h>
#include <corvane/drawing/entities/tables/style.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/list.h>
#include <corvane/framework/core/rect.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

class CDC;
class CFCoor;
class CFRegion;
class CQvQuadTree;

class DXF;

namespace Corvane {
class NameIndex;
class DxfReader;
struct DocumentExtras;
struct DocumentParts;
struct WorkingParts;

// The library's own lookups while it draws and checks names, as the Find... calls look. A record found may be one
// that the drawings of components share, so it is read at once and never given to a host. Not exported.

ACAD_LTYPE* ReadLType(const DXF& document, const wchar_t* name);
ACAD_LAYER* ReadLayer(const DXF& document, const wchar_t* name);
ACAD_STYLE* ReadStyle(const DXF& document, const wchar_t* name);
ACAD_DIMSTYLE* ReadDimStyle(const DXF& document, const wchar_t* name);
DocumentExtras& ExtrasOf(DXF& document);
DocumentExtras* ExtrasIfAny(const DXF& document);
}  // namespace Corvane

/// One drawing: its four tables, its block definitions and its entities.
///
/// After New() it streams: each entity call writes an R12 record to the file at once. After New_MemDxf() it lives in
/// memory: the entity calls store entities, and the drawing can be read, written, drawn, picked and merged.
/// A name that no record has exactly is looked up without regard to case. Unless said otherwise an int result is 1 for
/// done and 0 for failed.
class CORVANE_API DXF {
public:
    /// Values of m_nMode.
    enum Mode { ModeClosed = -1, ModeWriting = 0, ModeReading = 1 };

    /// Closed and without tables: call New() or New_MemDxf() before any table or entity call.
    DXF();
    DXF(const DXF&) = delete;
    DXF& operator=(const DXF&) = delete;
    virtual ~DXF();

    // Opening, closing and emptying

    /// Sets the capacities that the tables get when they are next set up. Refused once the document has been opened.
    int Set_MaxNum_of_Tables(long linetypes, long layers, long styles, long dimStyles);
    /// Empties the document, gives each table its default record and creates a file to stream to. The file is written
    /// beside the path, which keeps its earlier file until Close() or Clear() puts the new one in its place.
    int New(const wchar_t* path);
    /// The same as New().
    int Open(const wchar_t* path);
    /// Empties the document, gives each table its default record and starts a drawing in memory.
    int New_MemDxf();
    /// The same as New_MemDxf().
    int Open_MemDxf();
    /// Ends and closes a streamed file, which replaces the earlier file of its path only when all of it was written.
    /// 0 when it could not be written whole; the earlier file is then as it was.
    int Close();
    /// Closes the stream and frees tables, blocks, entities and quadtree. A streamed file that Close() did not end
    /// replaces the earlier file with what was written, unless a write failed or an exception is unwinding the stack.
    void Clear();
    /// Deletes every entity and block, and the quadtree; the tables stay.
    void ClearAllEntity();
    /// Deletes every entity with this ID. The quadtree goes with the first.
    void DeleteEntity(int id);
    /// Deletes the entity, and the quadtree, if the entity list holds it.
    void DeleteEntity(Corvane::ACAD_ENTITY* entity);

    // Tables. The records belong to the document; a full table gives null.

    /// The linetype of that name, added with these dashes (at most 30) if it is new.
    Corvane::ACAD_LTYPE* Add_LType(const wchar_t* name, const wchar_t* description, int count, float length,
                                   const float* dashes, float scale);
    /// The linetype of that name, added from a linetype file if it is new. A missing file or name is reported.
    Corvane::ACAD_LTYPE* Add_LType(const wchar_t* path, const wchar_t* name);
    /// Null when the name is taken or the linetype is missing.
    Corvane::ACAD_LAYER* Add_Layer(const wchar_t* name, int colour, const wchar_t* linetype);
    /// Null when the name is taken.
    Corvane::ACAD_STYLE* Add_STyle(const wchar_t* name, const wchar_t* font, const wchar_t* bigFont, double height,
                                   double widthFactor);
    /// Add_STyle() with a face in place of the font files.
    Corvane::ACAD_STYLE* Add_TrueType_STyle(const wchar_t* name, const wchar_t* face, double height,
                                            double widthFactor);
    /// Changes and renames a text style; null when there is none of that name.
    Corvane::ACAD_STYLE* Modifi_STyle(const wchar_t* name, const wchar_t* newName, const wchar_t* font,
                                      const wchar_t* bigFont, double height, double widthFactor);
    /// Modifi_STyle() with a face in place of the font files.
    Corvane::ACAD_STYLE* Modifi_TrueType_STyle(const wchar_t* name, const wchar_t* newName, const wchar_t* face,
                                               double height, double widthFactor);
    /// Each argument sets the dimension variable that it is named after. Null when the name is taken.
    Corvane::ACAD_DIMSTYLE* Add_DimStyle(const wchar_t* name, double dimdle, double dimexe, double dimexo,
                                         double dimgap, double dimasz, int dimdec, const wchar_t* dimtxsty,
                                         double dimtxt, const wchar_t* dimblk, double dimscale, double dimlfac,
                                         double dimrnd, int dimclrt);

    /// The first record or block of that name, or else the first with that name in another case (DXF names don't
    /// heed case); null when there is none. Nothing is reported.
    Corvane::ACAD_LTYPE* FindLType(const wchar_t* name) const;
    Corvane::ACAD_LAYER* FindLayer(const wchar_t* name) const;
    Corvane::ACAD_STYLE* FindStyle(const wchar_t* name) const;
    Corvane::ACAD_DIMSTYLE* FindDimStyle(const wchar_t* name) const;
    Corvane::ACAD_BLOCK* FindBlock(const wchar_t* name) const;
    /// Whether a complaint about a name is made for the first time since the drawing was set up. Entities report a
    /// missing record through it, so that a drawing painted again and again reports each one once.
    bool IsFirstReport(const wchar_t* complaint, const wchar_t* name) const;
    /// The same as the Find... calls, for hosts that only read the record.
    Corvane::ACAD_LTYPE* LTypeToRead(const wchar_t* name) const;
    Corvane::ACAD_LAYER* LayerToRead(const wchar_t* name) const;
    Corvane::ACAD_STYLE* StyleToRead(const wchar_t* name) const;
    Corvane::ACAD_DIMSTYLE* DimStyleToRead(const wchar_t* name) const;

    // The frame of a streamed file, in the order of use. In memory these write nothing and succeed.

    /// Writes the HEADER and TABLES sections.
    int Write_Tables();
    int Begin_AllBlocks();
    /// Opens a block definition with its base point. A BLOCK record has no place for colour and linetype.
    int Begin_OneBlock(const wchar_t* name, double x, double y, double z, const wchar_t* layer, const wchar_t* colour,
                       const wchar_t* linetype);
    int End_OneBlock();
    int End_AllBlocks();
    int Begin_Entity();
    int End_Entity();

    // Entities. `colour` is "BYLAYER" or a number as text, `linetype` "BYLAYER" or a name; angles are in degrees.
    // The result is the stored entity, or while streaming the prototype, valid until the next call of its kind.
    // A layer, linetype or style that the tables lack is reported and gives null, as does a failed write.

    /// Sets the ID that the entities stored from now on carry.
    void SetCurEntityID(int id);
    Corvane::ACAD_POINT* Write_Point(double x, double y, double z, const wchar_t* layer);
    Corvane::ACAD_LINE* Write_Line(double x1, double y1, double z1, double x2, double y2, double z2, double ltScale,
                                   const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype);
    /// A height of 0 takes the style's fixed height.
    Corvane::ACAD_TEXT* Write_Text(double x, double y, double z, double height, double rotation, const wchar_t* text,
                                   const wchar_t* style, const wchar_t* layer, const wchar_t* colour,
                                   const wchar_t* linetype);
    Corvane::ACAD_CIRCLE* Write_Circle(double x, double y, double z, double radius, double ltScale,
                                       const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype);
    Corvane::ACAD_ARC* Write_Arc(double x, double y, double z, double radius, double startAngle, double endAngle,
                                 double ltScale, const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype);
    /// A polyline of one straight segment.
    Corvane::ACAD_POLYLINE* Write_Pline(double x1, double y1, double z1, double x2, double y2, double z2,
                                        double startWidth, double endWidth, double ltScale, const wchar_t* layer,
                                        const wchar_t* colour, const wchar_t* linetype);
    /// A polyline of `count` vertices, at least two; flag 1 closes it.
    Corvane::ACAD_POLYLINE* Write_Pline(int count, const float* x, const float* y, const float* z, const float* bulges,
                                        int flags, const float* startWidths, const float* endWidths, float ltScale,
                                        const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype);
    Corvane::ACAD_POLYLINE* Write_Pline(int count, const double* x, const double* y, const double* z,
                                        const double* bulges, int flags, const double* startWidths,
                                        const double* endWidths, double ltScale, const wchar_t* layer,
                                        const wchar_t* colour, const wchar_t* linetype);
    Corvane::ACAD_SOLID* Write_Solid(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                                     double y3, double z3, double x4, double y4, double z4, const wchar_t* layer,
                                     const wchar_t* colour, const wchar_t* linetype);
    Corvane::ACAD_3DFACE* Write_3DFace(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                                       double y3, double z3, double x4, double y4, double z4, const wchar_t* layer,
                                       const wchar_t* colour, const wchar_t* linetype);
    /// A dimension, with the points of the DXF groups 10 to 16, and the "*D" block that draws it. `scale` and
    /// `lengthFactor` override DIMSCALE and DIMLFAC; `textPosition` is "TL", "TC", "TR", "BL", "BC" or "BR".
    Corvane::ACAD_DIMENSION* Write_Dimension(const wchar_t* style, double x10, double y10, double z10, double x11,
                                             double y11, double z11, double x12, double y12, double z12, int type,
                                             const wchar_t* text, double x13, double y13, double z13, double x14,
                                             double y14, double z14, double x15, double y15, double z15, double x16,
                                             double y16, double z16, double leaderLength, double rotation, double scale,
                                             double lengthFactor, const wchar_t* textPosition, const wchar_t* layer,
                                             const wchar_t* colour, const wchar_t* linetype);
    /// A hatch inside a closed polyline, with a pattern from a pattern file. Always stored, never streamed.
    Corvane::ACAD_HATCH* Write_Hatch(const CArray<float, float>& x, const CArray<float, float>& y,
                                     const CArray<float, float>& bulges, const wchar_t* patternFile,
                                     const wchar_t* pattern, float angle, float scale, bool doubled, bool associative,
                                     int hatchStyle, const wchar_t* layer, const wchar_t* colour);
    Corvane::ACAD_HATCH* Write_Hatch(const CArray<double, double>& x, const CArray<double, double>& y,
                                     const CArray<double, double>& bulges, const wchar_t* patternFile,
                                     const wchar_t* pattern, double angle, double scale, bool doubled, bool associative,
                                     int hatchStyle, const wchar_t* layer, const wchar_t* colour);
    /// A polygon that masks what lies beneath it. Always stored, never streamed.
    Corvane::ACAD_WIPEOUT* Write_Wipeout(const CArray<float, float>& x, const CArray<float, float>& y,
                                         const wchar_t* layer, const wchar_t* colour);
    Corvane::ACAD_WIPEOUT* Write_Wipeout(const CArray<double, double>& x, const CArray<double, double>& y,
                                         const wchar_t* layer, const wchar_t* colour);
    /// The same for a rectangle.
    Corvane::ACAD_WIPEOUT* Write_Wipeout(float x1, float y1, float x2, float y2, const wchar_t* layer,
                                         const wchar_t* colour);
    Corvane::ACAD_WIPEOUT* Write_Wipeout(double x1, double y1, double x2, double y2, const wchar_t* layer,
                                         const wchar_t* colour);

    // Dimension blocks. They join the block list and are never streamed.

    /// Adds an arrowhead block around (x, y): an oblique tick of that width and size, or with width 0 a dot.
    /// 0, without a report, when the name is taken or the layer or linetype is missing.
    int Write_DimBlock(const wchar_t* name, double width, double size, double unused, int flags, double x, double y,
                       double z, const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype);
    /// Adds the block that draws a rotated, aligned, radius or three-point angular dimension, under its block name.
    int Write_DimVirtualBlock(const Corvane::ACAD_DIMENSION* dimension);
    int Write_LengthDimVirtualBlock(const Corvane::ACAD_DIMENSION* dimension);
    int Write_RadiusDimVirtualBlock(const Corvane::ACAD_DIMENSION* dimension);
    int Write_AngularDimVirtualBlock(const Corvane::ACAD_DIMENSION* dimension);
    /// Where the text of a dimension line from (0, 0) to (length, 0) starts, and its angle, when the line is to run
    /// at `angle` degrees. An unknown position counts as "TC".
    static void Cal_Text_Position(const Corvane::ACAD_DIMSTYLE* style, float scale, const wchar_t* position,
                                  float length, float angle, float textWidth, int unused, float& x, float& y,
                                  float& textAngle);
    /// Whether (x, y) lies on or to the left of the line through (baseX, baseY) at `angle` radians
    /// (ChiCunJieXian: extension line).
    static bool get_ChiCunJieXian_Left(float baseX, float baseY, float angle, float x, float y);
    /// The distance of (x, y) from the line through two points.
    static float get_dist_point_line(float x1, float y1, float x2, float y2, float x, float y);
    /// The distance of (x, y) from the line through (baseX, baseY) at `angle` radians.
    static float get_dist_point_line(float baseX, float baseY, float angle, float x, float y);

    // Whole files, for a document in memory

    /// Replaces the drawing by that of a DXF file. A file without tables or entities is reported.
    int Read_FileDxf_To_Mem(const wchar_t* path);
    /// The same from the start of a stream, which stays the caller's.
    int Read_FileDxf_To_Mem(FILE* stream);
    /// Writes DXF R12. With `withHatches` 0 the hatches of the entity list are left out.
    int Write_MemDxf_To_File(const wchar_t* path, int withHatches);
    /// Writes DXF 2000.
    int Write_MemDxf_To_File2000(const wchar_t* path);

    // The steps of reading, on m_pFile while m_nMode is ModeReading

    /// Each puts the stream behind the name of its section.
    int Find_Start_Head();
    int Find_Start_Tables();
    int Find_Start_Blocks();
    int Find_Start_Entities();
    /// Takes $LTSCALE from the HEADER section, and the code page that $DWGCODEPAGE names for the file's text.
    int Read_Head();
    /// Reads the TABLES section. A table that the file lacks keeps its first record.
    int Read_Tables();
    /// Reads the table whose TABLE line the stream has just passed.
    int Read_One_Table();
    /// Reads the next block definition into m_Block; 0 after the last.
    int Read_One_Block();
    /// Reads the next entity of a known kind into its prototype and gives that kind; ENTITY_END after the last.
    Corvane::ACAD_Entity_Type Read_One_Entity();

    // Measuring, drawing and picking. `a` and `b` are the view angles in radians; the plan is (0, pi / 2).

    /// The extent in plan; 0, 0, 0, 0 when no entity has one.
    CFRect GetFRect();
    /// The extent in an axonometric view.
    CFRect GetFRect3D(double a, double b);
    /// The largest coordinates of the lines, polylines and 3D faces; -1e10 without any.
    virtual CFPoint Get_Max_Point();
    /// The smallest coordinates of the same; 1e10 without any.
    virtual CFPoint Get_Min_Point();
    /// The width of a text in drawing units. `style` may be null.
    float GetTextWidth(const wchar_t* text, float height, float widthFactor, const wchar_t* style);
    /// Files the entities in a quadtree, so that drawing and picking visit only those near the view, in the tree's
    /// order. Entities added later are not in it until it is built again.
    void CreateQuadTree();
    /// Draws what lies in the device rectangle, or with 0, 0, 0, 0 everything. `coor` is kept in m_pCoor.
    void Draw(CDC* dc, CFCoor* coor, CRect area);
    /// The same through m_pCoor.
    void Draw(CDC* dc, CRect area);
    /// Draws an axonometric view. `coor` is kept in m_pCoor.
    void Draw3D(CDC* dc, CFCoor* coor, double a, double b);
    /// Draws into the current OpenGL context; texts only when `dc` is given.
    void Draw3D_Opengl(CDC* dc);
    /// With mode 1, whether every entity lies wholly inside the region; otherwise whether any entity is hit.
    int HitTest(const CFRegion& region, int mode, double a, double b);
    int HitTest(const CFRect& rect, int mode, double a, double b);

    // Merging. A full table is reported and gives 0, and no entity is copied then.

    /// Adds the records and blocks that this document lacks and a copy of every entity: turned by `angle` degrees,
    /// then scaled (not when both factors are 0), then moved.
    int InsertDxf(DXF* source, double dx, double dy, double angle, double xScale, double yScale);
    /// The same with a translation of 3 values and two 3 x 3 matrices by rows, each of which may be null.
    int InsertDxf(DXF* source, const double* translation = nullptr, const double* rotation = nullptr,
                  const double* scale = nullptr);
    int InsertDxf(DXF* source, const float* translation, const float* rotation, const float* scale);

    // The line buffers, the file name and the prototypes (below) are the document's own, except in the drawings of
    // components, which share them: they only hold what one call is working on.
    wchar_t (&m_szLine1)[300];  ///< Line buffers for hosts that read m_pFile themselves.
    wchar_t (&m_szLine2)[300];
    int m_bMemDxf = 0;             ///< 1 in memory, 0 while streaming.
    int m_nCurEntityID = 0;        ///< What the entities stored from now on carry.
    wchar_t (&m_szFileName)[300];  ///< The file last written.
    FILE* m_pFile = nullptr;
    int m_nMode = ModeClosed;
    int m_nMaxLType = 100;
    int m_nMaxLayer = 250;
    int m_nMaxStyle = 100;
    int m_nMaxDimStyle = 100;
    int m_nDimBlockCount = 0;            ///< Number of the last "*D" block.
    CFCoor* m_pCoor;                     ///< Not owned; G_ConCoor at first.
    CQvQuadTree* m_pQuadTree = nullptr;  ///< Owned.
    CPtrList m_EntityList;               ///< Owned Corvane::ACAD_ENTITY pointers in drawing order.
    CPtrList m_BlockList;                ///< Owned Corvane::ACAD_BLOCK pointers.
    int m_nNumLType = 0;
    int m_nNumLayer = 0;
    int m_nNumStyle = 0;
    int m_nNumDimStyle = 0;
    // Owned arrays, each with room for its capacity (m_nMax...) and with m_nNum... records in use. A record that a
    // call gives stays where it is, whatever is added, while the document lives. The built drawing of a component
    // holds just its records, and points at shared default ones where it left those as they were until a call gives
    // a record (`CDXF_3D::NewForComponent`): change the records of such a drawing through the calls that give them.
    Corvane::ACAD_LTYPE* m_pLType = nullptr;
    Corvane::ACAD_LAYER* m_pLayer = nullptr;
    Corvane::ACAD_STYLE* m_pStyle = nullptr;
    Corvane::ACAD_DIMSTYLE* m_pDimStyle = nullptr;
    // The prototypes, which the entity calls and the reading steps fill.
    Corvane::ACAD_BLOCK& m_Block;
    Corvane::ACAD_POINT& m_Point;
    Corvane::ACAD_LINE& m_Line;
    Corvane::ACAD_TEXT& m_Text;
    Corvane::ACAD_CIRCLE& m_Circle;
    Corvane::ACAD_ARC& m_Arc;
    Corvane::ACAD_POLYLINE& m_Pline;
    Corvane::ACAD_SOLID& m_Solid;
    Corvane::ACAD_3DFACE& m_3DFace;
    Corvane::ACAD_INSERT& m_Insert;
    Corvane::ACAD_DIMENSION& m_Dimension;
    Corvane::ACAD_HATCH& m_Hatch;
    double m_dLTScale = 1;  ///< $LTSCALE, multiplied into every dash length.

    /// While one of these lives, FindBlock() works from an index. Put one around a walk over many entities, during
    /// which blocks may be appended but not removed or renamed.
    class CORVANE_API IndexedLookups {
    public:
        explicit IndexedLookups(const DXF& document);
        IndexedLookups(const IndexedLookups&) = delete;
        IndexedLookups& operator=(const IndexedLookups&) = delete;
        ~IndexedLookups();

    private:
        const DXF& m_document;
    };

protected:
    /// Selects the constructor of a component's drawing.
    struct SharingDefaults {};
    /// A drawing in memory that shares its buffers and prototypes with the other drawings of components, and its
    /// default tables until a table call asks for a record (`CDXF_3D::NewForComponent`).
    explicit DXF(SharingDefaults);

private:
    friend class Corvane::DxfReader;
    friend struct Corvane::DocumentParts;
    friend Corvane::ACAD_LAYER* Corvane::ReadLayer(const DXF& document, const wchar_t* name);
    friend Corvane::DocumentExtras& Corvane::ExtrasOf(DXF& document);
    friend Corvane::DocumentExtras* Corvane::ExtrasIfAny(const DXF& document);

    DXF(std::unique_ptr<Corvane::WorkingParts> owned, Corvane::WorkingParts* shared);

    /// Made when it is first needed: most drawings have few layers and blocks, and a component's has one of each.
    Corvane::NameIndex& Index() const;

    /// Puts what New() streamed to m_pFile in the place of the file of its path, or drops it.
    bool EndStreamedFile(bool commit);

    mutable std::unique_ptr<Corvane::NameIndex> m_pNameIndex;
    mutable int m_nWalks = 0;  ///< How many IndexedLookups live.
    /// What each of the four tables, in the order of the counts, is (`Corvane::TableState`). The drawings of
    /// components are many, so it takes a byte, and the heap keeps the size of each array.
    std::array<std::uint8_t, 4> m_tableStates = {};
    /// Made when it is first needed: the document's own working parts, a file being streamed or read, the paper space
    /// of one that was read, and arrays that gave records.
    std::unique_ptr<Corvane::DocumentExtras> m_pExtras;
};

/// While 0, entities are black on printers and in metafiles.
extern CORVANE_API int g_bDXFPrintColor;
/// Sets g_bDXFPrintColor; returns 1.
CORVANE_API int SetDXFPrintColor(int inColour);
/// The value of g_bDXFPrintColor.
CORVANE_API int GetDXFPrintColor(int unused = 0);

/// Loads "TXT.SHX" and "HZTXT.SHX" from a folder that ends with its separator. Fonts already loaded stay, and a
/// missing one leaves texts in TrueType. Returns 1.
CORVANE_API int LoadShx(const wchar_t* folder);
