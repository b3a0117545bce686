#include "model/derivedvalues.h"

#include <gtest/gtest.h>

// The air density's three written forms, at densities where they differ: as the environment
// window opens, with a row it shows (and on the printed report), and written back by a snapshot.
TEST(AirDensityForms, EachNamedFormWritesItsOwnText)
{
    struct Case {
        float density;
        const char* opening;
        const char* row;
        const char* restored;
    };
    const Case cases[] = {
        {0.5f, ".5", "0.500", "0.5"},
        {1.1854132f, "1.185", "1.185", "1.185413"},
        {2, "2.", "2.000", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        EXPECT_EQ(AirDensityCaption(c.density), c.opening);
        EXPECT_EQ(AirDensityRowCaption(c.density), c.row);
        EXPECT_EQ(AirDensityRestoredCaption(c.density), c.restored);
    }
}
