// The environment confirmation window: every operation code against a scratch database, Cancel,
// and a write the database refuses.
#include "tests/environment/envfixture.h"
#include "tests/support/casetwins.h"

#include "common/frmDBMessage.h"
#include "environment/frmConfirmEnv.h"
#include "model/dbops.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/qtext.h"
#include "platform/titlestrip.h"
#include "tests/support/ink.h"
#include "tests/support/modal.h"
#include "tests/support/outcome.h"
#include "tests/support/rewrites.h"
#include "tests/support/savedialogkeys.h"
#include "tests/support/textfit.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <functional>

namespace
{
// What the confirmation window showed when it opened.
struct Seen {
    // Each field holds the text of one label or button of the confirmation window, read while that
    // window is still modal, so the test can compare them after the window has closed.
    std::string title, intro, advice, button, name, airVolume, airTime;
    // Records whether the environment window's Label1 was grey at the moment the confirmation
    // window showed. It starts false, so a window that never opened leaves it false.
    bool envStripGrey = false;
};

// Answers the next confirmation window with OK (or Cancel) after noting what it shows.
void Answer(Seen& seen, bool ok = true)
{
    // Registers a callback for the next frmConfirmEnv to go modal. It captures `seen` by
    // reference, so each caller declares its Seen before the click that opens the window and reads
    // it afterwards. `ok` is captured by value.
    WhenModalOf<frmConfirmEnv>([&seen, ok](frmConfirmEnv* w) {
        seen.title = w->Label30->text().toStdString();
        seen.intro = w->Label1->text().toStdString();
        seen.advice = w->Label24->text().toStdString();
        seen.button = w->cmdDB_OK->text().toStdString();
        seen.name = w->lblEnvName->text().toStdString();
        seen.airVolume = w->lblVol[0]->text().toStdString();
        seen.airTime = w->lblResTime[0]->text().toStdString();
        // The callback receives only the confirmation window, so the environment window's strip is
        // reached through Form<frmEnvProp>::Get().
        seen.envStripGrey = Form<frmEnvProp>::Get()->Label1->IsGrey();
        // Invoked before the button click, in the same order SaveAsChange uses, so whatever it
        // triggers happens while the confirmation window is still open.
        RunAtConfirmationClick();
        (ok ? w->cmdDB_OK : w->cmdDB_Canc)->click();
    });
}

// Opens the window as the save-to-database dialog does for its two options, and has the
// environment window act on what it did.
void OpenFromSaveDialog(const std::string& code, const std::string& newName = {})
{
    // Form<frmEnvProp>::Get() gives the same window that OpenEnv opened, so the operation acts on
    // the boxes the test has just edited.
    frmEnvProp* env = Form<frmEnvProp>::Get();
    // The code and the new name are set in the shared workflow state the way the save dialog
    // leaves them. ExpectClosedCleanly later checks that both are empty again.
    WorkflowState.DBOperation = code;
    WorkflowState.NewEnvName = newName;
    // The strip is greyed as the save dialog would grey it. Clearing it is the environment
    // window's job once the confirmation returns.
    env->Label1->SetGrey();
    // OpenConfirmation returns the outcome, and ConfirmationReturned acts on it. Only EnvADD_R
    // shows the new name. For example, ("EnvADD_R", "Renamed") shows "Renamed", while every other
    // code shows the combo box's current text.
    env->ConfirmationReturned(env->OpenConfirmation(
        code, code == dbop::EnvADD_R ? Q(newName) : env->cboEnvName->currentText()));
}

// The seeded first row as rows() joins it: name, air volume and air residence time, separated by
// '|'. An air volume shown as 1E+14 comes back as 100000000000000.0.
const char* const Stored = "Evaluative Environment|100000000000000.0|100.0";
// The seeded second row in the same form. Its air volume of 1E+09 reads 1000000000.0.
const char* const Small = "Evaluative Environment (1 km2)|1000000000.0|100.0";
} // namespace

// Adds to EnvTest a check that is shared by the end of each operation, and a fixed column choice
// for reading the table.
class ConfirmTest : public EnvTest
{
protected:
    // After an operation ends, the confirmation window is unloaded, the strip is no longer grey,
    // and both workflow strings are empty. This holds after OK, Cancel or a refused write alike.
    void ExpectClosedCleanly()
    {
        EXPECT_FALSE(Form<frmConfirmEnv>::Loaded());
        EXPECT_FALSE(env->Label1->IsGrey());
        EXPECT_EQ(WorkflowState.DBOperation, "");
        EXPECT_EQ(WorkflowState.NewEnvName, "");
    }
    // Reads each row's name, air volume and air time in table order, so a test sees both which
    // rows changed and where each row stands.
    std::vector<std::string> rows() { return Rows("Name, AirV, AirT"); }
};

// "Lake" is not stored, so Save leads straight to the addition confirmation with no save dialog.
// The test expects no message box at all.
TEST_F(ConfirmTest, AddStoresTheShownEnvironmentAsANewRow)
{
    OpenEnv();
    env->cboEnvName->setEditText(QStringLiteral("Lake"));
    // Typed as "5E+13". The new row stores it as 50000000000000.0.
    env->txtVol[0]->setText(QStringLiteral("5E+13"));
    // Typed in exponent form. The confirmation shows "1e2" as typed, while the reload after the
    // addition shows "100".
    env->txtResTime[0]->setText(QStringLiteral("1e2"));
    Seen seen;
    Answer(seen);
    env->cmdEPSave->click();

    EXPECT_EQ(seen.title, "Database Addition");
    EXPECT_EQ(seen.intro,
              "\r\nThe following addition will be made to the\r\nEnvironment Database.");
    EXPECT_EQ(seen.advice,
              "Please check your entries,\r\nthen select \"Add\" to proceed, or \"Cancel\".");
    EXPECT_EQ(seen.button, "&Add");
    EXPECT_EQ(seen.name, "Lake");
    EXPECT_EQ(seen.airTime, "1e2"); // shown as typed
    EXPECT_TRUE(seen.envStripGrey);
    // The new row is appended after the two seeded rows. The seeded rows keep every value.
    EXPECT_EQ(rows(), (std::vector<std::string>{Stored, Small, "Lake|50000000000000.0|100.0"}));
    EXPECT_EQ(ListNames(), "Evaluative Environment|Evaluative Environment (1 km2)|Lake");
    EXPECT_EQ(env->cboEnvName->currentText(), "Lake");
    EXPECT_EQ(env->txtResTime[0]->text(), "100"); // reloaded from the new row
    ExpectClosedCleanly();
    EXPECT_TRUE(Shown().empty());
}

// EnvADD_R writes the shown values under the new name. The stored "Evaluative Environment" row
// keeps 1E+14, and the combo box moves to "Renamed".
TEST_F(ConfirmTest, AddUnderANewNameKeepsTheStoredRow)
{
    OpenEnv();
    env->txtVol[0]->setText(QStringLiteral("5E+13"));
    Seen seen;
    Answer(seen);
    OpenFromSaveDialog("EnvADD_R", "Renamed");

    EXPECT_EQ(seen.title, "Database Addition");
    EXPECT_EQ(seen.name, "Renamed");
    EXPECT_EQ(rows(), (std::vector<std::string>{Stored, Small, "Renamed|50000000000000.0|100.0"}));
    EXPECT_EQ(env->cboEnvName->currentText(), "Renamed");
    // The air box keeps the edited text "5E+13" after the addition under the new name.
    EXPECT_EQ(env->txtVol[0]->text(), "5E+13");
    EXPECT_EQ(ListNames(), "Evaluative Environment|Evaluative Environment (1 km2)|Renamed");
    ExpectClosedCleanly();
}

TEST_F(ConfirmTest, ChangeOverwritesOnlyTheMatchedRowAndTakesTheShownLetterCase)
{
    // Copies row 1 to rowid 3, so two rows share the name "Evaluative Environment". The expected
    // rows show that only the first, rowid 1, is overwritten.
    Exec("INSERT INTO Env SELECT * FROM Env WHERE rowid = 1");
    OpenEnv();
    // The typed name differs from the stored one only in letter case. The change still finds the
    // row and stores the name as typed.
    env->cboEnvName->setEditText(QStringLiteral("EVALUATIVE ENVIRONMENT"));
    env->txtVol[0]->setText(QStringLiteral("5E+13"));
    Seen seen;
    Answer(seen);
    OpenFromSaveDialog("EnvCHANGE");

    EXPECT_EQ(seen.title, "Database Change");
    EXPECT_EQ(seen.intro,
              "\r\nThe following environment is currently in the\r\nEnvironment Database.  "
              "Selection of the \"Change\" button\r\nwill cause the existing values to "
              "be replaced.");
    EXPECT_EQ(seen.button, "Chan&ge");
    // Row 1 now carries the typed capitals and 5E+13. The copy at rowid 3 keeps the stored values
    // and stays last.
    EXPECT_EQ(rows(), (std::vector<std::string>{"EVALUATIVE ENVIRONMENT|50000000000000.0|100.0",
                                                Small, Stored}));
    EXPECT_EQ(env->cboEnvName->currentText(), "EVALUATIVE ENVIRONMENT");
    EXPECT_EQ(env->txtVol[0]->text(), "5E+13");
    ExpectClosedCleanly();
}

// The name is stored but the air volume is edited, so Delete removes the environment only from the
// simulation. The stored values are then reloaded, and the "Original Values" message says so.
TEST_F(ConfirmTest, DeleteOfEditedValuesShowsTheStoredOnesAgain)
{
    // typedName is what is entered in the combo box. nameAfter and airAfter are what the window
    // shows after the deletion and reload.
    struct Case {
        const char* typedName;
        const char* nameAfter;
        const char* airAfter;
    };
    // Typed in other letter case the stored row is found as the search found it.
    const Case cases[] = {{"Evaluative Environment", "Evaluative Environment", "1E+14"},
                          {"evaluative ENVIRONMENT", "Evaluative Environment", "1E+14"}};
    // Both cases run in one fixture. Each iteration unloads the window and flushes deletes, so the
    // next OpenEnv builds a fresh window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedName);
        OpenEnv();
        // Clears the message log, so Shown() counts only this iteration's messages.
        MsgBoxLog::Clear();
        env->cboEnvName->setEditText(c.typedName);
        env->txtVol[0]->setText(QStringLiteral("5"));
        Seen seen;
        Answer(seen);
        env->cmdEPDelete->click();

        EXPECT_EQ(seen.title, "Simulation Deletion");
        EXPECT_EQ(seen.intro, "\r\nThe following environment will be deleted from \r\nthe current "
                              "simulation.");
        EXPECT_EQ(seen.button, "D&elete");
        // Exactly one message box is expected, the notice of the reloaded original values.
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0].title, "Original Values");
        EXPECT_EQ(Shown()[0].text, MessageTable.MsgOriginalEnvValues);
        EXPECT_EQ(rows(), (std::vector<std::string>{Stored, Small}));
        EXPECT_EQ(env->cboEnvName->currentText(), c.nameAfter);
        EXPECT_EQ(env->txtVol[0]->text(), c.airAfter);
        ExpectClosedCleanly();
        // Unloading here, followed by FlushDeletes, makes sure the next case's OpenEnv builds a
        // new window instead of reusing this one.
        Form<frmEnvProp>::Unload();
        FlushDeletes();
    }
}

TEST_F(ConfirmTest, DeleteFromTheDatabaseRemovesTheFirstMatchingRow)
{
    // Copies row 1 to rowid 3, so two rows carry the name.
    Exec("INSERT INTO Env SELECT * FROM Env WHERE rowid = 1");
    // Gives the copy a capitalised name. The lowercase name typed below matches both rows
    // regardless of case.
    Exec("UPDATE Env SET Name = 'EVALUATIVE ENVIRONMENT' WHERE rowid = 3");
    OpenEnv();
    // The values are unedited, so Delete removes the row from the database. The first match, rowid
    // 1, is deleted and the capitalised copy stays.
    env->cboEnvName->setEditText(QStringLiteral("evaluative environment"));
    Seen seen;
    Answer(seen);
    env->cmdEPDelete->click();

    EXPECT_EQ(seen.title, "Database Deletion");
    EXPECT_EQ(seen.advice,
              "Please check you entries,\r\nthen select \"Delete\" to proceed, or \"Cancel\".");
    EXPECT_EQ(seen.name, "Evaluative Environment"); // as stored
    // The confirmation shows the stored air volume in the boxes' own format, "1E+14".
    EXPECT_EQ(seen.airVolume, "1E+14");
    EXPECT_EQ(rows(),
              (std::vector<std::string>{Small, "EVALUATIVE ENVIRONMENT|100000000000000.0|100.0"}));
    EXPECT_EQ(ListNames(), "Evaluative Environment (1 km2)|EVALUATIVE ENVIRONMENT");
    // With rowid 1 gone, the reload shows the first row left, the 1 km2 environment with air
    // volume 1E+09.
    EXPECT_EQ(env->cboEnvName->currentText(), "Evaluative Environment (1 km2)");
    EXPECT_EQ(env->txtVol[0]->text(), "1E+09");
    ExpectClosedCleanly();
}

TEST_F(ConfirmTest, DeletingTheLastRowEmptiesTheListAndTheName)
{
    // Leaves only row 1. Deleting it then empties the table.
    Exec("DELETE FROM Env WHERE rowid = 2");
    OpenEnv();
    Seen seen;
    Answer(seen);
    env->cmdEPDelete->click();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(ListNames(), "");
    EXPECT_EQ(env->cboEnvName->currentText(), "");
    // Although no row is left, the boxes still compare equal to FirstRow.
    EXPECT_EQ(BoxTexts(env), FirstRow);
}

// "Lake" is not stored, so Delete is the simulation deletion. The confirmation shows the typed
// name and values, and afterwards the first stored environment is loaded.
TEST_F(ConfirmTest, DeleteFromTheSimulationShowsTheFirstStoredEnvironment)
{
    OpenEnv();
    env->cboEnvName->setEditText(QStringLiteral("Lake"));
    env->txtVol[0]->setText(QStringLiteral("5"));
    Seen seen;
    Answer(seen);
    env->cmdEPDelete->click();
    EXPECT_EQ(seen.title, "Simulation Deletion");
    EXPECT_EQ(seen.name, "Lake");
    EXPECT_EQ(seen.airVolume, "5");
    EXPECT_EQ(rows(), (std::vector<std::string>{Stored, Small}));
    EXPECT_EQ(env->cboEnvName->currentText(), "Evaluative Environment");
    EXPECT_EQ(BoxTexts(env), FirstRow);
    EXPECT_EQ(ListNames(), "Evaluative Environment|Evaluative Environment (1 km2)");
    ExpectClosedCleanly();
}

// "Dry" is not stored, so Delete reloads the first row. The water state of the boxes must then
// follow that row's water volume, not the locked state left by the edit.
TEST_F(ConfirmTest, ReloadTakesTheNoWaterStateFromTheLoadedRow)
{
    OpenEnv();
    env->cboEnvName->setEditText(QStringLiteral("Dry"));
    env->txtVol[2]->setText(QStringLiteral("0"));
    // Index 2 is the water volume box. Calling its lost-focus handler directly applies the
    // no-water rule without moving focus.
    env->txtVol_LostFocus(2); // no water: the water-borne boxes are locked at 0
    ASSERT_FALSE(env->txtVol[3]->isEnabled());
    Seen seen;
    Answer(seen);
    env->cmdEPDelete->click();
    EXPECT_EQ(seen.title, "Simulation Deletion");
    EXPECT_EQ(BoxTexts(env), FirstRow);
    for (int i : {3, 4, 6})
        EXPECT_TRUE(env->txtVol[size_t(i)]->isEnabled()) << i;
    // PrevWaterVolume now holds the loaded row's water volume, 2e11. A later leave of the water
    // box therefore sees no change and does not empty the other boxes.
    EXPECT_EQ(env->PrevWaterVolume, 2e11f);
    // Leaving the water box now keeps the three volumes just loaded.
    env->txtVol_LostFocus(2);
    EXPECT_EQ(BoxTexts(env), FirstRow);
}

// A row stored without water but with suspended particles, fish and sediment volumes (as another
// tool may store it): a pick shows them as 0, the reload after Delete shows them as stored, locked
// as the row's water volume says.
TEST_F(ConfirmTest, ReloadShowsTheWaterBorneVolumesOfARowWithoutWaterAsStored)
{
    // Row 1 gets no water but nonzero volumes in its three water-borne columns.
    Exec("UPDATE Env SET WaterV = 0, SusSedV = 7, FishV = 8, SedimentV = 9 WHERE rowid = 1");
    OpenEnv();
    // Builds a summary in which each water-borne volume's text is followed by "+ " if its box is
    // enabled and "- " if locked. For example, "0- 0- 0- " means all three show 0 and are locked.
    const auto waterBorne = [this] {
        std::string shown;
        for (int i : {3, 4, 6})
            shown += env->txtVol[size_t(i)]->text().toStdString() +
                     (env->txtVol[size_t(i)]->isEnabled() ? "+ " : "- ");
        return shown;
    };
    // The pick at opening shows the three volumes as 0 and locked.
    ASSERT_EQ(waterBorne(), "0- 0- 0- ");
    env->txtVol[0]->setText(QStringLiteral("5"));
    Seen seen;
    Answer(seen);
    env->cmdEPDelete->click();
    EXPECT_EQ(seen.title, "Simulation Deletion");
    EXPECT_EQ(env->txtVol[0]->text(), "1E+14") << "the stored row is back";
    // After Delete, the reload shows the stored 7, 8 and 9, still locked because the row's water
    // volume is 0.
    EXPECT_EQ(waterBorne(), "7- 8- 9- ");
    EXPECT_EQ(env->PrevWaterVolume, 0);
    ExpectClosedCleanly();
}

// The main window's opening shows the air density in its own form ("1.2", where a pick shows
// "1.200"); the reload after a deletion leaves both density labels as they were.
TEST_F(ConfirmTest, ReloadLeavesTheDensityLabelsAsTheyWere)
{
    // Set before the main window opens the environment window, so its opening shows the density in
    // the main window's own form.
    EnvParams.Density[Air] = 1.2f;
    std::string before, after;
    // The window is opened through the main window's button, so its callback runs while the window
    // is modal. `env` is pointed at it so that rows() and other fixture helpers act on this
    // window.
    WhenModalOf<frmEnvProp>([&](frmEnvProp* w) {
        env = w;
        before = w->Label14->text().toStdString() + "|" + w->Label15->text().toStdString();
        Seen seen;
        Answer(seen);
        // The values are unedited, so Delete removes the first row from the database, as the
        // expected title and remaining rows show.
        w->cmdEPDelete->click();
        EXPECT_EQ(seen.title, "Database Deletion");
        after = w->Label14->text().toStdString() + "|" + w->Label15->text().toStdString();
        // Cancelling closes the modal window, so main->cmdEnvP->click() can return.
        w->cmdEP_Canc->click();
    });
    // The button is enabled first because the click only opens the window if the button is
    // enabled.
    main->cmdEnvP->setEnabled(true);
    main->cmdEnvP->click();
    // Both label texts joined by '|'. After the reload they must be byte for byte the same.
    EXPECT_EQ(before, "1.2|1000");
    EXPECT_EQ(after, before);
    EXPECT_EQ(rows(), std::vector<std::string>{Small}) << "the first row deleted";
}

// For each of the six codes, Cancel on the confirmation leaves the table, the boxes and the name
// exactly as they were.
TEST_F(ConfirmTest, CancelChangesNothingForAnyCode)
{
    const char* const codes[] = {"EnvADD",    "EnvADD_R",     "EnvCHANGE",
                                 "EnvDELETE", "EnvDELETE_DB", "EnvDELETE_SIM"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        OpenEnv();
        env->txtVol[0]->setText(QStringLiteral("5"));
        const std::string boxes = BoxTexts(env);
        Seen seen;
        Answer(seen, false);
        // "Renamed" is passed for every code, but only EnvADD_R shows it. The others show the
        // combo box's text.
        OpenFromSaveDialog(code, "Renamed");
        // A non-empty title proves the confirmation window did open for this code.
        EXPECT_FALSE(seen.title.empty());
        EXPECT_EQ(rows(), (std::vector<std::string>{Stored, Small}));
        EXPECT_EQ(BoxTexts(env), boxes);
        EXPECT_EQ(env->cboEnvName->currentText(), "Evaluative Environment");
        ExpectClosedCleanly();
        Form<frmEnvProp>::Unload();
        FlushDeletes();
    }
}

// The confirmation window returns the operation it carried out, under the name it showed, and
// whether it changed the table; none after its Cancel or a write the table refused. Acting on it
// is the environment window's: the window is left as it was, its strip grey.
TEST_F(ConfirmTest, ItReturnsWhatItCarriedOut)
{
    // Each case lists a code, a name, whether OK or Cancel is clicked, whether a trigger refuses
    // the write, and the expected outcome text. Its last field is 1 only where the table changed,
    // so the simulation-only EnvDELETE gives 0.
    const OutcomeCase cases[] = {
        {dbop::EnvADD_R, "Lake", true, false, "1|EnvADD_R|Lake|1"},
        {dbop::EnvCHANGE, "Evaluative Environment", true, false,
         "1|EnvCHANGE|Evaluative Environment|1"},
        {dbop::EnvDELETE, "Evaluative Environment", true, false,
         "1|EnvDELETE|Evaluative Environment|0"},
        {dbop::EnvDELETE_DB, "Evaluative Environment", false, false, "1|||0"},
        {dbop::EnvDELETE_DB, "Evaluative Environment", true, true, "1|||0"},
    };
    // One window serves all cases. OpenConfirmation is called directly, without
    // ConfirmationReturned, so nothing acts on the outcome and the boxes keep "5E+13".
    OpenEnv();
    env->txtVol[0]->setText(QStringLiteral("5E+13"));
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.ok ? " OK" : " Cancel"));
        // The refusing trigger is created only for the last case. It aborts any delete on Env, so
        // that OK returns nothing.
        if (c.refused)
            Exec("CREATE TRIGGER refuse BEFORE DELETE ON Env BEGIN SELECT RAISE(ABORT, 'no'); END");
        env->Label1->SetGrey();
        WhenModalOf<frmConfirmEnv>(
            [&c](frmConfirmEnv* w) { (c.ok ? w->cmdDB_OK : w->cmdDB_Canc)->click(); });
        // OutcomeText turns the returned outcome into the '|'-joined text that the cases list.
        EXPECT_EQ(OutcomeText(env->OpenConfirmation(c.code, c.name)), c.returned);
        EXPECT_EQ(env->cboEnvName->currentText(), "Evaluative Environment");
        EXPECT_EQ(env->txtVol[0]->text(), "5E+13");
        EXPECT_TRUE(env->Label1->IsGrey());
        EXPECT_EQ(WorkflowState.DBOperation, "");
    }
    // EnvCHANGE overwrote row 1 with 5E+13 and EnvADD_R appended "Lake". The simulation deletion,
    // the cancelled deletion and the refused deletion removed nothing.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Evaluative Environment|50000000000000.0|100.0",
                                                Small, "Lake|50000000000000.0|100.0"}));
}

TEST_F(ConfirmTest, RefusedWriteIsReportedAndChangesNothing)
{
    struct Case {
        const char* code;
        const char* trigger;
        const char* raise;
        const char* reason;
    };
    // The reason each trigger's ABORT produces. It ends the message that the window shows.
    const char* const refused = "cannot write table Env: disk says no";
    const Case cases[] = {
        // Added under a new name: an add under a stored one is refused before the table is asked.
        {"EnvADD_R", "INSERT", "ABORT, 'disk says no'", refused},
        {"EnvCHANGE", "UPDATE", "ABORT, 'disk says no'", refused},
        {"EnvDELETE_DB", "DELETE", "ABORT, 'disk says no'", refused},
        // A table that ignores the insert stores nothing: the add is refused, not done.
        {"EnvADD_R", "INSERT", "IGNORE", "table Env did not take the new row; nothing was stored"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.raise);
        // Builds, for example, "CREATE TRIGGER refuse BEFORE INSERT ON Env BEGIN SELECT
        // RAISE(ABORT, 'disk says no'); END", so the one operation under test is stopped by the
        // database itself.
        Exec(std::string("CREATE TRIGGER refuse BEFORE ") + c.trigger +
             " ON Env BEGIN SELECT RAISE(" + c.raise + "); END");
        OpenEnv();
        MsgBoxLog::Clear();
        env->txtVol[0]->setText(QStringLiteral("1E+14"));
        const std::string boxes = BoxTexts(env);
        Seen seen;
        Answer(seen);
        // "Renamed" is not stored, so the EnvADD_R cases reach the table instead of being refused
        // as a duplicate name.
        OpenFromSaveDialog(c.code, "Renamed");
        // Exactly one message box, the database error. The boxes, the rows and the list must stay
        // as they were.
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0].title, "Database Error");
        // The same form as the chemical database's message.
        EXPECT_EQ(Shown()[0].text, "The environment database " + dbPath +
                                       " could not be changed; it is left as it was:\r\n" +
                                       c.reason);
        EXPECT_EQ(rows(), (std::vector<std::string>{Stored, Small}));
        EXPECT_EQ(BoxTexts(env), boxes);
        EXPECT_EQ(ListNames(), "Evaluative Environment|Evaluative Environment (1 km2)");
        ExpectClosedCleanly();
        // The trigger is dropped before the next case creates another with the same name.
        Exec("DROP TRIGGER refuse");
        Form<frmEnvProp>::Unload();
        FlushDeletes();
    }
}

TEST_F(ConfirmTest, MissingDatabaseIsReportedAndNotCreated)
{
    // A path in the scratch directory where no file exists.
    ProgramSetup.EnvDBPath = dir.filePath(QStringLiteral("none.db")).toStdString();
    OpenEnv();
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown()[0].title, "Database Error");
    EXPECT_NE(Shown()[0].text.find(ProgramSetup.EnvDBPath), std::string::npos);
    EXPECT_EQ(ListNames(), "");
    // Opening the window reported the missing file and did not create it.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ProgramSetup.EnvDBPath)));
}

// Edited values under a stored name make Save open the save dialog. Its CHANGE option overwrites
// the row, RENAME adds a new one, and Cancel writes nothing.
TEST_F(ConfirmTest, SaveOfAnEditedStoredEnvironmentGoesThroughTheSaveDialog)
{
    struct Case {
        const char* what;
        int option; // 0 change, 1 rename, -1 cancel the dialog
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"change", 0, {"Evaluative Environment|50000000000000.0|100.0", Small}},
        {"rename", 1, {Stored, Small, "Lake 2|50000000000000.0|100.0"}},
        {"cancel", -1, {Stored, Small}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each iteration restores the table to its two seeded rows and resets row 1's air volume,
        // so the cases do not see each other's writes.
        Exec("DELETE FROM Env WHERE rowid > 2");
        Exec("UPDATE Env SET AirV = 1E+14 WHERE rowid = 1");
        OpenEnv();
        MsgBoxLog::Clear();
        // The edited air volume differs from the stored one. This is what sends Save to the save
        // dialog instead of straight to a confirmation.
        env->txtVol[0]->setText(QStringLiteral("5E+13"));
        std::string title, intro, change, rename, confirmTitle;
        std::vector<std::string> refusals;
        bool foundWhenRefused = false;
        // The callback copies `c` and captures the recorded texts by reference. The dialog's texts
        // are read before any button is clicked.
        WhenModalOf<frmDBMessage>([&, c](frmDBMessage* d) {
            title = d->lblTitle->text().toStdString();
            intro = d->Label2->text().toStdString();
            change = d->optSave[0]->text().toStdString();
            rename = d->optSave[1]->text().toStdString();
            // Cancel closes the dialog without a confirmation, so the nested answer below is never
            // registered.
            if (c.option < 0) {
                d->cmdCancel->click();
                return;
            }
            // Registered before the dialog's OK, so it is waiting when OK opens the confirmation
            // window.
            WhenModalOf<frmConfirmEnv>([&confirmTitle](frmConfirmEnv* w) {
                confirmTitle = w->Label30->text().toStdString();
                w->cmdDB_OK->click();
            });
            if (c.option == 1) {
                // A stored name in other letter case is refused and the dialog stays open; its
                // scan sets the shared field.
                WorkflowState.EnvNameFound = false;
                // The name differs from row 2's only in letter case. OK is refused with a message,
                // and the dialog stays open for another name.
                d->txtNewName->setText(QStringLiteral("EVALUATIVE ENVIRONMENT (1 KM2)"));
                d->cmdOK->click();
                // Records the shared field that the dialog's scan set during the refused OK.
                foundWhenRefused = WorkflowState.EnvNameFound;
                for (const ShownMessage& m : Shown())
                    refusals.push_back(m.title);
                d->txtNewName->setText(QStringLiteral("Lake 2"));
            } else {
                d->optSave[0]->click();
            }
            // The final OK either confirms the CHANGE option or submits the accepted new name
            // "Lake 2".
            d->cmdOK->click();
        });
        env->cmdEPSave->click();

        EXPECT_EQ(title, "Environment Database Message");
        EXPECT_EQ(intro, "The environment you have selected to save is in the\n\rEnvironment "
                         "Database, however one or more of the \n\renvironment properties differ "
                         "from those in the database.");
        EXPECT_EQ(change, "CHANGE the properties of Evaluative Environment in the database.");
        EXPECT_EQ(rename, "RENAME this environment and add to the database.");
        EXPECT_EQ(rows(), c.rows);
        EXPECT_FALSE(Form<frmDBMessage>::Loaded());
        // Only the dialog's Cancel leaves "EnvSAVE" and the grey strip behind. The other paths end
        // in ExpectClosedCleanly.
        if (c.option < 0) {
            // The dialog's Cancel leaves the code and the grey strip.
            EXPECT_EQ(WorkflowState.DBOperation, "EnvSAVE");
            EXPECT_TRUE(env->Label1->IsGrey());
        } else {
            EXPECT_EQ(confirmTitle, c.option == 0 ? "Database Change" : "Database Addition");
            ExpectClosedCleanly();
        }
        // Only the rename path produces a refusal, and only one, under the title this window uses.
        EXPECT_EQ(refusals, c.option == 1 ? std::vector<std::string>{"Duplicate Chemical Name"}
                                          : std::vector<std::string>{});
        EXPECT_EQ(foundWhenRefused, c.option == 1);
        Form<frmEnvProp>::Unload();
        FlushDeletes();
    }
}

TEST_F(ConfirmTest, ChangeOrDeleteOfARowNoLongerStoredIsReported)
{
    // "Gone" is in no row, so both the change and the database deletion report an error naming it
    // and leave the table as it was.
    for (const char* code : {"EnvCHANGE", "EnvDELETE_DB"}) {
        SCOPED_TRACE(code);
        OpenEnv();
        MsgBoxLog::Clear();
        env->cboEnvName->setEditText(QStringLiteral("Gone"));
        Seen seen;
        Answer(seen);
        OpenFromSaveDialog(code);
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0].title, "Database Error");
        EXPECT_NE(Shown()[0].text.find("Gone"), std::string::npos);
        EXPECT_EQ(rows(), (std::vector<std::string>{Stored, Small}));
        EXPECT_EQ(env->cboEnvName->currentText(), "Gone");
        ExpectClosedCleanly();
        Form<frmEnvProp>::Unload();
        FlushDeletes();
    }
}

// The name to confirm shows whole and as typed: a name of 40 characters without a break wraps
// within the name's frame instead of being cut.
TEST_F(ConfirmTest, NameOfFortyCharactersShowsWholeAndAsTyped)
{
    OpenEnv();
    // One name is 40 wide characters with no break. The other holds '&' and tag-like text, which
    // must appear literally because the label uses plain text.
    for (const char* name : {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "Lake & <i>Shore</i>"}) {
        SCOPED_TRACE(name);
        QString shown;
        QImage look;
        bool insideFrame = false;
        WhenModalOf<frmConfirmEnv>([&](frmConfirmEnv* w) {
            shown = w->lblEnvName->text();
            EXPECT_EQ(w->lblEnvName->textFormat(), Qt::PlainText);
            // True when the label's rectangle lies within Frame5's rectangle.
            insideFrame = w->Frame5->rect().contains(w->lblEnvName->geometry());
            // The label is grabbed as an image. InkOnEdge then finds any ink touching the image's
            // border, where a cut name would touch it.
            look = w->lblEnvName->grab().toImage();
            w->cmdDB_Canc->click();
        });
        // EnvADD_R is used so that the confirmation shows the given name instead of the combo
        // box's text. The callback cancels it.
        OpenFromSaveDialog("EnvADD_R", name);
        // Processes deferred deletes, so the next iteration opens a new confirmation window.
        FlushDeletes();
        EXPECT_EQ(shown, QString::fromUtf8(name));
        EXPECT_TRUE(insideFrame);
        ASSERT_FALSE(look.isNull());
        EXPECT_FALSE(InkOnEdge(look, look.rect())) << "the name is cut";
    }
}

// A name that starts with U+FEFF (left by an import from a text file) beside the same name
// without it: each is its own row, shown, compared and written as stored.
TEST_F(ConfirmTest, ChangeWritesTheRowWhoseValuesAreShownWhenANameStartsWithAMark)
{
    // The UTF-8 bytes of U+FEFF. The literal is split because a hex escape would otherwise run on
    // into the following 'E', which is a hex digit.
    const std::string marked = "\xEF\xBB\xBF"
                               "Evaluative Environment";
    // Copies row 1 to rowid 3, then prefixes row 1's name with U+FEFF. Row 1 is now the marked
    // name and row 3 the unmarked one.
    Exec("INSERT INTO Env SELECT * FROM Env WHERE rowid = 1;"
         "UPDATE Env SET Name = char(65279) || Name WHERE rowid = 1;");
    OpenEnv();
    EXPECT_EQ(env->cboEnvName->currentText(), Q(marked));
    EXPECT_EQ(env->cboEnvName->itemText(0), Q(marked));
    env->txtVol[0]->setText(QStringLiteral("5E+13"));
    Seen seen;
    Answer(seen);
    OpenFromSaveDialog("EnvCHANGE");
    const std::string changedMarked = marked + "|50000000000000.0|100.0";
    // Only the marked row took 5E+13. The unmarked copy at rowid 3 keeps 1E+14.
    EXPECT_EQ(rows(), (std::vector<std::string>{changedMarked, Small, Stored}));
    EXPECT_EQ(env->cboEnvName->currentText(), Q(marked)) << "reloaded under its own name";

    // The name without the mark, typed: its own row is loaded and changed.
    QApplication::setActiveWindow(env);
    env->cboEnvName->setFocus();
    env->cboEnvName->setEditText(QStringLiteral("Evaluative Environment"));
    env->txtVol[0]->setFocus();
    // The unmarked row's own air volume is loaded, not the marked row's new 5E+13.
    ASSERT_EQ(env->txtVol[0]->text(), "1E+14");
    env->txtVol[0]->setText(QStringLiteral("6E+13"));
    Answer(seen);
    OpenFromSaveDialog("EnvCHANGE");
    EXPECT_EQ(rows(), (std::vector<std::string>{changedMarked, Small,
                                                "Evaluative Environment|60000000000000.0|100.0"}));
}

// A stored null leaves its box empty: a value typed there differs from it, so Save offers the
// change and the change stores it.
TEST_F(ConfirmTest, AValueTypedIntoTheBoxOfAStoredNullIsChanged)
{
    // Row 1's SoilOC cell becomes NULL, which OpenEnv shows as an empty box in txtOC[2].
    Exec("UPDATE Env SET SoilOC = NULL WHERE rowid = 1");
    OpenEnv();
    ASSERT_EQ(env->txtOC[2]->text(), "");
    env->txtOC[2]->setText(QStringLiteral("0.03"));
    MsgBoxLog::Clear();
    Seen seen;
    // The confirmation answer is registered inside the dialog callback, before the dialog's OK
    // opens the confirmation.
    WhenModalOf<frmDBMessage>([&seen](frmDBMessage* d) {
        d->optSave[0]->click();
        Answer(seen);
        d->cmdOK->click();
    });
    env->cmdEPSave->click();
    // Drops any registered answers that no window used, so they cannot answer a window in a later
    // test.
    CancelPendingModalAnswers();
    EXPECT_TRUE(Shown().empty()) << "not \"already exists\"";
    EXPECT_EQ(seen.title, "Database Change");
    EXPECT_EQ(Rows("Name, SoilOC").front(), "Evaluative Environment|0.03");
}

// A cell that holds no number (null, an infinity) leaves its box empty and is named; that empty
// box equals the cell, so Delete offers the database deletion and removes the row.
TEST_F(ConfirmTest, ACellHoldingNoNumberLeavesItsBoxEmptyAndTheRowCanBeDeleted)
{
    // Each case gives a rowid, the SQL assignment that puts a non-number into it, the column named
    // in the message, the box that should be empty, and the rows left after its deletion.
    const struct {
        int row;
        const char* cell;
        const char* column;
        std::function<QLineEdit*(frmEnvProp*)> box;
        std::vector<std::string> rowsLeft;
    } cases[] = {
        {2,
         "SoilOC = NULL",
         "SoilOC",
         [](frmEnvProp* w) { return w->txtOC[2]; },
         {"Evaluative Environment|Inf|100.0"}},
        {1, "AirV = 9e999", "AirV", [](frmEnvProp* w) { return w->txtVol[0]; }, {}},
    };
    // Both cells are spoiled before the window opens. 9e999 overflows to an infinity in the
    // database, which rows() prints as "Inf".
    for (const auto& c : cases)
        Exec(std::string("UPDATE Env SET ") + c.cell + " WHERE rowid = " + std::to_string(c.row));
    OpenEnv();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        MsgBoxLog::Clear();
        // The list is in rowid order here, so rowid n is at index n - 1.
        env->cboEnvName->setCurrentIndex(c.row - 1);
        env->cboEnvName_Click();
        EXPECT_EQ(c.box(env)->text(), "");
        ASSERT_EQ(Shown().size(), 1u);
        // The message names the column after " holds no number in ", for example "SoilOC".
        EXPECT_NE(Shown()[0].text.find(std::string(" holds no number in ") + c.column + ".\r\n"),
                  std::string::npos)
            << Shown()[0].text;
        Seen seen;
        Answer(seen);
        // The empty box equals the non-number cell, so the values count as unedited and Delete
        // offers the database deletion.
        env->cmdEPDelete_Click();
        EXPECT_EQ(seen.title, "Database Deletion");
        EXPECT_EQ(rows(), c.rowsLeft);
    }
}

// The database file replaced by another one, then deleted, while the window is open: the window
// reads the file the path names now, and reports it missing once it is gone.
TEST_F(ConfirmTest, AFileReplacedUnderTheWindowIsReadAnewAndADeletedOneReported)
{
    OpenEnv();
    const std::string other = dir.filePath(QStringLiteral("other.db")).toStdString();
    // A second scratch database whose row 2 gets air volume 7E+13. It is then renamed over the
    // open window's file.
    MakeScratchDb(other, "TnEnvDB");
    ExecSql(other, "UPDATE Env SET AirV = 7E+13 WHERE rowid = 2;");
    std::filesystem::rename(other, dbPath);

    env->cboEnvName->setCurrentIndex(1);
    // Emitting activated runs the pick handler as a user's choice in the list would, so the row is
    // read from the replacing file.
    emit env->cboEnvName->activated(1);
    EXPECT_EQ(env->txtVol[0]->text(), "7E+13");
    env->txtVol[0]->setText(QStringLiteral("8E+13"));
    Seen seen;
    Answer(seen);
    OpenFromSaveDialog("EnvCHANGE");
    // The second row, the 1 km2 environment, is the one the change wrote.
    EXPECT_EQ(rows()[1], "Evaluative Environment (1 km2)|80000000000000.0|100.0");

    std::filesystem::remove(dbPath);
    MsgBoxLog::Clear();
    env->txtVol[0]->setText(QStringLiteral("9E+13"));
    // The file is gone, so Save's read fails with one message.
    env->cmdEPSave->click();
    ASSERT_EQ(Shown().size(), 1u);
    // rfind(prefix, 0) == 0 tests that the message begins with the prefix.
    EXPECT_EQ(
        Shown()[0].text.rfind("The environment database " + dbPath + " could not be read:\r\n", 0),
        0u)
        << Shown()[0].text;
    // The failed read did not create a new file at the path.
    EXPECT_FALSE(std::filesystem::exists(dbPath));
}

namespace
{

void PickEnv(frmEnvProp* w, const QString& name)
{
    // MatchExactly finds only the item whose text is exactly `name`. The assertion stops the
    // helper alone if the name is not listed.
    const int i = w->cboEnvName->findText(name, Qt::MatchExactly);
    ASSERT_GE(i, 0) << name.toStdString();
    w->cboEnvName->setCurrentIndex(i);
    // The click handler is called directly, because setCurrentIndex alone does not load the row.
    w->cboEnvName_Click();
}

// Save on the window, CHANGE in the save-to-database dialog, then Change.
void SaveAsChange(frmEnvProp* w)
{
    // The confirmation answer is registered inside the dialog callback, so it is waiting when the
    // dialog's OK opens the confirmation.
    WhenModalOf<frmDBMessage>([](frmDBMessage* d) {
        d->optSave[0]->click();
        WhenModalOf<frmConfirmEnv>([](frmConfirmEnv* c) {
            RunAtConfirmationClick();
            c->cmdDB_OK->click();
        });
        d->cmdOK->click();
    });
    // The click handler is called directly, so this also works on a window that no test has shown.
    w->cmdEPSave_Click();
}

// Evaluative Environment (air 1E+14) and EVALUATIVE ENVIRONMENT (air 5E+13), as another
// program may store them: O&K, Change and Delete act on the row picked, and on no other.
class EnvCaseTwins : public EnvTest, public ::testing::WithParamInterface<TwinCase>
{
protected:
    void SetUp() override
    {
        EnvTest::SetUp();
        // Copies the seeded row. It is inserted again below, so that its place relative to the
        // capitalised twin depends on the case.
        const std::string seed = "INSERT INTO Env SELECT * FROM Seed;";
        // Inserts another copy and gives the last inserted row the capitalised name and air volume
        // 5E+13.
        const std::string twin = seed + "UPDATE Env SET Name = 'EVALUATIVE ENVIRONMENT',"
                                        " AirV = 5E+13 WHERE rowid = last_insert_rowid();";
        // Row 1 is moved into a temporary table and deleted from Env. The two copies are then
        // appended with the twin first or second, as `twinFirst` says, after the 1 km2 row.
        Exec("CREATE TEMP TABLE Seed AS SELECT * FROM Env WHERE rowid = 1;"
             "DELETE FROM Env WHERE rowid = 1;" +
             (GetParam().twinFirst ? twin + seed : seed + twin));
        OpenEnv();
        PickEnv(env, Q(picked()));
        // The pick loaded the picked row's own volume, 5E+13 for the twin and 1E+14 for the
        // original.
        ASSERT_EQ(env->txtVol[0]->text(), GetParam().pickTwin ? "5E+13" : "1E+14");
    }

    std::string picked() const
    {
        // The picked name exactly as stored, for use in comparisons with the window and the table.
        return GetParam().pickTwin ? "EVALUATIVE ENVIRONMENT" : "Evaluative Environment";
    }
    std::vector<std::string> RowsWithPicked(const char* row) const
    {
        // Gives TwinRows the three rows' name and air volume. `row` is the picked row's new text,
        // or nullptr when it has been deleted.
        return TwinRows(GetParam(), "Evaluative Environment (1 km2)|1000000000.0",
                        "Evaluative Environment|100000000000000.0",
                        "EVALUATIVE ENVIRONMENT|50000000000000.0", row);
    }
};

} // namespace

TEST_P(EnvCaseTwins, OKAcceptsThePickedRowAsStored)
{
    MsgBoxLog::Clear();
    // OK with unedited values accepts the picked row with no message asking to save.
    env->cmdEPOK_Click();
    EXPECT_TRUE(Shown().empty()) << "asked whether to go on without saving";
    EXPECT_FALSE(env->isVisible());
    EXPECT_EQ(EnvParams.EnvName, picked());
    // The accepted volume is the picked row's own.
    EXPECT_FLOAT_EQ(EnvParams.Volume[Air], GetParam().pickTwin ? 5E+13f : 1E+14f);
}

TEST_P(EnvCaseTwins, ChangeWritesThePickedRowAlone)
{
    MsgBoxLog::Clear();
    env->txtVol[0]->setText(QStringLiteral("6E+13"));
    SaveAsChange(env);
    // Only the picked row carries 6E+13. The twin keeps its stored air volume.
    EXPECT_EQ(Rows("Name, AirV"), RowsWithPicked((picked() + "|60000000000000.0").c_str()));
    EXPECT_EQ(env->cboEnvName->currentText(), Q(picked()));
    EXPECT_TRUE(Shown().empty());
}

TEST_P(EnvCaseTwins, DeleteRemovesThePickedRowAlone)
{
    // Captured before Delete, so the confirmation must show the picked row's own value.
    const std::string airVolume = env->txtVol[0]->text().toStdString();
    std::string seen;
    WhenModalOf<frmConfirmEnv>([&seen](frmConfirmEnv* c) {
        seen = c->Label30->text().toStdString() + "|" + c->lblEnvName->text().toStdString() + "|" +
               c->lblVol[0]->text().toStdString();
        c->cmdDB_OK->click();
    });
    env->cmdEPDelete_Click();
    EXPECT_EQ(seen, "Database Deletion|" + picked() + "|" + airVolume);
    EXPECT_EQ(Rows("Name, AirV"), RowsWithPicked(nullptr));
}

// TwinCases() gives each combination of stored order and picked row, and TwinCaseName names each
// instance.
INSTANTIATE_TEST_SUITE_P(StoredAndPicked, EnvCaseTwins, TwinCases(), TwinCaseName);

// A name another program stored in Latin-1 (not UTF-8) shows with a replacement character: its
// pick loads its own row, and a change keeps its bytes.
TEST_F(ConfirmTest, ANameNotStoredAsUtf8IsPickedAndChangedAsStored)
{
    // Stores row 2's name as raw bytes cast to text, which are not valid UTF-8.
    Exec("UPDATE Env SET Name = CAST(x'4C616BE9' AS TEXT) WHERE rowid = 2;");
    OpenEnv();
    MsgBoxLog::Clear();
    // The name as listed, with the invalid byte shown as U+FFFD.
    const QString shown = QStringLiteral("Lak\uFFFD");
    PickEnv(env, shown);
    EXPECT_EQ(env->txtVol[0]->text(), "1E+09") << "the row picked is loaded";
    env->txtVol[0]->setText(QStringLiteral("2E+09"));
    SaveAsChange(env);
    // hex(Name) lets the comparison see the stored bytes instead of their decoded text.
    EXPECT_EQ(Rows("hex(Name), AirV"),
              (std::vector<std::string>{"4576616C75617469766520456E7669726F6E6D656E74|"
                                        "100000000000000.0",
                                        "4C616BE9|2000000000.0"}))
        << "the name keeps its bytes, the other row is left as it was";
    EXPECT_EQ(env->cboEnvName->currentText(), shown) << "reloaded";
    EXPECT_TRUE(Shown().empty());
}

// Another program takes the file just as the reload after a change or a deletion begins: the
// reload says so, the window keeps what it showed under its name, and once the file can be read
// again the next search, or leaving the name box unchanged, fills the list.
TEST_F(ConfirmTest, AReloadThatCannotReadTheFileKeepsTheWindowAndTheNextReadFillsTheList)
{
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* airVolume;
        const char* listed;
    } cases[] = {
        {"change",
         [this] {
             env->txtVol[0]->setText(QStringLiteral("2E+09"));
             SaveAsChange(env);
         },
         "2E+09", "Evaluative Environment|Evaluative Environment (1 km2)"},
        {"delete",
         [this] {
             WhenModalOf<frmConfirmEnv>([](frmConfirmEnv* c) { c->cmdDB_OK->click(); });
             env->cmdEPDelete_Click();
         },
         "1E+09", "Evaluative Environment"},
    };
    // Each write is run twice, once refilling the list by a search and once by leaving the name
    // box.
    for (const Case& c : cases)
        for (const bool leaveBox : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (leaveBox ? ", name box left" : ", search"));
            // Each run starts from the two seeded rows, with row 2's air volume set to 1E+09.
            Exec("DELETE FROM Env WHERE rowid > 2; UPDATE Env SET AirV = 1E+09 WHERE rowid = 2;");
            OpenEnv();
            PickEnv(env, QStringLiteral("Evaluative Environment (1 km2)"));
            MsgBoxLog::Clear();
            // Holds the file from the moment the name box is emptied until Release, so the reload
            // that follows the write cannot read it.
            LockWhenNameEmptied lock(env->cboEnvName, dbPath);
            c.write();
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_NE(Shown()[0].text.find("was changed, but could not be read again"),
                      std::string::npos)
                << Shown()[0].text;
            EXPECT_EQ(env->cboEnvName->currentText(), "Evaluative Environment (1 km2)");
            EXPECT_EQ(env->txtVol[0]->text(), c.airVolume);
            lock.Release();
            // Casting to void lets both branches of the conditional share one type, whatever
            // Search_EnvDB returns.
            leaveBox ? env->cboEnvName_LostFocus() : void(env->Search_EnvDB());
            // After the change both names are listed again. After the deletion only the first row
            // is left.
            EXPECT_EQ(ListNames(), c.listed);
            EXPECT_EQ(env->cboEnvName->currentText(), "Evaluative Environment (1 km2)");
            // Each run gets a new scratch database, so the next run starts with an unlocked file.
            TearDown();
            ASSERT_TRUE(QFile::remove(QString::fromStdString(dbPath)));
            SetUp();
        }
}

// Every text of the window stands whole, clear of the others, whatever the operation.
TEST_F(ConfirmTest, EveryLabelStandsWholeInEveryCode)
{
    OpenEnv();
    for (const char* code :
         {"EnvADD", "EnvADD_R", "EnvCHANGE", "EnvDELETE_DB", "EnvDELETE", "EnvDELETE_SIM"}) {
        SCOPED_TRACE(code);
        const QString name =
            code == dbop::EnvADD_R ? QStringLiteral("Lake 2") : env->cboEnvName->currentText();
        // Opens the confirmation for the code through the lambda and closes it with the Cancel
        // button named by the member pointer. The expected result, an empty list, means no label
        // text is cut or overlaps another.
        EXPECT_EQ(LabelsNotStandingWholeOnOpening(
                      &frmConfirmEnv::cmdDB_Canc,
                      [this, code, &name] { env->OpenConfirmation(code, name); }),
                  std::vector<std::string>{});
        FlushDeletes();
    }
}

TEST_F(ConfirmTest, SaveDialogKeysFollowTheFocus)
{
    OpenEnv();
    env->txtVol[0]->setText(QStringLiteral("5E+13"));
    bool opened = false;
    WhenModalOf<frmDBMessage>([&opened](frmDBMessage* d) {
        opened = true;
        // CheckSaveDialogKeys drives the dialog's keys for the "EnvSAVE" code. The dialog must
        // then close through its Cancel.
        CheckSaveDialogKeys(d, "EnvSAVE");
    });
    env->cmdEPSave->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(WorkflowState.DBOperation, "EnvSAVE") << "closed by its Cancel";
    // Driving the keys wrote nothing to the table.
    EXPECT_EQ(Rows("Name, AirV, AirT"), (std::vector<std::string>{Stored, Small}));
}

// Another program rewrites the table as the window's write begins: the write reaches the row the
// window shows (by its name, not by where it stood), every other row keeps every cell, and a row
// that is gone, or no longer one row, or a name stored meanwhile, is written to nowhere and said.
TEST_F(ConfirmTest, AWriteReachesOnlyTheShownRowWhileAnotherProgramRewritesTheTable)
{
    // Adds a third row, a copy of row 1 renamed "Lake", so the rewrite can move rows around the
    // one shown.
    const std::string prelude =
        "INSERT INTO Env SELECT * FROM Env WHERE rowid = 1; UPDATE Env SET Name = 'Lake' "
        "WHERE rowid = 3;";
    const QString shown = QStringLiteral("Evaluative Environment (1 km2)");
    // Each case gives the SQL run before the window opens, the command, and the rewrite that
    // another program makes as the write begins.
    for (const RewriteCase& c : RewriteCases("Env", "Name", "Evaluative Environment",
                                             shown.toStdString(), "AirV = 5E+13", "FRESH")) {
        SCOPED_TRACE(c.what);
        Exec(prelude);
        Exec(c.before);
        OpenEnv();
        // An Add types a name not yet stored. Change and Delete pick the shown row.
        if (c.command == WriteCommand::Add) {
            env->cboEnvName->setEditText(QStringLiteral("Fresh"));
        } else {
            PickEnv(env, shown);
            if (c.command == WriteCommand::Change)
                env->txtVol[0]->setText(QStringLiteral("5E+13"));
        }
        MsgBoxLog::Clear();
        {
            // The rewrite lives only within this block. It is gone before the rows are read back.
            RewriteAsWriteBegins rewrite(dbPath, c);
            Seen seen;
            if (c.command == WriteCommand::Change) {
                SaveAsChange(env);
            } else {
                Answer(seen);
                (c.command == WriteCommand::Delete ? env->cmdEPDelete : env->cmdEPSave)->click();
            }
        }
        // ExpectedRows builds, from the same prelude and case, the rows the table must hold
        // afterwards.
        EXPECT_EQ(Rows("*"), ExpectedRows("TnEnvDB", "Env", prelude, c));
        // An empty `intended` means the write should reach no row. One database error must then
        // name the quoted name, "FRESH" for an add.
        if (c.intended.empty()) {
            EXPECT_EQ(Shown().size(), 1u);
            // Guards against indexing an empty log when the count check above fails.
            const std::string text = Shown().empty() ? "" : Shown()[0].text;
            EXPECT_EQ(text.rfind("The environment database " + dbPath +
                                     " could not be changed; it is left as it was:\r\n",
                                 0),
                      0u)
                << text;
            EXPECT_NE(text.find(c.command == WriteCommand::Add ? "\"FRESH\""
                                                               : "\"" + shown.toStdString() + "\""),
                      std::string::npos)
                << text;
        } else {
            // A write that reached its row shows no message.
            EXPECT_TRUE(Shown().empty()) << Shown()[0].text;
        }
        TearDown();
        ASSERT_TRUE(QFile::remove(QString::fromStdString(dbPath)));
        SetUp();
    }
}

// Tables another tool made (a file in UTF-16, a conflict rule, a numeric or untyped name column
// holding names stored as a number and as a blob) and another program moving the rows while a
// pick reads one: the window shows and writes exactly the row it names, every other row keeps
// every cell, and a write the table would store otherwise is refused and said.
TEST_F(ConfirmTest, AWriteStoresWhatTheWindowShowsOrNothingInTablesOtherToolsMade)
{
    const QString shown = QStringLiteral("Evaluative Environment (1 km2)");
    for (const ToolTableCase& c : ToolTableCases("Env", "Name", "Evaluative Environment",
                                                 shown.toStdString(), "AirV = 5E+13")) {
        SCOPED_TRACE(c.what + std::string(" ") + c.added);
        // Removes the database file and its -wal and -shm companions, so MakeToolTable starts from
        // nothing.
        for (const char* file : {"", "-wal", "-shm"})
            QFile::remove(QString::fromStdString(dbPath + file));
        MakeToolTable(dbPath, "TnEnvDB", c);
        MsgBoxLog::Clear();
        OpenEnv();
        const std::vector<ShownMessage> loaded = Shown();
        // Tables whose name column holds non-text names report them once at opening. The others
        // open silently.
        ASSERT_EQ(loaded.size(), c.namesLeftOut ? 1u : 0u);
        if (c.namesLeftOut) {
            EXPECT_EQ(loaded[0].text,
                      "The environment database " + dbPath +
                          " holds 2 rows whose names are not a text (a number, a blob or no "
                          "value). They are left out of the list of names: they cannot be shown, "
                          "changed or deleted here.");
            // The two names that are text are still listed.
            EXPECT_EQ(ListNames(), "Evaluative Environment|" + shown.toStdString());
        }
        MsgBoxLog::Clear();
        if (c.command == WriteCommand::Add) {
            env->cboEnvName->setEditText(QString::fromStdString(c.added));
        } else {
            // Rewrites the table when the pick's seek finds the row, as another program moving
            // rows would.
            RewriteWhenSeekFinds moving(dbPath, c.duringPick);
            PickEnv(env, shown);
            ASSERT_TRUE(Shown().empty()) << Shown()[0].text;
            if (c.command == WriteCommand::Change)
                env->txtVol[0]->setText(QStringLiteral("5E+13"));
        }
        if (c.command == WriteCommand::Change) {
            SaveAsChange(env);
        } else {
            Seen seen;
            Answer(seen);
            (c.command == WriteCommand::Delete ? env->cmdEPDelete : env->cmdEPSave)->click();
        }
        // ExpectedToolRows gives the rows that this tool-made table must hold after the write.
        EXPECT_EQ(Rows("*"), ExpectedToolRows("TnEnvDB", "Env", c));
        if (c.intended.empty()) {
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_EQ(Shown()[0].text.rfind("The environment database " + dbPath +
                                                " could not be changed; it is left as it was:\r\n",
                                            0),
                      0u)
                << Shown()[0].text;
        } else {
            EXPECT_TRUE(Shown().empty()) << Shown()[0].text;
        }
        // Tears down and removes the files, so the next case builds its own tool-made table.
        TearDown();
        for (const char* file : {"", "-wal", "-shm"})
            QFile::remove(QString::fromStdString(dbPath + file));
        SetUp();
    }
}
