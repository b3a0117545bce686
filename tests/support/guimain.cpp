// Main of the GUI test executables: one QApplication (offscreen under CTest) for all tests.
// A watchdog fails the running test and closes any modal window left open for 20 seconds, so a
// window that nobody answers makes a test fail instead of hanging the whole run.
#include "app/connect.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <string_view>

namespace
{
// Answers to modal windows that a test registered but did not use end with the test.
class DropPendingAnswers : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { CancelPendingModalAnswers(); }
};

void StartModalWatchdog()
{
    static QPointer<QWidget> seen;
    static int ticks = 0;
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w != seen) {
            seen = w;
            ticks = 0;
            return;
        }
        if (++ticks < 20)
            return;
        ADD_FAILURE() << "modal window left unanswered: " << w->metaObject()->className() << " \""
                      << w->windowTitle().toStdString() << "\"";
        ticks = 0;
        w->hide();
    });
    timer->start(1000);
}
} // namespace

int main(int argc, char** argv)
{
    // CTest lists the tests after each build, where there may be no display.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--gtest_list_tests" &&
            !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ConnectWindows();
    StartModalWatchdog();
    ::testing::UnitTest::GetInstance()->listeners().Append(new DropPendingAnswers);
    return RUN_ALL_TESTS();
}
