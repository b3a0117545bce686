// The chemical window driven offscreen against a scratch chemical database: loading, picking,
// the input checks, O&K / Cancel / New Chemical, the type modes, Save and Delete codes, the
// half-life and "Negligible" rules and the arrow keys.
#include "app/frmMain.h"
#include "chemical/chemcolumns.h"
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "common/inputboxes.h"
#include "help/frmHelp3.h"
#include "model/dbops.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/titlestrip.h"
#include "tests/chemical/chemfixture.h"
#include "tests/support/modal.h"
#include "widgets/OrlaCheckBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The box text as std::string, so expectations compare it with plain string literals.
std::string Text(const QLineEdit* b)
{
    return b->text().toStdString();
}

// The focus is on the box (for the name box: on it or on its line edit).
bool HasFocus(frmChemProp* w, QWidget* box)
{
    // An editable combo box passes focus to its own line edit, so for a combo box a focus widget
    // whose parent is the box also counts; for any other widget only the widget itself does.
    QWidget* f = w->focusWidget();
    return f == box || (f && f->parentWidget() == box && qobject_cast<QComboBox*>(box));
}

using ChemProp = ChemWindowTest;

// Atrazine's rowid becomes 100, so it sorts first in the list (index 0) but is last in table
// order. The window therefore shows Benzene, the first row by rowid, in a list of 12 names, with
// lblChemType "1" and only the type-1 frame visible.
TEST_F(ChemProp, OpensOnTheTablesFirstRowWithASortedList)
{
    // Another name sorts first, but the window opens on the first row in table order.
    Exec("UPDATE Chemicals SET rowid = 100 WHERE ChemName = 'Atrazine';");
    Open();
    EXPECT_EQ(BoxText(w->cboChemName), "Benzene");
    ASSERT_EQ(w->cboChemName->count(), 12);
    EXPECT_EQ(w->cboChemName->itemText(0).toStdString(), "Atrazine");
    EXPECT_EQ(w->cboChemName->itemText(1).toStdString(), "Benzene");
    EXPECT_EQ(w->cboChemName->itemText(2).toStdString(), "Example Type 2 Chemical");
    EXPECT_EQ(w->lblChemType->text().toStdString(), "1");
    EXPECT_TRUE(w->fmType1->isVisibleTo(w));
    EXPECT_FALSE(w->fmType2->isVisibleTo(w));
    EXPECT_EQ(Text(w->txtMolMass), "78.11");
    EXPECT_EQ(Text(w->txtChemT1Data[1]), "1780");
    EXPECT_EQ(w->Label8->text().toStdString(), "Water Solubility (g/m\u00b3)");
    EXPECT_EQ(w->Label26->text().toStdString(), "Melting Point  (\u00b0C)");
    EXPECT_EQ(w->lblDataTemp->text().toStdString(), "Data Temperature (\u00b0C)");
    EXPECT_EQ(WorkflowState.DBOperation, "");
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    EXPECT_EQ(ChemParams.ChemName, "") << "browsing writes nothing into the model";
}

// The type-3 box is written before the pick to show that picking a type-2 row only switches frames
// and fills that type's boxes; hidden boxes keep their text.
TEST_F(ChemProp, TypeRowsShowOnlyTheirFrameAndKeepOtherBoxes)
{
    Open();
    w->txtChemT3Data[0]->setText("keep");
    Pick("Example Type 2 Chemical");
    EXPECT_EQ(w->lblChemType->text().toStdString(), "2");
    EXPECT_FALSE(w->fmType1->isVisibleTo(w));
    EXPECT_TRUE(w->fmType2->isVisibleTo(w));
    EXPECT_FALSE(w->fmType3->isVisibleTo(w));
    EXPECT_EQ(Text(w->txtChemT2Data[1]), "100000000");
    EXPECT_EQ(Text(w->txtChemT1Data[1]), "1780") << "type-1 boxes keep what they held";
    EXPECT_EQ(Text(w->txtChemT3Data[0]), "keep");
    // The stored 1E+11 sediment half-life shows as 1.00E+11 with its box ticked.
    EXPECT_EQ(Text(w->txtHL[6]), "1.00E+11");
    // The sediment half-life sits at 1E+11, so its Negligible box is ticked; the box before it
    // holds a smaller value and stays unticked.
    EXPECT_EQ(w->chkHL[6]->Value(), 1);
    EXPECT_EQ(w->chkHL[5]->Value(), 0);

    Pick("Example Type 3 Chemical");
    EXPECT_TRUE(w->fmType3->isVisibleTo(w));
    EXPECT_FALSE(w->fmType2->isVisibleTo(w));
    EXPECT_EQ(Text(w->txtChemT3Data[0]), "10000000");
}

TEST_F(ChemProp, MissingDatabaseIsReportedAndTheWindowOpensEmpty)
{
    // The path names a file that does not exist in the temporary directory.
    dbPath_ = dir_.filePath("gone.db").toStdString();
    Open();
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    // The same form as the environment database's message.
    EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Database Error");
    // rfind with position 0 returns 0 only when the text begins with the prefix. The prefix ends
    // with CRLF, after which SQLite's own error text follows, checked by "unable to open".
    EXPECT_EQ(MsgBoxLog::Shown()[0].text.rfind(
                  "The chemical database " + dbPath_ + " could not be read:\r\n", 0),
              0u)
        << MsgBoxLog::Shown()[0].text;
    EXPECT_NE(MsgBoxLog::Shown()[0].text.find("unable to open"), std::string::npos);
    EXPECT_EQ(w->cboChemName->count(), 0);
    EXPECT_EQ(BoxText(w->cboChemName), "");
    // Opening the missing file only for reading must not create it.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dbPath_)));
}

// The load reports the failure once. Three later leavings of the name box with new names add
// nothing. Hiding and showing starts a new opening, so the next failed lookup reports once more,
// giving 2.
TEST_F(ChemProp, AMissingDatabaseIsReportedOncePerOpening)
{
    dbPath_ = dir_.filePath("gone.db").toStdString();
    Open();
    EXPECT_EQ(MsgBoxLog::Shown().size(), 1u) << "the load reports it";
    for (const char* name : {"A", "B", "C"}) {
        w->cboChemName->setEditText(name);
        w->cboChemName_LostFocus();
    }
    EXPECT_EQ(MsgBoxLog::Shown().size(), 1u) << "leaving the name box does not repeat it";
    w->hide();
    w->show();
    for (const char* name : {"D", "E"}) {
        w->cboChemName->setEditText(name);
        w->cboChemName_LostFocus();
    }
    EXPECT_EQ(MsgBoxLog::Shown().size(), 2u) << "once more in the next opening";
}

TEST_F(ChemProp, EmptyTablesAndNullsAreWalkedSafely)
{
    // With no rows the list and name stay empty and no message is shown; a typed name searches as
    // NotFound, and leaving the box must not fail.
    Exec("DELETE FROM Chemicals;");
    Open();
    EXPECT_EQ(w->cboChemName->count(), 0);
    EXPECT_EQ(BoxText(w->cboChemName), "");
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    w->cboChemName->setEditText("Anything");
    EXPECT_EQ(w->Search_ChemDB(), SeekResult::NotFound);
    w->cboChemName_LostFocus();

    // A row without a name is left out of the list and never matches; a null value empties
    // its box (never the previous chemical's value under the new name), reported once with the
    // row and the columns.
    Exec("INSERT INTO Chemicals (ChemName, Type, MW) VALUES (NULL, 1, 5);"
         "INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, "
         "HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S) "
         "VALUES ('Bare', 1, NULL, 7, 1, 1, 1, 1, 1, 1, 1, 2, 3);");
    // "previous" is put in the MW box to prove that Bare's null MW empties the box rather than
    // leaving the old text under the new name.
    w->txtMolMass->setText("previous");
    w->cboChemName->setEditText("Bare");
    w->cboChemName_LostFocus();
    EXPECT_EQ(Text(w->txtMolMass), "");
    EXPECT_EQ(Text(w->txtDataTemp), "7");
    EXPECT_EQ(Text(w->txtChemT1Data[3]), "");
    // One message names the row in quotes and lists its null number columns in table order. Here
    // these are MW, VP and MP, the last of which feeds txtChemT1Data[3].
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Database Error");
    EXPECT_NE(MsgBoxLog::Shown()[0].text.find("\"Bare\""), std::string::npos);
    EXPECT_NE(MsgBoxLog::Shown()[0].text.find("no number in MW, VP, MP."), std::string::npos)
        << MsgBoxLog::Shown()[0].text;
    EXPECT_EQ(w->Search_ChemDB(), SeekResult::Found);
    MsgBoxLog::Clear();
    // After the reload the list holds only Bare, since the nameless row is left out. The shown
    // first row in table order is the nameless one, whose empty cells give exactly one message.
    w->ReloadFromTable(dbop::ChemDELETE_DB, "");
    EXPECT_EQ(w->cboChemName->count(), 1);
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u) << "the nameless first row has empty cells";
}

// 'abc' and '12abc' both count as no number, so the MW and VP boxes are emptied while Toluene's
// solubility, 515, still shows. One message names both columns, using the exact text built from
// where and after.
TEST_F(ChemProp, TextInANumberCellOrAMissingColumnEmptiesItsBox)
{
    // A table made without STRICT, as another tool may make it: its number columns can hold text.
    Exec("CREATE TABLE Loose AS SELECT * FROM Chemicals; DROP TABLE Chemicals;"
         "ALTER TABLE Loose RENAME TO Chemicals;"
         "UPDATE Chemicals SET MW = 'abc', VP = '12abc' WHERE ChemName = 'Toluene';");
    Open();
    const std::string where = "The row \"Toluene\" of the chemical database " + dbPath_;
    const std::string after = ".\r\nThose boxes are left empty; please enter their values.";
    Pick("Toluene");
    EXPECT_EQ(Text(w->txtMolMass), "") << "the stored text is no molar mass";
    EXPECT_EQ(Text(w->txtChemT1Data[2]), "");
    EXPECT_EQ(Text(w->txtChemT1Data[1]), "515");
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].text, where + " holds no number in MW, VP" + after);
    // The stored cell holds the text '12abc', so a box reading 12 must still compare unequal.
    w->txtChemT1Data[2]->setText("12");
    EXPECT_FALSE(w->CompareFields()) << "a cell holding text never equals the box";

    // With MP gone every row load reports. Picking Benzene gives message 0; Toluene gives message
    // 1, which names the text cells and then the missing column.
    Exec("ALTER TABLE Chemicals DROP COLUMN MP;");
    MsgBoxLog::Clear();
    Pick("Benzene");
    Pick("Toluene");
    EXPECT_EQ(Text(w->txtChemT1Data[3]), "");
    ASSERT_EQ(MsgBoxLog::Shown().size(), 2u);
    EXPECT_EQ(MsgBoxLog::Shown()[1].text, where +
                                              " holds no number in MW, VP, and no value in MP: "
                                              "the table has no such column" +
                                              after);
}

// A view in place of table Chemicals: its rows have no row ids, so no row of it can be read or
// written as a row of the table. The load says so once, in the database failure text, and blames
// no cell.
TEST_F(ChemProp, AViewInPlaceOfTheTableIsReportedAsATableThatCannotBeRead)
{
    // Chemicals becomes a view over the renamed table. The file's bytes are taken before the
    // window opens, to prove afterwards that nothing was written.
    Exec("ALTER TABLE Chemicals RENAME TO Stored; CREATE VIEW Chemicals AS SELECT * FROM Stored;");
    const std::string before = Bytes();
    Open();
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Database Error");
    EXPECT_EQ(MsgBoxLog::Shown()[0].text,
              "The chemical database " + dbPath_ +
                  " could not be read:\r\nChemicals cannot be read as a "
                  "table: it is a view, whose rows have no row ids");
    w->cboChemName->setEditText("Toluene");
    w->cboChemName_LostFocus();
    EXPECT_EQ(MsgBoxLog::Shown().size(), 1u) << "reported once per opening";
    EXPECT_EQ(Text(w->txtMolMass), "");
    EXPECT_EQ(Bytes(), before);
    // Failed, not NotFound, so a name on an unreadable table is never treated as new.
    EXPECT_EQ(w->Search_ChemDB(), SeekResult::Failed) << "never taken for a name not stored";
}

// Search compares names without regard to letter case but otherwise exactly: " Benzene" with a
// leading blank and the prefix "Benzen" are not found. The later part checks that picks and
// leavings need the exact case.
TEST_F(ChemProp, SearchIgnoresCasePickAndLeavingAreExact)
{
    Exec("INSERT INTO Chemicals (ChemName, Type, MW) VALUES ('BENZENE', 1, 1);");
    Open();
    struct Case {
        const char* typed;
        bool found;
    } cases[] = {{"benzene", true},
                 {"BENZENE", true},
                 {" Benzene", false},
                 {"Benzen", false},
                 {"p,p'-ddt", true}};
    for (const auto& c : cases) {
        w->cboChemName->setEditText(c.typed);
        EXPECT_EQ(w->Search_ChemDB(), c.found ? SeekResult::Found : SeekResult::NotFound)
            << c.typed;
    }
    // The first row in table order wins the search.
    w->cboChemName->setEditText("benzene");
    w->Search_ChemDB();
    EXPECT_EQ(w->dBChemData.Field("MW")->Number(), 78.11);

    Pick("BENZENE");
    EXPECT_EQ(Text(w->txtMolMass), "1") << "the pick loads exactly the picked name";
    w->cboChemName->setEditText("toluene");
    w->cboChemName_LostFocus();
    EXPECT_EQ(Text(w->txtMolMass), "1") << "leaving the box with other letter case loads nothing";
    w->cboChemName->setEditText("Toluene");
    w->cboChemName_LostFocus();
    EXPECT_EQ(Text(w->txtMolMass), "92.14");
}

// Searches, a pick, a leaving and Cancel only read. Afterwards the directory must hold just the
// database, with no journal or other file beside it, and its bytes must be unchanged.
TEST_F(ChemProp, ReadingTheTableLeavesItsFileAsItWas)
{
    const std::string before = Bytes();
    Open();
    for (const char* typed : {"toluene", "Not Stored", "Benzene"}) {
        w->cboChemName->setEditText(typed);
        w->Search_ChemDB();
    }
    Pick("Toluene");
    w->cboChemName->setEditText("Atrazine");
    w->cboChemName_LostFocus();
    w->cdmCPCanc_Click();
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"TnChemDB.db"});
    EXPECT_TRUE(Bytes() == before) << "the file was written by reading it";
}

// However a name comes to be shown, the list's current entry is that name: the open list
// highlights it and Down moves on from it.
TEST_F(ChemProp, TheListsCurrentEntryIsTheShownName)
{
    struct Case {
        const char* what;
        std::function<void()> show;
        const char* shown;
    } cases[] = {
        {"the load", [] {}, "Benzene"},
        {"a pick that cannot be read",
         [this] {
             // The exclusive lock makes the pick unreadable, so Benzene stays shown.
             ExclusiveLock lock(dbPath_);
             Pick("Toluene");
         },
         "Benzene"},
        {"a name typed", [this] { w->cboChemName->setEditText("Lindane"); }, "Lindane"},
        {"Cancel and the next opening",
         [this] {
             Pick("Toluene");
             w->cdmCPCanc_Click();
             w->show();
             w->Activate();
         },
         "Benzene"},
        {"the reload after a change", [this] { w->ReloadFromTable(dbop::ChemCHANGE, "Pyrene"); },
         "Pyrene"},
    };
    // Each case starts from a fresh window. At the end of the case TearDown runs, the file is
    // removed and SetUp builds it again, so a pick, lock or reload of one case cannot carry into
    // the next.
    for (const Case& c : cases) {
        Open();
        QComboBox* box = w->cboChemName;
        c.show();
        // The messages raised by a case, such as the locked-file report, are not what this test
        // checks.
        MsgBoxLog::Clear();
        ASSERT_EQ(BoxText(box), c.shown) << c.what;
        const int row = box->currentIndex();
        EXPECT_EQ(box->itemText(row).toStdString(), c.shown) << c.what;
        box->showPopup();
        // The open list must highlight the same row that currentIndex reports.
        EXPECT_EQ(box->view()->currentIndex().row(), row) << c.what;
        box->hidePopup();
        // Down steps from the current entry, so it shows item row+1 only if the current index
        // follows the shown name.
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(box->currentText(), box->itemText(row + 1)) << c.what;
        TearDown();
        ASSERT_TRUE(QFile::remove(QString::fromStdString(dbPath_)));
        SetUp();
    }
}

// Leaving the box with the shown name unchanged keeps edits, such as 80 or 93. A changed name
// loads its row, so Toluene's 92.14 replaces the edit.
TEST_F(ChemProp, LeavingTheNameBoxKeepsEditsUnlessTheNameChanged)
{
    Open();
    w->txtMolMass->setText("80");
    w->cboChemName_LostFocus();
    EXPECT_EQ(Text(w->txtMolMass), "80") << "the shown row's edits survive passing the name box";
    w->cboChemName->setEditText("Toluene");
    w->cboChemName_LostFocus();
    EXPECT_EQ(Text(w->txtMolMass), "92.14");
    w->txtMolMass->setText("93");
    w->cboChemName_LostFocus();
    EXPECT_EQ(Text(w->txtMolMass), "93");
}

TEST_F(ChemProp, TheFirstLeavingOfTheNameBoxKeepsEdits)
{
    // A table missing a column: every load of the row reports it.
    Exec("ALTER TABLE Chemicals DROP COLUMN MP;");
    Open();
    // The window is made active so that the Tab key really moves focus out of the name box, as it
    // would for the user.
    QApplication::setActiveWindow(w);
    ASSERT_EQ(TakeTitles(), std::vector<std::string>{"Database Error"});
    w->txtMolMass->setText("80");
    w->cboChemName->setFocus();
    QTest::keyClick(w->cboChemName->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(Text(w->txtMolMass), "80") << "passing the unchanged name reloaded the row";
    EXPECT_TRUE(TakeTitles().empty()) << "the row's missing column reported again";

    // A typed name loads its row once when the box is left.
    w->cboChemName->setFocus();
    w->cboChemName->setEditText("Toluene");
    QTest::keyClick(w->cboChemName->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(Text(w->txtMolMass), "92.14");
    EXPECT_EQ(TakeTitles(), std::vector<std::string>{"Database Error"});
}

// While the lock holds, picking Toluene fails: the name stays Benzene, the edit 80 stays, and one
// message carries SQLite's "database is locked". Once the lock's scope ends, the same pick loads
// 92.14.
TEST_F(ChemProp, APickThatCannotBeReadKeepsTheShownChemicalUnderItsName)
{
    Open();
    w->txtMolMass->setText("80");
    {
        ExclusiveLock lock(dbPath_);
        Pick("Toluene");
        EXPECT_EQ(BoxText(w->cboChemName), "Benzene") << "another row's values under the name";
        EXPECT_EQ(Text(w->txtMolMass), "80") << "the shown chemical and its edit stay";
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
        EXPECT_NE(MsgBoxLog::Shown()[0].text.find("database is locked"), std::string::npos)
            << MsgBoxLog::Shown()[0].text;
        w->cboChemName_LostFocus();
        EXPECT_EQ(MsgBoxLog::Shown().size(), 1u) << "shown once";
    }
    Pick("Toluene");
    EXPECT_EQ(Text(w->txtMolMass), "92.14");
}

TEST_F(ChemProp, EnterInTheNameBoxPressesOkWithoutReloadingTheRow)
{
    Open();
    w->txtMolMass->setText("80");
    w->cboChemName->setFocus();
    // Script answer 2 cancels the question. The MW edit 80 no longer matches Benzene's row, so O&K
    // asks "Not in Database", and Cancel keeps the window shown.
    MsgBoxLog::StartScript({2});
    QTest::keyClick(w->cboChemName->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Text(w->txtMolMass), "80") << "Enter must not pick the name again and drop the edit";
    w->txtDataTemp->setFocus();
    EXPECT_EQ(Text(w->txtMolMass), "80") << "leaving the unchanged name keeps the edit";
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u) << "Enter presses O&K, which asks about the edit";
    EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Not in Database");
    EXPECT_TRUE(w->isVisible());
}

// Boxes are read as numbers. Trailing zeros still match 78.11, while 78.1100001 and 78 do not.
// "78.11abc" matches because its leading number is read. An empty box never equals a stored
// number.
TEST_F(ChemProp, ComparisonReadsBoxesAsNumbers)
{
    Open();
    struct Case {
        const char* mw;
        bool same;
    } cases[] = {{"78.11", true}, {"78.110", true},   {"78.1100001", false},
                 {"78", false},   {"78.11abc", true}, {"", false}};
    for (const auto& c : cases) {
        w->txtMolMass->setText(c.mw);
        // The search positions dBChemData on Benzene's row, which CompareFields then compares with
        // the boxes.
        ASSERT_EQ(w->Search_ChemDB(), SeekResult::Found);
        EXPECT_EQ(w->CompareFields(), c.same) << c.mw;
    }
    // A column without a value (null) counts as equal to an empty box only.
    w->txtMolMass->setText("78.11");
    Exec("UPDATE Chemicals SET VP = NULL WHERE ChemName = 'Benzene';");
    for (const auto& c : {Case{"1", false}, Case{"0", false}, Case{"", true}}) {
        w->txtChemT1Data[2]->setText(c.mw);
        // Searched again after the update, so the null VP is what the comparison reads.
        w->Search_ChemDB();
        EXPECT_EQ(w->CompareFields(), c.same) << c.mw;
    }
}

// ---------------------------------------------------------------------------------------------
// The input checks

struct BadInput {
    const char* row; // the stored chemical shown first
    std::function<QWidget*(frmChemProp*)> box;
    const char* text;
    const char* title;
    // The MessageTableRec member whose text the message must carry, read through MessageTable at
    // check time.
    std::string MessageTableRec::*message;
    // True when the refusal empties the box. In the table every empty-text case is false (the box
    // keeps its emptiness), and every other case is true.
    bool emptied;
};

// Anything that is not a QLineEdit is taken as a QComboBox, so only those two kinds of box may be
// passed here or to SetBox.
QString TextOfBox(QWidget* box)
{
    if (auto* le = qobject_cast<QLineEdit*>(box))
        return le->text();
    return static_cast<QComboBox*>(box)->currentText();
}

void SetBox(QWidget* box, const QString& text)
{
    if (auto* le = qobject_cast<QLineEdit*>(box))
        le->setText(text);
    else
        static_cast<QComboBox*>(box)->setEditText(text);
}

// For each case the row is picked, the log cleared, the bad text typed and O&K pressed. Exactly
// one style-48 message with that box's title and text must follow. The box must be emptied or kept
// as the case says, highlighted and focused, FieldError set and nothing accepted. Typing "1" must
// then remove the highlight.
TEST_F(ChemProp, EveryBoxRefusesBadInputWithItsMessage)
{
    const auto mw = [](frmChemProp* f) -> QWidget* { return f->txtMolMass; };
    const auto temp = [](frmChemProp* f) -> QWidget* { return f->txtDataTemp; };
    const auto name = [](frmChemProp* f) -> QWidget* { return f->cboChemName; };
    const auto hl = [](int i) {
        return [i](frmChemProp* f) -> QWidget* { return f->txtHL[size_t(i)]; };
    };
    const auto t1 = [](int i) {
        return [i](frmChemProp* f) -> QWidget* { return f->txtChemT1Data[size_t(i)]; };
    };
    const auto t2 = [](int i) {
        return [i](frmChemProp* f) -> QWidget* { return f->txtChemT2Data[size_t(i)]; };
    };
    const auto t3 = [](int i) {
        return [i](frmChemProp* f) -> QWidget* { return f->txtChemT3Data[size_t(i)]; };
    };
    const char* T2 = "Example Type 2 Chemical";
    const char* T3 = "Example Type 3 Chemical";
    using M = MessageTableRec;
    // 41 characters, one more than the 40-character names that pass in BorderValuesPassTheChecks.
    const std::string longName(41, 'x');
    // The bounds are tested on both sides. MW 3.1E+38 is refused here while 3E+38 passes later,
    // and LogKow -3.5 and 12.5 are refused while -3 and 12 pass. The zero half-life uses its own
    // MsgZeroHalfLife text, unlike the other zeros.
    const BadInput cases[] = {
        {"Benzene", name, "", "Incomplete Field", &M::MsgFieldIncomplete, false},
        {"Benzene", name, longName.c_str(), "Name Too Long", &M::MsgNameTooLong, true},
        {"Benzene", mw, "", "Incomplete Field", &M::MsgFieldIncomplete, false},
        {"Benzene", mw, "   ", "Non-numeric", &M::MsgNonNumeric, true},
        {"Benzene", mw, "abc", "Non-numeric", &M::MsgNonNumeric, true},
        {"Benzene", mw, "12abc", "Non-numeric", &M::MsgNonNumeric, true},
        {"Benzene", mw, "1E400", "Outside Reasonable Bounds", &M::MsgExponentTooLarge, true},
        {"Benzene", mw, "3.1E+38", "Outside Reasonable Bounds", &M::MsgExponentTooLarge, true},
        {"Benzene", mw, "1E-40", "Outside Reasonable Bounds", &M::MsgExponentTooLarge, true},
        {"Benzene", mw, "1E-50", "Zero Not Permitted", &M::MsgZeroValue, true},
        {"Benzene", mw, "0", "Zero Not Permitted", &M::MsgZeroValue, true},
        {"Benzene", mw, "-5", "Negative Value Detected", &M::MsgNegativeValue, true},
        {"Benzene", temp, "", "Incomplete Field", &M::MsgFieldIncomplete, false},
        {"Benzene", temp, "x", "Non-numeric", &M::MsgNonNumeric, true},
        {"Benzene", temp, "1E400", "Outside Reasonable Bounds", &M::MsgExponentTooLarge, true},
        {"Benzene", hl(0), "0", "Zero Not Permitted", &M::MsgZeroHalfLife, true},
        {"Benzene", hl(3), "-1", "Negative Value Detected", &M::MsgNegativeValue, true},
        {"Benzene", hl(6), "", "Incomplete Field", &M::MsgFieldIncomplete, false},
        {"Benzene", hl(2), "1,5", "Non-numeric", &M::MsgNonNumeric, true},
        {"Benzene", t1(0), "-3.5", "Outside Reasonable Bounds", &M::MsgLogKowRange, true},
        {"Benzene", t1(0), "12.5", "Outside Reasonable Bounds", &M::MsgLogKowRange, true},
        {"Benzene", t1(0), "1E400", "Outside Reasonable Bounds", &M::MsgExponentTooLarge, true},
        {"Benzene", t1(1), "0", "Zero Not Permitted", &M::MsgZeroValue, true},
        {"Benzene", t1(2), "-0.1", "Negative Value Detected", &M::MsgNegativeValue, true},
        {"Benzene", t1(3), "", "Incomplete Field", &M::MsgFieldIncomplete, false},
        {T2, t2(0), "-1", "Negative Value Detected", &M::MsgNegativeValue, true},
        {T2, t2(1), "0", "Zero Not Permitted", &M::MsgZeroValue, true},
        {T2, t2(5), "3.1E+38", "Outside Reasonable Bounds", &M::MsgExponentTooLarge, true},
        {T3, t3(0), "0", "Zero Not Permitted", &M::MsgZeroValue, true},
        {T3, t3(5), "1e", "Non-numeric", &M::MsgNonNumeric, true},
    };
    Open();
    for (const auto& c : cases) {
        Pick(c.row);
        MsgBoxLog::Clear();
        QWidget* box = c.box(w);
        SetBox(box, c.text);
        w->cmdCPOK_Click();
        // The case's place in the table tells apart boxes given the same text on the same row.
        const std::string where =
            "case " + std::to_string(&c - cases) + ": " + c.row + " \"" + c.text + "\"";
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u) << where;
        EXPECT_EQ(MsgBoxLog::Shown()[0].title, c.title) << where;
        EXPECT_EQ(MsgBoxLog::Shown()[0].text, MessageTable.*c.message) << where;
        EXPECT_EQ(MsgBoxLog::Shown()[0].style, 48) << where;
        if (c.emptied)
            EXPECT_EQ(TextOfBox(box), "") << where;
        else
            EXPECT_EQ(TextOfBox(box).toStdString(), c.text) << where;
        EXPECT_TRUE(BoxHighlighted(box)) << where;
        // Where the box hands its focus to a proxy, the proxy must hold the focus instead of the
        // box.
        EXPECT_EQ(w->focusWidget(), box->focusProxy() ? box->focusProxy() : box) << where;
        EXPECT_TRUE(WorkflowState.FieldError) << where;
        EXPECT_EQ(ChemParams.ChemName, "") << "nothing accepted: " << where;
        SetBox(box, "1");
        EXPECT_FALSE(BoxHighlighted(box)) << "a change clears the highlight: " << where;
    }
}

// Every value at or below -273.15 gets the same bound message, is emptied, highlighted and
// focused. -273.14, one hundredth above, passes in the border cases.
TEST_F(ChemProp, DataTemperatureAtOrBelowAbsoluteZeroNamesTheBound)
{
    Open();
    for (const char* text : {"-273.15", "-300", "-1E+30"}) {
        w->txtDataTemp->setText(text);
        MsgBoxLog::Clear();
        w->cmdCPOK_Click();
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u) << text;
        EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Outside Reasonable Bounds") << text;
        EXPECT_EQ(MsgBoxLog::Shown()[0].text,
                  "The data temperature must be above -273.15 \u00b0C (absolute zero).")
            << text;
        EXPECT_EQ(Text(w->txtDataTemp), "") << text;
        EXPECT_TRUE(BoxHighlighted(w->txtDataTemp)) << text;
        EXPECT_EQ(w->focusWidget(), w->txtDataTemp) << text;
    }
}

// Each border value is typed after its row is picked. O&K must then raise only the "Not in
// Database" question, because the edit makes the row unstored, and no field error.
TEST_F(ChemProp, BorderValuesPassTheChecks)
{
    struct Case {
        const char* row;
        std::function<QLineEdit*(frmChemProp*)> box;
        const char* text;
    } cases[] = {
        {"Benzene", [](frmChemProp* f) { return f->txtMolMass; }, "3E+38"},
        {"Benzene", [](frmChemProp* f) { return f->txtMolMass; }, "3E-38"},
        {"Benzene", [](frmChemProp* f) { return f->txtDataTemp; }, "1E-50"},
        {"Benzene", [](frmChemProp* f) { return f->txtDataTemp; }, "-273.14"},
        {"Benzene", [](frmChemProp* f) { return f->txtChemT1Data[0]; }, "-3"},
        {"Benzene", [](frmChemProp* f) { return f->txtChemT1Data[0]; }, "12"},
        {"Benzene", [](frmChemProp* f) { return f->txtChemT1Data[3]; }, "-10"},
        {"Benzene", [](frmChemProp* f) { return f->txtHL[0]; }, "1.00E+11"},
        {"Example Type 2 Chemical", [](frmChemProp* f) { return f->txtChemT2Data[0]; }, "0"},
    };
    Open();
    for (const auto& c : cases) {
        Pick(c.row);
        c.box(w)->setText(c.text);
        MsgBoxLog::Clear();
        MsgBoxLog::StartScript({2}); // Cancel the "Not in Database" question
        w->cmdCPOK_Click();
        EXPECT_EQ(TakeTitles(), std::vector<std::string>{"Not in Database"}) << c.text;
        EXPECT_FALSE(WorkflowState.FieldError) << c.text;
    }
    // A 40-character name of blanks, or of characters outside the Basic Multilingual Plane (two
    // UTF-16 units each), passes; only the question follows.
    for (const QString& name : {QString(40, ' '), QString("\U0001D49C").repeated(40)}) {
        Pick("Benzene");
        w->cboChemName->setEditText(name);
        MsgBoxLog::StartScript({2});
        w->cmdCPOK_Click();
        // The trace shows the name's UTF-16 length: 40 for the blanks and 80 for the 40 two-unit
        // characters.
        EXPECT_EQ(TakeTitles(), std::vector<std::string>{"Not in Database"}) << name.size();
    }
    // With a type-2 chemical shown, letters in the hidden type-1 boxes do not stop the checks.
    Pick("Example Type 2 Chemical");
    w->txtChemT1Data[0]->setText("letters");
    w->cmdCPOK_Click();
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    EXPECT_EQ(ChemParams.ChemName, "Example Type 2 Chemical");
}

// The stored LogKow has 17 significant digits, and the box must show all of them. Because the box
// text equals the cell exactly, the row still counts as unchanged for Delete and O&K.
TEST_F(ChemProp, StoredValuesOfMoreThanFifteenDigitsShowAndCompareExactly)
{
    Exec("UPDATE Chemicals SET LogKow = 1.2345678901234567 WHERE ChemName = 'Benzene'");
    Open();
    EXPECT_EQ(Text(w->txtChemT1Data[0]), "1.2345678901234567");
    EXPECT_EQ(Text(w->txtChemT1Data[1]), "1780") << "short values keep their short text";
    // The row matches itself: Delete offers the database deletion.
    std::string offered;
    // The confirmation window reads DBOperation while it is open, then cancels, so nothing is
    // deleted.
    WhenModalOf<frmConfirmChem>([&offered](frmConfirmChem* c) {
        offered = WorkflowState.DBOperation;
        c->cmdDB_Canc->click();
    });
    w->cmdDBDel_Click();
    EXPECT_EQ(offered, "ChemDELETE_DB");
    w->cmdCPOK_Click();
    EXPECT_TRUE(MsgBoxLog::Shown().empty()) << "no Not in Database question";
    EXPECT_EQ(ChemParams.ChemName, "Benzene");
}

// MW 0 is refused first. The later half-life box keeps "abc" without a highlight, so the checks
// stop at the first bad box.
TEST_F(ChemProp, OnlyTheFirstBadBoxIsReported)
{
    Open();
    w->txtMolMass->setText("0");
    w->txtHL[1]->setText("abc");
    w->cmdCPOK_Click();
    EXPECT_EQ(TakeTitles(), std::vector<std::string>{"Zero Not Permitted"});
    EXPECT_EQ(Text(w->txtHL[1]), "abc");
    EXPECT_FALSE(BoxHighlighted(w->txtHL[1]));
}

TEST_F(ChemProp, TheBoxesAreCheckedInReadingOrder)
{
    // Every box from one on holds letters, every box before it passes: the check must refuse
    // (and empty) exactly that box, so any change of the checking order shows.
    Open();
    std::vector<QLineEdit*> order{w->txtMolMass, w->txtDataTemp};
    order.insert(order.end(), w->txtHL.begin(), w->txtHL.end());
    order.insert(order.end(), w->txtChemT1Data.begin(), w->txtChemT1Data.end());
    // k counts down from the last box. Each round types letters into box k, which must be refused
    // and emptied; boxes after it were emptied by earlier rounds and would be refused as
    // Incomplete Field if checked first.
    for (size_t k = order.size(); k-- > 0;) {
        order[k]->setText("abc");
        // Reset each round so the FieldError expectation sees only this check's verdict.
        WorkflowState.FieldError = false;
        const CheckVerdict verdict = w->CheckFields();
        EXPECT_EQ(TakeTitles(), std::vector<std::string>{"Non-numeric"}) << k;
        EXPECT_EQ(Text(order[k]), "") << "box " << k << " was not the one refused";
        EXPECT_TRUE(verdict.refused) << k;
        EXPECT_EQ(verdict.box, order[k]) << k;
        EXPECT_TRUE(WorkflowState.FieldError) << k;
    }
}

// ---------------------------------------------------------------------------------------------
// O&K, Cancel, New Chemical and the type modes

TEST_F(ChemProp, OkOnAStoredChemicalAcceptsItWithoutAQuestion)
{
    Open();
    // A leftover operation code must be cleared by O&K.
    WorkflowState.DBOperation = "left over";
    w->cmdCPOK_Click();
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(WorkflowState.DBOperation, "");
    EXPECT_EQ(ChemParams.ChemName, "Benzene");
    EXPECT_EQ(ChemParams.ChemType, 1.0f);
    EXPECT_EQ(ChemParams.MolMass, 78.11f);
    EXPECT_EQ(ChemParams.DataTemp, 25.0f);
    // DataTempK is the data temperature plus 273.15: 25 + 273.15 = 298.15. The air density is also
    // set on O&K: 1.1854132 here at 25 °C, and about 1.2939 in the next test at 0 °C.
    EXPECT_EQ(ChemParams.DataTempK, 298.15f);
    EXPECT_FLOAT_EQ(EnvParams.Density[Air], 1.1854132f);
    EXPECT_EQ(ChemParams.HalfLifeH[Air], 17.0f);
    EXPECT_EQ(ChemParams.HalfLifeH[Aerosol], 17.0f);
    EXPECT_EQ(ChemParams.HalfLifeH[Water], 170.0f);
    EXPECT_EQ(ChemParams.HalfLifeH[SuspendedParticles], 1700.0f);
    EXPECT_EQ(ChemParams.HalfLifeH[Soil], 550.0f);
    EXPECT_EQ(ChemParams.LogKow, 2.13f);
    EXPECT_EQ(ChemParams.Solubility, 1780.0f);
    EXPECT_EQ(ChemParams.VapPress, 12700.0f);
    EXPECT_EQ(ChemParams.MeltPoint, 5.5f);
}

TEST_F(ChemProp, OkOnAnUnstoredChemicalAsksFirst)
{
    Open();
    // A name differing from a stored one only in letter case counts as stored, so O&K asks
    // nothing.
    w->cboChemName->setEditText("benzene"); // other letter case counts as stored
    w->cmdCPOK_Click();
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    EXPECT_EQ(ChemParams.ChemName, "benzene");

    w->show();
    w->cboChemName->setEditText("New One");
    w->txtDataTemp->setText("0");
    // Answer 2 cancels the style-33 question. The window stays shown, the model keeps "benzene",
    // and the typed name stays in the box.
    MsgBoxLog::StartScript({2});
    w->cmdCPOK_Click();
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Not in Database");
    EXPECT_EQ(MsgBoxLog::Shown()[0].text, MessageTable.MsgContinueWithoutSaving);
    EXPECT_EQ(MsgBoxLog::Shown()[0].style, 33);
    EXPECT_TRUE(w->isVisible()) << "Cancel in the question keeps the window open";
    EXPECT_EQ(ChemParams.ChemName, "benzene");
    EXPECT_EQ(BoxText(w->cboChemName), "New One");

    // Answer 1 accepts, so "New One" is taken with its 0 °C data temperature.
    MsgBoxLog::StartScript({1});
    w->cmdCPOK_Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ChemParams.ChemName, "New One");
    EXPECT_NEAR(EnvParams.Density[Air], 1.2939f, 1e-4);
}

// After an accepted type-2 chemical, the window is shown again, Toluene picked and Cancel pressed.
// The model and the air density must be those accepted earlier, and the dialog result is Rejected
// even though the previous showing ended Accepted.
TEST_F(ChemProp, CancelLeavesTheAcceptedChemicalIntact)
{
    Open();
    Pick("Example Type 2 Chemical");
    w->cmdCPOK_Click();
    const ChemParamsRec accepted = ChemParams;
    const float density = EnvParams.Density[Air];
    ASSERT_EQ(accepted.ChemType, 2.0f);
    w->show();
    Pick("Toluene");
    w->cdmCPCanc_Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ChemParams.ChemName, accepted.ChemName);
    EXPECT_EQ(ChemParams.ChemType, 2.0f);
    EXPECT_EQ(ChemParams.MolMass, accepted.MolMass);
    EXPECT_EQ(ChemParams.VapPress, accepted.VapPress);
    EXPECT_EQ(ChemParams.HenryConst, accepted.HenryConst);
    EXPECT_EQ(EnvParams.Density[Air], density);
    EXPECT_EQ(w->result(), QDialog::Rejected) << "after an earlier O&K";
}

TEST_F(ChemProp, TypeTwoAcceptLeavesOtherTypesFields)
{
    // Values set before for LogKow and Kqa survive the type-2 accept, while Kaw, Kqw, KdSed and
    // the sediment half-life come from the type-2 row.
    ChemParams.LogKow = 4;
    ChemParams.Kqa = 7;
    Open();
    Pick("Example Type 2 Chemical");
    w->cmdCPOK_Click();
    EXPECT_EQ(ChemParams.LogKow, 4.0f);
    EXPECT_EQ(ChemParams.Kqa, 7.0);
    EXPECT_EQ(ChemParams.Kaw, 0.001);
    EXPECT_EQ(ChemParams.Kqw, 1e8);
    EXPECT_EQ(ChemParams.KdSed, 500.0);
    EXPECT_EQ(ChemParams.HalfLifeH[Sediment], 1e11f);
}

TEST_F(ChemProp, NewChemicalClearsOrOnlySwitchesMode)
{
    Open();
    // Stored and unchanged: cleared at once, new-chemical mode with "Type 1".
    w->txtHL[2]->setText("1E+11");
    w->txtHL[2]->setText("170");
    w->cmdNewChem_Click();
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    EXPECT_EQ(BoxText(w->cboChemName), "");
    EXPECT_EQ(Text(w->txtMolMass), "");
    EXPECT_EQ(Text(w->txtChemT1Data[0]), "");
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(Text(w->txtHL[i]), "");
        EXPECT_EQ(w->chkHL[i]->Value(), 0);
    }
    EXPECT_FALSE(w->lblChemType->isVisibleTo(w));
    EXPECT_TRUE(w->optChemType[0]->isVisibleTo(w));
    EXPECT_TRUE(w->optChemType[0]->isChecked());
    EXPECT_TRUE(w->fmType1->isVisibleTo(w));
    EXPECT_TRUE(HasFocus(w, w->cboChemName));
    // The type label stays in step with the chosen option, so an activation shows type 1.
    EXPECT_EQ(w->lblChemType->text().toStdString(), "1");
    // Activation returns to stored-chemical mode: the label shows again and the options hide.
    w->Activate();
    EXPECT_TRUE(w->lblChemType->isVisibleTo(w));
    EXPECT_FALSE(w->optChemType[0]->isVisibleTo(w));
    EXPECT_EQ(w->CurrentType(), 1.0f);

    // Empty name: only the mode changes, the boxes keep their contents.
    w->txtMolMass->setText("5");
    w->cmdNewChem_Click();
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    EXPECT_EQ(Text(w->txtMolMass), "5");
    EXPECT_TRUE(w->optChemType[0]->isVisibleTo(w));

    // A stored chemical with an edited value asks; Cancel clears nothing.
    Pick("Toluene");
    w->txtMolMass->setText("1");
    // The edit to Toluene's MW makes New Chemical ask MsgClearWithoutSaving; answer 2 cancels, so
    // the name and the edit remain.
    MsgBoxLog::StartScript({2});
    w->cmdNewChem_Click();
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].text, MessageTable.MsgClearWithoutSaving);
    EXPECT_EQ(BoxText(w->cboChemName), "Toluene");
    EXPECT_EQ(Text(w->txtMolMass), "1");
}

TEST_F(ChemProp, TypeOptionsDriveTheLabelAndFrames)
{
    Open();
    w->cmdNewChem_Click();
    // Clicking the third option sets the label to "3" and shows only frame 3. Save then reaches
    // the empty first type-3 box: Incomplete Field, focus on that box, and no database operation
    // started.
    QTest::mouseClick(w->optChemType[2], Qt::LeftButton);
    EXPECT_EQ(w->lblChemType->text().toStdString(), "3");
    EXPECT_TRUE(w->fmType3->isVisibleTo(w));
    EXPECT_FALSE(w->fmType1->isVisibleTo(w));
    // Save in new-chemical mode checks the type-3 boxes, which are empty.
    w->cboChemName->setEditText("Fresh");
    w->txtMolMass->setText("100");
    w->txtDataTemp->setText("25");
    for (QLineEdit* b : w->txtHL)
        b->setText("10");
    w->cmdSave_Click();
    EXPECT_EQ(TakeTitles(), std::vector<std::string>{"Incomplete Field"});
    EXPECT_EQ(w->focusWidget(), w->txtChemT3Data[0]);
    EXPECT_EQ(WorkflowState.DBOperation, "");
}

TEST_F(ChemProp, ATypeOtherThanOneToThreeIsNeverAccepted)
{
    // A stored type 4 shows in the label, but both O&K and Save refuse it as "Not Valid Entry",
    // accepting nothing and starting no operation.
    Exec("UPDATE Chemicals SET Type = 4 WHERE ChemName = 'Benzene';");
    Open();
    EXPECT_EQ(w->lblChemType->text().toStdString(), "4");
    w->cmdCPOK_Click();
    EXPECT_EQ(TakeTitles(), std::vector<std::string>{"Not Valid Entry"});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ChemParams.ChemName, "");
    w->cmdSave_Click();
    EXPECT_EQ(TakeTitles(), std::vector<std::string>{"Not Valid Entry"});
    EXPECT_EQ(WorkflowState.DBOperation, "");
}

// A picked type that is none of 1, 2 and 3 has no boxes to move to: Down from the last half-life
// and ticking its Negligible box leave the focus where it was, a type beyond int's range
// included.
TEST_F(ChemProp, ATypeWithoutBoxesMovesNowhereFromTheLastHalfLife)
{
    // 1E30 and -1E30 lie outside int's range, and 4 is an in-range type without boxes.
    const struct {
        const char* name;
        const char* type;
    } rows[] = {{"Toluene", "4"}, {"Naphthalene", "1E30"}, {"Pyrene", "-1E30"}};
    // A table made without STRICT, as another tool may make it: its type column takes any number.
    Exec("CREATE TABLE Loose AS SELECT * FROM Chemicals; DROP TABLE Chemicals;"
         "ALTER TABLE Loose RENAME TO Chemicals;");
    for (const auto& row : rows)
        Exec(std::string("UPDATE Chemicals SET Type = ") + row.type + " WHERE ChemName = '" +
             row.name + "';");
    Open();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Pick(row.name);
        ASSERT_TRUE(w->lblChemType->isVisibleTo(w));
        w->txtHL[6]->setFocus();
        QTest::keyClick(w->txtHL[6], Qt::Key_Down);
        EXPECT_TRUE(HasFocus(w, w->txtHL[6]));
        w->chkHL[6]->setFocus();
        // Ticking shows 1.00E+11 and leaves focus on the check box; the second click unticks it
        // again.
        QTest::mouseClick(w->chkHL[6], Qt::LeftButton);
        EXPECT_EQ(Text(w->txtHL[6]), "1.00E+11");
        EXPECT_EQ(w->focusWidget(), w->chkHL[6]);
        QTest::mouseClick(w->chkHL[6], Qt::LeftButton);
    }
}

TEST_F(ChemProp, SaveOfAnUnchangedChemicalSaysItExists)
{
    Open();
    // A preset operation code must be cleared when Save refuses an unchanged stored chemical, and
    // the title strip must not be left grey.
    WorkflowState.DBOperation = "ChemSAVE";
    w->cmdSave_Click();
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Cannot Save Current Chemical");
    EXPECT_EQ(MsgBoxLog::Shown()[0].text, MessageTable.MsgChemExists);
    EXPECT_EQ(WorkflowState.DBOperation, "");
    EXPECT_FALSE(w->Label1->IsGrey());
}

TEST_F(ChemProp, DeleteWithAnEmptyNameOrEmptyFieldOpensNothing)
{
    Open();
    // With an empty name, Delete starts no operation and puts focus back on the name box.
    w->cboChemName->setEditText("");
    w->cmdDBDel_Click();
    EXPECT_EQ(WorkflowState.DBOperation, "");
    EXPECT_TRUE(HasFocus(w, w->cboChemName));

    // Not stored and one box empty: reloaded at once with the first row, the code kept.
    Pick("Toluene");
    // An unstored name with an empty half-life box gets the simulation-only delete code. The
    // window reloads its first row, Benzene, whose suspended-sediment half-life 1700 refills the
    // box.
    w->cboChemName->setEditText("Unstored");
    w->txtHL[3]->setText("");
    w->cmdDBDel_Click();
    EXPECT_EQ(WorkflowState.DBOperation, "ChemDELETE_SIM");
    EXPECT_EQ(BoxText(w->cboChemName), "Benzene");
    EXPECT_EQ(Text(w->txtHL[3]), "1700");
    EXPECT_FALSE(w->Label1->IsGrey());
}

// ---------------------------------------------------------------------------------------------
// Half-lives, "Negligible" boxes and arrow keys

TEST_F(ChemProp, NegligibleBoxesKeepAndBringBackTheHalfLife)
{
    Open();
    // Ticking water (box 2) shows 1.00E+11 and moves on; unticking brings 500 back.
    w->txtHL[2]->setText("500");
    QTest::mouseClick(w->chkHL[2], Qt::LeftButton);
    EXPECT_EQ(w->chkHL[2]->Value(), 1);
    EXPECT_EQ(Text(w->txtHL[2]), "1.00E+11");
    EXPECT_EQ(w->focusWidget(), w->txtHL[3]);
    QTest::mouseClick(w->chkHL[2], Qt::LeftButton);
    EXPECT_EQ(Text(w->txtHL[2]), "500");
    EXPECT_EQ(w->chkHL[2]->Value(), 0);
    EXPECT_EQ(w->focusWidget(), w->txtHL[2]);

    // A value above 1E+11 is cut to it and forgets the kept text.
    w->txtHL[0]->setText("2E+11");
    EXPECT_EQ(Text(w->txtHL[0]), "1.00E+11");
    EXPECT_EQ(w->chkHL[0]->Value(), 1);
    EXPECT_EQ(w->KeptHalfLifeText[0], "");
    QTest::mouseClick(w->chkHL[0], Qt::LeftButton);
    EXPECT_EQ(Text(w->txtHL[0]), "");

    // Typed key by key, 1E+11 keeps the value one keystroke earlier.
    w->txtHL[1]->clear();
    w->txtHL[1]->setFocus();
    // The keystroke before the last leaves "1E+1", which is kept as its value 10.
    QTest::keyClicks(w->txtHL[1], "1E+11");
    EXPECT_EQ(Text(w->txtHL[1]), "1.00E+11");
    EXPECT_EQ(w->KeptHalfLifeText[1], "10");

    // A stored 1E+11 leaves the kept text alone: unticking shows what the box held before.
    w->txtHL[6]->setText("42");
    Pick("Example Type 2 Chemical");
    EXPECT_EQ(w->chkHL[6]->Value(), 1);
    QTest::mouseClick(w->chkHL[6], Qt::LeftButton);
    EXPECT_EQ(Text(w->txtHL[6]), "42");
    // Ticking the sediment box of a type-2 chemical moves to its first type-2 box.
    QTest::mouseClick(w->chkHL[6], Qt::LeftButton);
    EXPECT_EQ(w->focusWidget(), w->txtChemT2Data[0]);

    // A program write below 1E+11 unticks without a click.
    w->txtHL[6]->setText("9.9E+10");
    EXPECT_EQ(w->chkHL[6]->Value(), 0);
    EXPECT_EQ(Text(w->txtHL[6]), "9.9E+10");
}

// Up and Down walk the boxes of the shown type in table order, from the name box above the first
// to Save below the last, for each type; on Delete they move to Save and to O&K.
TEST_F(ChemProp, ArrowKeysFollowTheReadingOrder)
{
    Open();
    // Focuses from, sends the key, and reports whether the focus reached to.
    const auto moves = [this](QWidget* from, Qt::Key key, QWidget* to) {
        from->setFocus();
        QTest::keyClick(from, key);
        return HasFocus(w, to);
    };
    EXPECT_TRUE(moves(w->cmdDBDel, Qt::Key_Up, w->cmdSave));
    EXPECT_TRUE(moves(w->cmdDBDel, Qt::Key_Down, w->cmdCPOK));

    const struct {
        float type;
        const char* chemical; // picked first; none for the row the window opens on
    } types[] = {{1, nullptr}, {2, "Example Type 2 Chemical"}, {3, "Example Type 3 Chemical"}};
    for (const auto& t : types) {
        if (t.chemical)
            Pick(t.chemical);
        // The expected order is the name box, then each ChemColumns entry that FieldOfType accepts
        // for this type, then Save; names runs parallel to it for the failure text. Only the inner
        // widgets are moved from, so the name box and Save are checked as targets only.
        std::vector<QWidget*> order{w->cboChemName};
        std::vector<std::string> names{ChemNameColumn};
        for (const ChemColumn& f : ChemColumns) {
            if (FieldOfType(f, t.type)) {
                order.push_back(w->BoxOf(f));
                names.emplace_back(f.column);
            }
        }
        order.push_back(w->cmdSave);
        names.emplace_back("Save");
        for (size_t i = 1; i + 1 < order.size(); ++i) {
            for (const auto& [key, to] :
                 {std::pair{Qt::Key_Up, i - 1}, std::pair{Qt::Key_Down, i + 1}}) {
                EXPECT_TRUE(moves(order[i], key, order[to]))
                    << (key == Qt::Key_Up ? "Up" : "Down") << " from " << names[i] << " to "
                    << names[to] << ", type " << t.type;
            }
        }
    }
}

// New-chemical mode with the second option is entered first. While help is open the strip is grey
// and the topic is CHEMPROP. After Close the window is back in stored-chemical mode: label "2"
// shown, options hidden, frame 2 visible and focus on O&K.
TEST_F(ChemProp, HelpGreysTheStripAndReturnsInStoredChemicalMode)
{
    Open();
    w->cmdNewChem_Click();
    QTest::mouseClick(w->optChemType[1], Qt::LeftButton);
    bool greyWhileOpen = false;
    std::string topic;
    WhenModalOf<frmHelp3>([&](frmHelp3* h) {
        greyWhileOpen = w->Label1->IsGrey();
        topic = WorkflowState.HelpTopic;
        h->cmdClose_Click();
    });
    w->cmdCPHelp_Click();
    EXPECT_TRUE(greyWhileOpen);
    EXPECT_EQ(topic, "CHEMPROP");
    EXPECT_FALSE(w->Label1->IsGrey());
    EXPECT_TRUE(w->lblChemType->isVisibleTo(w));
    EXPECT_FALSE(w->optChemType[1]->isVisibleTo(w));
    EXPECT_EQ(w->lblChemType->text().toStdString(), "2");
    EXPECT_TRUE(w->fmType2->isVisibleTo(w));
    EXPECT_EQ(w->focusWidget(), w->cmdCPOK);
}

TEST_F(ChemProp, TheMainWindowOpensTheStepAndNewSimulationUnloadsIt)
{
    frmMain* main = Form<frmMain>::Get();
    ProgramSetup.ChemDBPath = dbPath_;
    main->cmdChemP->setEnabled(true);
    // The chemical window runs modally from the main window. Clicking O&K accepts the first row,
    // Benzene, after which Image2 shows and the environment button is enabled.
    WhenModalOf<frmChemProp>([](frmChemProp* c) { QTest::mouseClick(c->cmdCPOK, Qt::LeftButton); });
    main->cmdChemP_Click();
    EXPECT_EQ(ChemParams.ChemName, "Benzene");
    EXPECT_FALSE(main->Image2->isHidden());
    EXPECT_TRUE(main->cmdEnvP->isEnabled());
    ASSERT_TRUE(Form<frmChemProp>::Loaded());
    // Answer 1 confirms New Simulation, which must unload the chemical window.
    MsgBoxLog::StartScript({1});
    main->cmdNewSm_Click();
    EXPECT_FALSE(Form<frmChemProp>::Loaded());
}

} // namespace
