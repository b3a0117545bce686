// The user's names on screen: sorted as people read them, shown as plain text in the
// confirmation window, and picked, changed and deleted as stored.
#include "chemical/frmConfirmChem.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/qtext.h"
#include "platform/titlestrip.h"
#include "tests/chemical/chemfixture.h"
#include "tests/support/casetwins.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using Names = ChemWindowTest;

TEST_F(Names, ListSortsAccentedNamesAmongTheirLetters)
{
    QLocale::setDefault(QLocale::c());
    Exec("DELETE FROM Chemicals;"
         "INSERT INTO Chemicals (ChemName, Type, MW) VALUES ('Zinc', 1, 1), ('\xC3\x84mmonium', "
         "1, 1), ('benzene', 1, 1), ('Acetone', 1, 1), ('\xC3\xA9thanol', 1, 1);");
    Open();
    QStringList shown;
    for (int i = 0; i < w->cboChemName->count(); ++i)
        shown << w->cboChemName->itemText(i);
    EXPECT_EQ(shown, (QStringList{"Acetone", "\u00C4mmonium", "benzene", "\u00E9thanol", "Zinc"}));
}

TEST_F(Names, ConfirmationShowsTheNameAsPlainText)
{
    frmConfirmChem* c = Form<frmConfirmChem>::Get();
    EXPECT_EQ(c->lblChemName->textFormat(), Qt::PlainText);
}

// A name that starts with U+FEFF (left by an import from a text file) beside the same name
// without it: two rows, each shown, compared and written as stored. Run once with an index on
// the name column and once with none, another program reading the file while the window loads.
class MarkedName : public ChemWindowTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        ChemWindowTest::SetUp();
        Exec("CREATE TEMP TABLE Seed AS SELECT * FROM Chemicals;"
             "DELETE FROM Chemicals;"
             "INSERT INTO Chemicals SELECT * FROM Seed WHERE ChemName = 'Benzene';"
             "UPDATE Chemicals SET ChemName = char(65279) || 'Benzene', MW = 99;"
             "INSERT INTO Chemicals SELECT * FROM Seed WHERE ChemName = 'Benzene';"
             "INSERT INTO Chemicals SELECT * FROM Seed WHERE ChemName = 'Toluene';");
        if (GetParam()) {
            Exec("CREATE INDEX ByName ON Chemicals (ChemName);");
            Open();
        } else {
            ReadLock reader(dbPath_);
            Open();
        }
    }

    // Types a name into the name box and leaves it with Tab.
    void TypeName(const char* name)
    {
        QApplication::setActiveWindow(w);
        w->cboChemName->setFocus();
        w->cboChemName->setEditText(name);
        QTest::keyClick(w->cboChemName->lineEdit(), Qt::Key_Tab);
    }

    const std::string marked = "\xEF\xBB\xBF"
                               "Benzene";
};

TEST_P(MarkedName, ChangeWritesTheRowWhoseValuesAreShown)
{
    EXPECT_EQ(w->cboChemName->currentText(), Q(marked)) << "the first row under its own name";
    EXPECT_EQ(BoxText(w->txtMolMass), "99");
    w->txtMolMass->setText("100");
    SaveAsChange(w);
    EXPECT_EQ(Rows("ChemName, MW"),
              (std::vector<std::string>{marked + "|100.0", "Benzene|78.11", "Toluene|92.14"}));
    EXPECT_EQ(w->cboChemName->currentText(), Q(marked)) << "reloaded under its own name";

    TypeName("Toluene");
    TypeName("Benzene");
    ASSERT_EQ(BoxText(w->txtMolMass), "78.11");
    w->txtMolMass->setText("80");
    SaveAsChange(w);
    EXPECT_EQ(Rows("ChemName, MW"),
              (std::vector<std::string>{marked + "|100.0", "Benzene|80.0", "Toluene|92.14"}));
    EXPECT_TRUE(TakeTitles().empty());
}

TEST_P(MarkedName, PickingEitherNameLoadsItsOwnRow)
{
    Pick("Toluene");
    Pick(marked);
    EXPECT_EQ(w->cboChemName->currentText(), Q(marked));
    EXPECT_EQ(BoxText(w->txtMolMass), "99");
    Pick("Benzene");
    EXPECT_EQ(BoxText(w->txtMolMass), "78.11");
}

INSTANTIATE_TEST_SUITE_P(NameIndex, MarkedName, ::testing::Bool());

// Toluene (92.14) and TOLUENE (99), as another program may store them: O&K, Change and Delete
// act on the row picked, and on no other.
class CaseTwins : public ChemWindowTest, public ::testing::WithParamInterface<TwinCase>
{
protected:
    void SetUp() override
    {
        ChemWindowTest::SetUp();
        const std::string seed = "INSERT INTO Chemicals SELECT * FROM Seed;";
        const std::string twin = seed + "UPDATE Chemicals SET ChemName = 'TOLUENE', MW = 99"
                                        " WHERE rowid = last_insert_rowid();";
        Exec("CREATE TEMP TABLE Seed AS SELECT * FROM Chemicals WHERE ChemName = 'Toluene';"
             "DELETE FROM Chemicals WHERE ChemName <> 'Benzene';" +
             (GetParam().twinFirst ? twin + seed : seed + twin));
        Open();
        Pick(picked());
        ASSERT_EQ(BoxText(w->txtMolMass), GetParam().pickTwin ? "99" : "92.14");
    }

    std::string picked() const { return GetParam().pickTwin ? "TOLUENE" : "Toluene"; }
    std::vector<std::string> RowsWithPicked(const char* row) const
    {
        return TwinRows(GetParam(), "Benzene|78.11", "Toluene|92.14", "TOLUENE|99.0", row);
    }
};

TEST_P(CaseTwins, OKAcceptsThePickedRowAsStored)
{
    w->cmdCPOK_Click();
    EXPECT_TRUE(TakeTitles().empty()) << "asked whether to go on without saving";
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ChemParams.ChemName, picked());
    EXPECT_FLOAT_EQ(ChemParams.MolMass, GetParam().pickTwin ? 99.0f : 92.14f);
}

TEST_P(CaseTwins, ChangeWritesThePickedRowAlone)
{
    w->txtMolMass->setText("100");
    SaveAsChange(w);
    EXPECT_EQ(Rows("ChemName, MW"), RowsWithPicked((picked() + "|100.0").c_str()));
    EXPECT_EQ(BoxText(w->cboChemName), picked());
    EXPECT_EQ(BoxText(w->txtMolMass), "100");
    EXPECT_TRUE(TakeTitles().empty());
}

TEST_P(CaseTwins, DeleteRemovesThePickedRowAlone)
{
    const std::string molMass = BoxText(w->txtMolMass);
    std::string seen;
    WhenModalOf<frmConfirmChem>([&seen](frmConfirmChem* c) {
        seen = c->Label3->text().toStdString() + "|" + c->lblChemName->text().toStdString() + "|" +
               c->Label8->text().toStdString();
        c->cmdDB_OK->click();
    });
    w->cmdDBDel_Click();
    EXPECT_EQ(seen, "Database Deletion|" + picked() + "|" + molMass);
    EXPECT_EQ(Rows("ChemName, MW"), RowsWithPicked(nullptr));
}

INSTANTIATE_TEST_SUITE_P(StoredAndPicked, CaseTwins, TwinCases(), TwinCaseName);

// A name another program stored in Latin-1 (not UTF-8) shows with a replacement character: its
// pick loads its own row, and a change keeps its bytes.
TEST_F(Names, ANameNotStoredAsUtf8IsPickedAndChangedAsStored)
{
    Exec("UPDATE Chemicals SET ChemName = CAST(x'436166E9' AS TEXT) WHERE ChemName = 'Toluene';");
    Open();
    const std::string shown = "Caf\xEF\xBF\xBD";
    Pick(shown);
    EXPECT_EQ(BoxText(w->txtMolMass), "92.14") << "the row picked is loaded";
    EXPECT_EQ(BoxText(w->txtChemT1Data[0]), "2.69");
    w->txtMolMass->setText("100");
    SaveAsChange(w);
    const std::vector<std::string> rows = TableRows(dbPath_, "Chemicals", "hex(ChemName), MW");
    EXPECT_EQ(rows[0], "42656E7A656E65|78.11") << "Benzene is left as it was";
    EXPECT_EQ(rows[1], "436166E9|100.0") << "the name keeps its bytes";
    EXPECT_EQ(BoxText(w->cboChemName), shown) << "reloaded";
    EXPECT_TRUE(TakeTitles().empty());

    w->cmdCPOK_Click();
    EXPECT_TRUE(TakeTitles().empty()) << "the shown chemical counts as stored";
    EXPECT_FLOAT_EQ(ChemParams.MolMass, 100.0f);
}

// A name the list still offers after another program deleted its row: the window stays as it
// was, under the name of the row it shows, says so and reads the list again.
TEST_F(Names, APickOfANameNoLongerStoredKeepsTheShownChemical)
{
    Open();
    w->txtMolMass->setText("79");
    Exec("DELETE FROM Chemicals WHERE ChemName = 'Pyrene';");
    MsgBoxLog::Clear();
    Pick("Pyrene");
    EXPECT_EQ(BoxText(w->cboChemName), "Benzene");
    EXPECT_EQ(BoxText(w->txtMolMass), "79");
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].text,
              "The chemical database " + dbPath_ +
                  " no longer holds the name \"Pyrene\": nothing was loaded, and the list of names "
                  "has been read again.");
    EXPECT_EQ(w->cboChemName->findText("Pyrene"), -1);
    EXPECT_EQ(w->cboChemName->currentText(), "Benzene");
}

// Two such names that show alike cannot be told apart by what the list shows: a pick says so and
// loads neither, rather than one in place of the other.
TEST_F(Names, NamesThatShowAlikeAreNotLoadedInPlaceOfOneAnother)
{
    Exec("UPDATE Chemicals SET ChemName = CAST(x'436166E9' AS TEXT) WHERE ChemName = 'Toluene';"
         "UPDATE Chemicals SET ChemName = CAST(x'436166E8' AS TEXT) WHERE rowid = 3;");
    Open();
    Pick("Caf\xEF\xBF\xBD");
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_NE(MsgBoxLog::Shown()[0].text.find("is not stored as it is shown"), std::string::npos)
        << MsgBoxLog::Shown()[0].text;
    EXPECT_EQ(BoxText(w->cboChemName), "Benzene");
    EXPECT_EQ(BoxText(w->txtMolMass), "78.11");
}

} // namespace
