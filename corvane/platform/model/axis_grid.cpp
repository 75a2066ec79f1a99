// The axis grid: reading span lists, drawing, and the binary record.
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/binary_writer.h>
#include <corvane/foundation/text/data_lines.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/platform/model/axis_grid.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Turns an origin and three span lists into axis coordinates, and from these draws and measures a
// grid. Get_Kua_Data reads a list into spans, and AxisPositions adds them up for Draw and
// GetFrect. No coordinates are kept, so a changed list or origin counts from the next call.
// SaveData and LoadData store the lists as text and must keep to the same field order.
constexpr double MillimetresPerMetre = 1000;
/// What other readers of the record have room for.
constexpr int LongestStoredList = 999;

/// The coordinates of the axes in all three directions. None of the lists is empty.
struct Axes {
    // AxisPositions begins with the origin, so even an empty span list gives one coordinate, which
    // front() and back() rely on.
    explicit Axes(const CBeiJing& grid)
        : xs(grid.AxisPositions(CBeiJing::AlongX)),
          ys(grid.AxisPositions(CBeiJing::AlongY)),
          zs(grid.AxisPositions(CBeiJing::AlongZ)) {}

    std::vector<float> xs;
    std::vector<float> ys;
    std::vector<float> zs;
};

void DrawNodes(const Axes& axes, const CFCoor& view) {
    // The leading 1.0 makes the product a double. Three lists of 100,001 coordinates make about
    // 1e15 nodes, more than a 32-bit size holds.
    if (1.0 * axes.xs.size() * axes.ys.size() * axes.zs.size() > CBeiJing::MostNodes) return;
    for (const float x : axes.xs) {
        for (const float y : axes.ys) {
            for (const float z : axes.zs) G_SafeDC.SetPixel(view.FPtoDP(CFPoint(x, y, z)), RGB(0, 0, 0));
        }
    }
}

/// The lines of the three planes through the origin.
void DrawLines(const Axes& axes, const CFCoor& view) {
    const CFPoint first(axes.xs.front(), axes.ys.front(), axes.zs.front());
    const CFPoint last(axes.xs.back(), axes.ys.back(), axes.zs.back());
    // Draws two lines from one point, as each coordinate has a line in two of the planes: an x has
    // one upwards and one along y.
    const auto fork = [&](const CFPoint& from, const CFPoint& to1, const CFPoint& to2) {
        for (const CFPoint& to : {to1, to2}) {
            G_SafeDC.MoveTo(view.FPtoDP(from));
            G_SafeDC.LineTo(view.FPtoDP(to));
        }
    };
    for (const float x : axes.xs) fork({x, first.y, first.z}, {x, first.y, last.z}, {x, last.y, first.z});
    for (const float y : axes.ys) fork({first.x, y, first.z}, {first.x, y, last.z}, {last.x, y, first.z});
    for (const float z : axes.zs) fork({first.x, first.y, z}, {last.x, first.y, z}, {first.x, last.y, z});
}

// A negative span makes the axes run backwards, so the last need not be the outermost: 0, 3000,
// -2000 gives -2000 and 3000.
std::array<float, 2> Outermost(const std::vector<float>& positions) {
    const auto [least, most] = std::ranges::minmax(positions);
    return {least, most};
}

}  // namespace

int CBeiJing::Get_Kua_Data(const wchar_t* text, CArray<float, float>& spans) const {
    if (!text) return 1;
    // Counts down over the whole list, not per token: after "5*60000" a second such token stops
    // after 40,000 spans, and those already added stay.
    int room = MostSpans;
    for (int position = 0;;) {
        wchar_t buffer[101];
        read_one_unit_from_string(buffer, text, &position);
        const std::wstring_view token = buffer;
        if (token.empty()) return 1;
        const std::size_t star = token.find(L'*');
        // A token without a star passes, since npos is neither 0 nor the last index.
        if (star == 0 || star == token.size() - 1) return 0;

        // For "4.5*2" the star is at 3, the count 2 and the span 4500. A count that is zero,
        // negative or not a number adds nothing, and reading goes on.
        const long count = star == token.npos ? 1 : std::wcstol(buffer + star + 1, nullptr, 10);
        const auto span = static_cast<float>(Corvane::ParseReal(token.substr(0, star)) * MillimetresPerMetre);
        for (long i = 0; i < count; ++i) {
            if (room-- == 0) return 0;
            spans.Add(span);
        }
    }
}

int CBeiJing::GetJianJu(int direction, CArray<float, float>& spans) const {
    const CString* const lists[] = {&m_strKuaX, &m_strKuaY, &m_strKuaZ};
    // The result is not needed: spans read before a token that stops the list still count.
    if (direction >= AlongX && direction <= AlongZ) Get_Kua_Data(*lists[direction], spans);
    return 1;
}

std::vector<float> CBeiJing::AxisPositions(Direction direction) const {
    CArray<float, float> spans;
    GetJianJu(direction, spans);
    std::vector<float> positions{direction == AlongX ? m_fOrgX : direction == AlongY ? m_fOrgY : m_fOrgZ};
    // Each span is added to the coordinate before it: origin 1000 with spans 3000 and 4500 gives
    // 1000, 4000, 8500.
    for (const float span : spans) positions.push_back(positions.back() + span);
    return positions;
}

int CBeiJing::Draw(CDC* pDC, CFCoor* pCoor) const {
    if (!m_bShow || !pDC || !pCoor) return 1;
    const Corvane::DrawingPass pass(pDC);
    const Axes axes(*this);
    DrawNodes(axes, *pCoor);
    if (!m_bOnlyDot) {
        const Corvane::ScopedPen pen(*pDC, PS_SOLID, 1, RGB(192, 192, 192));
        DrawLines(axes, *pCoor);
    }
    return 1;
}

CFRect CBeiJing::GetFrect(CFCoor* pCoor) const {
    if (!pCoor) return {};
    Axes axes(*this);
    // The first elevation is the origin's, so only the nodes at that level are left.
    if (m_bOnlyDot) axes.zs.resize(1);
    const auto projected = [&](float x, float y, float z) {
        const CFPoint node = pCoor->PointTouYing({x, y, z});
        return CFRect(node, node);
    };
    // The projection is linear, so the corners of the lattice bound it.
    CFRect extent = projected(m_fOrgX, m_fOrgY, m_fOrgZ);
    // Two values per direction make eight projections, however many nodes there are.
    for (const float x : Outermost(axes.xs)) {
        for (const float y : Outermost(axes.ys)) {
            for (const float z : Outermost(axes.zs)) extent = extent | projected(x, y, z);
        }
    }
    return extent;
}

int CBeiJing::SaveData(FILE* stream) const {
    // LoadData refuses longer lists too, so a list that could not be read back is not written.
    if (std::max({m_strKuaX.GetLength(), m_strKuaY.GetLength(), m_strKuaZ.GetLength()}) > LongestStoredList) return 0;
    Corvane::BinaryWriter writer(stream);
    writer.Write(std::int32_t{m_bShow}, m_fOrgX, m_fOrgY, m_fOrgZ);
    for (const CString* const list : {&m_strKuaX, &m_strKuaY, &m_strKuaZ}) writer.WriteString(*list);
    return writer.Ok();
}

int CBeiJing::LoadData(FILE* stream) {
    // Reading into a copy leaves this grid alone on failure, and m_bOnlyDot, which the record
    // lacks, keeps its value.
    CBeiJing loaded = *this;
    Corvane::BinaryReader reader(stream);
    reader.ReadInto(loaded.m_bShow, loaded.m_fOrgX, loaded.m_fOrgY, loaded.m_fOrgZ);
    for (CString* const list : {&loaded.m_strKuaX, &loaded.m_strKuaY, &loaded.m_strKuaZ}) {
        *list = reader.ReadString();
        // Treats an overlong list like a failed read, so the one test below covers both.
        if (list->GetLength() > LongestStoredList) reader.Fail();
    }
    if (!reader.Ok()) return 0;
    *this = loaded;
    return 1;
}
