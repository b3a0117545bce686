// Help buttons of the windows: each greys its window's strip while its viewer is open, moves the
// focus where its window expects it, and gets its strip back (or keeps it grey) when the viewer
// closes.
#include "core/frmAbout.h"
#include "core/frmSimID.h"
#include "core/model/model.h"
#include "platform/forms.h"
#include "platform/titlestrip.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace
{

struct HelpButtonCase {
    const char* key;
    std::function<DialogBase*()> caller;  // the window with the Help button, loaded
    std::function<void()> clickHelp;      // its Help button
    std::function<TitleStrip*()> strip;   // its strip, or nullptr when it has none
    std::function<QWidget*()> focus;      // where the focus is while the viewer is open
    std::function<QWidget*()> focusAfter; // where it is once the viewer has closed
    bool stripBackAfter;                  // the strip is normal again once the viewer closed
    std::function<void()> unload;
};

struct Observed {
    std::string keyInViewer;
    bool greyInViewer = false;
    bool focusInViewer = false;
    bool greyAfter = false;
    bool focusAfter = false;
    std::string keyAfter = "unset";
};

Observed PressHelp(const HelpButtonCase& c)
{
    Observed o;
    DialogBase* caller = c.caller();
    WhenModal([&](QWidget* shown) {
        WhenModal([&](QWidget* viewer) {
            o.keyInViewer = WorkflowState.HelpTopic;
            o.greyInViewer = c.strip && c.strip()->IsGrey();
            o.focusInViewer = caller->focusWidget() == c.focus();
            viewer->findChild<QPushButton*>()->click();
        });
        c.clickHelp();
        QApplication::processEvents();
        o.keyAfter = WorkflowState.HelpTopic;
        o.greyAfter = c.strip && c.strip()->IsGrey();
        o.focusAfter = caller->focusWidget() == c.focusAfter();
        shown->hide();
    });
    caller->ShowModal();
    c.unload();
    QApplication::processEvents();
    return o;
}

TEST(HelpButtons, GreyTheirStripMoveTheFocusAndGetTheStripBack)
{
    ResetModelState();
    const HelpButtonCase cases[] = {
        {"SIM_ID", [] { return Form<frmSimID>::Get(); },
         [] { Form<frmSimID>::Get()->cmdSimHelp_Click(); },
         [] { return Form<frmSimID>::Get()->lblUseID; },
         [] { return Form<frmSimID>::Get()->cmdSimOK; },
         [] { return Form<frmSimID>::Get()->cmdSimOK; }, true, [] { Form<frmSimID>::Unload(); }},
        {"NEWFEAT", [] { return Form<frmAbout>::Get(); },
         [] { Form<frmAbout>::Get()->cmdNew_Click(); }, nullptr,
         [] { return Form<frmAbout>::Get()->Command1; },
         [] { return Form<frmAbout>::Get()->Command1; }, false, [] { Form<frmAbout>::Unload(); }},
    };
    for (const HelpButtonCase& c : cases) {
        SCOPED_TRACE(c.key);
        const Observed o = PressHelp(c);
        EXPECT_EQ(o.keyInViewer, c.key);
        EXPECT_EQ(o.greyInViewer, c.strip != nullptr);
        EXPECT_TRUE(o.focusInViewer);
        EXPECT_TRUE(o.focusAfter);
        EXPECT_EQ(o.greyAfter, c.strip != nullptr && !c.stripBackAfter);
        EXPECT_EQ(o.keyAfter, "");
    }
}

} // namespace
