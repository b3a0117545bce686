/*
 * Checks the pointer helpers. SetHourglass and RestorePointer switch one on/off state rather than
 * nesting, and HourglassGuard puts back whatever state it found. A modal DialogBase waits with the
 * normal pointer and then gives the caller its earlier state back.
 */
#include "platform/hourglass.h"

#include "platform/dialogbase.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(Hourglass, IsOneStateNotAStack)
{
    SetHourglass();
    SetHourglass();
    // One restore undoes two sets and leaves no Qt override cursor behind.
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

TEST(Hourglass, AWindowWaitsWithTheNormalPointerAndTheCommandGetsItsHourglassBack)
{
    for (const bool busy : {true, false}) {
        SCOPED_TRACE(busy ? "opened under the hourglass" : "opened with the normal pointer");
        if (busy)
            SetHourglass();
        bool hourglassWhileWaiting = true;
        // The answer runs while the dialog is modal. It records whether any override cursor is in
        // force, then hides the dialog so ShowModal returns.
        WhenModal([&](QWidget* w) {
            hourglassWhileWaiting = QApplication::overrideCursor() != nullptr;
            w->hide();
        });
        DialogBase window;
        window.ShowModal();
        EXPECT_FALSE(hourglassWhileWaiting);
        EXPECT_EQ(HourglassShown(), busy);
        EXPECT_EQ(QApplication::overrideCursor() != nullptr, busy);
        RestorePointer();
    }
}
