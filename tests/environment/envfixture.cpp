#include "tests/environment/envfixture.h"

#include "chemical/frmDBMessage.h"
#include "core/model/messages.h"
#include "core/model/model.h"
#include "environment/frmConfirmEnv.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <fstream>
#include <sqlite3.h>
#include <sstream>

void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EnvTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ResetModelState();
    MsgBoxLog::StartScript();
    main = Form<frmMain>::Get();
    main->show();
    InitMessages();
    ProgramSetup.CubedSign = "\u00B3";
    dbPath = dir.filePath(QStringLiteral("TnEnvDB.db")).toStdString();
    std::ifstream in(std::string(TARNEL_SOURCE_DIR) + "/DataFile/TnEnvDB.sql");
    std::stringstream sql;
    sql << in.rdbuf();
    Exec(sql.str());
    ProgramSetup.EnvDBPath = dbPath;
    // The chemical step has set the air density by now.
    EnvParams.Density[Air] = 1.185f;
}

void EnvTest::TearDown()
{
    MsgBoxLog::StopScript();
    Form<frmConfirmEnv>::Unload();
    Form<frmDBMessage>::Unload();
    Form<frmEnvProp>::Unload();
    Form<frmEmis>::Unload();
    Form<frmMain>::Unload();
    FlushDeletes();
}

void EnvTest::Exec(const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

std::vector<std::string> EnvTest::Rows(const std::string& columns)
{
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT " + columns + " FROM Env ORDER BY rowid";
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string line;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            line += (c ? "|" : "") + std::string(t ? t : "null");
        }
        out.push_back(line);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

frmEnvProp* EnvTest::OpenEnv()
{
    env = Form<frmEnvProp>::Get();
    env->show();
    QApplication::setActiveWindow(env);
    env->Activate();
    return env;
}

frmEmis* EnvTest::OpenEmis()
{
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
