/*
 * Pins FormatValue's text for doubles across each magnitude band and at the band limits, for
 * floats that widen to a double just off a limit, for a 16-bit integer, and for numeric strings,
 * where an empty or non-numeric string gives an empty text.
 */
#include "model/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// Each band with its limits; a single is compared as the double it widens to.
TEST(FormatValue, BandsAndLimits)
{
    struct Case {
        double value;
        const char* text;
    };
    // The band is picked from the unrounded value, so a value just under a limit keeps its band's
    // decimals when rounding carries it up: 9.999 prints "10.00", not "10.0", and 99.96 prints
    // "100.0".
    const Case cases[] = {
        {-2.5e5, "-2.50E+05"}, {-100000.5, "-1.00E+05"},
        {-100000, "-100000"},  {-250.4, "-250"},
        {-100, "-100"},        {-99.999, "-100.00"},
        {-0.5, "-0.50"},       {-0.01, "-0.01"},
        {-0.005, "-5.00E-03"}, {0, "0"},
        {0.00123, "1.23E-03"}, {0.01, "0.0100"},
        {0.0123, "0.0123"},    {0.1, "0.100"},
        {0.1234, "0.123"},     {1, "1.00"},
        {1.234, "1.23"},       {9.999, "10.00"},
        {10, "10.0"},          {12.34, "12.3"},
        {99.96, "100.0"},      {100, "100"},
        {456.7, "457"},        {100000, "1.00E+05"},
        {2.5e5, "2.50E+05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatValue(c.value), c.text) << c.value;
}

TEST(FormatValue, SinglesAndTexts)
{
    EXPECT_EQ(FormatValue(0.01f), "1.00E-02"); // 0.0099999998 as a double
    EXPECT_EQ(FormatValue(0.1f), "0.100");     // 0.10000000149
    EXPECT_EQ(FormatValue(-0.01f), "-1.00E-02");
    EXPECT_EQ(FormatValue(1.1854132f), "1.19");
    EXPECT_EQ(FormatValue(int16_t{250}), "250");
    EXPECT_EQ(FormatValue(std::string_view("0")), "0");
    // A numeric string is parsed and then banded like a number, so "4170000000" and "4.17E+09"
    // give the same text.
    EXPECT_EQ(FormatValue(std::string_view("4170000000")), "4.17E+09");
    EXPECT_EQ(FormatValue(std::string_view("4.17E+09")), "4.17E+09");
    EXPECT_EQ(FormatValue(std::string_view("0.2083333")), "0.208");
    EXPECT_EQ(FormatValue(std::string_view("")), "");
    EXPECT_EQ(FormatValue(std::string_view("abc")), "");
}
