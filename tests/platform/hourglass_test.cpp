#include "platform/hourglass.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(Hourglass, IsOneStateNotAStack)
{
    SetHourglass();
    SetHourglass();
    RestorePointer();
    EXPECT_FALSE(HourglassShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        HourglassGuard g;
        EXPECT_TRUE(HourglassShown());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
