// The pointer while a window waits for the user: every modal window of the program, however it
// was opened (from a command under the hourglass, from inside another window's command), shows
// the normal pointer.
#include "app/frmMain.h"
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "common/frmDBMessage.h"
#include "environment/frmConfirmEnv.h"
#include "environment/frmEmis.h"
#include "environment/frmEnvProp.h"
#include "help/frmHelp2.h"
#include "help/frmHelp3.h"
#include "help/frmHelpMain.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "report/frmPrint.h"
#include "tests/app/mainfixture.h"
#include "tests/support/modal.h"
#include "tests/support/simulation.h"
#include "views/frmCharts.h"
#include "views/frmChemPara.h"
#include "views/frmDiagram.h"
#include "views/frmEnvPara.h"
#include "views/frmResults.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

// One step on the way to a window: what the user does in the window reached so far (the main
// window first) to open the next one.
using Step = std::function<void(QWidget*)>;

struct WaitingWindow {
    const char* name;
    const char* className; // the window that must be waiting at the end of the steps
    std::vector<Step> steps;
};

template <class T> Step In(std::function<void(T*)> act)
{
    return [act](QWidget* w) { act(qobject_cast<T*>(w)); };
}

Step Main(void (frmMain::*command)())
{
    return In<frmMain>([command](frmMain* m) { (m->*command)(); });
}

template <class T> Step Press(QPushButton* T::*button)
{
    return In<T>([button](T* w) { (w->*button)->click(); });
}

const std::vector<WaitingWindow> Windows = {
    {"results", "frmResults", {Main(&frmMain::cmdResults_Click)}},
    {"chemical parameters", "frmChemPara", {Main(&frmMain::cmdChemParam_Click)}},
    {"help of the chemical parameters",
     "frmHelp3",
     {Main(&frmMain::cmdChemParam_Click), Press(&frmChemPara::cmdCP_Help)}},
    {"environmental parameters", "frmEnvPara", {Main(&frmMain::cmdSimParam_Click)}},
    {"diagram", "frmDiagram", {Main(&frmMain::cmdDiag_Click)}},
    {"charts", "frmCharts", {Main(&frmMain::cmdCharts_Click)}},
    {"print dialog", "frmPrint", {Main(&frmMain::cmdPrint_Click)}},
    {"chemical window", "frmChemProp", {Main(&frmMain::cmdChemP_Click)}},
    {"chemical confirmation",
     "frmConfirmChem",
     {Main(&frmMain::cmdChemP_Click), In<frmChemProp>([](frmChemProp* c) {
          c->cboChemName->setEditText(QStringLiteral("Not Stored Yet"));
          c->cmdSave->click();
      })}},
    {"chemical save-to-database dialog",
     "frmDBMessage",
     {Main(&frmMain::cmdChemP_Click), In<frmChemProp>([](frmChemProp* c) {
          c->txtMolMass->setText(c->txtMolMass->text() + QStringLiteral("1"));
          c->cmdSave->click();
      })}},
    {"environment window", "frmEnvProp", {Main(&frmMain::cmdEnvP_Click)}},
    {"environment confirmation",
     "frmConfirmEnv",
     {Main(&frmMain::cmdEnvP_Click), In<frmEnvProp>([](frmEnvProp* e) {
          e->cboEnvName->setEditText(QStringLiteral("Not Stored Yet"));
          e->cmdEPSave->click();
      })}},
    {"environment save-to-database dialog",
     "frmDBMessage",
     {Main(&frmMain::cmdEnvP_Click), In<frmEnvProp>([](frmEnvProp* e) {
          e->txtVol[0]->setText(QStringLiteral("2E+14"));
          e->cmdEPSave->click();
      })}},
};

class Pointer : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        const std::string chem = dir.filePath(QStringLiteral("TnChemDB.db")).toStdString();
        const std::string env = dir.filePath(QStringLiteral("TnEnvDB.db")).toStdString();
        ASSERT_TRUE(MakeScratchDb(chem, "TnChemDB"));
        ASSERT_TRUE(MakeScratchDb(env, "TnEnvDB"));
        QApplication::setActiveWindow(main);
        sim::FillEvaluative(sim::Benzene);
        main->cmdRunSm_Click();
        ProgramSetup.ChemDBPath = chem;
        ProgramSetup.EnvDBPath = env;
    }
    void UnloadDialogs() override
    {
        Form<frmHelp2>::Unload();
        Form<frmHelp3>::Unload();
        Form<frmHelpMain>::Unload();
        Form<frmConfirmChem>::Unload();
        Form<frmConfirmEnv>::Unload();
        Form<frmDBMessage>::Unload();
        Form<frmChemProp>::Unload();
        Form<frmEnvProp>::Unload();
        Form<frmEmis>::Unload();
        Form<frmChemPara>::Unload();
        Form<frmEnvPara>::Unload();
        Form<frmResults>::Unload();
        Form<frmDiagram>::Unload();
        Form<frmCharts>::Unload();
        Form<frmPrint>::Unload();
    }

    // What the last window showed while it waited.
    struct Seen {
        std::string className;
        bool hourglass = false;
    };

    // Runs steps[i] in `from`; the window it opens runs the next step, and the last one is looked
    // at and closed. Each window on the way is closed once the one it opened has returned.
    void OpenThrough(QWidget* from, const std::vector<Step>& steps, size_t i,
                     std::optional<Seen>& seen)
    {
        WhenModal([this, &steps, i, &seen](QWidget* w) {
            if (i + 1 < steps.size())
                OpenThrough(w, steps, i + 1, seen);
            else
                seen =
                    Seen{w->metaObject()->className(), QApplication::overrideCursor() != nullptr};
            w->hide();
        });
        steps[i](from);
    }

    QTemporaryDir dir;
};

TEST_F(Pointer, EveryModalWindowWaitsWithTheNormalPointer)
{
    for (const WaitingWindow& window : Windows) {
        SCOPED_TRACE(window.name);
        std::optional<Seen> seen;
        OpenThrough(main, window.steps, 0, seen);
        std::string messages;
        for (const ShownMessage& m : MsgBoxLog::Shown())
            messages += " [" + m.title + ": " + m.text + "]";
        ASSERT_TRUE(seen.has_value()) << "the window was not opened;" << messages;
        EXPECT_EQ(seen->className, window.className);
        EXPECT_EQ(messages, "") << "the way to the window is clear";
        EXPECT_FALSE(seen->hourglass) << "waits under the hourglass";
        EXPECT_FALSE(HourglassShown()) << "the hourglass stays after the window closed";
        CancelPendingModalAnswers();
        MsgBoxLog::Clear();
        UnloadDialogs();
        FlushDeletes();
        QApplication::setActiveWindow(main);
    }
}

} // namespace
