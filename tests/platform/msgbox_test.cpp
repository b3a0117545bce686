// Message boxes show the normal pointer, put the caller's hourglass back, and show their text as
// it stands.
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "tests/support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

TEST(MsgBox, ShowsTheNormalPointerAndPutsTheHourglassBack)
{
    SetHourglass();
    bool hourglassWhileShown = true;
    Qt::TextFormat format = Qt::AutoText;
    WhenModalOf<QMessageBox>([&](QMessageBox* box) {
        hourglassWhileShown = QApplication::overrideCursor() != nullptr;
        format = box->textFormat();
        box->buttons().constFirst()->click();
    });
    EXPECT_EQ(MsgBox("Salt & <b>Pepper</b>", 48, "Title"), 1);
    EXPECT_FALSE(hourglassWhileShown);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(HourglassShown());
    RestorePointer();

    // Without an hourglass before, none after.
    WhenModalOf<QMessageBox>([](QMessageBox* box) { box->buttons().constFirst()->click(); });
    MsgBox("text", 0, "Title");
    EXPECT_FALSE(HourglassShown());
}

TEST(MsgBox, ScriptedBoxRecordsThePointerItWasShownWith)
{
    MsgBoxLog::StartScript();
    {
        HourglassGuard busy;
        MsgBox("refused", 48, "Title");
        EXPECT_TRUE(HourglassShown());
    }
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_FALSE(MsgBoxLog::Shown()[0].underHourglass);
    MsgBoxLog::StopScript();
}
