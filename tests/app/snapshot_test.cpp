// Snapshots of the input windows: what a window showed when its snapshot was taken comes back on
// Cancel, each box from its own stored value, through single precision.
#include "app/frmMain.h"
#include "chemical/chemsnapshot.h"
#include "chemical/frmChemProp.h"
#include "environment/envsnapshot.h"
#include "environment/frmEmis.h"
#include "environment/frmEnvProp.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "tests/support/modal.h"
#include "widgets/OrlaCheckBox.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>

namespace
{

// Scratch copies of both databases made from the project's SQL text, the message table, scripted
// message boxes and the main window as at start-up.
class SnapshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ResetModelState();
        InitMessages();
        MsgBoxLog::StartScript();
        ProgramSetup.DegreeSign = "\u00B0";
        ProgramSetup.CubedSign = "\u00B3";
        main = Form<frmMain>::Get();
        ProgramSetup.ChemDBPath = MakeDb("TnChemDB");
        ProgramSetup.EnvDBPath = MakeDb("TnEnvDB");
        EnvParams.Density[Air] = 1.185f;
    }
    void TearDown() override
    {
        MsgBoxLog::StopScript();
        Form<frmChemProp>::Unload();
        Form<frmEnvProp>::Unload();
        Form<frmEmis>::Unload();
        Form<frmMain>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::string MakeDb(const std::string& base)
    {
        const std::string path = dir.filePath(QString::fromStdString(base + ".db")).toStdString();
        std::ifstream in(std::string(TARNEL_SOURCE_DIR) + "/DataFile/" + base + ".sql");
        std::stringstream sql;
        sql << in.rdbuf();
        Exec(path, sql.str());
        return path;
    }
    static void Exec(const std::string& path, const std::string& sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK)
            << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }

    // The three windows loaded as their first opening loads them (each takes its snapshot).
    frmChemProp* Chem()
    {
        frmChemProp* w = Form<frmChemProp>::Get();
        if (!w->FormLoaded())
            w->Form_Load();
        return w;
    }
    frmEnvProp* Env()
    {
        frmEnvProp* w = Form<frmEnvProp>::Get();
        if (!w->FormLoaded())
            w->Form_Load();
        return w;
    }
    frmEmis* Emis() { return Form<frmEmis>::Get(); }

    QTemporaryDir dir;
    frmMain* main = nullptr;
};

// One text the snapshot reads and writes back.
struct Field {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};
Field Box(QLineEdit* b)
{
    return {[b] { return b->text(); }, [b](const QString& t) { b->setText(t); }};
}
Field Caption(QLabel* l)
{
    return {[l] { return l->text(); }, [l](const QString& t) { l->setText(t); }};
}
Field Name(QComboBox* c)
{
    return {[c] { return c->currentText(); }, [c](const QString& t) { c->setEditText(t); }};
}

// Stores the window's fields, spoils the field, then presses the window's Cancel.
struct Window {
    std::function<void()> store;
    std::function<void()> cancel;
};

TEST_F(SnapshotTest, TypedTextComesBackAsItsSinglePrecisionValue)
{
    frmChemProp* chem = Chem();
    frmEnvProp* env = Env();
    frmEmis* emis = Emis();
    const Window chemWin{[] { StoreRestoreChemProp(); }, [chem] { chem->cdmCPCanc_Click(); }};
    const Window envWin{[] { StoreRestoreEnvProp(); }, [env] { env->cmdEP_Canc_Click(); }};
    const Window emisWin{[] { StoreRestoreEmis(); }, [emis] { emis->cmdE_Canc_Click(); }};

    struct Case {
        const char* what;
        const Window& window;
        Field field;
        const char* typed;
        const char* restored;
    };
    const Case cases[] = {
        {"empty box", emisWin, Box(emis->txtEmisRate), "", "0"},
        {"number then letters", emisWin, Box(emis->txtEmisRate), "12abc", "12"},
        {"no number", emisWin, Box(emis->txtEmisRate), "abc", "0"},
        {"more digits than a single holds", emisWin, Box(emis->txtEmisRate), "123.456789",
         "123.4568"},
        {"exponent form", emisWin, Box(emis->txtEmisRate), "1e3", "1000"},
        {"half", emisWin, Box(emis->txtConc[0]), "0.5", "0.5"},
        {"large", emisWin, Box(emis->txtConc[1]), "1E+11", "1E+11"},
        {"environment name", envWin, Name(env->cboEnvName), "My Lake 2", "My Lake 2"},
        {"air density caption", envWin, Caption(env->Label14), ".5", "0.5"},
        {"water density caption", envWin, Caption(env->Label15), "1000", "1000"},
        {"air volume", envWin, Box(env->txtVol[0]), "1E+14", "1E+14"},
        {"aerosol density", envWin, Box(env->txtDens[0]), "2400.5", "2400.5"},
        {"fish lipid", envWin, Box(env->txtOC[1]), "0.048", "0.048"},
        {"sediment burial time", envWin, Box(env->txtResTime[2]), "33333.333333", "33333.33"},
        {"chemical name", chemWin, Name(chem->cboChemName), "benzene (mine)", "benzene (mine)"},
        {"molar mass", chemWin, Box(chem->txtMolMass), "123.456789", "123.4568"},
        {"data temperature", chemWin, Box(chem->txtDataTemp), "-12.5", "-12.5"},
        {"log Kow", chemWin, Box(chem->txtChemT1Data[0]), "4.123456789", "4.123457"},
        // A negligible half-life is stored as 1E+11; its box's own rule shows it as 1.00E+11.
        {"negligible half-life", chemWin, Box(chem->txtHL[2]), "1E+11", "1.00E+11"},
        {"half-life", chemWin, Box(chem->txtHL[6]), "0.1", "0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.field.set(QString::fromUtf8(c.typed));
        WorkflowState.StoreFormValues = true;
        c.window.store();
        EXPECT_FALSE(WorkflowState.StoreFormValues);
        c.field.set(QStringLiteral("999"));
        c.window.cancel();
        EXPECT_FALSE(WorkflowState.RestoreFormValues);
        EXPECT_EQ(c.field.get().toStdString(), c.restored);
    }
    EXPECT_EQ(chem->chkHL[2]->Value(), 1);
    EXPECT_EQ(chem->chkHL[6]->Value(), 0);
}

// Every box of the environment window gets back the value stored from that same box.
TEST_F(SnapshotTest, EnvironmentBoxesComeBackToTheirOwnBoxes)
{
    frmEnvProp* env = Env();
    std::vector<QLineEdit*> boxes;
    for (auto* b : env->txtVol)
        boxes.push_back(b);
    for (auto* b : env->txtDens)
        boxes.push_back(b);
    for (auto* b : env->txtOC)
        boxes.push_back(b);
    for (auto* b : env->txtResTime)
        boxes.push_back(b);
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(QString::number(0.01 * double(i + 1), 'g', 3));
    env->Label14->setText(QStringLiteral("1.2"));
    env->Label15->setText(QStringLiteral("999.5"));
    WorkflowState.StoreFormValues = true;
    StoreRestoreEnvProp();

    for (QLineEdit* b : boxes)
        b->setText(QStringLiteral("7"));
    env->Label14->clear();
    env->Label15->clear();
    env->cmdEP_Canc_Click();

    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->text(), QString::number(0.01 * double(i + 1), 'g', 3)) << "box " << i;
    EXPECT_EQ(env->Label14->text(), QStringLiteral("1.2"));
    EXPECT_EQ(env->Label15->text(), QStringLiteral("999.5"));
}

// The chemical window: the seven half-lives and ticks and the boxes of the shown type come back to
// their own boxes; the boxes of the other types are left alone; the record set is left on the row
// of the stored name (letter case counting, past a row without a name) or past the last row.
TEST_F(SnapshotTest, ChemicalBoxesComeBackAndOnlyTheStoredTypesBoxes)
{
    Exec(ProgramSetup.ChemDBPath, "INSERT INTO Chemicals (rowid, ChemName) VALUES (100, NULL);"
                                  "INSERT INTO Chemicals (rowid, ChemName) VALUES (101, 'Xylene')");
    frmChemProp* chem = Chem();
    ASSERT_EQ(chem->lblChemType->text(), QStringLiteral("1"));
    for (size_t i = 0; i < 7; ++i)
        chem->txtHL[i]->setText(QString::number(10 * (i + 1)));
    chem->txtHL[3]->setText(QStringLiteral("1E+11")); // ticks its box, shows 1.00E+11
    for (size_t i = 0; i < 4; ++i)
        chem->txtChemT1Data[i]->setText(QString::number(i + 1) + QStringLiteral(".5"));
    for (auto* b : chem->txtChemT2Data)
        b->setText(QStringLiteral("42"));
    chem->cboChemName->setEditText(QStringLiteral("Xylene"));
    WorkflowState.StoreFormValues = true;
    WorkflowState.RestoreFormValues = true; // a store leaves the other request alone
    StoreRestoreChemProp();
    EXPECT_FALSE(WorkflowState.StoreFormValues);
    EXPECT_TRUE(WorkflowState.RestoreFormValues);
    WorkflowState.RestoreFormValues = false;

    for (auto* b : chem->txtHL)
        b->setText(QStringLiteral("5"));
    for (auto* b : chem->txtChemT1Data)
        b->setText(QStringLiteral("5"));
    for (auto* b : chem->txtChemT2Data)
        b->setText(QStringLiteral("8"));
    chem->fmType2->show();
    chem->fmType1->hide();
    chem->cdmCPCanc_Click();

    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(chem->txtHL[i]->text(),
                  i == 3 ? QStringLiteral("1.00E+11") : QString::number(10 * (i + 1)))
            << "half-life " << i;
        EXPECT_EQ(chem->chkHL[i]->Value(), i == 3 ? 1 : 0) << "tick " << i;
    }
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(chem->txtChemT1Data[i]->text(), QString::number(i + 1) + QStringLiteral(".5"));
    for (auto* b : chem->txtChemT2Data)
        EXPECT_EQ(b->text(), QStringLiteral("8"));
    EXPECT_TRUE(chem->fmType1->isVisibleTo(chem));
    EXPECT_FALSE(chem->fmType2->isVisibleTo(chem));
    ASSERT_FALSE(chem->dBChemData.EndOfTable());
    EXPECT_EQ(*chem->dBChemData.Field(0)->Text(), "Xylene");

    // A name stored only in other letter case matches no row.
    chem->cboChemName->setEditText(QStringLiteral("TOLUENE"));
    WorkflowState.StoreFormValues = true;
    StoreRestoreChemProp();
    chem->cboChemName->setEditText(QString());
    chem->cdmCPCanc_Click();
    EXPECT_EQ(chem->cboChemName->currentText(), QStringLiteral("TOLUENE"));
    EXPECT_TRUE(chem->dBChemData.EndOfTable());
}

// Cancel after the main window re-opened an accepted step brings back what was accepted, not what
// the window's load showed; before the step was accepted it brings back the load's values. The
// accepted record is left as it was.
TEST_F(SnapshotTest, CancelAfterReopeningAnAcceptedStepBringsBackTheAcceptedValues)
{
    struct Case {
        const char* step;
        std::function<void()> open;      // the main window's step button
        std::function<QLineEdit*()> box; // a box of the step's window
        std::function<void()> ok, cancel;
        const char* loaded;              // the box as the window's load shows it
        std::function<float()> accepted; // the record field the box is accepted into
    };
    const Case cases[] = {
        {"emissions", [this] { main->cmdEmis_Click(); },
         [] { return Form<frmEmis>::Get()->txtEmisRate; },
         [] { Form<frmEmis>::Get()->cmdE_OK_Click(); },
         [] { Form<frmEmis>::Get()->cmdE_Canc_Click(); }, "1000",
         [] { return EmisParams.EmisRateKg; }},
        {"environment", [this] { main->cmdEnvP_Click(); },
         [] { return Form<frmEnvProp>::Get()->txtResTime[0]; },
         [] { Form<frmEnvProp>::Get()->cmdEPOK_Click(); },
         [] { Form<frmEnvProp>::Get()->cmdEP_Canc_Click(); }, "100",
         [] { return EnvParams.ResTimeH[Air]; }},
        {"chemical", [this] { main->cmdChemP_Click(); },
         [] { return Form<frmChemProp>::Get()->txtMolMass; },
         [] { Form<frmChemProp>::Get()->cmdCPOK_Click(); },
         [] { Form<frmChemProp>::Get()->cdmCPCanc_Click(); }, "78.11",
         [] { return ChemParams.MolMass; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        auto visit = [&c](std::function<void(QLineEdit*)> act) {
            WhenModal([&c, act](QWidget*) {
                c.box()->setFocus(); // the user clicks into the box before typing
                act(c.box());
            });
            c.open();
            QApplication::processEvents();
        };
        MsgBoxLog::StartScript({1, 1, 1}); // "continue without saving" where asked

        // First visit: Cancel goes back to the load's values.
        visit([&c](QLineEdit* b) {
            b->setText(QStringLiteral("12"));
            c.cancel();
        });
        EXPECT_EQ(c.box()->text().toStdString(), c.loaded);

        // Accept 250, re-open, edit, Cancel: 250 comes back and stays accepted.
        visit([&c](QLineEdit* b) {
            b->setText(QStringLiteral("250"));
            c.ok();
        });
        ASSERT_FALSE(c.box()->isVisible()) << "the step was not accepted";
        EXPECT_EQ(c.accepted(), 250.0f);
        visit([&c](QLineEdit* b) {
            b->setText(QStringLiteral("3.3"));
            c.cancel();
        });
        EXPECT_EQ(c.box()->text(), QStringLiteral("250"));
        EXPECT_EQ(c.accepted(), 250.0f);
    }
}

// Cancel after a pick puts back the shown row's name with its values: on the next opening an edit
// then survives passing through the unchanged name box, which reloads only a changed name.
TEST_F(SnapshotTest, AnEditAfterAPickAndCancelSurvivesLeavingTheUnchangedName)
{
    struct Case {
        const char* window;
        std::function<void()> open;
        std::function<QComboBox*()> name;
        std::function<QLineEdit*()> box;
        std::function<QPushButton*()> cancel;
        const char* shown;  // the row the window opens on
        const char* picked; // another row
    };
    const Case cases[] = {
        {"chemical", [this] { main->cmdChemP_Click(); },
         [] { return Form<frmChemProp>::Get()->cboChemName; },
         [] { return Form<frmChemProp>::Get()->txtMolMass; },
         [] { return Form<frmChemProp>::Get()->cdmCPCanc; }, "Benzene", "Toluene"},
        {"environment", [this] { main->cmdEnvP_Click(); },
         [] { return Form<frmEnvProp>::Get()->cboEnvName; },
         [] { return Form<frmEnvProp>::Get()->txtVol[0]; },
         [] { return Form<frmEnvProp>::Get()->cmdEP_Canc; }, "Evaluative Environment",
         "Evaluative Environment (1 km2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const auto visit = [&c](std::function<void()> act) {
            WhenModal([act](QWidget*) { act(); });
            c.open();
            QApplication::processEvents();
        };
        // As the user does it: a click into the name box, a pick, a click on Cancel.
        visit([&c] {
            QComboBox* name = c.name();
            name->setFocus();
            const int row = name->findText(QString::fromUtf8(c.picked));
            ASSERT_GE(row, 0);
            name->setCurrentIndex(row);
            emit name->activated(row);
            QTest::mouseClick(c.cancel(), Qt::LeftButton);
        });
        QString shownName, edited;
        visit([&] {
            shownName = c.name()->currentText();
            c.box()->setFocus();
            c.box()->setText(QStringLiteral("81"));
            c.name()->setFocus();
            QTest::keyClick(c.name()->lineEdit(), Qt::Key_Tab);
            edited = c.box()->text();
            QTest::mouseClick(c.cancel(), Qt::LeftButton);
        });
        EXPECT_EQ(shownName.toStdString(), c.shown);
        EXPECT_EQ(edited, QStringLiteral("81")) << "leaving the unchanged name reloaded its row";
    }
}

} // namespace
