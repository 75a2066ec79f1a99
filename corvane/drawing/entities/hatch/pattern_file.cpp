// Takes a hatch's lines from a pattern (.pat) file.
#include <corvane/drawing/entities/hatch/hatch.h>

#include <corvane/drawing/entities/render/definition_file.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/plane/transforms.h>

namespace Corvane {
namespace {

/// The fields of a definition line. All after these are dashes.
enum Field { Angle, OriginX, OriginY, DeltaX, DeltaY, FirstDash };

/// The numbers of a line, in the single precision that pattern files are read with. Missing ones are 0.
std::vector<float> ParseFields(std::wstring_view line) {
    constexpr std::wstring_view Separators = L", \t";
    std::vector<float> fields;
    // A run of separators counts as one, so "45,,1" gives two fields, 45 and 1, and not an empty
    // one between them.
    for (size_t start = 0; (start = line.find_first_not_of(Separators, start)) != line.npos;) {
        fields.push_back(static_cast<float>(ParseReal(line.substr(start))));
        start = line.find_first_of(Separators, start);
    }
    // ParseFamily indexes the first five fields unchecked and takes the dashes with
    // subspan(FirstDash), which needs at least that many. A line of exactly five has no dashes and
    // is continuous.
    fields.resize(std::max<size_t>(fields.size(), FirstDash));
    return fields;
}

ACAD_HATCH::HATCH_PATTERN_DATA ParseFamily(std::wstring_view line, double hatchAngle, double scale) {
    const std::vector<float> fields = ParseFields(line);
    ACAD_HATCH::HATCH_PATTERN_DATA family;
    family.m_dAngle = fields[Angle] + hatchAngle;
    family.m_dBaseX = fields[OriginX] * scale;
    family.m_dBaseY = fields[OriginY] * scale;
    // The origin is given in the pattern's own axes, so it turns by the hatch's angle alone.
    rotate_coordinate(-Radians(hatchAngle), &family.m_dBaseX, &family.m_dBaseY);
    family.m_dOffsetX = fields[DeltaX] * scale;
    family.m_dOffsetY = fields[DeltaY] * scale;
    // The file gives the offset along and across the line, so it turns by the line's full angle,
    // which must be set by now. For an angle of 45, an offset of (0, 0.125) and a scale of 2, (0,
    // 0.25) becomes about (-0.177, 0.177). ACAD_HATCH::DrawFamilies turns it back before drawing.
    rotate_coordinate(-Radians(family.m_dAngle), &family.m_dOffsetX, &family.m_dOffsetY);
    for (const float dash : std::span(fields).subspan(FirstDash)) family.m_arrDash.Add(dash * scale);
    family.m_nDashNum = family.m_arrDash.GetSize();
    return family;
}

}  // namespace

void ACAD_HATCH::setParttern(int type, const wchar_t* path, const wchar_t* name, double angle, double scale,
                             bool doubled) {
    CopyText(m_szPatternName, name);
    m_nPatternType = type;
    m_dPatternAngle = angle;
    m_dPatternScale = scale;
    m_nDoubleFlag = doubled;
    // Comes last because it looks up m_szPatternName and applies the angle and scale set above. If
    // the lookup fails, these settings stay.
    setPartternItem(path);
}

void ACAD_HATCH::setPartternItem(const wchar_t* path) {
    const auto definitions = ReadDefinitions(path);
    if (!definitions) return tell_error1(Report::Error, L"setPartternItem()函数打不开指定的填充文件：\n%s!\n ", path);
    const Definition* pattern = FindDefinition(*definitions, m_szPatternName);
    if (!pattern) return ReportMissingDefinition(path, m_szPatternName);

    for (const CString& line : pattern->lines)
        AddPatternLine() = ParseFamily(line.View(), m_dPatternAngle, m_dPatternScale);
    m_nPatternLineNum = static_cast<int>(pattern->lines.size());
}

}  // namespace Corvane
