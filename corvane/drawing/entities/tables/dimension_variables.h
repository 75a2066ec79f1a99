// The variables of a dimension style as a table, for the code that stores them in files.
#pragma once

#include <corvane/drawing/entities/tables/dimstyle.h>

#include <span>
#include <variant>

namespace Corvane {

/// One variable of a dimension style and its DXF group.
struct DimensionVariable {
    using Integer = int ACAD_DIMSTYLE::*;
    using Real = double ACAD_DIMSTYLE::*;
    using Text = wchar_t (ACAD_DIMSTYLE::*)[100];

    int code;
    std::variant<Integer, Real, Text> field;
};

/// Every variable, in the alphabetical order of their names. The binary drawing file relies on this order.
std::span<const DimensionVariable> DimensionVariables();

}  // namespace Corvane
