// The POLYLINE entity and its vertices.
#pragma once

#include <corvane/drawing/entities/entity.h>
#include <corvane/drawing/entities/pointer_list_view.h>

#include <vector>

namespace Corvane {

class ObjectCoordinates;

/// A chain of straight bands and arcs. It is written as POLYLINE in the R12 form and as LWPOLYLINE in the 2000 form,
/// and read from either.
class CORVANE_API ACAD_POLYLINE : public ACAD_ENTITY {
public:
    /// A vertex and the segment that leaves it.
    struct CORVANE_API ACAD_VERTEX {
        /// The bit of `m_nFlags` that marks a vertex added by spline fitting.
        static constexpr int SplineVertex = 8;

        /// Resets every field and draws a new handle.
        void Ini();
        /// Reads a VERTEX record; the present widths stay where it gives none. 0 when another record comes.
        int Read(FILE* stream);
        /// Writes a VERTEX record in the R12 form. 0 when the stream fails.
        int Write(FILE* stream) const;
        /// The same in the 2000 form, with the vertex's handle. A polyline's own 2000 record does not use it.
        int Write2000(FILE* stream) const;
        /// The same for a reader or writer that is kept over many records.
        bool ReadRecord(GroupReader& reader);
        void WriteTo(GroupWriter& writer, DxfForm form) const;

        /// Vertices share the entities' memory; see `BulkLoad`.
        static void* operator new(std::size_t size) { return BulkAllocated::operator new(size); }
        static void operator delete(void* vertex) noexcept { BulkAllocated::operator delete(vertex); }

        DxfPoint m_ptPosition;
        double m_dStartWidth = 0;  ///< The width at this vertex.
        double m_dEndWidth = 0;    ///< The width at the next vertex.
        double m_dBulge = 0;       ///< The tangent of a quarter of the arc's angle; positive counter-clockwise.
        int m_nFlags = 0;
        int m_nColor = ColourFromLayer;  ///< Like layer and linetype, carried but not used in drawing.
        int m_nHandle = NewEntityHandle();
        wchar_t m_szLayer[EntityNameSize] = L"0";
        wchar_t m_szLType[EntityNameSize] = L"BYLAYER";
    };

    /// Two vertices that are joined. Widths and bulge are those of `from`.
    struct Segment {
        const ACAD_VERTEX* from;
        const ACAD_VERTEX* to;
    };

    /// Bits of `m_nFlags`.
    static constexpr int Closed = 1;
    static constexpr int SplineFit = 4;

    ACAD_POLYLINE() = default;
    ACAD_POLYLINE(const ACAD_POLYLINE&) = delete;
    ~ACAD_POLYLINE() override;
    /// A deep copy, with no owner and a new handle.
    ACAD_POLYLINE& operator=(const ACAD_POLYLINE& source);
    /// The assignment, and the owner too.
    void Copy(const ACAD_POLYLINE* source);
    /// Resets every field, deletes the vertices and draws a new handle.
    void Ini();

    ACAD_Entity_Type GetType() override { return ENTITY_POLYLINE; }
    bool ReadRecord(GroupReader& reader) override;
    CFRect GetFRect() override;
    CFRect GetFRect3D(double a, double b) override;
    void Draw(CDC* dc, CFCoor* coor, double dx, double dy) override;
    void Draw3D(CDC* dc, CFCoor* coor, double a, double b) override;
    using ACAD_ENTITY::HitTest;
    int HitTest(const CFRegion& region, int mode, double a, double b) override;
    void Draw3D_Opengl() override;
    CFPoint Get_Max_Point() override;
    CFPoint Get_Min_Point() override;
    int Transform(const Transformation& transformation) override;

    /// The hit test in plan. A polyline without segments lies inside every region and crosses none.
    int HitTest(const CFRegion& region, int mode);
    /// Appends a vertex with the polyline's layer, linetype, colour and default widths, and returns it.
    ACAD_VERTEX& AddVertex(const DxfPoint& position);
    /// The vertices of `m_VertexList`, for a range-for.
    PointerListView<ACAD_VERTEX> Vertices() { return PointerListView<ACAD_VERTEX>(m_VertexList); }
    PointerListView<const ACAD_VERTEX> Vertices() const { return PointerListView<const ACAD_VERTEX>(m_VertexList); }
    /// The vertices that are joined: of a spline-fit polyline those of the curve, if it has any; otherwise all.
    std::vector<const ACAD_VERTEX*> JoinedVertices() const;
    /// The segments between the joined vertices, the closing one included.
    std::vector<Segment> Segments() const;

    DxfPoint m_ptAuxiliary1;           ///< The start of a two-point polyline; never drawn or written to DXF.
    DxfPoint m_ptAuxiliary2{1, 1, 1};  ///< Its end.
    double m_dStartWidth = 0;          ///< The default for vertices.
    double m_dEndWidth = 0;
    int m_nFlags = 0;
    CPtrList m_VertexList;  ///< `ACAD_VERTEX*` made with `new`, in drawing order; owned.
    double m_dLTScale = 1;  ///< The linetype scale.

protected:
    void WriteRecord(GroupWriter& writer, DxfForm form) override;

private:
    ACAD_VERTEX& AppendVertex(const ACAD_VERTEX& vertex);
    void DeleteVertices();
    /// Reads the header's groups, and gives the height that its first point gives the plane of a 2D polyline.
    double ReadHeader(GroupReader& reader, ObjectCoordinates& plane);
    void ReadSharedGroup(GroupReader& reader, const Group& group, ObjectCoordinates& plane);
    void ReadVertices(GroupReader& reader);
    void ReadLightweight(GroupReader& reader, ObjectCoordinates& plane);
    /// Moves the vertices of a polyline in its own plane to the world.
    void PlaceInWorld(const ObjectCoordinates& plane);
    void WriteWithVertexRecords(GroupWriter& writer);
    void WriteLightweight(GroupWriter& writer);
    void CopyProjected(const ACAD_POLYLINE& source, double a, double b);
};

/// The vertex of a polyline, by the name that hosts use when they build one: `new ACAD_VERTEX`, appended to
/// `ACAD_POLYLINE::m_VertexList`, which then owns it.
using ACAD_VERTEX = ACAD_POLYLINE::ACAD_VERTEX;

}  // namespace Corvane
