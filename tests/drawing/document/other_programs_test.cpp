// Drawings made by other programs: LibreCAD's samples and ezdxf's drawings of mirrored entities, read and saved by the
// library and checked by ezdxf.
#include <corvane/drawing/entities/plan_geometry.h>
#include <corvane/drawing/entities/text_symbols.h>
#include <tests/drawing/document/sample.h>
#include <tests/support/outside.h>

#include <cstdio>
#include <sstream>

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

// One script does both halves of the work: "fixtures" prints the paths of the drawings, one to a
// line, and "compare" judges the files that the test has left in the folder.
const wchar_t Peer[] = L"tests/drawing/document/other_programs.py";

// Python answers with Unix paths, while the library opens Windows ones. Wine shows the Unix root
// as drive Z:, so "/tmp/a.dxf" becomes "Z:\tmp\a.dxf".
std::wstring WindowsPath(const std::string& unixPath) {
    std::wstring path = L"Z:" + FromUtf8(unixPath);
    std::ranges::replace(path, L'/', L'\\');
    return path;
}

/// A text as ezdxf holds it: the drawing symbols in their "%%" form.
std::string Utf8(const wchar_t* text) {
    // The library holds a symbol as one character from 130 to 143, which Unicode would take for a
    // control character. Character 130 is spelled "%%130", and the rest of the text passes through
    // unchanged.
    std::wstring spelled;
    for (const wchar_t* each = text; *each; ++each) {
        if (*each >= 130 && *each <= 143)
            spelled += L"%%" + std::to_wstring(int(*each));
        else
            spelled += *each;
    }
    return ToUtf8(spelled);
}

// Gathers the drawing as lines of text in memory, with tabs between the columns. A SPACE line
// opens a list, the entities that follow belong to it until the next SPACE line, and Save writes
// the whole at the end.
class Dump {
public:
    void Space(const std::string& name) { m_Text << "SPACE\t" << name << '\n'; }

    /// The kind, layer, world coordinates and text of an entity, as other_programs.py describes them.
    void Entity(ACAD_ENTITY& entity) {
        // A kind without a case leaves no line at all. To have another kind compared, add it here
        // and in the script.
        switch (entity.GetType()) {
            case ENTITY_POINT: return Record("POINT", entity, Point(static_cast<ACAD_POINT&>(entity).m_ptPosition));
            case ENTITY_LINE: {
                const auto& line = static_cast<ACAD_LINE&>(entity);
                return Record("LINE", entity, Point(line.m_ptStart) + Point(line.m_ptEnd));
            }
            case ENTITY_CIRCLE: {
                const auto& circle = static_cast<ACAD_CIRCLE&>(entity);
                return Record("CIRCLE", entity, Point(circle.m_ptCentre) + Number(circle.m_dRadius));
            }
            case ENTITY_ARC: return Arc(static_cast<ACAD_ARC&>(entity));
            case ENTITY_TEXT: {
                const auto& text = static_cast<ACAD_TEXT&>(entity);
                return Record("TEXT", entity,
                              Point(text.m_ptInsert) + Number(text.m_dHeight) + Number(text.m_dRotation),
                              Utf8(text.m_szText));
            }
            case ENTITY_POLYLINE: return Polyline(static_cast<ACAD_POLYLINE&>(entity));
            case ENTITY_SOLID:
            case ENTITY_3DFACE: {
                std::string numbers;
                // The corners go out in stored order, which for a solid is crosswise and not
                // around the outline.
                for (const DxfPoint& corner : static_cast<FourCornerEntity&>(entity).m_ptCorner)
                    numbers += Point(corner);
                return Record(entity.GetType() == ENTITY_SOLID ? "SOLID" : "3DFACE", entity, numbers);
            }
            // Only the place and the block name are written, not the scale or rotation.
            case ENTITY_INSERT: {
                const auto& insert = static_cast<ACAD_INSERT&>(entity);
                return Record("INSERT", entity, Point(insert.m_ptInsert), Utf8(insert.m_szBlockName));
            }
            // A dimension has no numbers of its own here. Its picture is a block, whose entities
            // are listed under that block's SPACE line.
            case ENTITY_DIMENSION:
                return Record("DIMENSION", entity, "", Utf8(static_cast<ACAD_DIMENSION&>(entity).m_szBlockName));
            case ENTITY_HATCH: return Hatch(static_cast<ACAD_HATCH&>(entity));
            default: return;
        }
    }

    /// The plan extent of the kinds whose extent is theirs alone, as the library measures it.
    void Extent(const CPtrList& entities) {
        // Empty until the first extent arrives. Starting from a zero rectangle would stretch the
        // result to the origin for a drawing that lies far from it.
        std::optional<CFRect> united;
        for (void* item : entities) {
            auto& entity = *static_cast<ACAD_ENTITY*>(item);
            const ACAD_Entity_Type type = entity.GetType();
            if (type != ENTITY_LINE && type != ENTITY_CIRCLE && type != ENTITY_ARC && type != ENTITY_POLYLINE &&
                type != ENTITY_SOLID && type != ENTITY_3DFACE && type != ENTITY_POINT)
                continue;
            // A point's extent is a fixed square around it.
            const CFRect extent = type == ENTITY_POINT ? CFRect(InPlan(static_cast<ACAD_POINT&>(entity).m_ptPosition),
                                                                InPlan(static_cast<ACAD_POINT&>(entity).m_ptPosition))
                                                       : entity.GetFRect();
            united = united ? *united | extent : extent;
        }
        // A list with none of these kinds gets no EXTENT line, rather than one of zeros.
        if (united)
            m_Text << "EXTENT\t" << Number(united->minX) << '\t' << Number(united->minY) << '\t' << Number(united->maxX)
                   << '\t' << Number(united->maxY) << '\n';
    }

    bool Save(const std::wstring& path) const {
        // Binary mode keeps '\n' as one byte. Text mode would write a carriage return before it.
        FILE* file = _wfopen(path.c_str(), L"wb");
        if (!file) return false;
        const std::string text = m_Text.str();
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // The close stands first in the condition so that it runs even after a short write. It
        // also counts as a failure of its own, because buffered bytes may reach the disk only
        // then.
        return std::fclose(file) == 0 && written;
    }

private:
    // Seventeen significant digits bring a double back exactly. The space at the end lets callers
    // join numbers with a plain +, and the longest result, about 25 characters, fits the buffer.
    static std::string Number(double value) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g ", value);
        return buffer;
    }

    static std::string Point(const DxfPoint& point) { return Number(point.x) + Number(point.y) + Number(point.z); }

    // There are always four columns, in the order kind, layer, numbers and text. An entity without
    // text still ends with the tab before the empty column.
    void Record(const char* kind, ACAD_ENTITY& entity, const std::string& numbers, const std::string& text = {}) {
        m_Text << kind << '\t' << Utf8(entity.m_szLayer) << '\t' << numbers << '\t' << text << '\n';
    }

    // After the centre and radius come the two ends as points in the plan. Around (10, 0) with
    // radius 5, the angles 0 and 90 give (15, 0) and (10, 5). Points compare equal, up to
    // rounding, where angles such as 0 and 360 would not.
    void Arc(ACAD_ARC& arc) {
        std::string numbers = Point(arc.m_ptCentre) + Number(arc.m_dRadius);
        for (const double angle : {arc.m_dStartAngle, arc.m_dEndAngle})
            numbers += Number(arc.m_ptCentre.x + arc.m_dRadius * std::cos(Radians(angle))) +
                       Number(arc.m_ptCentre.y + arc.m_dRadius * std::sin(Radians(angle)));
        Record("ARC", arc, numbers);
    }

    void Polyline(ACAD_POLYLINE& polyline) {
        // Bit 1 of the flags marks a closed polyline. The first number is thus 1 or 0, followed by
        // four for each vertex: a closed triangle gives 13 numbers.
        std::string numbers = Number(polyline.m_nFlags & 1);
        for (const ACAD_POLYLINE::ACAD_VERTEX& vertex : polyline.Vertices())
            numbers += Point(vertex.m_ptPosition) + Number(vertex.m_dBulge);
        Record("POLYLINE", polyline, numbers);
    }

    // Writes the outline only of a hatch with exactly one boundary. Any other hatch still gets its
    // line, but with no numbers.
    void Hatch(ACAD_HATCH& hatch) {
        const auto& outline = hatch.m_Boundary.m_Polyline;
        std::string numbers;
        if (hatch.m_nBoundaryNum != 1) {
        } else if (outline.VertexCount() > 0) {
            for (int i = 0; i < outline.VertexCount(); ++i)
                numbers += Number(outline.m_arrX[i]) + Number(outline.m_arrY[i]) + Number(outline.Bulge(i));
        } else if (!hatch.m_Boundary.m_EdgeList.IsEmpty()) {
            using Boundary = ACAD_HATCH::HATCH_BOUNDARY_DATA;
            // The number of edges goes first, so an edge that is neither a line nor an arc is
            // still counted although it adds no numbers. Arcs give their centre and radius but not
            // their ends.
            numbers = Number(hatch.m_Boundary.m_EdgeList.GetCount());
            for (void* item : hatch.m_Boundary.m_EdgeList) {
                // The list holds untyped pointers, on which dynamic_cast cannot work. The pointer
                // has to become the common base before its real kind can be asked for.
                const auto* edge = static_cast<const Boundary::HATCH_EDGE_DATA*>(item);
                if (const auto* line = dynamic_cast<const Boundary::HATCH_LINE_EDGEDATA*>(edge))
                    numbers += Number(line->m_dStartX) + Number(line->m_dStartY) + Number(line->m_dEndX) +
                               Number(line->m_dEndY);
                else if (const auto* arc = dynamic_cast<const Boundary::HATCH_ARC_EDGEDATA*>(edge))
                    numbers += Number(arc->m_dCentreX) + Number(arc->m_dCentreY) + Number(arc->m_dRadius);
            }
        }
        Record("HATCH", hatch, numbers);
    }

    std::ostringstream m_Text;
};

// Both names have 12 characters and only those are compared, without regard to case, so
// "*Paper_Space0" counts as well.
bool IsSpaceBlock(const wchar_t* name) {
    return _wcsnicmp(name, L"*Model_Space", 12) == 0 || _wcsnicmp(name, L"*Paper_Space", 12) == 0;
}

TEST(OtherPrograms, EzdxfReadsTheirDrawingsAsWeReadAndSaveThem) {
    const WorkFolder folder;
    const Outcome listed = RunPython(Peer, {"fixtures", UnixPath(folder.Path())});
    ASSERT_TRUE(Succeeded(listed)) << listed.errors;
    std::istringstream drawings(listed.output);
    int index = 0;
    // The index names the files of a drawing, such as 0.ours, 0.r12.dxf and 0.2000.dxf, and after
    // the loop it is the number of drawings. An ASSERT ends the whole test at the first drawing
    // that cannot be read or saved.
    for (std::string drawingPath; std::getline(drawings, drawingPath); ++index) {
        Drawing drawing;
        ASSERT_EQ(drawing.Read_FileDxf_To_Mem(WindowsPath(drawingPath).c_str()), 1) << drawingPath;
        // The dump is taken before either save, so it shows the drawing as it was read.
        Dump dump;
        dump.Space("ENTITIES");
        for (void* item : drawing.m_EntityList) dump.Entity(*static_cast<ACAD_ENTITY*>(item));
        dump.Extent(drawing.m_EntityList);
        for (void* item : drawing.m_BlockList) {
            auto& block = *static_cast<ACAD_BLOCK*>(item);
            if (IsSpaceBlock(block.m_szName)) continue;
            dump.Space("BLOCK " + Utf8(block.m_szName));
            for (void* entity : block.m_EntityList) dump.Entity(*static_cast<ACAD_ENTITY*>(entity));
        }
        const std::wstring stem = folder.Path(std::to_wstring(index));
        ASSERT_TRUE(dump.Save(stem + L".ours"));
        ASSERT_EQ(drawing.Write_MemDxf_To_File((stem + L".r12.dxf").c_str(), 1), 1) << drawingPath;
        ASSERT_EQ(drawing.Write_MemDxf_To_File2000((stem + L".2000.dxf").c_str()), 1) << drawingPath;
    }
    // Without this check an empty list would skip the loop and leave next to nothing to compare.
    EXPECT_GT(index, 300) << "LibreCAD's sample drawings are missing";
    const Outcome compared = RunPython(Peer, {"compare", UnixPath(folder.Path())});
    EXPECT_TRUE(Succeeded(compared)) << compared.output << compared.errors;
}

}  // namespace
