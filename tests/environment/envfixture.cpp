/*
 * Sets up each environment test with a fresh model state, scripted message boxes, the main window
 * shown, the loaded message table and a scratch database in a temporary directory that EnvDBPath
 * points at. TearDown stops the script, unloads every form and flushes pending deletes. The
 * helpers open the two windows, read table Env and collect box texts.
 */
#include "tests/environment/envfixture.h"

#include "common/frmDBMessage.h"
#include "environment/frmConfirmEnv.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

void EnvTest::SetUp()
{
    // The scratch database path lives inside this directory, so every later step depends on it.
    ASSERT_TRUE(dir.isValid());
    ResetModelState();
    MsgBoxLog::StartScript();
    main = Form<frmMain>::Get();
    main->show();
    InitMessages();
    // The emissions test expects this sign in the air unit label.
    ProgramSetup.CubedSign = "\u00B3";
    dbPath = dir.filePath(QStringLiteral("TnEnvDB.db")).toStdString();
    MakeScratchDb(dbPath, "TnEnvDB");
    ProgramSetup.EnvDBPath = dbPath;
    // The chemical step has set the air density by now.
    EnvParams.Density[Air] = 1.185f;
}

void EnvTest::TearDown()
{
    MsgBoxLog::StopScript();
    // Dialogs are unloaded before frmMain, and FlushDeletes then runs the pending deletions before
    // the next test.
    Form<frmConfirmEnv>::Unload();
    Form<frmDBMessage>::Unload();
    Form<frmEnvProp>::Unload();
    Form<frmEmis>::Unload();
    Form<frmMain>::Unload();
    FlushDeletes();
}

void EnvTest::Exec(const std::string& sql)
{
    ExecSql(dbPath, sql);
}

std::vector<std::string> EnvTest::Rows(const std::string& columns)
{
    return TableRows(dbPath, "Env", columns);
}

frmEnvProp* EnvTest::OpenEnv()
{
    env = Form<frmEnvProp>::Get();
    env->Form_Load();
    env->show();
    // The window is made active before Activate so that focus checks and key clicks act on it.
    QApplication::setActiveWindow(env);
    env->Activate();
    return env;
}

frmEmis* EnvTest::OpenEmis()
{
    // Unlike OpenEnv, this does not call Form_Load.
    frmEmis* w = Form<frmEmis>::Get();
    w->show();
    QApplication::setActiveWindow(w);
    w->Activate();
    return w;
}

std::string EnvTest::ListNames() const
{
    std::string s;
    for (int i = 0; i < env->cboEnvName->count(); ++i)
        s += (i ? "|" : "") + env->cboEnvName->itemText(i).toStdString();
    return s;
}

// Every text is followed by '|', the last one included, which matches the trailing '|' of
// FirstRow.
std::string BoxTexts(const frmEnvProp* w)
{
    std::string s;
    auto add = [&s](const auto& boxes) {
        for (const QLineEdit* b : boxes)
            s += b->text().toStdString() + "|";
    };
    add(w->txtVol);
    add(w->txtDens);
    add(w->txtOC);
    add(w->txtResTime);
    return s;
}

const std::vector<ShownMessage>& EnvTest::Shown() const
{
    return MsgBoxLog::Shown();
}
