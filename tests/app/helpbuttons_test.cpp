// Help buttons of the windows: each greys its window's strip while its viewer is open, moves the
// focus where its window expects it, and gets its strip back (or keeps it grey) when the viewer
// closes.
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSimID.h"
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "common/frmDBMessage.h"
#include "environment/frmConfirmEnv.h"
#include "environment/frmEmis.h"
#include "environment/frmEnvProp.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/titlestrip.h"
#include "report/frmPrint.h"
#include "tests/support/loadform.h"
#include "tests/support/modal.h"
#include "views/frmResults.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// One row per window with a Help button. Each window lambda goes through LoadForm on every call,
// so a row never holds a window pointer across the unload at the end of the previous row. The key
// is the help topic expected while that window's viewer is open.
struct HelpButtonCase {
    const char* key;
    std::function<DialogBase*()> caller;  // the window with the Help button, loaded
    std::function<void()> clickHelp;      // its Help button
    std::function<TitleStrip*()> strip;   // its strip, or nullptr when it has none
    std::function<QWidget*()> focus;      // where the focus is while the viewer is open (or none)
    std::function<QWidget*()> focusAfter; // where it is once the viewer has closed
    bool stripBackAfter;                  // the strip is normal again once the viewer closed
    std::function<void()> unload;
};

// keyAfter starts as "unset" rather than empty, so a run whose after-viewer callback never ran
// fails the empty-topic check instead of passing on a default.
struct Observed {
    std::string keyInViewer;
    bool greyInViewer = false;
    bool focusInViewer = false;
    bool greyAfter = false;
    bool focusAfter = false;
    std::string keyAfter = "unset";
};

// Two nested modal hooks. The outer one fires when the caller's ShowModal shows it, arms the inner
// one, then presses Help. The inner one fires on the viewer, records the in-viewer state and
// closes the viewer. Control then returns to the outer hook, which records the after-state and
// hides the caller so ShowModal returns.
Observed PressHelp(const HelpButtonCase& c)
{
    Observed o;
    DialogBase* caller = c.caller();
    WhenModal([&](QWidget* shown) {
        WhenModal([&](QWidget* viewer) {
            o.keyInViewer = WorkflowState.HelpTopic;
            // An empty std::function tests false, so a row without a strip always records not grey
            // here.
            o.greyInViewer = c.strip && c.strip()->IsGrey();
            o.focusInViewer = !c.focus || caller->focusWidget() == c.focus();
            viewer->findChild<QPushButton*>()->click();
        });
        c.clickHelp();
        // Lets work posted while the viewer closed run before the topic, strip and focus are read.
        QApplication::processEvents();
        o.keyAfter = WorkflowState.HelpTopic;
        o.greyAfter = c.strip && c.strip()->IsGrey();
        o.focusAfter = caller->focusWidget() == c.focusAfter();
        shown->hide();
    });
    caller->ShowModal();
    // Unloading here, with events processed, leaves the next row to load its own window fresh.
    c.unload();
    QApplication::processEvents();
    return o;
}

template <class T> std::function<T*()> Win()
{
    return [] { return LoadForm<T>(); };
}

TEST(HelpButtons, GreyTheirStripMoveTheFocusAndGetTheStripBack)
{
    ResetModelState();
    InitMessages();
    // Scripted boxes answer each database message without waiting, so loading a window does not
    // block the run.
    MsgBoxLog::StartScript(); // the windows' databases are not there: their messages are answered
    // The main window is loaded first, before any dialog row runs.
    Form<frmMain>::Get();
    const auto chem = Win<frmChemProp>();
    const auto env = Win<frmEnvProp>();
    const auto emis = Win<frmEmis>();
    const auto results = Win<frmResults>();
    const auto confirmChem = Win<frmConfirmChem>();
    const auto confirmEnv = Win<frmConfirmEnv>();
    const auto dbMessage = Win<frmDBMessage>();
    const auto simId = Win<frmSimID>();
    const auto about = Win<frmAbout>();
    const auto print = Win<frmPrint>();
    const HelpButtonCase cases[] = {
        {"SIM_ID", [=] { return simId(); }, [=] { simId()->cmdSimHelp_Click(); },
         [=] { return simId()->lblUseID; }, [=] { return simId()->cmdSimOK; },
         [=] { return simId()->cmdSimOK; }, true, [] { Form<frmSimID>::Unload(); }},
        {"NEWFEAT", [=] { return about(); }, [=] { about()->cmdNew_Click(); }, nullptr,
         [=] { return about()->Command1; }, [=] { return about()->Command1; }, false,
         [] { Form<frmAbout>::Unload(); }},
        {"CHEMPROP", [=] { return chem(); }, [=] { chem()->cmdCPHelp_Click(); },
         [=] { return chem()->Label1; }, [=] { return chem()->cmdCPOK; },
         [=] { return chem()->cmdCPOK; }, true, [] { Form<frmChemProp>::Unload(); }},
        {"ENVPROP", [=] { return env(); }, [=] { env()->cmdEP_Help_Click(); },
         [=] { return env()->Label1; }, [=] { return env()->cmdEPOK; },
         [=] { return env()->cmdEPOK; }, true, [] { Form<frmEnvProp>::Unload(); }},
        {"EMISSIONS", [=] { return emis(); }, [=] { emis()->cmdE_Help_Click(); },
         [=] { return emis()->Label1; }, [=] { return emis()->cmdE_OK; },
         [=] { return emis()->cmdE_OK; }, true, [] { Form<frmEmis>::Unload(); }},
        {"RESULTS", [=] { return results(); }, [=] { results()->cmdRE_Help_Click(); },
         [=] { return results()->Label1; }, nullptr, [=] { return results()->cmdRE_OK; }, true,
         [] { Form<frmResults>::Unload(); }},
        {"ChemDB_OP", [=] { return confirmChem(); }, [=] { confirmChem()->cmdDB_Help_Click(); },
         [=] { return confirmChem()->Label3; }, [=] { return confirmChem()->cmdDB_OK; },
         [=] { return confirmChem()->cmdDB_OK; }, true, [] { Form<frmConfirmChem>::Unload(); }},
        {"EnvDB_OP", [=] { return confirmEnv(); }, [=] { confirmEnv()->cmdDB_Help_Click(); },
         [=] { return confirmEnv()->Label30; }, [=] { return confirmEnv()->cmdDB_OK; },
         [=] { return confirmEnv()->cmdDB_OK; }, true, [] { Form<frmConfirmEnv>::Unload(); }},
        {"ChemDBMessS",
         [=] {
             // Set before the window is loaded. The expected topic stays ChemDBMessS even for the
             // environment operation.
             WorkflowState.DBOperation = "EnvSAVE"; // the same help for both tables
             return dbMessage();
         },
         [=] { dbMessage()->cmdHelp_Click(); }, [=] { return dbMessage()->lblTitle; }, nullptr,
         [=] { return dbMessage()->cmdOK; }, true, [] { Form<frmDBMessage>::Unload(); }},
        {"PRINT", [=] { return print(); }, [=] { print()->cmdPS_Help_Click(); },
         [=] { return print()->lblTitle; }, nullptr, [=] { return print()->txtSimID; }, true,
         [] { Form<frmPrint>::Unload(); }},
    };
    for (const HelpButtonCase& c : cases) {
        // Tags every failure with the row's key, so a failed expectation names its window.
        SCOPED_TRACE(c.key);
        const Observed o = PressHelp(c);
        EXPECT_EQ(o.keyInViewer, c.key);
        EXPECT_EQ(o.greyInViewer, c.strip != nullptr);
        EXPECT_TRUE(o.focusInViewer);
        EXPECT_TRUE(o.focusAfter);
        // Grey afterwards is expected only for a strip that is kept grey. No row has a strip with
        // stripBackAfter false, so each row expects false: NEWFEAT because it has no strip, the
        // others because their strips come back.
        EXPECT_EQ(o.greyAfter, c.strip != nullptr && !c.stripBackAfter);
        // Once the viewer has closed, the help topic is cleared back to the empty string.
        EXPECT_EQ(o.keyAfter, "");
    }
    MsgBoxLog::StopScript();
    // Loaded as the cases ran and unloaded again here with the main window. The deferred deletions
    // are then flushed so no window outlives the test.
    Form<frmEnvProp>::Unload();
    Form<frmChemProp>::Unload();
    Form<frmMain>::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
