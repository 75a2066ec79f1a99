// The DXF record of a hatch.
#include <corvane/drawing/entities/hatch/hatch.h>

#include <corvane/drawing/entities/extrusion.h>
#include <corvane/drawing/entities/hatch/part_groups.h>
#include <corvane/drawing/entities/pointer_list_view.h>
#include <corvane/framework/core/numbers.h>

#include <utility>

namespace Corvane {
namespace {

constexpr std::string_view RecordName = "HATCH";

namespace Code {
using namespace HatchCode;
constexpr int PatternScale = 41;
constexpr int PatternAngle = 52;
constexpr int Solid = 70;
constexpr int Associative = 71;
constexpr int PatternType = 76;
constexpr int Double = 77;
constexpr int LineCount = 78;
constexpr int PathCount = 91;
constexpr int NormalX = 210;
constexpr char Owner[] = "  330";
}  // namespace Code

}  // namespace

// Clears the hatch before the record is opened, so a false return leaves it as Ini() sets it and
// not as it was.
bool ACAD_HATCH::ReadRecord(GroupReader& reader) {
    Ini();
    if (!reader.OpenRecord(RecordName)) return false;
    // A file leaves out an elevation of 0, which is not that of a new hatch.
    m_ptElevation = {};
    while (const Group* group = reader.NextInRecord()) {
        // The parts read on with the same reader and use up their own groups. Seeds share the X
        // code with the elevation, so an X that ReadSeeds did not take would end up in
        // m_ptElevation here.
        if (group->CopyTo(m_ptElevation, GroupCode::X) || group->CopyTo(m_ptNormal, Code::NormalX)) continue;
        switch (group->code) {
            case GroupCode::Handle: m_nHandle = group->Handle(); break;
            case GroupCode::Name: group->CopyTo(m_szPatternName); break;
            case Code::Solid: m_nSolidFlag = group->Integer(); break;
            case Code::Associative: m_nAssociative = group->Integer(); break;
            case Code::Style: m_nHatchStyle = group->Integer(); break;
            case Code::PatternType: m_nPatternType = group->Integer(); break;
            case Code::PatternAngle: m_dPatternAngle = group->Real(); break;
            case Code::PatternScale: m_dPatternScale = group->Real(); break;
            case Code::Double: m_nDoubleFlag = group->Integer(); break;
            case Code::PathCount:
                m_nBoundaryNum = group->Integer();
                m_Boundary.ReadGroups(reader);
                break;
            case Code::LineCount: ReadPatternLines(reader, group->Integer()); break;
            case Code::SeedCount: ReadSeeds(reader, group->Integer()); break;
            default: ReadCommonGroup(reader, *group, HeaderGroups::LayerAndColour);
        }
    }
    // Waits for the end of the record, because the normal must be known and the boundary, families
    // and seeds must be there before they can be mapped.
    PlaceInWorld();
    return true;
}

// Turns object coordinates into world ones, then resets the normal to match. With a normal of (0,
// 0, -1) the object X axis runs along world -X, so x = 3 becomes -3, an angle of 30 becomes 150
// and an elevation of 5 becomes -5. On a plane that is not flat nothing is mapped, and the normal
// stays with the coordinates it belongs to.
void ACAD_HATCH::PlaceInWorld() {
    const ObjectCoordinates plane(m_ptNormal);
    if (plane.IsWorld() || !plane.IsFlat()) return;
    const Transformation map = plane.Map();
    m_Boundary.Transform(map);
    for (HATCH_PATTERN_DATA& family : PointerListView<HATCH_PATTERN_DATA>(m_PatternList)) {
        family.m_dAngle = plane.ToWorld(family.m_dAngle);
        map.Apply(family.m_dBaseX, family.m_dBaseY);
        // An offset is a direction, not a point. The same map serves both because object
        // coordinates share the world's origin, so it has no shift.
        map.Apply(family.m_dOffsetX, family.m_dOffsetY);
    }
    m_dPatternAngle = plane.ToWorld(m_dPatternAngle);
    for (int i = 0; i < std::min(m_arrSeedX.GetSize(), m_arrSeedY.GetSize()); ++i)
        map.Apply(m_arrSeedX[i], m_arrSeedY[i]);
    m_ptElevation = {0, 0, plane.ToWorld(m_ptElevation).z};
    m_ptNormal = {0, 0, 1};
}

void ACAD_HATCH::ReadPatternLines(GroupReader& reader, int count) {
    // The member itself counts, so it ends as the number of families found: 2 if the record
    // announces 3 but has 2. Peek leaves a foreign group for ReadRecord.
    for (m_nPatternLineNum = 0; m_nPatternLineNum < count; ++m_nPatternLineNum) {
        const Group* next = reader.Peek();
        if (!next || next->code != Code::LineAngle) return;
        AddPatternLine().ReadGroups(reader);
    }
}

void ACAD_HATCH::ReadSeeds(GroupReader& reader, int count) {
    m_arrSeedX.RemoveAll();
    m_arrSeedY.RemoveAll();
    // Counts complete pairs. For a count of 2 and the groups X Y X Y it goes 0, 1, 1, 2 and stops
    // there, leaving the group after the last Y unread.
    for (m_nSeedNum = 0; m_nSeedNum < count; m_nSeedNum = std::min(m_arrSeedX.GetSize(), m_arrSeedY.GetSize())) {
        const Group* group = NextInPart(reader, {});
        if (!group) break;
        if (group->code == GroupCode::X) m_arrSeedX.Add(group->Real());
        if (group->code == GroupCode::Y) m_arrSeedY.Add(group->Real());
    }
    // Drops a coordinate without its partner, as when the record ends after an X.
    m_arrSeedX.SetSize(m_nSeedNum);
    m_arrSeedY.SetSize(m_nSeedNum);
}

void ACAD_HATCH::WriteRecord(GroupWriter& writer, DxfForm form) {
    if (form == DxfForm::R12 && !m_bWriteR12) return;
    // Hands out the current handle and moves on by one. From 40, an R2000 record writes 40 and 41
    // and leaves 42, so writing changes the hatch.
    const auto takeHandle = [this] { return std::exchange(m_nHandle, WrappingSum(m_nHandle, 1)); };
    writer.Start(RecordName);
    writer.Handle(GroupCode::Handle, takeHandle());
    if (form == DxfForm::R2000) writer.Handle(Code::Owner, takeHandle());
    writer.Subclass("AcDbEntity");
    WriteAttributes(writer, HeaderGroups::LayerAndColour);

    writer.Subclass("AcDbHatch");
    writer.Point(GroupCode::X, m_ptElevation);
    writer.Point(Code::NormalX, m_ptNormal);
    writer.Text(GroupCode::Name, m_szPatternName);
    writer.Integer(Code::Solid, m_nSolidFlag);
    writer.Integer(Code::Associative, m_nAssociative);
    // Matches the single m_Boundary written next, whatever m_nBoundaryNum holds.
    writer.Integer(Code::PathCount, 1);
    m_Boundary.WriteGroups(writer);
    WritePattern(writer);
    WriteSeeds(writer);
    WriteExtendedData(writer);
}

void ACAD_HATCH::WritePattern(GroupWriter& writer) const {
    writer.Integer(Code::Style, m_nHatchStyle);
    writer.Integer(Code::PatternType, m_nPatternType);
    writer.Real(Code::PatternAngle, m_dPatternAngle);
    writer.Real(Code::PatternScale, m_dPatternScale);
    writer.Integer(Code::Double, m_nDoubleFlag);
    // Counted from the list, not from m_nPatternLineNum, so that it agrees with the families that
    // follow.
    writer.Integer(Code::LineCount, static_cast<int>(m_PatternList.GetCount()));
    for (const auto& family : PointerListView<HATCH_PATTERN_DATA>(m_PatternList)) family.WriteGroups(writer);
}

void ACAD_HATCH::WriteSeeds(GroupWriter& writer) const {
    // The announced count must equal the points written. With m_nSeedNum at 5 and arrays of 3 and
    // 2 it is 2; a negative number gives 0.
    const int count = std::clamp(m_nSeedNum, 0, std::min(m_arrSeedX.GetSize(), m_arrSeedY.GetSize()));
    writer.Integer(Code::SeedCount, count);
    for (int i = 0; i < count; ++i) WritePlanPoint(writer, GroupCode::X, m_arrSeedX[i], m_arrSeedY[i]);
}

}  // namespace Corvane
