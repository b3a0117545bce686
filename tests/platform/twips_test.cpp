// Twips to pixels: 15 twips to a pixel, rounded to the nearest pixel on both sides of zero.
#include "platform/twips.h"

#include <gtest/gtest.h>

TEST(Twips, RoundToTheNearestPixelOnBothSidesOfZero)
{
    const struct {
        int twips, pixels;
    } cases[] = {{0, 0},  {7, 0},   {8, 1},    {15, 1},   {22, 1},   {23, 2},   {255, 17},
                 {-7, 0}, {-8, -1}, {-15, -1}, {-22, -1}, {-23, -2}, {-105, -7}};
    for (const auto& c : cases)
        EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips << " twips";
}
