// The chemical and environment windows fill themselves from their database at their first
// showing, once each is the program's own window: a message of the load waits for the user in a
// loop of its own, and whatever runs meanwhile finds the window it belongs to.
#include "app/frmMain.h"
#include "chemical/frmChemProp.h"
#include "environment/frmEnvProp.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "tests/app/mainfixture.h"
#include "tests/support/modal.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

class StepWindowLoad : public MainWindowTest
{
protected:
    void UnloadDialogs() override
    {
        Form<frmChemProp>::Unload();
        Form<frmEnvProp>::Unload();
    }
};

TEST_F(StepWindowLoad, AMessageOfTheLoadFindsTheWindowItBelongsTo)
{
    struct Case {
        const char* database;
        std::string* path;
        std::function<void(frmMain*)> open;
        std::function<QWidget*()> window; // the program's window, or null when it has none
        std::function<void()> cancel;
    };
    const Case cases[] = {
        {"chemical", &ProgramSetup.ChemDBPath, [](frmMain* m) { m->cmdChemP_Click(); },
         [] { return Form<frmChemProp>::IfLoaded(); },
         [] { Form<frmChemProp>::Get()->cdmCPCanc->click(); }},
        {"environment", &ProgramSetup.EnvDBPath, [](frmMain* m) { m->cmdEnvP_Click(); },
         [] { return Form<frmEnvProp>::IfLoaded(); },
         [] { Form<frmEnvProp>::Get()->cmdEP_Canc->click(); }},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MsgBoxLog::StopScript();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.database);
        *c.path = dir.filePath(QStringLiteral("none.db")).toStdString();
        QString message;
        QWidget* windowAtMessage = nullptr;
        WhenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return;
            message = box->text();
            windowAtMessage = c.window();
            // Then the window itself waits for the user: its Cancel closes it.
            WhenModal([&](QWidget*) { c.cancel(); });
            box->defaultButton()->click();
        });
        c.open(main);
        CancelPendingModalAnswers();
        EXPECT_TRUE(message.contains(QStringLiteral("The %1 database").arg(c.database)))
            << message.toStdString();
        ASSERT_NE(windowAtMessage, nullptr)
            << "the message came before the window was the program's";
        EXPECT_EQ(windowAtMessage, c.window()) << "one window, the one shown";
        EXPECT_FALSE(c.window()->isVisible());
    }
}

} // namespace
