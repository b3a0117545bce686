// The chemical type: a caption read as a number names a type whenever its value is exactly 1, 2
// or 3.
#include "model/chemtype.h"

#include <gtest/gtest.h>

#include <string>

TEST(ChemType, ACaptionIsReadAsItsNumber)
{
    struct Case {
        std::string text;
        float byNumber;
    };
    const Case cases[] = {
        {"1", 1},     {"2", 2}, {"3", 3}, {"1.0", 1}, {" 2", 2},   {"3E0", 3},
        {"1.5", 1.5}, {"4", 4}, {"", 0},  {"abc", 0}, {"1E39", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChemTypeOfNumber(c.text), c.byNumber) << c.text;
}
