/*
 * Tests the charts window on a benzene result computed before each test. The option buttons switch
 * between a bar chart and a pie chart, the help viewer leaves the title strip grey, and Enter from
 * the main window's Charts closes it and moves the focus. Windows come from Form<T>::Get. Teardown
 * unloads the charts and main windows and flushes their deferred deletions, so each test builds
 * fresh ones.
 */
#include "views/frmCharts.h"

#include "app/frmMain.h"
#include "help/frmHelp2.h"
#include "model/model.h"
#include "platform/colour.h"
#include "platform/forms.h"
#include "platform/titlestrip.h"
#include "tests/support/modal.h"
#include "tests/views/computed.h"

#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLegend>
#include <QPieSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
void Unload()
{
    // Unload only queues deletion; the flush below makes it happen before the next test.
    Form<frmCharts>::Unload();
    Form<frmMain>::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ChartsWindow : public ::testing::Test
{
protected:
    // ASSERT in SetUp ends the test when the computation fails, so no window is built on stale
    // results.
    void SetUp() override { ASSERT_EQ(ComputeBenzene(), ComputeStatus::Ok); }
    void TearDown() override { Unload(); }
};
} // namespace

// Each option shows its chart and hides the other; every opening starts on the concentrations.
TEST_F(ChartsWindow, OptionsSwitchBetweenTheBarChartAndThePie)
{
    struct Case {
        int option;
        int shown;
        const char* title;
        bool legend;
    };
    // option is the button clicked (-1 clicks nothing and checks the loaded state); shown is the
    // index in ChartTn that must be visible. The order goes to the pie and back to the bars,
    // testing the switch both ways.
    const Case cases[] = {
        {-1, 0, "Concentration (g/m\u00B3)", false}, // as loaded
        {2, 1, "Relative Amount (%)", true},
        {1, 0, "Amount (kg)", false},
        {0, 0, "Concentration (g/m\u00B3)", false},
    };
    // The second opening checks that a fresh load starts on concentrations even though the first
    // was left on another option.
    for (int opening = 0; opening < 2; ++opening) {
        frmCharts* w = Form<frmCharts>::Get(SharedRecords());
        w->show();
        for (const Case& c : cases) {
            if (c.option >= 0)
                QTest::mouseClick(w->optResult[size_t(c.option)], Qt::LeftButton);
            else
                EXPECT_TRUE(w->optResult[0]->isChecked());
            QChart* chart = w->ChartTn[size_t(c.shown)]->chart();
            EXPECT_TRUE(w->ChartTn[size_t(c.shown)]->isVisible()) << c.title;
            // 1 - c.shown is the other of the two charts.
            EXPECT_FALSE(w->ChartTn[size_t(1 - c.shown)]->isVisible()) << c.title;
            EXPECT_EQ(chart->title().toStdString(), c.title);
            EXPECT_EQ(chart->legend()->isVisible(), c.legend) << c.title;
            ASSERT_EQ(chart->series().size(), 1) << c.title;
            if (c.shown == 1)
                EXPECT_NE(qobject_cast<QPieSeries*>(chart->series()[0]), nullptr);
            else
                EXPECT_NE(qobject_cast<QBarSeries*>(chart->series()[0]), nullptr);
        }
        // Leaving option 1 checked makes the second opening's check of option 0 meaningful.
        QTest::mouseClick(w->optResult[1], Qt::LeftButton); // left on another choice
        Form<frmCharts>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The strip stays grey after the viewer closes, also when the window is activated again;
// the next opening shows it normal.
TEST_F(ChartsWindow, HelpLeavesTheStripGreyUntilTheWindowCloses)
{
    frmCharts* w = Form<frmCharts>::Get(SharedRecords());
    std::string topic;
    WhenModalOf<frmHelp2>([&](frmHelp2* h) {
        topic = WorkflowState.HelpTopic;
        h->Command1_Click();
    });
    w->cmd_Help->click();
    EXPECT_EQ(topic, "CHARTS");
    // The topic is cleared once the viewer has closed.
    EXPECT_EQ(WorkflowState.HelpTopic, "");
    // Activating again must not restore the strip's colour.
    w->Activate();
    EXPECT_TRUE(w->lblTitle->IsGrey());
    Form<frmCharts>::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the flush, Get builds a new window, whose strip is back to the normal colour.
    EXPECT_EQ(Form<frmCharts>::Get(SharedRecords())->lblTitle->BackColor(), TitleStripColour);
}

TEST_F(ChartsWindow, OkFromTheMainWindowFocusesDisplay)
{
    frmMain* main = Form<frmMain>::Get();
    main->SetOutputsEnabled(true);
    bool opened = false;
    // The handler is registered before the click because the window opens modally and the click
    // returns only after it closes.
    WhenModalOf<frmCharts>([&](frmCharts* w) {
        opened = true;
        QTest::keyClick(w, Qt::Key_Return);
    });
    main->cmdCharts->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Form<frmCharts>::Loaded());
    // Closing Charts hands the focus on to Calcs.
    EXPECT_EQ(main->focusWidget(), main->cmdCalcs);
}
