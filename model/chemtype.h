// The chemical's type. Only types 1, 2 and 3 can be computed or stored, and a type is compared
// exactly: 1.5 is no type at all.
#pragma once

#include <string_view>

// What the user is told of any other type.
inline constexpr char ChemTypeRuleText[] = "The chemical type must be 1, 2 or 3.";

constexpr bool IsChemType(double type)
{
    return type == 1 || type == 2 || type == 3;
}

// The type a caption holds as a number: its numeric value as a single, 0 when that lies beyond
// the single range.
float ChemTypeOfNumber(std::string_view text);
