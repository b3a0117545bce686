// A table of cell texts against the rows it should hold.
#pragma once

#include "model/gridtexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Rows = std::vector<std::vector<std::string>>;

inline void ExpectTable(const GridTexts& t, const Rows& want, const char* what = "")
{
    // A row or column count mismatch returns at once, before want is indexed out of range.
    ASSERT_EQ(t.Rows(), int(want.size())) << what;
    for (int r = 0; r < t.Rows(); ++r) {
        ASSERT_EQ(t.Cols(), int(want[size_t(r)].size())) << what << " row " << r;
        // Cells use EXPECT, so every differing cell is reported with what, its row and its column,
        // not only the first one.
        for (int c = 0; c < t.Cols(); ++c)
            EXPECT_EQ(t.At(r, c), want[size_t(r)][size_t(c)])
                << what << " row " << r << " col " << c;
    }
}
