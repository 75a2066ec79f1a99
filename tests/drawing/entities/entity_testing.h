// What the entity tests share: records as text, and transformations by name.
#pragma once

#include <corvane/drawing/document/dxf.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/geometry/angles.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>
#include <tests/support/geometry_matchers.h>

#include <array>
#include <cmath>
#include <string>

namespace Corvane::Testing {

/// The view angles of the plan.
constexpr double PlanA = 0;
constexpr double PlanB = HalfPi;

/// A DXF text to read from. In the text, "|" stands for a line end.
class Source {
public:
    // The text is written to a file first, because the entities read from a FILE*. Text mode lets
    // them see plain line ends.
    explicit Source(std::string text) {
        std::ranges::replace(text, '|', '\n');
        m_file.reset(_wfopen(m_folder.Write(L"in.dxf", text).c_str(), L"rt"));
    }

    // Allows a temporary Source to be passed straight to Read. The stream stays open until that
    // whole expression has ended.
    operator FILE*() const { return m_file.get(); }

    /// What has not been read yet.
    std::string Rest() const {
        std::string rest;
        // The byte is kept in an int, since in a char the value 0xFF could not be told from EOF.
        // Reading uses up the stream, so a second call returns an empty string.
        for (int byte = std::getc(*this); byte != EOF; byte = std::getc(*this)) rest += byte == '\n' ? '|' : char(byte);
        return rest;
    }

private:
    WorkFolder m_folder;
    // Declared after the folder and therefore destroyed before it: the file is closed by the time
    // the folder's destructor runs.
    FileHandle m_file;
};

/// What `write(stream)` writes, with "|" for a line end and reals without their trailing zeros.
template <class Write>
std::string Written(Write write) {
    const WorkFolder folder;
    // The handle is a temporary, so the stream is flushed and closed at the end of this statement,
    // before the file is read back.
    EXPECT_EQ(write(FileHandle(_wfopen(folder.Path(L"out.dxf").c_str(), L"wt")).get()), 1);
    std::string text;
    std::size_t lineStart = 0;
    for (const char byte : folder.Read(L"out.dxf")) {
        if (byte == '\r') continue;
        // Only a line with a decimal point is trimmed: "10.500000" becomes "10.5" and "2.000000"
        // becomes "2.", while "100" keeps its zeros. The search starts at the current line, so a
        // point further up does not count.
        if (byte == '\n' && text.find('.', lineStart) != std::string::npos) text.erase(text.find_last_not_of('0') + 1);
        text += byte == '\n' ? '|' : byte;
        if (byte == '\n') lineStart = text.size();
    }
    return text;
}

inline std::string Record(ACAD_ENTITY& entity, DxfForm form) {
    return Written(
        [&](FILE* stream) { return form == DxfForm::R12 ? entity.Write(stream) : entity.Write2000(stream); });
}

using Matrix = std::array<double, 9>;

// Stored row by row, for column vectors: 90 degrees takes (1, 0) to (0, 1).
inline Matrix Turning(double degrees) {
    const double cosine = std::cos(Radians(degrees));
    const double sine = std::sin(Radians(degrees));
    return {cosine, -sine, 0, sine, cosine, 0, 0, 0, 1};
}

// A negative factor mirrors that axis. With z left at 1, the plan changes and the heights stay.
inline Matrix Diagonal(double x, double y, double z = 1) {
    return {x, 0, 0, 0, y, 0, 0, 0, z};
}

inline void Transfer(ACAD_ENTITY& entity, const Matrix& rotation, const Matrix& scale = Diagonal(1, 1)) {
    // The null translation means no move.
    EXPECT_EQ(entity.Transfer(rotation.data(), nullptr, scale.data()), 1);
}

inline std::unique_ptr<ACAD_LINE> Line(const DxfPoint& start, const DxfPoint& end) {
    auto line = std::make_unique<ACAD_LINE>();
    line->m_ptStart = start;
    line->m_ptEnd = end;
    return line;
}

inline ACAD_ARC Arc(const DxfPoint& centre, double radius, double startAngle, double endAngle) {
    ACAD_ARC arc;
    arc.m_ptCentre = centre;
    arc.m_dRadius = radius;
    arc.m_dStartAngle = startAngle;
    arc.m_dEndAngle = endAngle;
    return arc;
}

// The bulge and the widths describe the segment that starts at this corner. A bulge of 1 is a half
// circle to the right of the direction of travel, and a negative one lies to the left.
struct Corner {
    double x;
    double y;
    double bulge = 0;
    double startWidth = 0;
    double endWidth = 0;
    int flags = 0;
};

inline std::unique_ptr<ACAD_POLYLINE> Polyline(std::initializer_list<Corner> corners, int flags = 0) {
    auto polyline = std::make_unique<ACAD_POLYLINE>();
    polyline->m_nFlags = flags;
    for (const Corner& corner : corners) {
        ACAD_POLYLINE::ACAD_VERTEX& vertex = polyline->AddVertex({corner.x, corner.y, 0});
        vertex.m_dBulge = corner.bulge;
        vertex.m_dStartWidth = corner.startWidth;
        vertex.m_dEndWidth = corner.endWidth;
        vertex.m_nFlags = corner.flags;
    }
    return polyline;
}

// The block is only named here and not looked up, so a reference can be built without any drawing.
inline std::unique_ptr<ACAD_INSERT> Reference(const wchar_t* block, const DxfPoint& at = {}, double scaleX = 1,
                                              double scaleY = 1, double rotation = 0) {
    auto reference = std::make_unique<ACAD_INSERT>();
    CopyText(reference->m_szBlockName, block);
    reference->m_ptInsert = at;
    reference->m_dScaleX = scaleX;
    reference->m_dScaleY = scaleY;
    reference->m_dRotation = rotation;
    return reference;
}

/// A document in memory to own entities and blocks.
class Drawing : public DXF {
public:
    Drawing() { New_MemDxf(); }

    // The drawing owns the block through its list, and the returned reference is for filling it.
    ACAD_BLOCK& AddBlock(const wchar_t* name, const DxfPoint& base = {}) {
        auto* block = new ACAD_BLOCK;
        m_BlockList.AddTail(block);
        CopyText(block->m_szName, name);
        block->m_ptBase = base;
        return *block;
    }

    template <class Entity>
    Entity& Add(std::unique_ptr<Entity> entity) {
        entity->m_pDxf = this;
        // The list keeps a void pointer and its readers cast it back to ACAD_ENTITY, so it has to
        // be converted to that type before it is stored.
        m_EntityList.AddTail(static_cast<ACAD_ENTITY*>(entity.get()));
        // Released only after the list has the pointer. If AddTail throws, the unique_ptr still
        // frees the entity.
        return *entity.release();
    }
};

}  // namespace Corvane::Testing
