// The chemical database operations end to end through the real windows offscreen: Save and
// Delete of the chemical window, the save-to-database dialog, the confirmation window and the
// reload, against a scratch chemical database.
#include "chemical/chemcolumns.h"
#include "chemical/frmConfirmChem.h"
#include "common/frmDBMessage.h"
#include "help/frmHelpMain.h"
#include "model/dbops.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "tests/chemical/chemfixture.h"
#include "tests/support/modal.h"
#include "tests/support/outcome.h"
#include "tests/support/rewrites.h"
#include "tests/support/savedialogkeys.h"
#include "tests/support/textfit.h"
#include "widgets/OrlaCheckBox.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace
{

// Both overloads return a widget's text as a std::string, so expectations can compare it with
// plain string literals. The pointer is dereferenced at once, so it must not be null.
std::string S(const QLabel* l)
{
    return l->text().toStdString();
}
std::string S(const QLineEdit* l)
{
    return l->text().toStdString();
}

// What the confirmation window showed when it opened.
struct Shown {
    // These texts are copied inside the answer to the modal window, so the test can still check
    // them after the command that opened the window has returned.
    std::string title, line1, line2, ok, name, type, molMass, airHL;
    // isVisibleTo asks whether the frame would be visible relative to the confirmation window.
    // That answer does not depend on anything being on screen, so it holds when the tests run
    // offscreen.
    bool type1 = false, type2 = false;
    // This is the chemical window's strip, not the confirmation's. It is sampled while the
    // confirmation is open, which is the moment the add test expects it grey.
    bool chemStripGrey = false;
    // True when the picture control holds a non-null pixmap at the time the window opens.
    bool picture = false;
};

using DBOps = ChemWindowTest;

// Answers the next confirmation window: records what it shows, then presses OK or Cancel.
void AnswerConfirm(Shown& seen, bool ok)
{
    // The answer captures seen by reference, so the Shown must outlive the command that opens the
    // confirmation. Every caller keeps it in scope until after that command returns.
    WhenModalOf<frmConfirmChem>([&seen, ok](frmConfirmChem* c) {
        seen.title = S(c->Label3);
        seen.line1 = S(c->Label1);
        seen.line2 = S(c->Label2);
        seen.ok = c->cmdDB_OK->text().toStdString();
        seen.name = S(c->lblChemName);
        seen.type = S(c->Label17);
        seen.molMass = S(c->Label8);
        // The air half-life label is looked up through the column table by its column name, so the
        // same lookup works wherever that label sits in the window.
        seen.airHL = S(c->LabelOf(ChemColumnNamed("HLAir_h")));
        seen.type1 = c->fmType1->isVisibleTo(c);
        seen.type2 = c->fmType2->isVisibleTo(c);
        // The strip is read from the chemical window while the confirmation still stands, because
        // the tests check what the strip shows during confirmation, not after it.
        seen.chemStripGrey = Form<frmChemProp>::Get()->Label1->IsGrey();
        seen.picture = !c->Image1->pixmap().isNull();
        // The click comes only after every text above has been recorded. The button pressed ends
        // the confirmation, and the caller's command then goes on with that answer.
        QTest::mouseClick(ok ? c->cmdDB_OK : c->cmdDB_Canc, Qt::LeftButton);
    });
}

// A new type 1 chemical: every box of its type, found through the column table, holds its value
// here; a column of the type without one fails by its name.
void FillNewChemical(frmChemProp* w, const char* name)
{
    // One value is given per type-1 column name. For example, HLWater_h's 1E+11 comes back from
    // the table as 100000000000.0 and in its box as 1.00E+11. A new type-1 column with no entry
    // here fails below without stopping the other boxes.
    const std::map<std::string_view, const char*> values{
        {"MW", "318"},          {"PropertyTemp", "20"}, {"HLAir_h", "100"},   {"HLAer_h", "100"},
        {"HLWater_h", "1E+11"}, {"HLSusSed_h", "5000"}, {"HLFish_h", "1000"}, {"HLSoil_h", "3000"},
        {"HLSed_h", "9000"},    {"LogKow", "6.5"},      {"S", "0.04"},        {"VP", "8.7E-04"},
        {"MP", "89"},
    };
    // New is pressed first so that the name and values below are typed into a new chemical rather
    // than into the row that is shown.
    w->cmdNewChem_Click();
    w->cboChemName->setEditText(name);
    for (const ChemColumn& f : ChemColumns) {
        // Only columns a type-1 chemical has are filled. Boxes of the other types keep what New
        // left in them.
        if (!FieldOfType(f, 1))
            continue;
        // An unknown column is reported with ADD_FAILURE, which lets the loop go on filling the
        // remaining boxes.
        const auto value = values.find(f.column);
        if (value == values.end())
            ADD_FAILURE() << "no value for column " << f.column << " of the new chemical";
        else
            w->BoxOf(f)->setText(value->second);
    }
}

// A new chemical "Fresh" saved and confirmed with Add; the message log holds what it showed.
void SaveFreshChemical(frmChemProp* w)
{
    // The name "Fresh" is reused by several tests, and the rewrite test's stored-meanwhile name
    // "FRESH" differs from it only in letter case.
    FillNewChemical(w, "Fresh");
    Shown seen;
    // The answer is set before Save because the confirmation is modal: Save only returns after the
    // window has been answered.
    AnswerConfirm(seen, true);
    // The log is cleared just before Save. Callers then count exactly the messages that this save
    // showed, such as the single refusal message.
    MsgBoxLog::Clear();
    w->cmdSave_Click();
}

// The three writes, each started from a picked chemical: add a new name, delete the shown row,
// and change its molar mass; the change is confirmed with OK when `confirmChange`, else Cancel.
struct WriteCase {
    // Names the case in failure output.
    const char* what;
    // Runs after the caller has picked a stored chemical and before the window's current values
    // are snapshotted.
    std::function<void(frmChemProp*)> setUp;
    // Issues the write. For add and delete, the confirmation answer must already be set by the
    // caller.
    std::function<void(frmChemProp*)> command;
};

// Every case starts from a picked row. Add types a new chemical and saves it. Delete leaves the
// row as picked, so the stored values match. Change sets a molar mass of 79 and hands
// confirmChange to SaveAsChange.
std::vector<WriteCase> WriteCases(bool confirmChange)
{
    return {
        {"add", [](frmChemProp* f) { FillNewChemical(f, "Fresh"); },
         [](frmChemProp* f) { f->cmdSave_Click(); }},
        {"delete", [](frmChemProp*) {}, [](frmChemProp* f) { f->cmdDBDel_Click(); }},
        {"change", [](frmChemProp* f) { f->txtMolMass->setText("79"); },
         [confirmChange](frmChemProp* f) { SaveAsChange(f, confirmChange); }},
    };
}

// A whole add: the confirmation's texts while it is open, the stored row, and the window after the
// reload.
TEST_F(DBOps, AddStoresTheNewChemicalAndShowsIt)
{
    Open();
    // The name holds commas and an apostrophe, and it is stored and found again exactly as typed.
    FillNewChemical(w, "p,p'-DDE");
    Shown seen;
    AnswerConfirm(seen, true);
    // Save of a name that is not stored goes straight to the add confirmation; no save dialog
    // answer is set here.
    w->cmdSave_Click();
    EXPECT_EQ(seen.title, "Database Addition");
    // The first line starts with the two characters \n\r, which are compared as they stand.
    EXPECT_EQ(seen.line1, "\n\rThe following addition will be made to the Chemical Database.");
    EXPECT_EQ(seen.line2,
              "Please check your entries, then select \"Add\" to proceed, or \"Cancel\".");
    // The ampersand is Qt's accelerator marker, so the button's text keeps it.
    EXPECT_EQ(seen.ok, "&Add");
    EXPECT_EQ(seen.name, "p,p'-DDE");
    EXPECT_EQ(seen.type, "1");
    EXPECT_EQ(seen.airHL, "100");
    EXPECT_TRUE(seen.type1);
    EXPECT_TRUE(seen.chemStripGrey);
    EXPECT_TRUE(seen.picture);

    // The new row is the table's last. Numbers come back as the table prints them: 318 as 318.0,
    // and 8.7E-04 as 0.00087. Kaw, which no type-1 box fills, stays null.
    EXPECT_EQ(Rows("ChemName, Type, MW, PropertyTemp, HLWater_h, VP, Kaw").back(),
              "p,p'-DDE|1|318.0|20.0|100000000000.0|0.00087|null");
    // The operation code is empty again once the add has finished.
    EXPECT_EQ(WorkflowState.DBOperation, "");
    EXPECT_FALSE(w->Label1->IsGrey());
    EXPECT_EQ(BoxText(w->cboChemName), "p,p'-DDE");
    // After the reload the type shows as a label and the type choice buttons are hidden, as for
    // any stored chemical.
    EXPECT_TRUE(w->lblChemType->isVisibleTo(w));
    EXPECT_FALSE(w->optChemType[0]->isVisibleTo(w));
    // Index 2 is the only half-life box given 1E+11. It reloads formatted as 1.00E+11, and its
    // check box reads 1.
    EXPECT_EQ(S(w->txtHL[2]), "1.00E+11");
    EXPECT_EQ(w->chkHL[2]->Value(), 1);
    EXPECT_GE(w->cboChemName->findText("p,p'-DDE"), 0);
    // Stored as shown: a second Save says so.
    w->cmdSave_Click();
    // TakeTitles returns the titles of the message boxes shown since the last check. Exactly one
    // refusal is expected.
    EXPECT_EQ(TakeTitles(), std::vector<std::string>{"Cannot Save Current Chemical"});
}

// The window opens on a type-2 row, so the solubility and melting-point captions keep their
// design texts; the reload after adding a type-1 chemical leaves all three unit captions as they
// were.
TEST_F(DBOps, ReloadLeavesTheUnitCaptionsAsTheyWere)
{
    // Giving the type-2 example rowid 0 puts it ahead of every other row, so Open shows it first.
    Exec("UPDATE Chemicals SET rowid = 0 WHERE ChemName = 'Example Type 2 Chemical';");
    Open();
    const auto captions = [this] {
        // The three captions are joined with bars so that a single comparison covers all of them.
        return S(w->lblDataTemp) + "|" + S(w->Label8) + "|" + S(w->Label26);
    };
    const std::string opened = captions();
    // The degree and cube signs are written as escapes, so the comparison does not depend on the
    // source file's encoding.
    ASSERT_EQ(opened,
              "Data Temperature (\u00b0C)|Water Solubilty (g/m\u00b3)|Melting Point (\u00b0C)");
    FillNewChemical(w, "p,p'-DDE");
    Shown seen;
    AnswerConfirm(seen, true);
    w->cmdSave_Click();
    // ASSERT stops the test here if the add did not happen, because the caption check below would
    // then prove nothing.
    ASSERT_EQ(seen.title, "Database Addition");
    ASSERT_EQ(BoxText(w->cboChemName), "p,p'-DDE");
    EXPECT_TRUE(w->fmType1->isVisibleTo(w));
    // The captions after the reload onto a type-1 chemical must equal the ones shown for the
    // type-2 row.
    EXPECT_EQ(captions(), opened);
}

TEST_F(DBOps, ChangeOverwritesTheRowFoundIgnoringCase)
{
    Open();
    // The name is typed in capitals against the stored "Benzene", and the molar mass differs, so
    // Save opens the save dialog instead of refusing.
    w->cboChemName->setEditText("BENZENE");
    w->txtMolMass->setText("80");
    Shown seen;
    // The save dialog is answered from inside its own answer. The confirmation answer is
    // registered there because that window opens only from the dialog's OK.
    WhenModalOf<frmDBMessage>([&seen](frmDBMessage* d) {
        EXPECT_EQ(S(d->lblTitle), "Chemical Database Message");
        EXPECT_EQ(S(d->Label2), "The chemical you have selected to save is in the\n\rChemical "
                                "Database, however one or more of the \n\rchemical properties "
                                "differ from those in the database.");
        EXPECT_EQ(d->optSave[0]->text().toStdString(),
                  "CHANGE the properties of BENZENE in the database.");
        EXPECT_EQ(d->optSave[1]->text().toStdString(),
                  "RENAME this chemical and add to the database.");
        // RENAME is the default choice, with the focus already in the new-name box.
        EXPECT_TRUE(d->optSave[1]->isChecked());
        EXPECT_EQ(d->focusWidget(), d->txtNewName);
        QTest::mouseClick(d->optSave[0], Qt::LeftButton);
        // Picking CHANGE disables the new-name box. The text set afterwards shows that whatever
        // stands in it is not used.
        EXPECT_FALSE(d->txtNewName->isEnabled());
        d->txtNewName->setText("ignored");
        AnswerConfirm(seen, true);
        // OK here opens the confirmation, which the answer registered just above then accepts.
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    w->cmdSave_Click();
    EXPECT_EQ(seen.title, "Database Change");
    EXPECT_EQ(seen.ok, "Chan&ge");
    EXPECT_EQ(seen.line1, "The following chemical is currently in the Chemical Database.  "
                          "Selection of the \"Change\" Button\n\rwill cause the existing values "
                          "to be replaced.");
    EXPECT_EQ(seen.molMass, "80");
    const auto rows = Rows();
    // The change finds the stored Benzene regardless of letter case and rewrites its name in the
    // typed case.
    EXPECT_EQ(rows.front(), "BENZENE|1|80.0") << "the stored name takes the typed letter case";
    // A change adds no row, so the count stays at the 12 seeded rows; the deletion tests' 11 and
    // 10 count down from the same number.
    EXPECT_EQ(rows.size(), 12u);
    EXPECT_EQ(BoxText(w->cboChemName), "BENZENE");
    EXPECT_EQ(S(w->txtMolMass), "80");
    // The save dialog is unloaded once the change is done.
    EXPECT_FALSE(Form<frmDBMessage>::Loaded());
    EXPECT_EQ(WorkflowState.DBOperation, "");
}

TEST_F(DBOps, ChangeToAnotherTypeKeepsTheOldTypesColumns)
{
    Open();
    // A new chemical of type 2 is typed under a stored type-1 name, so Save offers to change the
    // stored row.
    w->cmdNewChem_Click();
    QTest::mouseClick(w->optChemType[1], Qt::LeftButton);
    w->cboChemName->setEditText("Benzene");
    w->txtMolMass->setText("78.11");
    w->txtDataTemp->setText("25");
    for (QLineEdit* b : w->txtHL)
        b->setText("10");
    // Each of the six type-2 boxes gets a value that is distinct from the others.
    const char* k[6] = {"0.2", "1E+06", "40", "90", "20", "30"};
    for (int i = 0; i < 6; ++i)
        w->txtChemT2Data[size_t(i)]->setText(k[i]);
    // CHANGE is chosen, and the confirmation answer is registered before the dialog's OK, which is
    // what opens the confirmation.
    WhenModalOf<frmDBMessage>([](frmDBMessage* d) {
        d->optSave[0]->click();
        WhenModalOf<frmConfirmChem>([](frmConfirmChem* c) { c->cmdDB_OK->click(); });
        d->cmdOK->click();
    });
    w->cmdSave_Click();
    // The type becomes 2, Kaw takes the first type-2 box and Ksed_wat the last. LogKow and S keep
    // the stored type-1 values 2.13 and 1780, and Kaer_air stays null.
    EXPECT_EQ(Rows("ChemName, Type, HLAir_h, LogKow, S, Kaw, Ksed_wat, Kaer_air").front(),
              "Benzene|2|10.0|2.13|1780.0|0.2|30.0|null");
    EXPECT_EQ(w->lblChemType->text().toStdString(), "2");
    EXPECT_TRUE(w->fmType2->isVisibleTo(w));
}

TEST_F(DBOps, RenameRefusesEmptyStoredAndLongNamesThenAdds)
{
    Open();
    // Toluene is stored as 92.14, so typing 93 makes Save open the save dialog.
    Pick("Toluene");
    w->txtMolMass->setText("93");
    Shown seen;
    std::vector<std::string> titles;
    WhenModalOf<frmDBMessage>([&](frmDBMessage* d) {
        // Each name is refused: an empty one, the shown name in other letter case, and another
        // stored name in lower case.
        const char* refused[] = {"", "TOLUENE", "benzene"};
        for (const char* name : refused) {
            d->txtNewName->setText(name);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            // After each refusal the dialog stays loaded and the name box takes the marking
            // colour.
            EXPECT_TRUE(Form<frmDBMessage>::Loaded());
            EXPECT_EQ(d->txtNewName->palette().color(QPalette::Base), QColor(0, 0xC0, 0xC0));
        }
        // A 41-character name is refused as too long, and its box is emptied.
        d->txtNewName->setText(QString(41, 'n'));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        EXPECT_EQ(d->txtNewName->text(), "");
        // All four refusal titles are taken from the log here, inside the dialog's answer, before
        // the accepted name is sent.
        for (const auto& m : MsgBoxLog::Shown())
            titles.push_back(m.title);
        // With a trailing space the name differs from every stored one, and the marking colour
        // goes as soon as the text changes.
        d->txtNewName->setText("Toluene ");
        EXPECT_NE(d->txtNewName->palette().color(QPalette::Base), QColor(0, 0xC0, 0xC0));
        AnswerConfirm(seen, true);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    w->cmdSave_Click();
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Chemical Name Incomplete", "Duplicate Chemical Name",
                                        "Duplicate Chemical Name", "Name Too Long"}));
    EXPECT_EQ(seen.title, "Database Addition");
    // The trailing space is kept in the confirmation, in the stored row and in the name box.
    EXPECT_EQ(seen.name, "Toluene ");
    const auto rows = Rows();
    // The renamed chemical is added as a new row; the original Toluene keeps its row and its
    // stored value.
    EXPECT_EQ(rows[1], "Toluene|1|92.14") << "the stored row is unchanged";
    EXPECT_EQ(rows.back(), "Toluene |1|93.0");
    EXPECT_EQ(BoxText(w->cboChemName), "Toluene ");
    EXPECT_EQ(S(w->txtMolMass), "93");
    // The original name is still in the list next to the new one.
    EXPECT_GE(w->cboChemName->findText("Toluene"), 0);
    // The new name the rename carried is cleared once the add is done.
    EXPECT_EQ(WorkflowState.NewChemName, "");
}

TEST_F(DBOps, DeleteFromTheDatabaseShowsTheStoredRow)
{
    Open();
    Pick("Naphthalene");
    // Both the typed capitals and the equal molar mass must still be taken as the stored chemical,
    // so Delete offers a database deletion.
    w->cboChemName->setEditText("NAPHTHALENE");
    w->txtMolMass->setText("128.190"); // the same number as stored
    Shown seen;
    AnswerConfirm(seen, true);
    w->cmdDBDel_Click();
    EXPECT_EQ(seen.title, "Database Deletion");
    EXPECT_EQ(seen.ok, "D&elete");
    EXPECT_EQ(seen.molMass, "128.19") << "the stored value, not the box's text";
    EXPECT_EQ(seen.type, "1");
    const auto rows = Rows();
    // One of the 12 seeded rows is gone.
    EXPECT_EQ(rows.size(), 11u);
    for (const auto& r : rows)
        EXPECT_EQ(r.find("Naphthalene"), std::string::npos);
    EXPECT_EQ(BoxText(w->cboChemName), "Benzene") << "the table's first row is shown";
    EXPECT_EQ(w->cboChemName->findText("Naphthalene"), -1);
}

// A deletion whose row is no longer stored, or whose table cannot be read, is said when the
// confirmation opens; a missing row is said once, not again on Delete.
TEST_F(DBOps, DeleteConfirmationReportsAnUnreadableOrMissingRowAtOpening)
{
    // opening is the start of the message expected when the confirmation opens, and total is the
    // number of messages expected once the Delete has run.
    struct Case {
        const char* what;
        bool removeFile;
        std::string opening;
        size_t total;
    };
    // When the row is gone only the opening message appears. When the file is gone a second
    // message follows on Delete, where the file cannot be read again.
    const Case cases[] = {
        {"row gone", false,
         "No chemical named \"Gone\" is stored in the chemical database " + dbPath_ +
             "; nothing was changed.",
         1},
        {"file gone", true, "The chemical database " + dbPath_ + " could not be read:\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        w->cboChemName->setEditText("Gone");
        // The file is removed after Open, so the window already has its list loaded while its
        // database is missing.
        if (c.removeFile)
            std::filesystem::remove(dbPath_);
        // The code is set by hand because the test calls OpenConfirmation directly instead of
        // going through the Delete button.
        WorkflowState.DBOperation = dbop::ChemDELETE_DB;
        MsgBoxLog::Clear();
        std::vector<ShownMessage> atOpening;
        std::string molMass;
        WhenModalOf<frmConfirmChem>([&](frmConfirmChem* confirm) {
            // This snapshots the messages shown before the window is answered, so the count tells
            // what was said at opening and not after.
            atOpening = MsgBoxLog::Shown();
            molMass = S(confirm->Label8);
            QTest::mouseClick(confirm->cmdDB_OK, Qt::LeftButton);
        });
        // The outcome of the confirmation is handed straight to ConfirmationReturned, the step
        // that acts on it.
        w->ConfirmationReturned(
            w->OpenConfirmation(dbop::ChemDELETE_DB, w->cboChemName->currentText()));
        ASSERT_EQ(atOpening.size(), 1u);
        EXPECT_EQ(atOpening[0].title, "Database Error");
        // rfind with position 0 can only match at the start, so a result of 0 means the text
        // begins with the expected prefix.
        EXPECT_EQ(atOpening[0].text.rfind(c.opening, 0), 0u) << atOpening[0].text;
        EXPECT_EQ(molMass, "###");
        EXPECT_EQ(MsgBoxLog::Shown().size(), c.total);
        if (!c.removeFile) {
            EXPECT_EQ(Rows().size(), 12u) << "nothing deleted";
        }
        // The chemical window is unloaded, so the next case's Open builds it anew against the
        // state that case needs.
        Form<frmChemProp>::Unload();
    }
}

TEST_F(DBOps, ConfirmationShowsLongValuesWhole)
{
    // Both values have 15 or more digits, too long for the label at its design font.
    Exec("UPDATE Chemicals SET LogKow = 1.23456789012346, VP = 12345678901234.5 "
         "WHERE ChemName = 'Benzene'");
    Open();
    // Each entry pairs the label's text with whether that text is drawn whole in a smaller font.
    std::vector<std::pair<std::string, bool>> shown; // text, drawn whole in a smaller font
    WhenModalOf<frmConfirmChem>([&shown](frmConfirmChem* c) {
        for (QLabel* label :
             {c->LabelOf(ChemColumnNamed("LogKow")), c->LabelOf(ChemColumnNamed("VP"))}) {
            // qobject_cast yields null when the label is not a FitLabel. In that case the label's
            // own font is measured, and the smaller-font condition then fails.
            auto* fit = qobject_cast<FitLabel*>(label);
            const QFont f = fit ? fit->ShownFont() : label->font();
            // A text counts only when its advance fits the label's contents width and the font it
            // is drawn in is smaller than the label's own font.
            shown.emplace_back(label->text().toStdString(),
                               QFontMetrics(f).horizontalAdvance(label->text()) <=
                                       label->contentsRect().width() &&
                                   f.pointSizeF() < label->font().pointSizeF());
        }
        // Cancel leaves the stored Benzene untouched.
        c->cmdDB_Canc->click();
    });
    // The picked row's values match the stored ones, so Delete opens the database deletion
    // confirmation.
    w->cmdDBDel_Click();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::make_pair(std::string("1.23456789012346"), true));
    EXPECT_EQ(shown[1], std::make_pair(std::string("12345678901234.5"), true));
}

TEST_F(DBOps, DeleteFromTheSimulationRestoresOrClears)
{
    Open();
    // A stored chemical with a changed value, typed in other letter case: its stored values
    // are shown again.
    Pick("Toluene");
    // Other letter case, a changed molar mass and a changed half-life still name the stored
    // Toluene, but they no longer match its values, so Delete removes it from the simulation only.
    w->cboChemName->setEditText("toluene");
    w->txtMolMass->setText("1");
    w->txtHL[4]->setText("1E+11");
    Shown seen;
    AnswerConfirm(seen, true);
    // Bytes snapshots the database file so the test can show that a simulation deletion writes
    // nothing.
    const std::string before = Bytes();
    w->cmdDBDel_Click();
    EXPECT_EQ(seen.title, "Simulation Deletion");
    EXPECT_EQ(seen.line1, "\n\rThe following chemical will be deleted from the current simulation");
    // The restore is announced with a single message titled Original Values.
    EXPECT_EQ(TakeTitles(), std::vector<std::string>{"Original Values"});
    EXPECT_EQ(BoxText(w->cboChemName), "Toluene");
    EXPECT_EQ(S(w->txtMolMass), "92.14");
    // The stored half-life 170 returns to box 4, and its check box goes back to 0.
    EXPECT_EQ(S(w->txtHL[4]), "170");
    EXPECT_EQ(w->chkHL[4]->Value(), 0);
    EXPECT_EQ(Bytes(), before);

    // Not stored, every box filled: shown, then the first row of the table.
    FillNewChemical(w, "Unstored");
    AnswerConfirm(seen, true);
    w->cmdDBDel_Click();
    EXPECT_EQ(seen.title, "Simulation Deletion");
    EXPECT_EQ(seen.name, "Unstored");
    EXPECT_EQ(BoxText(w->cboChemName), "Benzene");
    EXPECT_TRUE(w->lblChemType->isVisibleTo(w));
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(WorkflowState.DBOperation, "");
}

TEST_F(DBOps, CancelChangesNothing)
{
    Open();
    const std::string before = Bytes();
    // With false, the change case answers its confirmation with Cancel. The add and delete cases
    // are cancelled by the AnswerConfirm below.
    for (const WriteCase& c : WriteCases(false)) {
        Pick("Benzene");
        c.setUp(w);
        const std::string name = BoxText(w->cboChemName);
        const std::string mw = S(w->txtMolMass);
        Shown seen;
        AnswerConfirm(seen, false);
        c.command(w);
        // After every cancelled write the file is byte for byte as before, and the window keeps
        // the name and molar mass it had before the command.
        EXPECT_EQ(Bytes(), before) << c.what;
        EXPECT_EQ(BoxText(w->cboChemName), name) << c.what;
        EXPECT_EQ(S(w->txtMolMass), mw) << c.what;
        EXPECT_EQ(WorkflowState.DBOperation, "") << c.what;
        EXPECT_EQ(WorkflowState.NewChemName, "") << c.what;
        EXPECT_FALSE(w->Label1->IsGrey()) << c.what;
        EXPECT_TRUE(w->lblChemType->isVisibleTo(w)) << c.what;
        // The save dialog, where a case opened it, is gone after the cancel.
        EXPECT_FALSE(Form<frmDBMessage>::Loaded()) << c.what;
    }
}

// The confirmation window returns the operation it carried out, under the name it showed, and
// whether it changed the table; none after its Cancel or a write the table refused. Acting on it
// is the chemical window's: the window is left as it was, its strip grey.
TEST_F(DBOps, TheConfirmationReturnsWhatItCarriedOut)
{
    // Four cases confirm with OK and one with Cancel. The last one confirms against a trigger that
    // refuses deletes, and like the Cancel it returns no operation.
    const OutcomeCase cases[] = {
        {dbop::ChemADD_R, "Toluene 2", true, false, "1|ChemADD_R|Toluene 2|1"},
        {dbop::ChemCHANGE, "Toluene", true, false, "1|ChemCHANGE|Toluene|1"},
        {dbop::ChemDELETE, "Toluene", true, false, "1|ChemDELETE|Toluene|0"},
        {dbop::ChemDELETE_DB, "Toluene", false, false, "1|||0"},
        {dbop::ChemDELETE_DB, "Toluene", true, true, "1|||0"},
    };
    Open();
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.ok ? " OK" : " Cancel"));
        // The trigger stays in place for the remaining loop. It is created only in the last case,
        // so no earlier write meets it.
        if (c.refused)
            Exec("CREATE TRIGGER no_delete BEFORE DELETE ON Chemicals BEGIN SELECT RAISE(ABORT, "
                 "'disk refused'); END;");
        Pick("Toluene");
        w->txtMolMass->setText("93");
        // The strip is greyed before each opening, to show that the confirmation alone leaves it
        // grey.
        w->Label1->SetGrey();
        WhenModalOf<frmConfirmChem>(
            [&c](frmConfirmChem* f) { (c.ok ? f->cmdDB_OK : f->cmdDB_Canc)->click(); });
        // OpenConfirmation is called without ConfirmationReturned, so only the confirmation's own
        // work reaches the table.
        EXPECT_EQ(OutcomeText(w->OpenConfirmation(c.code, c.name)), c.returned);
        EXPECT_EQ(BoxText(w->cboChemName), "Toluene");
        EXPECT_EQ(S(w->txtMolMass), "93");
        EXPECT_TRUE(w->Label1->IsGrey());
        EXPECT_EQ(WorkflowState.DBOperation, "");
    }
    const std::vector<std::string> rows = Rows();
    // 12 seeded rows plus Toluene 2: the ChemCHANGE case rewrote Toluene to 93, and neither
    // deletion removed anything.
    ASSERT_EQ(rows.size(), 13u) << "added under the new name, nothing deleted";
    EXPECT_EQ(rows[1], "Toluene|1|93.0");
    EXPECT_EQ(rows.back(), "Toluene 2|1|93.0");
}

TEST_F(DBOps, SaveDialogCancelKeepsTheCodeAndTheGreyStrip)
{
    Open();
    // A changed molar mass makes Save open the save dialog instead of the add confirmation.
    w->txtMolMass->setText("79");
    WhenModalOf<frmDBMessage>([](frmDBMessage* d) { d->cmdCancel->click(); });
    const std::string before = Bytes();
    w->cmdSave_Click();
    // Cancel in the save dialog leaves the ChemSAVE code set and the strip grey. The file and the
    // box stay as they were.
    EXPECT_EQ(WorkflowState.DBOperation, "ChemSAVE");
    EXPECT_TRUE(w->Label1->IsGrey());
    EXPECT_EQ(S(w->txtMolMass), "79");
    EXPECT_EQ(Bytes(), before);
}

TEST_F(DBOps, RefusedWritesAreReportedAndChangeNothing)
{
    Open();
    // Three triggers abort every insert, update and delete with the text 'disk refused', so each
    // write case fails inside the database.
    Exec("CREATE TRIGGER no_add BEFORE INSERT ON Chemicals BEGIN SELECT RAISE(ABORT, 'disk "
         "refused'); END;"
         "CREATE TRIGGER no_change BEFORE UPDATE ON Chemicals BEGIN SELECT RAISE(ABORT, 'disk "
         "refused'); END;"
         "CREATE TRIGGER no_delete BEFORE DELETE ON Chemicals BEGIN SELECT RAISE(ABORT, 'disk "
         "refused'); END;");
    const std::string before = Bytes();
    for (const WriteCase& c : WriteCases(true)) {
        Pick("Benzene");
        c.setUp(w);
        const std::string name = BoxText(w->cboChemName);
        const std::string mw = S(w->txtMolMass);
        MsgBoxLog::Clear();
        Shown seen;
        AnswerConfirm(seen, true);
        c.command(w);
        // Each refused write is reported by exactly one message.
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u) << c.what;
        const std::string text = MsgBoxLog::Shown()[0].text;
        EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Database Error") << c.what;
        EXPECT_EQ(text.rfind("The chemical database " + dbPath_ +
                                 " could not be changed; it is left as it was:\r\n",
                             0),
                  0u)
            << text;
        // The database's own error text is carried into the message after the fixed first line.
        EXPECT_NE(text.find("disk refused"), std::string::npos) << text;
        EXPECT_EQ(Bytes(), before) << c.what;
        // A refused write leaves the window holding what was typed, including the name and molar
        // mass from setUp.
        EXPECT_EQ(BoxText(w->cboChemName), name) << "the window keeps its values: " << c.what;
        EXPECT_EQ(S(w->txtMolMass), mw) << c.what;
        EXPECT_EQ(WorkflowState.DBOperation, "") << c.what;
    }

    // A read-only file, where the file system enforces it.
    Exec("DROP TRIGGER no_add;");
    std::filesystem::permissions(dbPath_, std::filesystem::perms::owner_read);
    // Appending probes whether the file system enforces the owner-read-only permission. Where the
    // file still opens, for instance for a user the permissions do not bind, this part is skipped.
    if (!std::ofstream(dbPath_, std::ios::app)) {
        SaveFreshChemical(w);
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
        // The message carries the database's own readonly text.
        EXPECT_NE(MsgBoxLog::Shown()[0].text.find("readonly"), std::string::npos);
    }
}

TEST_F(DBOps, SaveAndDeleteAreRefusedWhileTheTableCannotBeReadThrough)
{
    // Enough rows for several pages after the seeded ones, then the file's last page damaged:
    // the first row still reads, the table as a whole does not.
    const std::string first = Rows("ChemName").at(0);
    std::string sql = "BEGIN;";
    // 300 copies of row 1 are added inside one transaction, enough rows to take several pages.
    for (int i = 0; i < 300; ++i)
        sql += "INSERT INTO Chemicals SELECT * FROM Chemicals WHERE rowid = 1;";
    // Each copy is renamed with its rowid followed by 200 hex zeros from a 100-byte zero blob.
    // That keeps the names unique and the rows large enough to fill pages.
    sql += "UPDATE Chemicals SET ChemName = 'Filler ' || rowid || hex(zeroblob(100)) WHERE "
           "rowid > 1 AND ChemName = (SELECT ChemName FROM Chemicals WHERE rowid = 1); COMMIT;";
    Exec(sql);
    DamageLastPage(dbPath_);
    Open();
    // The damage is met while the list is loaded, and it is reported once.
    ASSERT_EQ(TakeTitles(), std::vector<std::string>{"Database Error"}) << "the load reports it";
    w->cboChemName->setEditText(QString::fromStdString(first));
    // Clicking the name box loads that row, which still reads from its page even though the table
    // as a whole does not.
    w->cboChemName_Click();
    ASSERT_EQ(BoxText(w->cboChemName), first);
    ASSERT_FALSE(S(w->txtMolMass).empty()) << "the first row is shown";

    const std::string before = Bytes();
    const std::vector<WriteCase> cases = {
        {"delete", [](frmChemProp*) {}, [](frmChemProp* f) { f->cmdDBDel_Click(); }},
        {"change", [](frmChemProp* f) { f->txtMolMass->setText("79"); },
         [](frmChemProp* f) { f->cmdSave_Click(); }},
    };
    for (const WriteCase& c : cases) {
        c.setUp(w);
        std::string opened;
        // Any modal window that opens is recorded by class name and hidden, so the test does not
        // hang and can report which window appeared.
        WhenModal(
            [&opened](QWidget* m) {
                opened = m->metaObject()->className();
                m->hide();
            },
            500);
        MsgBoxLog::Clear();
        c.command(w);
        // A short wait lets queued events run, so a modal window opened late is still caught.
        QTest::qWait(50);
        // No confirmation or save dialog may open while the table cannot be read through.
        EXPECT_EQ(opened, "") << c.what << ": the stored row may not be what the table holds";
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u) << c.what;
        EXPECT_NE(MsgBoxLog::Shown()[0].text.find("could not be read"), std::string::npos)
            << MsgBoxLog::Shown()[0].text;
        EXPECT_EQ(WorkflowState.DBOperation, "") << c.what;
        EXPECT_EQ(Bytes(), before) << c.what;
        // The pending modal answer is cancelled so it cannot answer a window opened by a later
        // case.
        CancelPendingModalAnswers();
    }
}

TEST_F(DBOps, HelpGreysTheConfirmationStripUntilTheViewerCloses)
{
    Open();
    FillNewChemical(w, "Fresh");
    bool greyWhileOpen = false;
    bool normalAfter = false;
    std::string okCaption;
    WhenModalOf<frmConfirmChem>([&](frmConfirmChem* c) {
        // The help viewer is answered inside the confirmation's answer, because it opens from the
        // confirmation's Help button.
        WhenModalOf<frmHelpMain>([&, c](frmHelpMain* h) {
            // The confirmation's strip is sampled while the viewer is still open.
            greyWhileOpen = c->Label3->IsGrey();
            h->Command1_Click();
        });
        // The help click returns once the viewer has been closed by its own Command1_Click.
        c->cmdDB_Help_Click();
        normalAfter = !c->Label3->IsGrey();
        // The OK caption is read after the viewer closes, to show that Help leaves the window's
        // code and captions as they were.
        okCaption = c->cmdDB_OK->text().toStdString();
        c->cmdDB_Canc_Click();
    });
    w->cmdSave_Click();
    EXPECT_TRUE(greyWhileOpen);
    EXPECT_TRUE(normalAfter);
    EXPECT_EQ(okCaption, "&Add");
}

TEST_F(DBOps, AnAddTheTableIgnoresIsReportedAsRefused)
{
    Open();
    // RAISE(IGNORE) makes SQLite skip the insert without an error, so the only sign of the failure
    // is that no row appears.
    Exec("CREATE TRIGGER skip BEFORE INSERT ON Chemicals BEGIN SELECT RAISE(IGNORE); END;");
    const std::string before = Bytes();
    SaveFreshChemical(w);
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Database Error");
    // The message's second line shows the window noticed that the insert stored nothing.
    EXPECT_EQ(MsgBoxLog::Shown()[0].text,
              "The chemical database " + dbPath_ +
                  " could not be changed; it is left as it was:\r\n"
                  "table Chemicals did not take the new row; nothing was stored");
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(BoxText(w->cboChemName), "Fresh") << "the window keeps its values";
    EXPECT_EQ(S(w->txtMolMass), "318");
}

// A stored null leaves its box empty: a value typed there differs from it, so Save offers the
// change and the change stores it.
TEST_F(DBOps, AValueTypedIntoTheBoxOfAStoredNullIsChanged)
{
    Exec("UPDATE Chemicals SET MP = NULL WHERE ChemName = 'Benzene'");
    Open();
    // Box 3 of the type-1 boxes shows MP, and a stored null leaves it empty.
    ASSERT_EQ(S(w->txtChemT1Data[3]), "");
    w->txtChemT1Data[3]->setText("-95");
    MsgBoxLog::Clear();
    SaveAsChange(w);
    // Any answer that SaveAsChange registered but did not use is cancelled, so it cannot answer a
    // later window.
    CancelPendingModalAnswers();
    // The typed value must not be mistaken for the stored one, so no message is shown at all.
    EXPECT_EQ(TakeTitles(), std::vector<std::string>{}) << "not \"already exists\"";
    EXPECT_EQ(Rows("ChemName, MP").front(), "Benzene|-95.0");
}

// A cell that holds no number (null, an infinity) leaves its box empty and is named; that empty
// box equals the cell, so Delete offers the database deletion and removes the row.
TEST_F(DBOps, ACellHoldingNoNumberLeavesItsBoxEmptyAndTheRowCanBeDeleted)
{
    // name is the stored chemical, cell the SQL assignment that empties it of a number, column the
    // column named in the message, and box the box that shows it.
    const struct {
        const char* name;
        const char* cell;
        const char* column;
        std::function<QLineEdit*(frmChemProp*)> box;
    } cases[] = {
        {"Toluene", "MP = NULL", "MP", [](frmChemProp* f) { return f->txtChemT1Data[3]; }},
        {"Naphthalene", "MW = 9e999", "MW", [](frmChemProp* f) { return f->txtMolMass; }},
    };
    // Both rows are broken before Open, so their messages come on pick and not at load.
    for (const auto& c : cases)
        Exec(std::string("UPDATE Chemicals SET ") + c.cell + " WHERE ChemName = '" + c.name + "'");
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxLog::Clear();
        Pick(c.name);
        EXPECT_EQ(S(c.box(w)), "");
        // Picking a broken row shows exactly one message, which names the row's column.
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
        EXPECT_NE(MsgBoxLog::Shown()[0].text.find(std::string(" holds no number in ") + c.column +
                                                  ".\r\n"),
                  std::string::npos)
            << MsgBoxLog::Shown()[0].text;
        Shown seen;
        AnswerConfirm(seen, true);
        w->cmdDBDel_Click();
        EXPECT_EQ(seen.title, "Database Deletion");
        // The infinite molar mass appears as an empty label in the confirmation as well.
        if (std::string(c.column) == "MW") {
            EXPECT_EQ(seen.molMass, "") << "an infinity is shown as no number";
        }
        for (const std::string& row : Rows())
            EXPECT_NE(row.rfind(std::string(c.name) + "|", 0), 0u) << row;
    }
    // Both deletions went through, leaving 10 of the 12 seeded rows.
    EXPECT_EQ(Rows().size(), 10u);
}

// A table made without STRICT whose type column takes any value, as another tool may make it:
// a type stored as the text '1.0' is the type 1 the window shows, checks, confirms and writes.
TEST_F(DBOps, ATypeStoredAsTextIsConfirmedAndWrittenAsTheNumberShown)
{
    // The table is copied without STRICT, and Type is replaced by a column added with no declared
    // type. That column keeps whatever is stored in it, so the text '1.0' stays text.
    Exec("CREATE TABLE Loose AS SELECT * FROM Chemicals; DROP TABLE Chemicals;"
         "ALTER TABLE Loose ADD COLUMN Kind; UPDATE Loose SET Kind = Type;"
         "ALTER TABLE Loose DROP COLUMN Type; ALTER TABLE Loose RENAME COLUMN Kind TO Type;"
         "ALTER TABLE Loose RENAME TO Chemicals;");
    Open();
    const std::string columns = "ChemName, Type, MW, LogKow, S, VP, MP";
    const struct {
        const char* what;
        // A null newName picks the CHANGE choice in the dialog; otherwise the name is typed and
        // the default rename adds it.
        const char* newName; // saved as new under this name; changed when null
    } cases[] = {{"save as new", "Benzene 2"}, {"change", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Benzene's type is set to the text before each case, so that both cases start from a type
        // stored as text.
        Exec("UPDATE Chemicals SET Type = '1.0' WHERE ChemName = 'Benzene'");
        Pick("Benzene");
        EXPECT_EQ(S(w->lblChemType), "1");
        w->txtMolMass->setText("79");
        // Values for the four type-1 boxes, read back in the column table's order as the
        // confirmation's labels.
        const char* values[4] = {"3.5", "1700", "12000", "-95"};
        for (size_t i = 0; i < 4; ++i)
            w->txtChemT1Data[i]->setText(values[i]);
        std::string confirmed;
        WhenModalOf<frmDBMessage>([&c, &confirmed](frmDBMessage* d) {
            // Typing a new name keeps the default rename; otherwise CHANGE is clicked before OK.
            if (c.newName)
                d->txtNewName->setText(c.newName);
            else
                d->optSave[0]->click();
            WhenModalOf<frmConfirmChem>([&confirmed](frmConfirmChem* f) {
                confirmed = S(f->Label17);
                for (const ChemColumn& col : ChemColumns)
                    if (col.group == ChemGroup::Type1)
                        confirmed += "|" + S(f->LabelOf(col));
                f->cmdDB_OK->click();
            });
            d->cmdOK->click();
        });
        w->cmdSave_Click();
        // Any answer left unused by the path that was taken is cancelled before the next case.
        CancelPendingModalAnswers();
        // The confirmation shows the type as the number 1, not the stored text, followed by the
        // four values as they were typed.
        EXPECT_EQ(confirmed, "1|3.5|1700|12000|-95");
        const std::vector<std::string> rows = Rows(columns);
        // The added row is the last one and the changed Benzene the first; both store the type as
        // the number 1.
        EXPECT_EQ(c.newName ? rows.back() : rows.front(),
                  std::string(c.newName ? c.newName : "Benzene") +
                      "|1|79.0|3.5|1700.0|12000.0|-95.0");
    }
}

// The database file replaced by another one, then deleted, while the window is open: the window
// reads and writes the file the path names now, and reports it missing once it is gone.
TEST_F(DBOps, AFileReplacedUnderTheWindowIsReadAnewAndADeletedOneReported)
{
    Open();
    // A second database is built beside the scratch one with the same seed, then altered so that
    // its rows differ.
    const std::string other = dir_.filePath("other.db").toStdString();
    MakeScratchDb(other, "TnChemDB");
    ExecSql(other, "UPDATE Chemicals SET MW = 1000 WHERE ChemName = 'Toluene';"
                   "INSERT INTO Chemicals (ChemName, Type, MW) VALUES ('Newcomer', 1, 5);");
    // The rename replaces the scratch file while the window stays open on the old one.
    std::filesystem::rename(other, dbPath_);

    Pick("Toluene");
    // Toluene's 1000 can only come from the replacing file, so the pick read it anew.
    EXPECT_EQ(S(w->txtMolMass), "1000");
    w->cboChemName->setEditText("Newcomer");
    // A row that only the new file holds is found by the search.
    EXPECT_EQ(w->Search_ChemDB(), SeekResult::Found);
    Pick("Toluene");
    w->txtMolMass->setText("1001");
    MsgBoxLog::Clear();
    SaveAsChange(w);
    // The change to the replacing file is written without any message.
    EXPECT_TRUE(MsgBoxLog::Shown().empty()) << MsgBoxLog::Shown()[0].text;
    EXPECT_EQ(Rows()[1], "Toluene|1|1001.0");

    // The file is deleted with the window still open.
    std::filesystem::remove(dbPath_);
    w->txtMolMass->setText("1002");
    // Save now reports that the file could not be read, and the file is not created again.
    w->cmdSave_Click();
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].text.rfind(
                  "The chemical database " + dbPath_ + " could not be read:\r\n", 0),
              0u)
        << MsgBoxLog::Shown()[0].text;
    EXPECT_FALSE(std::filesystem::exists(dbPath_));
}

} // namespace

// Another program takes the file just as the reload after a change or a deletion begins: the
// reload says so, the window keeps what it showed under its name, and once the file can be read
// again the next search, or leaving the name box unchanged, fills the list.
TEST_F(DBOps, AReloadThatCannotReadTheFileKeepsTheWindowAndTheNextReadFillsTheList)
{
    // write performs the change or the deletion; molMass is the value the window still shows after
    // the failed reload.
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* molMass;
        // The change leaves the count of names as it was, and the deletion lowers it by one.
        int listed; // names in the list afterwards, against the seeded ones
    } cases[] = {
        {"change",
         [this] {
             w->txtMolMass->setText("100");
             SaveAsChange(w);
         },
         "100", 0},
        {"delete",
         [this] {
             WhenModalOf<frmConfirmChem>([](frmConfirmChem* c) { c->cmdDB_OK->click(); });
             w->cmdDBDel_Click();
         },
         "92.14", -1},
    };
    for (const Case& c : cases)
        for (const bool leaveBox : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (leaveBox ? ", name box left" : ", search"));
            Open();
            const int seeded = w->cboChemName->count();
            Pick("Toluene");
            MsgBoxLog::Clear();
            // The lock plays the other program. Release below ends it, so the next read can
            // succeed.
            LockWhenNameEmptied lock(w->cboChemName, dbPath_);
            c.write();
            ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
            EXPECT_NE(MsgBoxLog::Shown()[0].text.find("was changed, but could not be read again"),
                      std::string::npos)
                << MsgBoxLog::Shown()[0].text;
            // The window keeps Toluene and the value it showed, even though the reload failed.
            EXPECT_EQ(BoxText(w->cboChemName), "Toluene");
            EXPECT_EQ(S(w->txtMolMass), c.molMass);
            lock.Release();
            // The void cast gives both branches of the conditional the same type.
            leaveBox ? w->cboChemName_LostFocus() : void(w->Search_ChemDB());
            // The list is refilled from the file by either path.
            EXPECT_EQ(w->cboChemName->count(), seeded + c.listed);
            EXPECT_EQ(BoxText(w->cboChemName), "Toluene");
            // TearDown, removal of the file and SetUp give each pass a fresh scratch database and
            // window.
            TearDown();
            ASSERT_TRUE(QFile::remove(QString::fromStdString(dbPath_)));
            SetUp();
        }
}

// Another program rewrites the table as the window's write begins: the write reaches the row the
// window shows (by its name, not by where it stood), every other row keeps every cell, and a row
// that is gone, or no longer one row, or a name stored meanwhile, is written to nowhere and said.
TEST_F(DBOps, AWriteReachesOnlyTheShownRowWhileAnotherProgramRewritesTheTable)
{
    for (const RewriteCase& c :
         RewriteCases("Chemicals", "ChemName", "Benzene", "Toluene", "MW = 93", "FRESH")) {
        SCOPED_TRACE(c.what);
        // Each case runs its own SQL to lay out the table before the window opens.
        Exec(c.before);
        Open();
        // For an add, "Fresh" is typed; the rewrite may store "FRESH" meanwhile, a name that
        // differs only in letter case.
        if (c.command == WriteCommand::Add) {
            FillNewChemical(w, "Fresh");
        } else {
            Pick("Toluene");
            if (c.command == WriteCommand::Change)
                w->txtMolMass->setText("93");
        }
        MsgBoxLog::Clear();
        {
            // The rewrite is scoped to the block, so it is active only while the command runs and
            // ends before the rows are read.
            RewriteAsWriteBegins rewrite(dbPath_, c);
            if (c.command == WriteCommand::Change) {
                SaveAsChange(w);
            } else {
                WhenModalOf<frmConfirmChem>([](frmConfirmChem* f) {
                    // The rewrite fires at the confirmation's click, right as the write begins.
                    RunAtConfirmationClick();
                    f->cmdDB_OK->click();
                });
                c.command == WriteCommand::Delete ? w->cmdDBDel_Click() : w->cmdSave_Click();
            }
        }
        // Every cell of every row must equal what ExpectedRows gives for the case; c.intended
        // presumably feeds that table too, but only its emptiness is used here.
        EXPECT_EQ(Rows("*"), ExpectedRows("TnChemDB", "Chemicals", "", c));
        // An empty intended result means the write should reach nowhere and be reported with a
        // single message.
        if (c.intended.empty()) {
            EXPECT_EQ(MsgBoxLog::Shown().size(), 1u);
            const std::string text = MsgBoxLog::Shown().empty() ? "" : MsgBoxLog::Shown()[0].text;
            EXPECT_EQ(text.rfind("The chemical database " + dbPath_ +
                                     " could not be changed; it is left as it was:\r\n",
                                 0),
                      0u)
                << text;
            // The message names the write's target in quotes: FRESH for an add, Toluene for a
            // change or a deletion.
            EXPECT_NE(text.find(c.command == WriteCommand::Add ? "\"FRESH\"" : "\"Toluene\""),
                      std::string::npos)
                << text;
        } else {
            EXPECT_TRUE(MsgBoxLog::Shown().empty()) << MsgBoxLog::Shown()[0].text;
        }
        TearDown();
        ASSERT_TRUE(QFile::remove(QString::fromStdString(dbPath_)));
        SetUp();
    }
}

// Tables another tool made (a file in UTF-16, a conflict rule, a numeric or untyped name column
// holding names stored as a number and as a blob) and another program moving the rows while a
// pick reads one: the window shows and writes exactly the row it names, every other row keeps
// every cell, and a write the table would store otherwise is refused and said.
TEST_F(DBOps, AWriteStoresWhatTheWindowShowsOrNothingInTablesOtherToolsMade)
{
    for (const ToolTableCase& c :
         ToolTableCases("Chemicals", "ChemName", "Benzene", "Toluene", "MW = 93")) {
        SCOPED_TRACE(c.what + std::string(" ") + c.added);
        // The database and its WAL and SHM companions are removed, so MakeToolTable starts from no
        // file at all.
        for (const char* file : {"", "-wal", "-shm"})
            QFile::remove(QString::fromStdString(dbPath_ + file));
        MakeToolTable(dbPath_, "TnChemDB", c);
        MsgBoxLog::Clear();
        Open();
        const std::vector<ShownMessage> loaded = MsgBoxLog::Shown();
        // A load only speaks up when the table holds names that are not text, and then with
        // exactly one message.
        ASSERT_EQ(loaded.size(), c.namesLeftOut ? 1u : 0u);
        if (c.namesLeftOut) {
            EXPECT_EQ(loaded[0].text,
                      "The chemical database " + dbPath_ +
                          " holds 2 rows whose names are not a text (a number, a blob or no "
                          "value). They are left out of the list of names: they cannot be shown, "
                          "changed or deleted here.");
            // A name stored as the number 123 is left out of the list.
            EXPECT_EQ(w->cboChemName->findText(QStringLiteral("123")), -1);
        }
        MsgBoxLog::Clear();
        if (c.command == WriteCommand::Add) {
            FillNewChemical(w, c.added.c_str());
        } else {
            // Rows are moved as the pick's seek finds the row, yet the pick must still show
            // Toluene without any message.
            RewriteWhenSeekFinds moving(dbPath_, c.duringPick);
            Pick("Toluene");
            ASSERT_TRUE(MsgBoxLog::Shown().empty()) << MsgBoxLog::Shown()[0].text;
            if (c.command == WriteCommand::Change)
                w->txtMolMass->setText("93");
        }
        if (c.command == WriteCommand::Change) {
            SaveAsChange(w);
        } else {
            WhenModalOf<frmConfirmChem>([](frmConfirmChem* f) { f->cmdDB_OK->click(); });
            c.command == WriteCommand::Delete ? w->cmdDBDel_Click() : w->cmdSave_Click();
        }
        // Every cell must match ExpectedToolRows; the tool-made tables come through as the table
        // built them.
        EXPECT_EQ(Rows("*"), ExpectedToolRows("TnChemDB", "Chemicals", c));
        if (c.intended.empty()) {
            ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
            EXPECT_EQ(MsgBoxLog::Shown()[0].text.rfind(
                          "The chemical database " + dbPath_ +
                              " could not be changed; it is left as it was:\r\n",
                          0),
                      0u)
                << MsgBoxLog::Shown()[0].text;
        } else {
            EXPECT_TRUE(MsgBoxLog::Shown().empty()) << MsgBoxLog::Shown()[0].text;
        }
        // The files are removed again after TearDown, so the next case starts with no file.
        TearDown();
        for (const char* file : {"", "-wal", "-shm"})
            QFile::remove(QString::fromStdString(dbPath_ + file));
        SetUp();
    }
}

// Every text of the window stands whole, clear of the others, in every code and for every type.
TEST_F(DBOps, EveryLabelOfTheConfirmationStandsWholeInEveryCode)
{
    Open();
    for (const char* chemical : {"Benzene", "Example Type 2 Chemical", "Example Type 3 Chemical"})
        for (const char* code : {"ChemADD", "ChemADD_R", "ChemCHANGE", "ChemDELETE_DB",
                                 "ChemDELETE", "ChemDELETE_SIM"}) {
            SCOPED_TRACE(std::string(chemical) + " " + code);
            Pick(chemical);
            // ChemADD_R carries a new name; every other code carries the shown name.
            const QString name =
                code == dbop::ChemADD_R ? QStringLiteral("Fresh") : w->cboChemName->currentText();
            // Each confirmation is opened, checked for labels that do not stand whole, and closed
            // with its Cancel button.
            EXPECT_EQ(LabelsNotStandingWholeOnOpening(
                          &frmConfirmChem::cmdDB_Canc,
                          [this, code, &name] { w->OpenConfirmation(code, name); }),
                      std::vector<std::string>{});
            // Windows whose deletion is still pending are flushed before the next pick.
            FlushDeletes();
        }
}

// The new-name prompt stands with its left edge at 840 twips, as wide as its text and clear of the
// box beside it.
TEST_F(DBOps, SaveDialogsNewNamePromptStandsAtItsPlace)
{
    Open();
    // A changed molar mass makes Save open the save dialog, which holds the prompt.
    w->txtMolMass->setText("79");
    QRect prompt, box;
    int textWidth = 0;
    WhenModalOf<frmDBMessage>([&](frmDBMessage* d) {
        prompt = d->lblNewNmPrompt->geometry();
        textWidth = d->lblNewNmPrompt->sizeHint().width();
        box = d->txtNewName->geometry();
        d->cmdCancel->click();
    });
    w->cmdSave_Click();
    // The prompt's position is converted from twips to pixels in the same way the forms are laid
    // out.
    EXPECT_EQ(prompt.left(), TwipsToPixels(840));
    EXPECT_EQ(prompt.top(), TwipsToPixels(1680));
    // The prompt is exactly as wide as its text needs, and it ends before the name box begins.
    EXPECT_EQ(prompt.width(), textWidth);
    EXPECT_LT(prompt.right(), box.left());
}

TEST_F(DBOps, SaveDialogKeysFollowTheFocus)
{
    Open();
    w->txtMolMass->setText("79");
    bool opened = false;
    WhenModalOf<frmDBMessage>([&opened](frmDBMessage* d) {
        opened = true;
        // CheckSaveDialogKeys runs its key checks against the open dialog for the code ChemSAVE.
        CheckSaveDialogKeys(d, "ChemSAVE");
    });
    w->cmdSave_Click();
    EXPECT_TRUE(opened);
    // The dialog was closed by its Cancel, which leaves the ChemSAVE code set.
    EXPECT_EQ(WorkflowState.DBOperation, "ChemSAVE") << "closed by its Cancel";
}
