// A window's grid against the table its builder gives.
#pragma once

#include "tests/model/tableexpect.h"
#include "widgets/grid.h"

#include <gtest/gtest.h>

inline void ExpectGridShows(Grid* g, const GridTexts& t, const char* what)
{
    ASSERT_EQ(g->rowCount(), t.Rows()) << what;
    ASSERT_EQ(g->columnCount(), t.Cols()) << what;
    for (int r = 0; r < t.Rows(); ++r)
        for (int c = 0; c < t.Cols(); ++c)
            EXPECT_EQ(g->Text(r, c).toStdString(), t.At(r, c))
                << what << " row " << r << " col " << c;
}
