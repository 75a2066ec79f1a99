// The HATCH entity: an area filled with one colour or with families of dashed lines.
#pragma once

#include <corvane/drawing/entities/entity.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/list.h>

#include <span>
#include <vector>

namespace Corvane {

/// The record has the 2000 style in both forms. The pattern name "solid", in any case, decides that the area is
/// filled. Only the polyline part of the boundary is drawn, measured and picked, and nothing is drawn in a metafile.
///
/// Counts and lists are both public. Where they disagree, what is written and drawn follows the lists.
class CORVANE_API ACAD_HATCH : public ACAD_ENTITY {
public:
    /// The one boundary path: a polyline, or a chain of edges. Of a record with several paths it keeps the last
    /// polyline and the edges of all. Every `Read` here returns 1, and every `Write` 0 when the stream fails.
    class CORVANE_API HATCH_BOUNDARY_DATA {
    public:
        /// The vertices of a polyline path.
        class CORVANE_API HATCH_POLYLINE_DATA {
        public:
            void Ini();
            void Copy(const HATCH_POLYLINE_DATA& source);
            /// Reads up to the path's group 97.
            int Read(FILE* stream);
            int Write(FILE* stream) const;
            int Write2000(FILE* stream) const { return Write(stream); }
            void ReadGroups(GroupReader& reader);
            void WriteGroups(GroupWriter& writer) const;

            /// `m_nVertexNum`, limited to what the arrays hold.
            int VertexCount() const;
            /// The bulge of a vertex; 0 when there is none or `m_bHasBulge` is off.
            double Bulge(int vertex) const;

            int m_bHasBulge = 0;
            int m_bClosed = 0;  ///< Only carried: the outline is always closed.
            int m_nVertexNum = 0;
            CArray<double, double> m_arrX;
            CArray<double, double> m_arrY;
            CArray<double, double> m_arrBulge;  ///< The tangent of a quarter of the arc to the next vertex.
        };

        /// What `GetKind` answers. The numbers are stored in binary drawing files.
        enum EdgeKind { LineEdge, ArcEdge, EllipseEdge, SplineEdge, NoEdge };

        /// The base of the edges, which are carried so that they can be written again.
        class CORVANE_API HATCH_EDGE_DATA {
        public:
            virtual ~HATCH_EDGE_DATA();
            /// Reads the groups after the edge's group 72, up to the next edge or the path's group 97.
            virtual int Read(FILE* stream);
            virtual int Write(FILE* stream);
            virtual int Write2000(FILE* stream);
            virtual int GetKind() { return NoEdge; }
            void ReadGroups(GroupReader& reader);
            virtual void WriteGroups(GroupWriter& writer) const;
            /// Maps the edge and keeps its direction along the chain.
            virtual void Transform(const Transformation& transformation);

            int m_nEdgeType = 0;  ///< Group 72: the kind plus 1.

        protected:
            virtual void Store(const Group& group);
        };

        /// A straight edge from its start to its end.
        class CORVANE_API HATCH_LINE_EDGEDATA : public HATCH_EDGE_DATA {
        public:
            HATCH_LINE_EDGEDATA() { m_nEdgeType = LineEdge + 1; }
            /// Back to the defaults, the edge type included.
            void Ini() { *this = {}; }
            int GetKind() override { return LineEdge; }
            void WriteGroups(GroupWriter& writer) const override;
            void Transform(const Transformation& transformation) override;

            double m_dStartX = 0;
            double m_dStartY = 0;
            double m_dEndX = 0;
            double m_dEndY = 0;

        protected:
            void Store(const Group& group) override;
        };

        /// An edge along a circle.
        class CORVANE_API HATCH_ARC_EDGEDATA : public HATCH_EDGE_DATA {
        public:
            HATCH_ARC_EDGEDATA() { m_nEdgeType = ArcEdge + 1; }
            /// Back to the defaults, the edge type included.
            void Ini() { *this = {}; }
            int GetKind() override { return ArcEdge; }
            void WriteGroups(GroupWriter& writer) const override;
            void Transform(const Transformation& transformation) override;

            double m_dCentreX = 0;
            double m_dCentreY = 0;
            double m_dRadius = 0;
            double m_dStartAngle = 0;  ///< Degrees; both angles are negated when the edge runs clockwise.
            double m_dEndAngle = 0;
            unsigned char m_bCounterClockwise = 0;

        protected:
            void Store(const Group& group) override;
        };

        /// An edge along an ellipse.
        class CORVANE_API HATCH_ELLIPSE_EDGEDATA : public HATCH_EDGE_DATA {
        public:
            HATCH_ELLIPSE_EDGEDATA() { m_nEdgeType = EllipseEdge + 1; }
            /// Back to the defaults, the edge type included.
            void Ini() { *this = {}; }
            int GetKind() override { return EllipseEdge; }
            void WriteGroups(GroupWriter& writer) const override;
            void Transform(const Transformation& transformation) override;

            double m_dCentreX = 0;
            double m_dCentreY = 0;
            double m_dMajorX = 0;  ///< The end of the major axis, from the centre.
            double m_dMajorY = 0;
            double m_dRatio = 0;       ///< Minor axis over major axis.
            double m_dStartAngle = 0;  ///< Degrees from the major axis, negated as for a circular arc.
            double m_dEndAngle = 0;
            unsigned char m_bCounterClockwise = 0;

        protected:
            void Store(const Group& group) override;
        };

        /// An edge along a spline: its degree, knots and control points.
        class CORVANE_API HATCH_SPLINE_EDGEDATA : public HATCH_EDGE_DATA {
        public:
            HATCH_SPLINE_EDGEDATA() { m_nEdgeType = SplineEdge + 1; }
            /// Back to the defaults, the edge type included.
            void Ini() { *this = {}; }
            int GetKind() override { return SplineEdge; }
            void WriteGroups(GroupWriter& writer) const override;
            void Transform(const Transformation& transformation) override;

            int m_nDegree = 1;
            double m_dRational = 0;
            double m_dPeriodic = 0;
            int m_nKnotNum = 1;
            int m_nControlNum = 2;  ///< With the single control point, it is this many knots that are written.
            std::vector<double> m_arrKnots{0, 0};
            double m_dControlX = 0;
            double m_dControlY = 0;
            /// The control points as read, with their weights as z. Where there are several, they and all knots are
            /// written, so that another program's spline stays whole. Binary drawing files have no room for them.
            std::vector<DxfPoint> m_arrControls;

        protected:
            void Store(const Group& group) override;
        };

        /// The bit of `m_nPathType` that selects the polyline part.
        static constexpr int PolylinePath = 2;

        HATCH_BOUNDARY_DATA() = default;
        HATCH_BOUNDARY_DATA(const HATCH_BOUNDARY_DATA&) = delete;
        HATCH_BOUNDARY_DATA& operator=(const HATCH_BOUNDARY_DATA&) = delete;
        ~HATCH_BOUNDARY_DATA();

        /// Empties the whole path.
        void Ini();
        /// A deep copy.
        void Copy(const HATCH_BOUNDARY_DATA& source);
        /// Reads the groups after the hatch's group 91, up to its group 75.
        int Read(FILE* stream);
        int Write(FILE* stream) const;
        int Write2000(FILE* stream) const { return Write(stream); }
        void ReadGroups(GroupReader& reader);
        void WriteGroups(GroupWriter& writer) const;
        /// Appends a new edge of an `EdgeKind` and returns it; null for any other number.
        HATCH_EDGE_DATA* AddEdge(int kind);
        /// Maps the polyline part and the edges.
        void Transform(const Transformation& transformation);

        int m_nPathType = 0;  ///< Group 92.
        int m_nEdgeNum = 0;   ///< As the file announced it.
        int m_nSourceNum = 0;
        CArray<int, int> m_arrSourceHandles;  ///< The objects that the boundary was made from.
        HATCH_POLYLINE_DATA m_Polyline;
        CPtrList m_EdgeList;  ///< `HATCH_EDGE_DATA*` made with `new`; owned.
    };

    /// A family of parallel lines, in world terms: the hatch's angle and scale are already applied.
    class CORVANE_API HATCH_PATTERN_DATA {
    public:
        void Copy(const HATCH_PATTERN_DATA* source);
        void Ini();

        /// Reads from group 53 up to the next family or the hatch's group 98. Returns 1.
        int Read(FILE* stream);
        /// 0 when the stream fails.
        int Write(FILE* stream) const;
        int Write2000(FILE* stream) const { return Write(stream); }
        void ReadGroups(GroupReader& reader);
        void WriteGroups(GroupWriter& writer) const;
        /// The first `m_nDashNum` lengths, as far as the array holds them.
        std::span<const double> Dashes() const;

        /// The nearest whole number; a tie goes to the lower one.
        static int Cell(double value);
        /// Draws, with the current pen and moved by (dx, dy), the visible part of a family that lies in `rect`. Here
        /// the offsets of `line` are measured along and across its lines, and its base from the middle of `rect`.
        static void DrawPattern(CDC* dc, const HATCH_PATTERN_DATA* line, const CFRect* rect, CFCoor* coor, double dx,
                                double dy);
        /// The same for line `i` of the family alone, which passes through (x0, y0) at `angle` degrees. The number
        /// of lines `n` makes no difference.
        static void DrawLine(CDC* dc, double x0, double y0, double angle, CFRect rect, int i,
                             const HATCH_PATTERN_DATA* line, CFCoor* coor, int n, double dx, double dy);

        double m_dAngle = 0;  ///< Degrees.
        double m_dBaseX = 0;
        double m_dBaseY = 0;
        double m_dOffsetX = 10;  ///< From one line to the next.
        double m_dOffsetY = 10;
        int m_nDashNum = 0;
        CArray<double, double> m_arrDash;  ///< A dash, a negative gap, or 0 for a dot.
    };

    ACAD_HATCH() = default;
    ACAD_HATCH(const ACAD_HATCH&) = delete;
    ~ACAD_HATCH() override;
    /// `Copy`, and the ID and the selection too.
    ACAD_HATCH& operator=(const ACAD_HATCH& source);
    /// A deep copy of all but owner, ID, selection, handle and `m_bWriteR12`.
    void Copy(const ACAD_HATCH* source);
    /// Resets every field and draws a new handle.
    void Ini();

    ACAD_Entity_Type GetType() override { return ENTITY_HATCH; }
    bool ReadRecord(GroupReader& reader) override;
    CFRect GetFRect() override;
    void Draw(CDC* dc, CFCoor* coor, double dx, double dy) override;
    using ACAD_ENTITY::HitTest;
    /// Tests the vertices joined by straight sides, in plan whatever the angles. 0 without vertices.
    int HitTest(const CFRegion& region, int mode, double a, double b) override;
    /// Maps the boundary and scales the pattern, but does not turn it.
    int Transform(const Transformation& transformation) override;

    /// These set the fields of their names; a flag becomes 0 or 1.
    void setLayer(const wchar_t* name);
    void setElevation(double z) { m_ptElevation = {0, 0, z}; }
    void setNormal(double x, double y, double z) { m_ptNormal = {x, y, z}; }
    void setSolidFlag(bool solid) { m_nSolidFlag = solid; }
    void setAssociative(bool associative) { m_nAssociative = associative; }
    void setNumBoundary(int count) { m_nBoundaryNum = count; }
    void setHatchStyle(int style) { m_nHatchStyle = style; }
    /// Appends a family of lines. `m_nPatternLineNum` stays as it is.
    void setPatLines(float angle, float baseX, float baseY, float offsetX, float offsetY, int dashCount,
                     const CArray<float, float>& dashes);
    void setPatLines(double angle, double baseX, double baseY, double offsetX, double offsetY, int dashCount,
                     const CArray<double, double>& dashes);
    /// Stores the pattern's settings, the angle in degrees, and calls `setPartternItem`.
    void setParttern(int type, const wchar_t* path, const wchar_t* name, double angle, double scale, bool doubled);
    /// Appends the lines that a pattern (.pat) file gives for the pattern name. A missing file or name is reported.
    void setPartternItem(const wchar_t* path);
    /// Makes the polyline part a closed outline with these vertices.
    void setBoundary(int type, const CArray<float, float>& xs, const CArray<float, float>& ys,
                     const CArray<float, float>& bulges);
    void setBoundary(int type, const CArray<double, double>& xs, const CArray<double, double>& ys,
                     const CArray<double, double>& bulges);
    /// Makes it the quadrilateral in which `count` LINEs meet. They are chosen from a list of `ACAD_ENTITY*` by their
    /// positions, counted from 1. With fewer than four crossings the outline has only those.
    void setBoundary(int type, const CArray<int, int>& positions, int count, const CPtrList& entities);

    /// These give the fields of their names; the float forms round the doubles.
    const wchar_t* layer() const { return m_szLayer; }
    int associative() const { return m_nAssociative; }
    int solidFlag() const { return m_nSolidFlag; }
    int numBoundary() const { return m_nBoundaryNum; }
    int hatchStyle() const { return m_nHatchStyle; }
    double elevation() const { return m_ptElevation.z; }
    void normal(float& x, float& y, float& z) const;
    void normal(double& x, double& y, double& z) const;
    /// The pattern's settings. `name` must hold `EntityNameSize` characters.
    void parttern(int& type, wchar_t* name, float& angle, float& scale, int& doubled, int& lineCount) const;
    void parttern(int& type, wchar_t* name, double& angle, double& scale, int& doubled, int& lineCount) const;
    /// APPENDS the polyline part to the arrays.
    void boundary(int& type, CArray<float, float>& xs, CArray<float, float>& ys, CArray<float, float>& bulges) const;
    /// REPLACES the arrays by the polyline part.
    void boundary(int& type, CArray<double, double>& xs, CArray<double, double>& ys,
                  CArray<double, double>& bulges) const;
    /// Leaves the list as it is. The lines are in `m_PatternList`.
    void patLines(CPtrList& /*lines*/) const {}

    /// Appends a default family of lines and returns it.
    HATCH_PATTERN_DATA& AddPatternLine();

    DxfPoint m_ptElevation{0, 0, 1};
    DxfPoint m_ptNormal{0, 0, 1};  ///< The extrusion direction.
    wchar_t m_szPatternName[EntityNameSize] = {};
    int m_nSolidFlag = 1;  ///< Only carried.
    int m_nAssociative = 1;
    int m_nBoundaryNum = 0;
    int m_nHatchStyle = 1;
    int m_nPatternType = 1;
    double m_dPatternAngle = 0;  ///< Degrees.
    double m_dPatternScale = 1;
    int m_nDoubleFlag = 0;  ///< With 1, each family is drawn again at a right angle.
    int m_nPatternLineNum = 0;
    int m_nSeedNum = 0;
    CArray<double, double> m_arrSeedX;
    CArray<double, double> m_arrSeedY;
    HATCH_BOUNDARY_DATA m_Boundary;
    CPtrList m_PatternList;                      ///< `HATCH_PATTERN_DATA*` made with `new`; owned.
    double m_dClosingReal = 0.5520449876785278;  ///< Ends the hatch in a binary drawing file; has no other use.

protected:
    void WriteRecord(GroupWriter& writer, DxfForm form) override;

private:
    void CopyHatchFields(const ACAD_HATCH& source);
    void DeletePatternLines();
    void ReadPatternLines(GroupReader& reader, int count);
    void ReadSeeds(GroupReader& reader, int count);
    /// Moves a hatch that lies in the plan face down to the world. One in a tilted plane keeps its own coordinates,
    /// which the plan can't show, and so writes them back as they were.
    void PlaceInWorld();
    void WritePattern(GroupWriter& writer) const;
    void WriteSeeds(GroupWriter& writer) const;
    bool DrawFamilies(CDC& dc, CFCoor& coor, const CFRect& extent, double dx, double dy) const;
};

}  // namespace Corvane
