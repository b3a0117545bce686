// The test helper that answers modal windows: an answer left over from one test never reaches a
// window of the next.
#include "tests/support/modal.h"

#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ModalAnswers, CancelledAnswersNeverFire)
{
    bool stale = false;
    WhenModal([&stale](QWidget* w) {
        stale = true;
        static_cast<QDialog*>(w)->reject();
    });
    CancelPendingModalAnswers();

    bool answered = false;
    WhenModal([&answered](QWidget* w) {
        answered = true;
        static_cast<QDialog*>(w)->accept();
    });
    QDialog dialog;
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(stale);
}
