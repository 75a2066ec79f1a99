// Reading and writing a DIMENSION, and showing it through its block.
#include <corvane/drawing/entities/dimension.h>

#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/header_groups.h>
#include <corvane/drawing/entities/insert.h>
#include <corvane/drawing/entities/plan_geometry.h>
#include <corvane/drawing/entities/transformation.h>

#include <algorithm>
#include <cmath>

namespace Corvane {
namespace {

// Keeps the definition of a dimension and leaves showing it to the block that it names. Boxes,
// drawing and picking each make a temporary ACAD_INSERT through ReferenceTo and pass the call on
// to it. Reading and writing share the tables of points and style overrides, so both directions
// handle the same set. ReadRecord tries the points first, then the section of overrides, and then
// the single groups.
constexpr int StyleCode = 3;
constexpr int LeaderLengthCode = 40;
/// The bits of the type that are not flags.
constexpr int TypeMask = 7;

/// The x codes of the points.
enum PointCode { DefinitionPoint = 10, TextPoint, ClonePoint, FirstPoint, SecondPoint, CentrePoint, ArcPoint };

/// In the order of their codes.
constexpr DxfPoint ACAD_DIMENSION::*Points[] = {
    &ACAD_DIMENSION::m_ptDefinition, &ACAD_DIMENSION::m_ptText,   &ACAD_DIMENSION::m_ptClone,
    &ACAD_DIMENSION::m_ptFirst,      &ACAD_DIMENSION::m_ptSecond, &ACAD_DIMENSION::m_ptCentre,
    &ACAD_DIMENSION::m_ptArc,
};

constexpr std::string_view OverridesApplication = "VEDEZORE";
constexpr std::string_view OverridesMark = "DSTYLE";

/// A style variable that a dimension overrides, named by the variable's group code.
template <class Value>
struct Override {
    // Compared as text with the key in the file, so the leading blank of a two-digit code counts.
    std::string_view key;
    Value ACAD_DIMENSION::*field;
};

constexpr Override<double> RealOverrides[] = {
    {" 40", &ACAD_DIMENSION::m_dDimScale},
    {"144", &ACAD_DIMENSION::m_dDimLFac},
};
constexpr Override<int> IntegerOverrides[] = {
    {"280", &ACAD_DIMENSION::m_nDimJust},
    {"287", &ACAD_DIMENSION::m_nDimFit},
    {" 77", &ACAD_DIMENSION::m_nDimTad},
};

bool ReadPoint(ACAD_DIMENSION& dimension, const Group& group) {
    // Points is indexed by the distance from code 10, so code 13 gives Points[3], the first
    // measured point.
    for (int code = DefinitionPoint; code <= ArcPoint; ++code)
        if (group.CopyTo(dimension.*Points[code - DefinitionPoint], code)) return true;
    return false;
}

// Both ends are included, so equal codes write a single point.
void WritePoints(GroupWriter& writer, const ACAD_DIMENSION& dimension, PointCode first, PointCode last) {
    for (int code = first; code <= last; ++code) writer.Point(code, dimension.*Points[code - DefinitionPoint]);
}

/// Reads the value that follows the key of an override.
void ReadOverride(GroupReader& reader, ACAD_DIMENSION& dimension, const std::string& key) {
    // This moves the reader on, which is why the key comes as a copy and not as a view of the
    // previous group.
    const Group* value = reader.NextInRecord();
    if (!value) return;
    // The key has no value. The brace goes back so that ReadOverrides sees it and stops there,
    // instead of running on into the groups behind it.
    if (value->code == GroupCode::ExtendedBrace) return reader.PutBack();
    for (const auto& [known, field] : RealOverrides)
        if (key == known) dimension.*field = value->Real();
    for (const auto& [known, field] : IntegerOverrides)
        if (key == known) dimension.*field = value->Integer();
}

void ReadOverrides(GroupReader& reader, ACAD_DIMENSION& dimension) {
    // The opening brace matches no branch and is passed over. Without a closing brace the loop
    // ends with the record.
    while (const Group* group = reader.NextInRecord()) {
        if (group->Is(GroupCode::ExtendedBrace, "}")) return;
        // Text inside the braces has no key: it is taken as the text position, and the last one
        // wins.
        if (group->code == GroupCode::ExtendedText)
            group->CopyTo(dimension.m_szTextPosition);
        else if (group->code == GroupCode::ExtendedShort)
            ReadOverride(reader, dimension, std::string(group->value));
    }
}

void WriteOverrides(GroupWriter& writer, const ACAD_DIMENSION& dimension) {
    writer.Word(GroupCode::Application, OverridesApplication);
    writer.Word(GroupCode::ExtendedText, OverridesMark);
    writer.Word(GroupCode::ExtendedBrace, "{");
    for (const auto& [key, field] : RealOverrides) {
        writer.Word(GroupCode::ExtendedShort, key);
        writer.Real(GroupCode::ExtendedReal, dimension.*field);
    }
    for (const auto& [key, field] : IntegerOverrides) {
        writer.Word(GroupCode::ExtendedShort, key);
        writer.Integer(GroupCode::ExtendedReal, dimension.*field);
    }
    writer.Text(GroupCode::ExtendedText, dimension.m_szTextPosition);
    writer.Word(GroupCode::ExtendedBrace, "}");
}

/// The 2000 form holds only the points that the type uses.
void WriteGroupsOfType(GroupWriter& writer, const ACAD_DIMENSION& dimension) {
    // The mask drops the flag bits, so 33 is treated as 1, an aligned dimension. The values 6 and
    // 7 match no case and write nothing.
    switch (const int type = dimension.m_nDimType & TypeMask) {
        case DimensionRotated:
        case DimensionAligned:
            writer.Subclass("AcDbAlignedDimension");
            WritePoints(writer, dimension, FirstPoint, SecondPoint);
            // An aligned dimension ends here; a rotated one goes on with its angle and a second
            // subclass.
            if (type == DimensionAligned) break;
            writer.Real(GroupCode::Angle, dimension.m_dRotation);
            writer.Subclass("AcDbRotatedDimension");
            break;
        case DimensionDiameter:
        case DimensionRadius:
            writer.Subclass(type == DimensionDiameter ? "AcDbDiametricDimension" : "AcDbRadialDimension");
            WritePoints(writer, dimension, CentrePoint, CentrePoint);
            writer.Real(LeaderLengthCode, dimension.m_dLeaderLength);
            break;
        case DimensionTwoLineAngle:
        case DimensionThreePointAngle:
            writer.Subclass(type == DimensionTwoLineAngle ? "AcDb2LineAngularDimension" : "AcDb3PointAngularDimension");
            WritePoints(writer, dimension, FirstPoint, ArcPoint);
            break;
    }
}

// Built anew for each call, so a change of block name, colour or selection takes effect at once.
ACAD_INSERT ReferenceTo(const ACAD_DIMENSION& dimension) {
    ACAD_INSERT reference;
    dimension.SetVirtDimInsert(reference);
    return reference;
}

/// The block is built again along this angle, so it has to follow a scale that reverses an axis too.
double TransformedAngle(double degrees, const Transformation& transformation) {
    const bool reversesX = transformation.Scale(0) < 0;
    const bool reversesY = transformation.Scale(4) < 0;
    // An angle that needs no change is returned as it is, even outside 0 to 360.
    if (!transformation.HasRotation() && !reversesX && !reversesY) return degrees;
    degrees += transformation.Turn();
    // Reversing x turns an angle d into 180 - d, and reversing y turns it into -d; both together
    // make half a turn. Without a rotation, 30 becomes 150, then -150, and finally 210.
    if (reversesX) degrees = HalfTurn - degrees;
    if (reversesY) degrees = 0 - degrees;
    // The result lies from 0 to 360, and both ends can occur: 725 loses two turns and gives 5,
    // while 720 loses only one and gives 360.
    if (degrees > FullTurn) return degrees - FullTurn * std::ceil(degrees / FullTurn - 1);
    return degrees < 0 ? degrees - FullTurn * std::floor(degrees / FullTurn) : degrees;
}

}  // namespace

void ACAD_DIMENSION::Ini() {
    *this = ACAD_DIMENSION();
}

bool ACAD_DIMENSION::ReadRecord(GroupReader& reader) {
    Ini();
    if (!reader.OpenRecord("DIMENSION")) return false;
    // A file leaves out a leader length of 0, which is not that of a new dimension.
    m_dLeaderLength = 0;
    while (const Group* group = reader.NextInRecord()) {
        if (ReadPoint(*this, *group)) continue;
        // Caught before the switch, since ReadOverrides has to take the groups up to the closing
        // brace, which would otherwise go to ReadCommonGroup one by one.
        if (group->Is(GroupCode::ExtendedText, OverridesMark)) {
            ReadOverrides(reader, *this);
            continue;
        }
        switch (group->code) {
            case GroupCode::Text: group->CopyTo(m_szText); break;
            case GroupCode::Name: group->CopyTo(m_szBlockName); break;
            case StyleCode: group->CopyTo(m_szStyle); break;
            case GroupCode::Flags: m_nDimType = group->Integer(); break;
            case LeaderLengthCode: m_dLeaderLength = group->Real(); break;
            case GroupCode::Angle: m_dRotation = group->Real(); break;
            default: ReadCommonGroup(reader, *group);
        }
    }
    return true;
}

void ACAD_DIMENSION::WriteRecord(GroupWriter& writer, DxfForm form) {
    WriteHeader(writer, form, "DIMENSION");
    WriteSubclass(writer, form, "AcDbDimension");
    writer.Text(GroupCode::Name, m_szBlockName);
    writer.Text(StyleCode, m_szStyle);
    WritePoints(writer, *this, DefinitionPoint, ClonePoint);
    writer.Integer(GroupCode::Flags, m_nDimType);
    writer.Text(GroupCode::Text, m_szText);
    if (form == DxfForm::R12) {
        WritePoints(writer, *this, FirstPoint, ArcPoint);
        writer.Real(LeaderLengthCode, m_dLeaderLength);
        writer.Real(GroupCode::Angle, m_dRotation);
    } else {
        WriteGroupsOfType(writer, *this);
    }
    WriteOverrides(writer, *this);
    WriteExtendedData(writer);
}

// Fields that are not set here keep what the caller's insert held, so it should be a fresh one, as
// in ReferenceTo. Scale 1 and no rotation at the origin show the block's entities just where their
// own coordinates put them.
void ACAD_DIMENSION::SetVirtDimInsert(ACAD_INSERT& insert) const {
    std::ranges::copy(m_szBlockName, insert.m_szBlockName);
    std::ranges::copy(m_szLayer, insert.m_szLayer);
    insert.m_pDxf = m_pDxf;
    insert.m_bSelected = m_bSelected;
    insert.m_nColor = m_nColor;
    insert.m_ptInsert = {};
    insert.m_dScaleX = 1;
    insert.m_dScaleY = 1;
    insert.m_dRotation = 0;
}

CFRect ACAD_DIMENSION::GetFRect() {
    return ReferenceTo(*this).GetFRect();
}

CFRect ACAD_DIMENSION::GetFRect3D(double a, double b) {
    return ReferenceTo(*this).GetFRect3D(a, b);
}

void ACAD_DIMENSION::Draw(CDC* dc, CFCoor* coor, double, double) {
    ReferenceTo(*this).Draw(dc, coor, 0, 0);
}

void ACAD_DIMENSION::Draw3D(CDC* dc, CFCoor* coor, double a, double b) {
    ReferenceTo(*this).Draw3D(dc, coor, a, b);
}

int ACAD_DIMENSION::HitTest(const CFRegion& region, int mode, double a, double b) {
    return ReferenceTo(*this).HitTest(region, mode, a, b);
}

// Changes the definition only; the block that is drawn keeps its geometry until it is built again.
int ACAD_DIMENSION::Transform(const Transformation& transformation) {
    for (DxfPoint* point : {&m_ptDefinition, &m_ptText, &m_ptFirst, &m_ptSecond, &m_ptCentre, &m_ptArc})
        transformation.Apply(*point);
    m_dRotation = TransformedAngle(m_dRotation, transformation);
    // The overall style scale follows the change of size, while m_dDimLFac stays as it is.
    m_dDimScale *= transformation.LengthScale();
    return 1;
}

}  // namespace Corvane
