// Message boxes show the normal pointer, put the caller's hourglass back, show their text as it
// stands, are wide enough for their titles and have a close button only.
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "tests/support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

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

namespace
{
// What a title bar needs for `title`: the title in bold, the wider face that window managers draw
// titles in, and beside it the window's icon, three buttons and the padding around them, about
// eight times as wide as a line of the title is high (a common window manager's needs).
int TitleNeed(const char* title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QString::fromUtf8(title)) + 8 * metrics.height();
}
} // namespace

// A box as wide as its text needs is narrower than a longer title: the window manager would cut
// the title. The box keeps its text, icon, buttons and answer.
TEST(MsgBox, IsWideEnoughForItsTitle)
{
    struct Case {
        const char* title;
        const char* text;
        int style;
        QMessageBox::Icon icon;
        int buttons;
        int answer; // 1 OK, 2 Cancel
    };
    const Case cases[] = {
        {"Chemical Name Incomplete", "The highlighted field has not\r\nbeen completed.", 48,
         QMessageBox::Warning, 1, 1},
        {"Cannot Save Current Chemical",
         "This chemical already exists\r\nin the Chemical Database.", 48, QMessageBox::Warning, 1,
         1},
        {"Cannot Save Current Environment", "This environment already exists\r\nin the Database.",
         48, QMessageBox::Warning, 1, 1},
        {"Outside Reasonable Bounds", "x", 33, QMessageBox::Question, 2, 2},
        {"Not in Database", "y", 1, QMessageBox::NoIcon, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        int width = 0, buttons = 0;
        std::string text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        WhenModalOf<QMessageBox>([&](QMessageBox* box) {
            width = box->width();
            text = box->text().toStdString();
            icon = box->icon();
            buttons = int(box->buttons().size());
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) ==
                    (c.answer == 1 ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                    b->click();
        });
        EXPECT_EQ(MsgBox(c.text, c.style, c.title), c.answer);
        EXPECT_GE(width, TitleNeed(c.title));
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, c.buttons);
    }
}

// A box of the program and one of Qt's own ask the window manager for a title and a close button
// only, and stay shown while they wait for their answer.
TEST(MsgBox, HasACloseButtonButNoMinimiseOrMaximise)
{
    FitMessageBoxTitles();
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"the program's", [] { MsgBox("text", 33, "Title"); }},
        {"Qt's own",
         [] { QMessageBox::question(nullptr, QStringLiteral("Replace"), QStringLiteral("?")); }},
    };
    for (const auto& [what, show] : boxes) {
        SCOPED_TRACE(what);
        Qt::WindowFlags flags, platformFlags;
        bool visible = false;
        WhenModalOf<QMessageBox>([&](QMessageBox* box) {
            flags = box->windowFlags();
            platformFlags = box->windowHandle()->flags();
            visible = box->isVisible();
            box->buttons().constFirst()->click();
        });
        show();
        const Qt::WindowFlags wanted =
            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        EXPECT_EQ(flags, wanted);
        EXPECT_EQ(platformFlags, wanted);
        EXPECT_TRUE(visible);
    }
}
