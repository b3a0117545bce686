// The chemical type: a caption compared as text names a type only as "1", "2" or "3"; read as a
// number it names one whenever its value is exactly 1, 2 or 3.
#include "model/chemtype.h"

#include <gtest/gtest.h>

#include <string>

TEST(ChemType, TextAndNumberReadingsDifferOnlyWhereTheTextIsNotExact)
{
    struct Case {
        std::string text;
        int byText;
        float byNumber;
    };
    const Case cases[] = {
        {"1", 1, 1},     {"2", 2, 2}, {"3", 3, 3}, {"1.0", 0, 1}, {" 2", 0, 2},   {"3E0", 0, 3},
        {"1.5", 0, 1.5}, {"4", 0, 4}, {"", 0, 0},  {"abc", 0, 0}, {"1E39", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChemTypeOfText(c.text), c.byText) << c.text;
        EXPECT_EQ(ChemTypeOfNumber(c.text), c.byNumber) << c.text;
    }
}
