// One group of a DXF text: a code line and the value line after it.
#pragma once

#include <corvane/export.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Corvane {

/// The two forms in which a record is written.
enum class DxfForm { R12, R2000 };

/// A point or vector in drawing units. A file holds it as three groups whose codes lie 10 apart.
struct DxfPoint {
    double x = 0;
    double y = 0;
    double z = 0;

    friend bool operator==(const DxfPoint&, const DxfPoint&) = default;
};

/// The group codes that mean the same in all records. A code with a meaning of its own is named beside its record.
namespace GroupCode {
constexpr int Unrecognised = -1;  ///< A code line that is not in the right-justified form.
constexpr int Start = 0;
constexpr int Text = 1;
constexpr int Name = 2;
constexpr int Handle = 5;
constexpr int Linetype = 6;
constexpr int Layer = 8;
constexpr int X = 10;
constexpr int Y = 20;
constexpr int Z = 30;
constexpr int LinetypeScale = 48;
constexpr int Angle = 50;
constexpr int Colour = 62;
constexpr int Space = 67;  ///< 1 for an entity of paper space.
constexpr int Flags = 70;
constexpr int Subclass = 100;
constexpr int Extrusion = 210;  ///< The x of the extrusion direction; its y and z follow 10 apart.
constexpr int ExtendedText = 1000;
constexpr int Application = 1001;
constexpr int ExtendedBrace = 1002;
constexpr int ExtendedReal = 1040;
constexpr int ExtendedShort = 1070;
constexpr int ExtendedLong = 1071;
}  // namespace GroupCode

/// A group as read. It looks into its reader's buffer and is valid until the reader moves on.
struct CORVANE_API Group {
    int code = GroupCode::Unrecognised;
    std::string_view codeLine;  ///< The file's bytes, without the line end.
    std::string_view value;     ///< The file's bytes, without the line end.
    unsigned codePage = 0;      ///< That of the file's bytes, where its header names one; 0 for that of text files.

    /// Whether this is the given code with exactly the given value.
    bool Is(int wantedCode, std::string_view wantedValue) const { return code == wantedCode && value == wantedValue; }
    /// The code, however it is padded with white space.
    int LooseCode() const;

    /// The number at the start of the value; 0 when there is none or it is not finite.
    double Real() const;
    /// The whole number at the start of the value ("7.9" is 7); 0 when there is none.
    int Integer() const;
    /// The hexadecimal number at the start of the value; 0 when there is none.
    int Handle() const;
    /// The whole value as text. Characters written as "\\U+" and four hexadecimal digits are read as such.
    std::wstring Text() const;
    /// Stores the value as terminated text, cut to the field.
    void CopyTo(std::span<wchar_t> field) const;
    /// Stores the value when the code is `xCode`, `xCode` + 10 or `xCode` + 20, and says whether it was.
    bool CopyTo(DxfPoint& point, int xCode) const {
        double* coordinate = code == xCode        ? &point.x
                             : code == xCode + 10 ? &point.y
                             : code == xCode + 20 ? &point.z
                                                  : nullptr;
        if (coordinate) *coordinate = Real();
        return coordinate != nullptr;
    }
};

}  // namespace Corvane

/// 1 when the line, with its line feed, names one of the 26 basic DXF objects and section marks.
CORVANE_API int IsDXFKeyword(const wchar_t* line);

/// 0 when the texts are equal but for white space at their ends, else 1.
CORVANE_API int CompareTrimmed(const wchar_t* a, const wchar_t* b);
