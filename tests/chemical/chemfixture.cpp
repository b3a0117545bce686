/*
 * Implements the chemical window fixture. SetUp resets the model and messages, builds a scratch
 * TnChemDB.db in the temporary directory, points ProgramSetup.ChemDBPath at it and starts scripted
 * message boxes. TearDown stops the script and unloads the windows. The helpers act on the window
 * held in w, which only Open sets, so Pick and TakeTitles' callers need Open first. SaveAsChange
 * chains modal answers through the save-to-database dialog and the confirmation window before
 * pressing Save.
 */
#include "tests/chemical/chemfixture.h"

#include "tests/support/modal.h"
#include "tests/support/rewrites.h"

#include "app/frmMain.h"
#include "chemical/frmConfirmChem.h"
#include "common/frmDBMessage.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/qtext.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>
#include <sstream>

void ChemWindowTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    ResetModelState();
    InitMessages();
    // Set to the real degree and cubed characters because the tests compare unit labels such as
    // "Melting Point  (°C)" and "(g/m³)".
    ProgramSetup.DegreeSign = "\u00B0";
    ProgramSetup.CubedSign = "\u00B3";
    dbPath_ = dir_.filePath("TnChemDB.db").toStdString();
    MakeScratchDb(dbPath_, "TnChemDB");
    ProgramSetup.ChemDBPath = dbPath_;
    MsgBoxLog::StartScript();
}

void ChemWindowTest::TearDown()
{
    MsgBoxLog::StopScript();
    // The dialogs are unloaded before the chemical window and the main window, then deferred
    // deletions run so no widget outlives the test.
    Form<frmConfirmChem>::Unload();
    Form<frmDBMessage>::Unload();
    Form<frmChemProp>::Unload();
    Form<frmMain>::Unload();
    FlushDeletes();
}

void ChemWindowTest::Exec(const std::string& sql)
{
    ExecSql(dbPath_, sql);
}

std::vector<std::string> ChemWindowTest::Rows(const std::string& columns)
{
    return TableRows(dbPath_, "Chemicals", columns);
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
    ProgramSetup.ChemDBPath = dbPath_; // a test may have pointed dbPath_ elsewhere
    w = Form<frmChemProp>::Get();
    // Form_Load fills the list and shows the first row. Activate follows show, as when the program
    // brings the window up.
    w->Form_Load();
    w->show();
    w->Activate();
    return w;
}

void ChemWindowTest::Pick(const std::string& name)
{
    // The match is exact, so a name missing from the list, or one differing only in letter case,
    // fails the test here instead of picking another entry.
    const int i = w->cboChemName->findText(Q(name), Qt::MatchExactly);
    ASSERT_GE(i, 0) << name;
    w->cboChemName->setCurrentIndex(i);
    w->cboChemName_Click();
}

std::vector<std::string> ChemWindowTest::TakeTitles()
{
    // The titles are collected and the log cleared, so each call returns only the boxes shown
    // since the previous call or Clear.
    std::vector<std::string> t;
    for (const auto& m : MsgBoxLog::Shown())
        t.push_back(m.title);
    MsgBoxLog::Clear();
    return t;
}

void SaveAsChange(frmChemProp* w, bool confirm)
{
    // The answers are registered before cmdSave_Click opens anything. The confirmation answer is
    // registered only inside the save dialog's callback, after CHANGE is chosen and before OK is
    // clicked, so it waits for the window that OK opens.
    WhenModalOf<frmDBMessage>([confirm](frmDBMessage* d) {
        d->optSave[0]->click();
        WhenModalOf<frmConfirmChem>([confirm](frmConfirmChem* c) {
            RunAtConfirmationClick();
            (confirm ? c->cmdDB_OK : c->cmdDB_Canc)->click();
        });
        d->cmdOK->click();
    });
    w->cmdSave_Click();
}
