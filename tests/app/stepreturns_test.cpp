// What the main window does when a window it opened returns: for an input step the next button
// enabled, the marker shown and the focus moved, in that order, or only the focus after a Cancel
// of a step accepted before; for the print dialog the focus on to Save To File.
#include "app/frmMain.h"
#include "chemical/frmChemProp.h"
#include "environment/frmEmis.h"
#include "environment/frmEnvProp.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "report/frmPrint.h"
#include "tests/app/mainfixture.h"
#include "tests/support/modal.h"
#include "tests/support/scratchdb.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Records, when the marker becomes visible, whether the next button was already enabled and
// already had the focus.
class MarkerWatch : public QObject
{
public:
    MarkerWatch(QLabel* marker, QPushButton* next) : next_(next)
    {
        marker->installEventFilter(this);
    }
    bool seen = false, nextEnabled = false, nextFocused = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !seen) {
            seen = true;
            nextEnabled = next_->isEnabled();
            nextFocused = next_->window()->focusWidget() == next_;
        }
        return false;
    }

private:
    QPushButton* next_;
};

class StepReturns : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        InitMessages();
        ProgramSetup.ChemDBPath = Db("TnChemDB");
        ProgramSetup.EnvDBPath = Db("TnEnvDB");
        EnvParams.Density[Air] = 1.185f;
        QApplication::setActiveWindow(main);
    }
    void UnloadDialogs() override
    {
        Form<frmChemProp>::Unload();
        Form<frmEnvProp>::Unload();
        Form<frmEmis>::Unload();
        Form<frmPrint>::Unload();
    }
    std::string Db(const char* base)
    {
        const std::string path = dir.filePath(QString(base) + ".db").toStdString();
        EXPECT_TRUE(MakeScratchDb(path, base));
        return path;
    }

    QTemporaryDir dir;
};

struct Step {
    const char* what;
    QPushButton* frmMain::*button;
    QLabel* frmMain::*marker;
    QPushButton* frmMain::*next;
    std::function<void(frmMain*)> click; // the step button's handler
    // Closes the step's window, shown modally, by its O&K (true) or its Cancel.
    std::function<void(bool ok)> close;
};

template <class W> std::function<void(bool)> Closer(QPushButton* W::*ok, QPushButton* W::*cancel)
{
    return [ok, cancel](bool accept) {
        WhenModalOf<W>(
            [=](W* w) { QTest::mouseClick(w->*(accept ? ok : cancel), Qt::LeftButton); });
    };
}

const Step Steps[] = {
    {"chemical", &frmMain::cmdChemP, &frmMain::Image2, &frmMain::cmdEnvP, &frmMain::cmdChemP_Click,
     Closer(&frmChemProp::cmdCPOK, &frmChemProp::cdmCPCanc)},
    {"environment", &frmMain::cmdEnvP, &frmMain::Image3, &frmMain::cmdEmis, &frmMain::cmdEnvP_Click,
     Closer(&frmEnvProp::cmdEPOK, &frmEnvProp::cmdEP_Canc)},
    {"emissions", &frmMain::cmdEmis, &frmMain::Image4, &frmMain::cmdRunSm, &frmMain::cmdEmis_Click,
     Closer(&frmEmis::cmdE_OK, &frmEmis::cmdE_Canc)},
};

TEST_F(StepReturns, TheStepsReturnAndTheMainWindowActsInOrder)
{
    for (const Step& s : Steps) {
        SCOPED_TRACE(s.what);
        QPushButton* button = main->*s.button;
        QLabel* marker = main->*s.marker;
        QPushButton* next = main->*s.next;
        button->setEnabled(true);
        const auto open = [&](bool ok) {
            button->setFocus(); // as the click on the step's button leaves it
            s.close(ok);
            s.click(main);
            EXPECT_FALSE(main->cmdResults->isEnabled()) << "the outputs stay disabled";
        };

        // Cancelled before it was ever accepted: nothing changes, the focus stays on the step.
        open(false);
        EXPECT_TRUE(marker->isHidden());
        EXPECT_FALSE(next->isEnabled());
        EXPECT_EQ(main->focusWidget(), button);

        // Accepted: the next button is enabled, then the marker shown, then the focus moved.
        MarkerWatch watch(marker, next);
        open(true);
        EXPECT_TRUE(watch.seen);
        EXPECT_TRUE(watch.nextEnabled) << "the marker came before the next button was enabled";
        EXPECT_FALSE(watch.nextFocused) << "the focus moved before the marker was shown";
        EXPECT_FALSE(marker->isHidden());
        EXPECT_TRUE(next->isEnabled());
        EXPECT_EQ(main->focusWidget(), next);

        // Cancelled after it was accepted: the focus goes on to the next button.
        open(false);
        EXPECT_FALSE(marker->isHidden());
        EXPECT_EQ(main->focusWidget(), next);
    }
    EXPECT_TRUE(main->cmdRunSm->isEnabled());
}

// A refused O&K keeps the window open; when it is then cancelled the step stays as it was.
TEST_F(StepReturns, ARefusedOkReturnsNothingUntilTheWindowCloses)
{
    main->cmdEmis->setEnabled(true);
    main->cmdEmis->setFocus();
    WhenModalOf<frmEmis>([](frmEmis* w) {
        for (QLineEdit* box : {w->txtEmisRate, w->txtConc[0], w->txtConc[1]})
            box->setText(QStringLiteral("0"));
        w->cmdE_OK->click(); // the total must exceed zero
        EXPECT_TRUE(w->isVisible());
        w->cmdE_Canc->click();
    });
    main->cmdEmis_Click();
    EXPECT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_TRUE(main->Image4->isHidden());
    EXPECT_FALSE(main->cmdRunSm->isEnabled());
    EXPECT_EQ(main->focusWidget(), main->cmdEmis);
}

TEST_F(StepReturns, ThePrintDialogCancelledOrEscapedHandsTheFocusToSaveToFile)
{
    main->SetOutputsEnabled(true); // as after Compute
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Cancel");
        main->cmdPrint->setFocus();
        WhenModalOf<frmPrint>([escape](frmPrint* w) {
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                w->cmdPS_Canc->click();
        });
        main->cmdPrint_Click();
        EXPECT_FALSE(Form<frmPrint>::Loaded());
        EXPECT_EQ(main->focusWidget(), main->cmdFile);
        FlushDeletes();
    }
}

} // namespace
