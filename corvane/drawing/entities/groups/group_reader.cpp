// Pairs the lines of a DXF text into groups.
#include <corvane/drawing/entities/groups/group_reader.h>

#include <utility>

namespace Corvane {
namespace {

/// The code of a line that is spelt exactly as "%3d" would print it.
int RightJustifiedCode(std::string_view line) {
    if (line.size() != 3 && line.size() != 4) return GroupCode::Unrecognised;
    if (line.size() == 3)
        while (line.size() > 1 && line.front() == ' ') line.remove_prefix(1);
    if (line.size() > 1 && line.front() == '0') return GroupCode::Unrecognised;

    int code = 0;
    for (const char digit : line) {
        if (digit < '0' || digit > '9') return GroupCode::Unrecognised;
        code = 10 * code + (digit - '0');
    }
    return code;
}

}  // namespace

GroupReader::~GroupReader() {
    ForgetGroup();
}

const Group* GroupReader::Next() {
    if (!std::exchange(m_bPutBack, false)) m_bHasGroup = ReadGroup();
    return m_bHasGroup ? &m_Group : nullptr;
}

const Group* GroupReader::NextInRecord() {
    const Group* group = Next();
    if (!group || group->code != GroupCode::Start) return group;
    PutBack();
    return nullptr;
}

const Group* GroupReader::Peek() {
    const Group* group = Next();
    PutBack();
    return group;
}

void GroupReader::PutBack() {
    m_bPutBack = m_bHasGroup;
}

bool GroupReader::OpenRecord(std::string_view name) {
    const Group* group = Next();
    return group && group->Is(GroupCode::Start, name);
}

std::int64_t GroupReader::Tell() {
    return m_bPutBack ? m_nGroupPlace : m_Lines.Tell();
}

void GroupReader::Seek(std::int64_t place) {
    ForgetGroup();
    m_Lines.Seek(place);
}

FILE* GroupReader::ReleaseStream() {
    ForgetGroup();
    return m_Lines.ReleaseStream();
}

bool GroupReader::ReadGroup() {
    m_nGroupPlace = m_Lines.Tell();
    const auto [codeLine, value] = m_Lines.NextTwoBytes();
    if (!codeLine) return false;
    m_Group.code = RightJustifiedCode(*codeLine);
    m_Group.codeLine = *codeLine;
    // A file cut after a code line has no value to offer, rather than a 0.
    m_Group.value = value.value_or("");
    return value.has_value();
}

/// Gives a group that was put back to the lines again.
void GroupReader::ForgetGroup() {
    if (m_bPutBack) m_Lines.Seek(m_nGroupPlace);
    m_bPutBack = m_bHasGroup = false;
}

}  // namespace Corvane
