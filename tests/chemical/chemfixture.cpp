#include "tests/chemical/chemfixture.h"

#include "chemical/frmConfirmChem.h"
#include "chemical/frmDBMessage.h"
#include "core/frmMain.h"
#include "core/model/messages.h"
#include "core/model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QComboBox>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ChemWindowTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    ResetModelState();
    InitMessages();
    ProgramSetup.DegreeSign = "\u00B0";
    ProgramSetup.CubedSign = "\u00B3";
    dbPath_ = dir_.filePath("TnChemDB.db").toStdString();
    std::ifstream in(std::string(TARNEL_SOURCE_DIR) + "/DataFile/TnChemDB.sql");
    std::stringstream sql;
    sql << in.rdbuf();
    Exec(sql.str());
    ProgramSetup.ChemDBPath = dbPath_;
    MsgBoxLog::StartScript();
}

void ChemWindowTest::TearDown()
{
    MsgBoxLog::StopScript();
    Form<frmConfirmChem>::Unload();
    Form<frmDBMessage>::Unload();
    Form<frmChemProp>::Unload();
    Form<frmMain>::Unload();
    FlushDeletes();
}

void ChemWindowTest::Exec(const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath_.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

std::vector<std::string> ChemWindowTest::Rows(const std::string& columns)
{
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(dbPath_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT " + columns + " FROM Chemicals ORDER BY rowid";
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

std::string ChemWindowTest::Bytes() const
{
    std::ifstream in(dbPath_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

frmChemProp* ChemWindowTest::Open()
{
    Form<frmMain>::Get();              // the window reports to the main window's step buttons
    ProgramSetup.ChemDBPath = dbPath_; // the main window's start-up names the program's own
    w = Form<frmChemProp>::Get();
    w->Form_Load();
    w->show();
    w->Activate();
    return w;
}

void ChemWindowTest::Pick(const std::string& name)
{
    const int i = w->cboChemName->findText(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_GE(i, 0) << name;
    w->cboChemName->setCurrentIndex(i);
    w->cboChemName_Click();
}

std::vector<std::string> ChemWindowTest::TakeTitles()
{
    std::vector<std::string> t;
    for (const auto& m : MsgBoxLog::Shown())
        t.push_back(m.title);
    MsgBoxLog::Clear();
    return t;
}
