// The chemical and environment windows, opened from the main window as a user opens them, with
// a message of their load waiting for the user in a loop of its own.
#include "app/frmMain.h"
#include "chemical/frmChemProp.h"
#include "environment/frmEnvProp.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "tests/app/mainfixture.h"
#include "tests/support/modal.h"
#include "tests/support/scratchdb.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

namespace
{

struct StepWindow {
    const char* database; // as its messages name it
    std::string* path;
    const char* base;      // DataFile/<base>.sql
    const char* emptyCell; // SQL that empties a cell of the first row
    std::function<void(frmMain*)> open;
    std::function<QWidget*()> window; // the program's window, or null when it has none
    std::function<void()> cancel;
};

const StepWindow StepWindows[] = {
    {"chemical", &ProgramSetup.ChemDBPath, "TnChemDB",
     "UPDATE Chemicals SET MW = NULL WHERE rowid = 1", [](frmMain* m) { m->cmdChemP_Click(); },
     [] { return Form<frmChemProp>::IfLoaded(); },
     [] { Form<frmChemProp>::Get()->cdmCPCanc->click(); }},
    {"environment", &ProgramSetup.EnvDBPath, "TnEnvDB",
     "UPDATE Env SET AirV = NULL WHERE rowid = 1", [](frmMain* m) { m->cmdEnvP_Click(); },
     [] { return Form<frmEnvProp>::IfLoaded(); },
     [] { Form<frmEnvProp>::Get()->cmdEP_Canc->click(); }},
};

class StepWindowLoad : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        EnvParams.Density[Air] = 1.185f;
        MsgBoxLog::StopScript();
    }
    void UnloadDialogs() override
    {
        Form<frmChemProp>::Unload();
        Form<frmEnvProp>::Unload();
    }
    // Opens the window; `atMessage` runs at the load's message box, which is then answered,
    // and the window is closed by its Cancel.
    void OpenWithMessage(const StepWindow& w, const std::function<void(QMessageBox*)>& atMessage)
    {
        WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            atMessage(box);
            WhenModal([&](QWidget*) { w.cancel(); });
            box->defaultButton()->click();
        });
        w.open(main);
        CancelPendingModalAnswers();
        FlushDeletes();
    }

    QTemporaryDir dir;
};

TEST_F(StepWindowLoad, AMessageOfTheLoadFindsTheWindowItBelongsTo)
{
    for (const StepWindow& w : StepWindows) {
        SCOPED_TRACE(w.database);
        *w.path = dir.filePath(QStringLiteral("none.db")).toStdString();
        QString message;
        QWidget* windowAtMessage = nullptr;
        OpenWithMessage(w, [&](QMessageBox* box) {
            message = box->text();
            windowAtMessage = w.window();
        });
        EXPECT_TRUE(message.contains(QStringLiteral("The %1 database").arg(w.database)))
            << message.toStdString();
        ASSERT_NE(windowAtMessage, nullptr)
            << "the message came before the window was the program's";
        EXPECT_EQ(windowAtMessage, w.window()) << "one window, the one shown";
        EXPECT_FALSE(w.window()->isVisible());
    }
}

TEST_F(StepWindowLoad, AnotherProgramCanWriteWhileAMessageAboutTheRowWaits)
{
    for (const StepWindow& w : StepWindows) {
        SCOPED_TRACE(w.database);
        *w.path = dir.filePath(QStringLiteral("%1.db").arg(w.base)).toStdString();
        ASSERT_TRUE(MakeScratchDb(*w.path, w.base));
        ASSERT_TRUE(ExecSql(*w.path, w.emptyCell));
        QString message;
        int written = -1;
        std::string why;
        OpenWithMessage(w, [&](QMessageBox* box) {
            message = box->text();
            // Another program writes the file: no read lock of the window may stand in its way.
            sqlite3* db = nullptr;
            sqlite3_open(w.path->c_str(), &db);
            char* err = nullptr;
            written = sqlite3_exec(db, "CREATE TABLE Other (x); DROP TABLE Other;", nullptr,
                                   nullptr, &err);
            why = err ? err : "";
            sqlite3_free(err);
            sqlite3_close(db);
        });
        EXPECT_TRUE(message.contains(QStringLiteral("holds no number"))) << message.toStdString();
        EXPECT_EQ(written, SQLITE_OK) << why;
    }
}

} // namespace
