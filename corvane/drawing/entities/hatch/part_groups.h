// What the parts of a HATCH record share in reading and writing their groups. Internal to the hatch.
#pragma once

#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/groups/group_writer.h>

#include <algorithm>
#include <initializer_list>

namespace Corvane {

/// The groups of a HATCH record that more than one of its parts must know.
namespace HatchCode {
constexpr int LineAngle = 53;
constexpr int EdgeType = 72;
constexpr int Style = 75;
constexpr int PathType = 92;
constexpr int SourceCount = 97;
constexpr int SeedCount = 98;
}  // namespace HatchCode

/// Takes the next group of a part; null before one of the codes that end the part, before the extended data and at the
/// end of the record.
inline const Group* NextInPart(GroupReader& reader, std::initializer_list<int> endingCodes) {
    const Group* group = reader.NextInRecord();
    if (!group || (group->code < GroupCode::ExtendedText && std::ranges::count(endingCodes, group->code) == 0))
        return group;
    reader.PutBack();
    return nullptr;
}

template <class Part>
int ReadFromStream(Part& part, FILE* stream) {
    GroupReader reader(stream);
    part.ReadGroups(reader);
    return 1;
}

template <class Part>
int WriteToStream(const Part& part, FILE* stream) {
    GroupWriter writer(stream);
    part.WriteGroups(writer);
    return writer.Flush();
}

/// Writes a point of the plan as the groups `xCode` and `xCode` + 10.
inline void WritePlanPoint(GroupWriter& writer, int xCode, double x, double y) {
    writer.Real(xCode, x);
    writer.Real(xCode + 10, y);
}

}  // namespace Corvane
