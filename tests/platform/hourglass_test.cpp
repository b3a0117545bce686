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

TEST(Hourglass, GuardPutsBackThePointerItFound)
{
    {
        HourglassGuard outer;
        {
            HourglassGuard inner;
            EXPECT_TRUE(HourglassShown());
        }
        EXPECT_TRUE(HourglassShown()) << "the outer command's hourglass stays";
        {
            HourglassGuard inner;
            RestorePointer(); // a command that shows the normal pointer for a while
        }
        EXPECT_TRUE(HourglassShown());
    }
    EXPECT_FALSE(HourglassShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
