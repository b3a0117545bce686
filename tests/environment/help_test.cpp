// The Help buttons of the environment, confirmation and emissions windows: strip grey while the
// viewer is open, the focus on OK, the strip normal again and the key cleared after it closed.
#include "tests/environment/envfixture.h"

#include "environment/frmConfirmEnv.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/titlestrip.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QPushButton>

// For each of the three windows the test opens the window, installs a callback for the next modal
// window (the help viewer), clicks Help, and then compares what the callback saw while the viewer
// was open with the state after it closed.
TEST_F(EnvTest, HelpButtonsGreyTheStripWhileTheViewerIsOpen)
{
    // Each case pairs the key expected in WorkflowState.HelpTopic with lambdas that reach the
    // window's widgets through Form<>::Get, so one loop body serves all three windows.
    struct Case {
        const char* key;
        std::function<QWidget*()> open; // shows the window, returns it
        std::function<void()> help;
        std::function<TitleStrip*()> strip;
        std::function<QWidget*()> ok;
    };
    const Case cases[] = {
        {"ENVPROP", [this] { return static_cast<QWidget*>(OpenEnv()); },
         [] { Form<frmEnvProp>::Get()->cmdEP_Help->click(); },
         [] { return Form<frmEnvProp>::Get()->Label1; },
         [] { return Form<frmEnvProp>::Get()->cmdEPOK; }},
        {"EMISSIONS", [this] { return static_cast<QWidget*>(OpenEmis()); },
         [] { Form<frmEmis>::Get()->cmdE_Help->click(); },
         [] { return Form<frmEmis>::Get()->Label1; }, [] { return Form<frmEmis>::Get()->cmdE_OK; }},
        {"EnvDB_OP",
         [this] {
             OpenEnv();
             // The confirmation case opens the environment window first, then sets DBOperation to
             // "EnvADD" before fetching and showing the confirmation window directly.
             WorkflowState.DBOperation = "EnvADD";
             frmConfirmEnv* w = Form<frmConfirmEnv>::Get();
             w->show();
             return static_cast<QWidget*>(w);
         },
         [] { Form<frmConfirmEnv>::Get()->cmdDB_Help->click(); },
         [] { return Form<frmConfirmEnv>::Get()->Label30; },
         [] { return Form<frmConfirmEnv>::Get()->cmdDB_OK; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QWidget* window = c.open();
        std::string keyInViewer;
        bool greyInViewer = false;
        bool focusOnOK = false;
        // The callback runs while the viewer is modal, so its three readings hold the state during
        // the viewer's life; clicking the viewer's push button closes it and lets c.help() return.
        WhenModal([&](QWidget* viewer) {
            keyInViewer = WorkflowState.HelpTopic;
            greyInViewer = c.strip()->IsGrey();
            focusOnOK = window->focusWidget() == c.ok();
            viewer->findChild<QPushButton*>()->click();
        });
        c.help();
        // Pending events run here, after the viewer has closed and before the after-close checks.
        QApplication::processEvents();
        EXPECT_EQ(keyInViewer, c.key);
        EXPECT_TRUE(greyInViewer);
        EXPECT_TRUE(focusOnOK);
        EXPECT_FALSE(c.strip()->IsGrey());
        EXPECT_EQ(window->focusWidget(), c.ok());
        // An empty HelpTopic shows that the key was cleared when the viewer closed.
        EXPECT_EQ(WorkflowState.HelpTopic, "");
    }
}
