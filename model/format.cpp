#include "format.h"

#include "convert.h"

#include <cmath>

std::string FormatValue(double value)
{
    // Bands in order; the first that holds gives the pattern. -0.01 itself lies between the
    // third and fourth bands and is shown with the third band's pattern.
    if (value < -100000)
        return FormatPattern(value, "Scientific");
    if (value <= -100)
        return FormatPattern(value, "0");
    if (value <= -0.01)
        return FormatPattern(value, "0.00");
    if (value < 0)
        return FormatPattern(value, "Scientific");
    if (value == 0)
        return "0";
    if (value < 0.01)
        return FormatPattern(value, "Scientific");
    if (value < 0.1)
        return FormatPattern(value, "0.0000");
    if (value < 1)
        return FormatPattern(value, "0.000");
    if (value < 10)
        return FormatPattern(value, "0.00");
    if (value < 100)
        return FormatPattern(value, "0.0");
    if (value < 100000)
        return FormatPattern(value, "0");
    if (value >= 100000)
        return FormatPattern(value, "Scientific");
    return ""; // not a number
}

std::string FormatValue(float value)
{
    return FormatValue(static_cast<double>(value));
}

std::string FormatValue(int value)
{
    return FormatValue(static_cast<double>(value));
}

std::string FormatValue(std::string_view text)
{
    if (!IsNumeric(text))
        return "";
    return FormatValue(NumericValue(text));
}
