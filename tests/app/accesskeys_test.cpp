// The main window's access keys: the key moves the focus to its button before the button's
// command runs, so the focus table holds for keys as for clicks, and keys typed one right after
// the other all act.
#include "app/frmMain.h"
#include "help/frmHelp3.h"
#include "model/model.h"
#include "platform/forms.h"
#include "tests/app/mainfixture.h"
#include "tests/support/modal.h"
#include "tests/support/simulation.h"
#include "views/frmResults.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

class MainAccessKeys : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QApplication::setActiveWindow(main);
        main->cmdUseID->setFocus();
    }
    void TearDown() override
    {
        frmMain::SetSaveNameSource(nullptr);
        Form<frmResults>::Unload();
        MainWindowTest::TearDown();
    }
    void Alt(Qt::Key key) { QTest::keyClick(main, key, Qt::AltModifier); }
};

TEST_F(MainAccessKeys, WindowsClosingWithoutMovingTheFocusLeaveItOnTheirButton)
{
    bool helpShown = false;
    WhenModalOf<frmHelp3>([&](frmHelp3* h) {
        helpShown = true;
        h->cmdClose->click();
    });
    Alt(Qt::Key_H);
    EXPECT_TRUE(helpShown);
    EXPECT_EQ(main->focusWidget(), main->cmdHelp);

    // A cancelled save dialog leaves the focus on Save To File.
    main->SetOutputsEnabled(true);
    QApplication::setActiveWindow(main);
    main->cmdUseID->setFocus();
    bool asked = false;
    frmMain::SetSaveNameSource([&](QFileDialog&) {
        asked = true;
        return QString();
    });
    Alt(Qt::Key_S);
    EXPECT_TRUE(asked);
    EXPECT_EQ(main->focusWidget(), main->cmdFile);
}

TEST_F(MainAccessKeys, ResultsRightAfterComputeOpens)
{
    sim::FillEvaluative(sim::Benzene);
    main->ProgInitialize();
    main->cmdRunSm->setEnabled(true);
    bool resultsShown = false;
    WhenModalOf<frmResults>([&](frmResults* r) {
        resultsShown = true;
        r->cmdRE_OK->click();
    });
    Alt(Qt::Key_U); // Compute enables the outputs at once
    Alt(Qt::Key_R);
    EXPECT_TRUE(resultsShown);
    EXPECT_EQ(main->focusWidget(), main->cmdDiag);
}

} // namespace
