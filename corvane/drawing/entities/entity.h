// The base of all drawing entities: what they hold in common and the operations that each of them answers.
#pragma once

#include <corvane/drawing/entities/bulk_memory.h>
#include <corvane/drawing/entities/groups/group.h>
#include <corvane/framework/core/win32.h>
#include <corvane/geometry/shapes/point.h>
#include <corvane/geometry/shapes/rect.h>

#include <cstdio>

class CDC;
class CFCoor;
class CFRegion;
class DXF;

namespace Corvane {

class ACAD_BLOCK;
class ACAD_LAYER;
class ACAD_LTYPE;
class ACAD_STYLE;
class GroupReader;
class GroupWriter;
class Transformation;

/// The kind of an entity. The numbers are stored in binary drawing files.
enum ACAD_Entity_Type {
    ENTITY_POINT = 0,
    ENTITY_LINE = 1,
    ENTITY_TEXT = 2,
    ENTITY_CIRCLE = 3,
    ENTITY_ARC = 4,
    ENTITY_POLYLINE = 5,
    ENTITY_SOLID = 6,
    ENTITY_3DFACE = 7,
    ENTITY_INSERT = 8,
    ENTITY_DIMENSION = 9,
    ENTITY_HATCH = 10,
    ENTITY_IMAGE = 11,
    ENTITY_WIPEOUT = 12,
    ENTITY_NONE = 13,  ///< The base and BLOCK; from a reader, a record that could not be read.
    ENTITY_END = 14,   ///< From a reader: the end of the block, section or file.
};

/// The size of a name field, terminator included.
constexpr int EntityNameSize = 100;
/// The layer's colour, not written to DXF. Values below it are negated COLORREFs, 0 to 255 palette numbers.
constexpr int ColourFromLayer = -1;
/// The layer's colour, written to DXF.
constexpr int ColourByLayer = 256;
/// The linetype name that stands for the layer's linetype.
inline constexpr wchar_t LinetypeByLayer[] = L"BYLAYER";

/// A handle for a new record: 5000 to 37767. The document's writers renumber it.
CORVANE_API int NewEntityHandle();

/// The base of every entity and of the block definition: owner, host tag, selection, layer, linetype, colour,
/// handle and the host's component words. Owners delete entities through the virtual destructor.
///
/// Angles `a` and `b` are the view angles of the axonometric projection, in radians; the plan is (0, pi / 2).
class CORVANE_API ACAD_ENTITY : public BulkAllocated {
public:
    ACAD_ENTITY() = default;
    ACAD_ENTITY(const ACAD_ENTITY&) = default;
    ACAD_ENTITY& operator=(const ACAD_ENTITY&) = default;
    virtual ~ACAD_ENTITY();

    /// Clears owner, ID, selection, space and extended data and draws a new handle. Layer, linetype and colour stay.
    void Ini();

    /// Resets the entity and reads its record, up to the next group 0. 0 when the first group starts another kind.
    virtual int Read(FILE* stream);
    /// Writes the R12 record. 0 when the stream fails.
    virtual int Write(FILE* stream);
    /// Writes the 2000 record. 0 when the stream fails.
    virtual int Write2000(FILE* stream);
    /// Is handed each group that the record does not know, as two lines with their line feeds. Reads the component
    /// words when that group opens them. Returns 1.
    virtual int ReadExtData(wchar_t* code, wchar_t* value, FILE* stream);
    /// Writes the component words, unless word 0 is 0. 0 when the stream fails.
    virtual int WriteExtData(FILE* stream);

    /// `Read` for a reader that is kept over many records.
    virtual bool ReadRecord(GroupReader& reader);
    /// `Write` or `Write2000` for a writer that is kept over many records. A host's overrides of those are called.
    void WriteTo(GroupWriter& writer, DxfForm form);

    /// The kind; `ENTITY_NONE` for the base and BLOCK.
    virtual ACAD_Entity_Type GetType();
    /// The extent in plan; 0, 0, 0, 0 when there is none.
    virtual CFRect GetFRect();
    /// The extent of the projection; 0, 0, 0, 0 when there is none.
    virtual CFRect GetFRect3D(double a, double b);
    /// Draws in plan, moved by (dx, dy) drawing units. `G_SafeDC` must be bound to `dc`.
    virtual void Draw(CDC* dc, CFCoor* coor, double dx, double dy);
    /// Draws the projection. `G_SafeDC` must be bound to `dc`.
    virtual void Draw3D(CDC* dc, CFCoor* coor, double a, double b);
    /// 1 when the projection lies wholly inside the region or, with mode 0, crosses it.
    virtual int HitTest(const CFRegion& region, int mode, double a, double b);
    /// The same with a rectangle as the region.
    virtual int HitTest(const CFRect& rect, int mode, double a, double b);
    /// Draws into the current OpenGL context, a point (x, y, z) at (x, z, -y) / 1000.
    virtual void Draw3D_Opengl();
    /// The largest x, y and z; 0, 0, 0 for kinds that are not given by corners.
    virtual CFPoint Get_Max_Point();
    /// The smallest x, y and z; 0, 0, 0 for kinds that are not given by corners.
    virtual CFPoint Get_Min_Point();
    /// Maps every point p to scale (rotation p) + translation; see `Transformation`. 0 for the base and BLOCK.
    virtual int Transfer(const double* rotation, const double* translation, const double* scale);
    /// The same in single precision.
    virtual int Transfer(const float* rotation, const float* translation, const float* scale);
    /// What both forms of `Transfer` do.
    virtual int Transform(const Transformation& transformation);

    /// Stores word 0, the component index. Like the next two it returns 1.
    int SetXData1(int componentIndex);
    /// Stores word 1 from the low 6, 7 and 10 bits of the arguments.
    int SetXData2(int componentType, int xtType, int xtIndex);
    /// Stores word 2 from the low 7, 4, 15 and 6 bits of the arguments.
    int SetXData3(int tsType1, int tsType2, int tsIndex, int tyIndex);
    /// The index of the component (GouJian) that the entity belongs to.
    int GetGJIndex() const;
    /// The type of that component.
    int GetGJType() const;
    /// The other fields of words 1 and 2. Their meaning is the host's.
    int GetXTType() const;
    int GetXTIndex() const;
    int GetTSType1() const;
    int GetTSType2() const;
    int GetTSIndex() const;
    int GetTYIndex() const;

    /// The COLORREF of a colour value; -100000 when it is the layer's and the layer is missing.
    unsigned long GetColorNew(int colour);
    /// `GetColorNew` for the context of `G_SafeDC`: black in a metafile unless colour printing is on, and elsewhere
    /// the complement of a colour that equals the background.
    unsigned long GetColor(int colour);
    /// PS_DOT when selected, else PS_SOLID.
    int GetPenStyle() const;

    /// The owner's text style of that name. A missing one gives null, and is reported once for the drawing.
    ACAD_STYLE* GetStyle(const wchar_t* name);
    /// The owner's layer of that name. A missing one gives null, and is reported once for the drawing.
    ACAD_LAYER* GetLayer(const wchar_t* name);
    /// The owner's linetype of that name, else its first, and a missing one is reported once for the drawing.
    /// "BYLAYER" is the layer's; null when the layer is missing.
    ACAD_LTYPE* GetLType(const wchar_t* name);
    /// The same as the three above, for hosts that only read the record.
    ACAD_STYLE* StyleToRead(const wchar_t* name);
    ACAD_LAYER* LayerToRead(const wchar_t* name);
    ACAD_LTYPE* LTypeToRead(const wchar_t* name);
    /// The owner's block of that name, or null.
    ACAD_BLOCK* GetBlock(const wchar_t* name);
    /// The `count` dash lengths in pixels, for the caller to `delete[]`. Null for "CONTINUOUS".
    int* LineType_FP2DP(ACAD_LTYPE* linetype, CFCoor* coor, double scale, int& count);

    /// Maps one point as `Transfer` does, in the precision of the arrays. Returns 1.
    static int TransOne(float& x, float& y, float& z, const float* rotation, const float* translation,
                        const float* scale);
    static int TransOne(double& x, double& y, double& z, const float* rotation, const float* translation,
                        const float* scale);
    static int TransOne(double& x, double& y, double& z, const double* rotation, const double* translation,
                        const double* scale);

    DXF* m_pDxf = nullptr;           ///< The owner document, whose tables are searched; borrowed.
    int m_nID = 0;                   ///< The host's tag.
    int m_bSelected = 0;             ///< While set, the entity draws with a dotted pen and its grips.
    int m_bWriteR12 = 1;             ///< While 0, a HATCH writes no R12 record.
    int m_bPaperSpace = 0;           ///< Set for an entity of paper space, which a document keeps apart from its model.
    int m_nColor = ColourFromLayer;  ///< A palette number, `ColourByLayer`, `ColourFromLayer` or -COLORREF.
    int m_nHandle = NewEntityHandle();  ///< Written in the 2000 form, in hexadecimal.
    int m_nXData[3] = {};               ///< The component words.
    wchar_t m_szLayer[EntityNameSize] = L"0";
    wchar_t m_szLType[EntityNameSize] = L"BYLAYER";  ///< A linetype's name, or "BYLAYER" for the layer's.

protected:
    /// Which of the common groups a kind keeps in its record.
    enum class HeaderGroups { Layer, LayerAndColour, All };

    /// Writes the record of the kind.
    virtual void WriteRecord(GroupWriter& writer, DxfForm form);

    /// `Ini`, and layer "0", linetype "BYLAYER" and the layer's colour.
    void ResetCommonFields();
    /// Copies layer, linetype, colour and the component words.
    void CopyAttributes(const ACAD_ENTITY& source);
    /// Stores one of the header groups; anything else is offered as extended data.
    void ReadCommonGroup(GroupReader& reader, const Group& group, HeaderGroups kept = HeaderGroups::All);
    /// Starts the record: its name, in the 2000 form the handle and "AcDbEntity", then `WriteAttributes`.
    void WriteHeader(GroupWriter& writer, DxfForm form, std::string_view name, HeaderGroups kept = HeaderGroups::All);
    /// Writes the layer, and linetype and colour where they are kept and not the layer's.
    void WriteAttributes(GroupWriter& writer, HeaderGroups kept);
    /// `WriteExtData` for a record in progress.
    void WriteExtendedData(GroupWriter& writer);
    /// `GetColor`, but black on a printer or metafile unless colour printing is on.
    COLORREF DrawingColour(CDC* dc, int colour);
};

// The library's own lookups while an entity draws: GetStyle(), GetLayer() and GetLType(), but a record found may be
// one that the drawings of components share, so it is read at once and never given to a host. Not exported.

ACAD_STYLE* StyleToDraw(ACAD_ENTITY& entity, const wchar_t* name);
ACAD_LAYER* LayerToDraw(ACAD_ENTITY& entity, const wchar_t* name);
ACAD_LTYPE* LTypeToDraw(ACAD_ENTITY& entity, const wchar_t* name);

}  // namespace Corvane
