// The environment window: loading, the input rules, the no-water rule, O&K, New Environment,
// Save's and Delete's choice of operation, and the arrow keys.
#include "tests/environment/envfixture.h"

#include "environment/frmConfirmEnv.h"

#include "common/inputboxes.h"
#include "model/dbops.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/titlestrip.h"
#include "tests/support/modal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace
{
using Text = std::string MessageTableRec::*;

} // namespace

TEST_F(EnvTest, LoadShowsTheListAndTheFirstRow)
{
    OpenEnv();
    EXPECT_EQ(ListNames(), "Evaluative Environment|Evaluative Environment (1 km2)");
    EXPECT_EQ(env->cboEnvName->currentText(), "Evaluative Environment");
    EXPECT_EQ(BoxTexts(env), FirstRow);
    EXPECT_EQ(env->Label14->text(), "1.185");
    EXPECT_EQ(env->Label15->text(), "1000");
    EXPECT_EQ(env->Frame1->title(), QStringLiteral("Volumes (m\u00B3)"));
    EXPECT_EQ(env->Frame2->title(), QStringLiteral("Densities (kg/m\u00B3)"));
    EXPECT_EQ(env->focusWidget(), env->cmdEPOK);

    // A row shown and not edited is the stored row.
    ASSERT_EQ(env->Search_EnvDB(), SeekResult::Found);
    EXPECT_TRUE(env->CompareFields());
}

TEST_F(EnvTest, EnvCheckRefusesBadInput)
{
    using Box = std::function<QWidget*(frmEnvProp*)>;
    // Each getter takes its index now and looks the box up only when called, because every case
    // opens a new window and a pointer taken from an earlier window would point into one already
    // unloaded.
    auto vol = [](int i) { return Box([i](frmEnvProp* w) { return w->txtVol[size_t(i)]; }); };
    auto dens = [](int i) { return Box([i](frmEnvProp* w) { return w->txtDens[size_t(i)]; }); };
    auto oc = [](int i) { return Box([i](frmEnvProp* w) { return w->txtOC[size_t(i)]; }); };
    auto res = [](int i) { return Box([i](frmEnvProp* w) { return w->txtResTime[size_t(i)]; }); };
    const Box name = [](frmEnvProp* w) { return w->cboEnvName; };
    // One case is one bad text in one box; the expected refusal is named by title, message and
    // whether the refused box keeps the text.
    struct Case {
        const char* what;
        Box box;
        std::string text;
        // Pointers to members of MessageTableRec, so the expected strings are read from
        // MessageTable when each case is checked.
        Text title;
        Text message;
        // True only for refusals of an empty box, where the text kept is the empty text typed;
        // every other refusal empties the box.
        bool keepsText;
    };
    using M = MessageTableRec;
    // Read these with the limits test below: a 40-character name, 3E+38 and 3E-38 pass, while 41
    // characters, 3.1E+38 and 1E-38 are refused. Fractions 0 and 1 pass, -0.1 and 1.5 do not. An
    // empty aerosol volume is refused as non-numeric, not as incomplete like air and water. The
    // particle and fish volumes are checked because the fixture's water volume is not 0.
    const Case cases[] = {
        {"empty name", name, "", &M::TtlIncompleteField, &M::MsgFieldIncomplete, true},
        {"41-character name", name, std::string(41, 'n'), &M::TtlNameTooLong, &M::MsgNameTooLong,
         false},
        {"empty air", vol(0), "", &M::TtlIncompleteField, &M::MsgFieldIncomplete, true},
        {"blank air", vol(0), "  ", &M::TtlNonNumeric, &M::MsgNonNumeric, false},
        {"letters", vol(0), "abc", &M::TtlNonNumeric, &M::MsgNonNumeric, false},
        {"beyond double", vol(0), "1E400", &M::TtlOutsideBounds, &M::MsgExponentTooLarge, false},
        {"beyond single", vol(0), "3.1E+38", &M::TtlOutsideBounds, &M::MsgExponentTooLarge, false},
        {"tiny", vol(0), "1E-38", &M::TtlOutsideBounds, &M::MsgExponentTooLarge, false},
        {"negative", vol(0), "-1", &M::TtlNegativeValue, &M::MsgNegativeValue, false},
        {"zero air", vol(0), "0", &M::TtlZeroNotPermitted, &M::MsgZeroValue, false},
        {"empty aerosol is non-numeric", vol(1), "", &M::TtlNonNumeric, &M::MsgNonNumeric, false},
        {"empty water", vol(2), "", &M::TtlIncompleteField, &M::MsgFieldIncomplete, true},
        {"empty particles with water", vol(3), "", &M::TtlIncompleteField, &M::MsgFieldIncomplete,
         true},
        {"letters in fish with water", vol(4), "x", &M::TtlNonNumeric, &M::MsgNonNumeric, false},
        {"negative soil", vol(5), "-5", &M::TtlNegativeValue, &M::MsgNegativeValue, false},
        {"zero residence time", res(0), "0", &M::TtlZeroNotPermitted, &M::MsgZeroResTime, false},
        {"empty residence time", res(1), "", &M::TtlIncompleteField, &M::MsgFieldIncomplete, true},
        {"huge burial time", res(2), "1E400", &M::TtlOutsideBounds, &M::MsgExponentTooLarge, false},
        {"zero density", dens(0), "0", &M::TtlZeroNotPermitted, &M::MsgZeroValue, false},
        {"negative density", dens(3), "-3", &M::TtlNegativeValue, &M::MsgNegativeValue, false},
        {"density beyond single", dens(2), "3.1E+38", &M::TtlOutsideBounds, &M::MsgExponentTooLarge,
         false},
        {"empty fraction", oc(0), "", &M::TtlIncompleteField, &M::MsgFieldIncomplete, true},
        {"letters in fraction", oc(3), "x", &M::TtlNonNumeric, &M::MsgNonNumeric, false},
        {"negative fraction", oc(0), "-0.1", &M::TtlNotValidEntry, &M::MsgOrgCarbon, false},
        {"fraction above one", oc(1), "1.5", &M::TtlNotValidEntry, &M::MsgOrgCarbon, false},
        {"tiny fraction", oc(2), "1E-39", &M::TtlNotValidEntry, &M::MsgExponentTooLarge, false},
        {"tiny negative fraction", oc(2), "-1E-39", &M::TtlNotValidEntry, &M::MsgOrgCarbon, false},
        // A fraction that cannot be read: the message follows the value tested before it, here
        // the particle fraction 0.2 (inside 0 to 1) or the sediment density 2400 (outside).
        {"unreadable fraction after a fraction", oc(1), "1E400", &M::TtlNotValidEntry,
         &M::MsgExponentTooLarge, false},
        {"unreadable fraction after a density", oc(0), "1E400", &M::TtlNotValidEntry,
         &M::MsgOrgCarbon, false},
    };
    // Each case opens its own window, so no refusal or emptied box from one case carries into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenEnv();
        // Clears the message boxes recorded by the opening, so Shown() holds only what O&K brings
        // up.
        MsgBoxLog::Clear();
        QWidget* box = c.box(env);
        const QString text = QString::fromStdString(c.text);
        // The name getter is the only one that yields a combo box, so anything that is not a line
        // edit is the name box and gets its text as edit text.
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(text);
        else
            env->cboEnvName->setEditText(text);
        env->cmdEPOK->click();

        // Only the refusal: no "Not in Database" question, nothing accepted.
        ASSERT_EQ(Shown().size(), 1u);
        // `.*` reads the member named by the case from the live MessageTable.
        EXPECT_EQ(Shown()[0].title, MessageTable.*c.title);
        EXPECT_EQ(Shown()[0].text, MessageTable.*c.message);
        // Every refusal in the table shares style 48; the "Not in Database" question further down
        // uses 33.
        EXPECT_EQ(Shown()[0].style, 48);
        // The combo box fails the line-edit cast, so its text is read through currentText.
        const QString after = qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)->text()
                                                            : env->cboEnvName->currentText();
        EXPECT_EQ(after, c.keepsText ? text : QString());
        EXPECT_TRUE(BoxHighlighted(box));
        EXPECT_EQ(env->focusWidget(), box);
        EXPECT_TRUE(env->isVisible());
        // The name in EnvParams staying empty and Image3 on the main form staying hidden show that
        // nothing was accepted.
        EXPECT_EQ(EnvParams.EnvName, "");
        EXPECT_TRUE(main->Image3->isHidden());
        // Unloading and flushing between cases lets the next OpenEnv build a new window.
        Form<frmEnvProp>::Unload();
        FlushDeletes();
    }
}

TEST_F(EnvTest, EnvCheckPassesTheLimits)
{
    OpenEnv();
    env->cboEnvName->setEditText(QString(40, QLatin1Char('n')));
    env->txtVol[0]->setText(QStringLiteral("3E+38"));
    env->txtVol[1]->setText(QStringLiteral("3E-38"));
    // The sediment volume passes at 1E-50, although 1E-38 is refused for the air volume in the
    // table above.
    env->txtVol[6]->setText(QStringLiteral("1E-50"));
    env->txtResTime[0]->setText(QStringLiteral("1e+11"));
    env->txtOC[0]->setText(QStringLiteral("0"));
    env->txtOC[1]->setText(QStringLiteral("1"));
    // Cleared first, so that only CheckFields can set it; a refusal would set it to true.
    WorkflowState.FieldError = false;
    // CheckFields is called without O&K: a verdict that passed carries no box and brings up no
    // message.
    const CheckVerdict verdict = env->CheckFields();
    EXPECT_TRUE(verdict.Passed());
    EXPECT_EQ(verdict.box, nullptr);
    EXPECT_FALSE(WorkflowState.FieldError);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EnvTest, TheBoxesAreCheckedVolumesResidenceTimesDensitiesFractions)
{
    // Every box from one on holds -1, every box before it passes: the check must refuse (and
    // empty) exactly that box, so any change of the checking order shows.
    OpenEnv();
    // The checking order is all volumes, then residence times, then densities, then fractions.
    std::vector<QLineEdit*> order(env->txtVol.begin(), env->txtVol.end());
    order.insert(order.end(), env->txtResTime.begin(), env->txtResTime.end());
    order.insert(order.end(), env->txtDens.begin(), env->txtDens.end());
    order.insert(order.end(), env->txtOC.begin(), env->txtOC.end());
    // `k-- > 0` tests before it decrements, so k runs from the last index down to 0 without
    // wrapping the unsigned count; each pass puts -1 in one more box, always before the ones
    // already set.
    for (size_t k = order.size(); k-- > 0;) {
        MsgBoxLog::Clear();
        order[k]->setText(QStringLiteral("-1"));
        WorkflowState.FieldError = false;
        const CheckVerdict verdict = env->CheckFields();
        EXPECT_EQ(Shown().size(), 1u) << k;
        // Only the box that is refused is emptied, so an empty box here proves that the check
        // stopped at k.
        EXPECT_EQ(order[k]->text(), "") << "box " << k << " was not the one refused";
        EXPECT_TRUE(verdict.refused) << k;
        EXPECT_EQ(verdict.box, order[k]) << k;
        EXPECT_TRUE(WorkflowState.FieldError) << k;
    }
}

// Water and soil both at 0 bring up one message, not two.
TEST_F(EnvTest, NoWaterAndNoSoilAreRefusedTogether)
{
    OpenEnv();
    env->txtVol[2]->setText(QStringLiteral("0"));
    env->txtVol[5]->setText(QStringLiteral("0"));
    env->cmdEPOK->click();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].title, "Zero Not Permitted");
    EXPECT_EQ(Shown()[0].text, MessageTable.MsgSoilWaterVolZero);
    // Both volumes are emptied and highlighted, but the focus goes to water, the earlier of the
    // two.
    for (int i : {2, 5}) {
        EXPECT_EQ(env->txtVol[size_t(i)]->text(), "");
        EXPECT_TRUE(BoxHighlighted(env->txtVol[size_t(i)]));
    }
    EXPECT_EQ(env->focusWidget(), env->txtVol[2]);

    // With air 0 as well, only the air is reported.
    MsgBoxLog::Clear();
    // With air also 0, the check stops at air, so neither the water nor the soil message is shown.
    for (int i : {0, 2, 5})
        env->txtVol[size_t(i)]->setText(QStringLiteral("0"));
    env->cmdEPOK->click();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, MessageTable.MsgZeroValue);
    EXPECT_EQ(env->focusWidget(), env->txtVol[0]);
}

TEST_F(EnvTest, NoWaterRuleLocksAndFreesTheWaterBorneBoxes)
{
    OpenEnv();
    // Focus goes to water before the text is set, so that moving to soil is a real leave and
    // triggers the rule.
    auto leaveWater = [this](const char* text) {
        env->txtVol[2]->setFocus();
        env->txtVol[2]->setText(QString::fromUtf8(text));
        env->txtVol[5]->setFocus(); // leaving the box runs the rule
    };
    // Joins the text of particles, fish and sediment, each followed by + when enabled or - when
    // disabled; for example "0- 0- 0- " means all three hold 0 and are locked.
    auto dependents = [this] {
        std::string s;
        for (int i : {3, 4, 6})
            s += env->txtVol[size_t(i)]->text().toStdString() +
                 (env->txtVol[size_t(i)]->isEnabled() ? "+" : "-") + " ";
        return s;
    };
    leaveWater("0");
    // Water 0 sets the three water-borne volumes to 0, locks them and records 0 as the previous
    // water volume.
    EXPECT_EQ(dependents(), "0- 0- 0- ");
    EXPECT_EQ(env->PrevWaterVolume, 0);
    leaveWater("5");
    // Going from water 0 to a volume that is not 0 unlocks the three boxes and empties them.
    EXPECT_EQ(dependents(), "+ + + ");
    for (int i : {3, 4, 6})
        env->txtVol[size_t(i)]->setText(QStringLiteral("7"));
    // Going from one water volume that is not 0 to another (5 to 6) leaves the typed 7s alone and
    // only updates the previous water volume.
    leaveWater("6");
    EXPECT_EQ(dependents(), "7+ 7+ 7+ ");
    EXPECT_EQ(env->PrevWaterVolume, 6);
}

TEST_F(EnvTest, NoWaterAtOKTakesTheWaterBorneVolumesAsZero)
{
    // Water typed as 0 and Enter pressed in the box: the rule has not run.
    OpenEnv();
    env->txtVol[2]->setFocus();
    env->txtVol[2]->setText(QStringLiteral("0"));
    // These texts would each be refused if checked; with water 0 they are not checked at all.
    env->txtVol[3]->setText(QStringLiteral("abc"));
    env->txtVol[4]->setText(QString());
    env->txtVol[6]->setText(QStringLiteral("-5abc"));
    // The scripted answer 1 is given to the "Not in Database" question, which accepts the shown
    // values.
    MsgBoxLog::StartScript({1});
    // Enter in the water box presses O&K, so the rule runs inside the check rather than on leaving
    // the box.
    QTest::keyClick(env->txtVol[2], Qt::Key_Return);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].title, "Not in Database");
    EXPECT_FALSE(env->isVisible());
    EXPECT_EQ(EnvParams.Volume[Water], 0);
    EXPECT_EQ(EnvParams.Volume[SuspendedParticles], 0);
    EXPECT_EQ(EnvParams.Volume[Fish], 0);
    EXPECT_EQ(EnvParams.Volume[Sediment], 0);
    // The check also writes 0 into the three boxes and locks them, as leaving the water box would
    // have done.
    for (int i : {3, 4, 6}) {
        EXPECT_EQ(env->txtVol[size_t(i)]->text(), "0");
        EXPECT_FALSE(env->txtVol[size_t(i)]->isEnabled());
    }
}

TEST_F(EnvTest, StoredRowWithoutWaterShowsZeroWaterBorneVolumes)
{
    // A stored row whose third volume (water) is 0, with particles, fish and sediment stored as
    // 10, 2 and 1000.
    Exec("INSERT INTO Env VALUES ('Dry', 1E+09, 0.02, 0, 10, 2, 90000, 1000, 2000, 2400, 1000, "
         "2400, 2400, 0.2, 0.05, 0.02, 0.04, 100, 1000, 50000)");
    OpenEnv();
    env->cboEnvName->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal is sent by hand, the same way a
    // user's pick would send it.
    emit env->cboEnvName->activated(2);
    // Loading the row applies the rule: the stored 10, 2 and 1000 are shown as 0 and their boxes
    // are locked.
    for (int i : {3, 4, 6}) {
        EXPECT_EQ(env->txtVol[size_t(i)]->text(), "0");
        EXPECT_FALSE(env->txtVol[size_t(i)]->isEnabled());
    }
    // Soil is not water-borne, so its stored value is shown as it is.
    EXPECT_EQ(env->txtVol[5]->text(), "90000");
}

TEST_F(EnvTest, OKAcceptsAStoredEnvironmentInAnyLetterCase)
{
    OpenEnv();
    // The name matches the stored one only when letter case is ignored, and 1e2 is read as the
    // stored 100, so no question is asked.
    env->cboEnvName->setEditText(QStringLiteral("EVALUATIVE environment"));
    env->txtResTime[0]->setText(QStringLiteral("1e2")); // 100 as stored
    // A leftover operation tests that accepting with O&K resets it to empty.
    WorkflowState.DBOperation = "leftover";
    env->cmdEPOK->click();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(env->isVisible());
    EXPECT_EQ(EnvParams.EnvName, "EVALUATIVE environment");
    // The compartments are numbered 1 to 7 and entry 0 of each array is not compared.
    const float volume[8] = {0, 1E+14f, 2E+11f, 9E+09f, 1E+08f, 1000000, 200000, 2000};
    const float density[8] = {0, 1.185f, 1000, 2400, 2400, 2400, 1000, 2000};
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(EnvParams.Volume[size_t(c)], volume[c]) << c;
        EXPECT_EQ(EnvParams.Density[size_t(c)], density[c]) << c;
    }
    EXPECT_EQ(EnvParams.ResTimeH[1], 100);
    EXPECT_EQ(EnvParams.ResTimeH[2], 1000);
    EXPECT_EQ(EnvParams.ResTimeH[4], 50000);
    // Accepting copies the shown name as typed, and the fractions are put into OrgCarbon by
    // compartment, with the fish value going into FishLipid.
    EXPECT_EQ(EnvParams.OrgCarbon[SuspendedParticles], 0.2f);
    EXPECT_EQ(EnvParams.OrgCarbon[Soil], 0.02f);
    EXPECT_EQ(EnvParams.OrgCarbon[Sediment], 0.04f);
    EXPECT_EQ(EnvParams.FishLipid, 0.05f);
    EXPECT_EQ(env->result(), QDialog::Accepted);
    EXPECT_EQ(WorkflowState.DBOperation, "");
}

TEST_F(EnvTest, OKAsksBeforeAnEnvironmentNotStoredAsShown)
{
    struct Case {
        const char* what;
        const char* name;
        const char* airVolume;
    };
    // One stored name with an edited air volume and one name that is not stored; both must bring
    // up the same question.
    const Case cases[] = {{"edited value", "Evaluative Environment", "5E+13"},
                          {"new name", "Lake", "1E+14"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenEnv();
        // Cleared so that the check after the second click can only pass if that click accepted.
        EnvParams.EnvName.clear();
        env->cboEnvName->setEditText(c.name);
        env->txtVol[0]->setText(c.airVolume);
        // Answer 2 declines: the window stays open, the edit is kept and nothing is accepted.
        MsgBoxLog::StartScript({2});
        env->cmdEPOK->click();
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0].title, "Not in Database");
        EXPECT_EQ(Shown()[0].text, MessageTable.MsgContinueWithoutSaving);
        EXPECT_EQ(Shown()[0].style, 33);
        EXPECT_TRUE(env->isVisible());
        EXPECT_EQ(env->txtVol[0]->text(), c.airVolume);
        EXPECT_EQ(EnvParams.EnvName, "");

        // Answer 1 to the same question accepts and hides the window under the typed name.
        MsgBoxLog::StartScript({1});
        env->cmdEPOK->click();
        EXPECT_FALSE(env->isVisible());
        EXPECT_EQ(EnvParams.EnvName, c.name);
        Form<frmEnvProp>::Unload();
        FlushDeletes();
    }
}

TEST_F(EnvTest, NewEnvironmentClearsAfterAskingWhereNeeded)
{
    struct Case {
        const char* what;
        const char* name;
        const char* airVolume;
        int answer;
        // Style 33 is used for a stored name whose boxes were edited and style 1 for a name that
        // is not stored; in both cases answer 2 keeps the window as it is.
        int askedStyle; // 0: no question
        bool cleared;
        bool noWater; // the water-borne boxes locked before
    };
    const Case cases[] = {
        {"empty name", "", "1E+14", 1, 0, false, false},
        {"stored, unedited", "evaluative environment", "1E+14", 1, 0, true, false},
        {"stored, edited, cancelled", "Evaluative Environment", "5", 2, 33, false, false},
        {"stored, edited", "Evaluative Environment", "5", 1, 33, true, true},
        {"not stored", "Lake", "1E+14", 1, 1, true, true},
        {"not stored, cancelled", "Lake", "1E+14", 2, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenEnv();
        env->cboEnvName->setEditText(c.name);
        env->txtVol[0]->setText(c.airVolume);
        // Locks the water-borne boxes first, so that a clear can be shown to unlock them again.
        if (c.noWater) {
            env->txtVol[2]->setFocus();
            env->txtVol[2]->setText(QStringLiteral("0"));
            env->txtVol[5]->setFocus();
        }
        MsgBoxLog::StartScript({c.answer});
        // The click handler is called directly; the focus ends on the name box whatever the
        // answer.
        env->cmdNewEnvP_Click();
        if (c.askedStyle == 0) {
            EXPECT_TRUE(Shown().empty());
        } else {
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_EQ(Shown()[0].title, "Not in Database");
            EXPECT_EQ(Shown()[0].text, MessageTable.MsgClearWithoutSaving);
            EXPECT_EQ(Shown()[0].style, c.askedStyle);
        }
        EXPECT_EQ(env->focusWidget(), env->cboEnvName);
        if (c.cleared) {
            EXPECT_EQ(env->cboEnvName->currentText(), "");
            // All 19 boxes are empty after the clear.
            EXPECT_EQ(BoxTexts(env), std::string(19, '|'));
            for (QLineEdit* b : env->txtVol)
                EXPECT_TRUE(b->isEnabled());
            // The densities of air and water stay shown.
            EXPECT_EQ(env->Label14->text(), "1.185");
            EXPECT_EQ(env->Label15->text(), "1000");
        } else {
            EXPECT_EQ(env->cboEnvName->currentText(), c.name);
            EXPECT_EQ(env->txtVol[0]->text(), c.airVolume);
        }
        Form<frmEnvProp>::Unload();
        FlushDeletes();
    }
}

TEST_F(EnvTest, EnvironmentTypedAfterNewKeepsTheAirAndWaterDensities)
{
    OpenEnv();
    env->cmdNewEnvP_Click();
    env->cboEnvName->setEditText(QStringLiteral("Pond"));
    // Seven volumes, then five densities, four fractions and three residence times, in the same
    // order as the loops below.
    const char* values[19] = {"1E+9", "0.02", "2E+6", "10",   "2",    "9E+4", "1000",
                              "2000", "2400", "1000", "2400", "2400", "0.2",  "0.05",
                              "0.02", "0.04", "100",  "1000", "50000"};
    int k = 0;
    for (QLineEdit* b : env->txtVol)
        b->setText(values[k++]);
    for (QLineEdit* b : env->txtDens)
        b->setText(values[k++]);
    for (QLineEdit* b : env->txtOC)
        b->setText(values[k++]);
    for (QLineEdit* b : env->txtResTime)
        b->setText(values[k++]);
    MsgBoxLog::StartScript({1});
    env->cmdEPOK->click();
    EXPECT_FALSE(env->isVisible());
    // Air and water densities are not taken from any box; they still come from the two labels,
    // which New Environment left standing.
    EXPECT_EQ(EnvParams.Density[Air], 1.185f);
    EXPECT_EQ(EnvParams.Density[Water], 1000);
    EXPECT_EQ(EnvParams.Volume[Water], 2E+6f);
}

TEST_F(EnvTest, SaveAndDeletePickTheOperation)
{
    OpenEnv();
    // Stored and unedited: nothing to save.
    env->cmdEPSave->click();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].title, "Cannot Save Current Environment");
    EXPECT_EQ(Shown()[0].text, MessageTable.MsgEnvExists);
    EXPECT_EQ(WorkflowState.DBOperation, "");
    EXPECT_FALSE(env->Label1->IsGrey());

    // Delete with an empty name only moves the focus.
    MsgBoxLog::Clear();
    env->cboEnvName->setEditText(QString());
    env->txtVol[0]->setFocus();
    // Called directly with an empty name: no message, the focus only moves to the name box, and no
    // operation is set.
    env->cmdEPDelete_Click();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(env->focusWidget(), env->cboEnvName);
    EXPECT_EQ(WorkflowState.DBOperation, "");

    // Not stored with an empty box: the window is reloaded at once, with no window or question.
    env->cboEnvName->setEditText(QStringLiteral("Lake"));
    env->txtVol[0]->setText(QStringLiteral("5"));
    // An unstored name with the last fraction box empty makes Delete reload the table and show its
    // first row, with no question.
    env->txtOC[3]->clear();
    env->cmdEPDelete_Click();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(env->cboEnvName->currentText(), "Evaluative Environment");
    EXPECT_EQ(BoxTexts(env), FirstRow);
    EXPECT_EQ(ListNames(), "Evaluative Environment|Evaluative Environment (1 km2)");
    EXPECT_FALSE(env->Label1->IsGrey());
}

TEST_F(EnvTest, PickAndLeavingTheNameBoxLoadTheExactName)
{
    OpenEnv();
    // An edit is kept only until a pick: picking row 1 loads that row over the edit.
    env->txtVol[0]->setText(QStringLiteral("5"));
    env->cboEnvName->setCurrentIndex(1);
    emit env->cboEnvName->activated(1);
    EXPECT_EQ(env->txtVol[0]->text(), "1E+09");

    // Leaving the box loads only a name typed exactly as stored.
    env->cboEnvName->setFocus();
    // Typed in the wrong letter case, the name is not loaded when the box is left, so row 1's air
    // volume stays.
    env->cboEnvName->setEditText(QStringLiteral("evaluative environment"));
    env->txtVol[0]->setFocus();
    EXPECT_EQ(env->txtVol[0]->text(), "1E+09");
    env->cboEnvName->setFocus();
    env->cboEnvName->setEditText(QStringLiteral("Evaluative Environment"));
    env->txtVol[0]->setFocus();
    // The exact name loads the first row, whose air volume is 1E+14.
    EXPECT_EQ(env->txtVol[0]->text(), "1E+14");
}

// However a name comes to be shown, the list's current entry is that name: the open list
// highlights it and Down moves on from it.
TEST_F(EnvTest, TheListsCurrentEntryIsTheShownName)
{
    struct Case {
        const char* what;
        // Each case shows a name in its own way; "shown" is the name the box must show afterwards.
        std::function<void()> show;
        const char* shown;
    } cases[] = {
        {"the load", [] {}, "Evaluative Environment"},
        {"a pick that cannot be read",
         [this] {
             // Holding an exclusive lock on the database file makes the pick's read fail, so the
             // name shown before stays.
             ExclusiveLock lock(dbPath);
             env->cboEnvName->setCurrentIndex(1);
             emit env->cboEnvName->activated(1);
         },
         "Evaluative Environment"},
        {"the reload after a change",
         [] {
             // A reload after a change to the named environment must select that name in the list.
             Form<frmEnvProp>::Get()->ReloadFromTable(
                 dbop::EnvCHANGE, QStringLiteral("Evaluative Environment (1 km2)"));
         },
         "Evaluative Environment (1 km2)"},
    };
    for (const Case& c : cases) {
        // A copy of row 1 named Lake is added, so that the list has an entry after each name shown
        // and Down has somewhere to go.
        Exec("CREATE TEMP TABLE Copy AS SELECT * FROM Env WHERE rowid = 1;"
             "UPDATE Copy SET Name = 'Lake'; INSERT INTO Env SELECT * FROM Copy;");
        OpenEnv();
        QComboBox* box = env->cboEnvName;
        c.show();
        MsgBoxLog::Clear();
        ASSERT_EQ(box->currentText().toStdString(), c.shown) << c.what;
        const int row = box->currentIndex();
        EXPECT_EQ(box->itemText(row).toStdString(), c.shown) << c.what;
        box->showPopup();
        // With the popup open, its view's current row must be the same as the box's current index.
        EXPECT_EQ(box->view()->currentIndex().row(), row) << c.what;
        box->hidePopup();
        QTest::keyClick(box, Qt::Key_Down);
        // Down moves to the entry after the shown name, not to one after an entry that is no
        // longer current.
        EXPECT_EQ(box->currentText(), box->itemText(row + 1)) << c.what;
        // A TEST_F gets a single fixture, so each case tears it down, deletes the database file
        // and sets it up again, starting from an untouched database.
        TearDown();
        ASSERT_TRUE(QFile::remove(QString::fromStdString(dbPath)));
        SetUp();
    }
}

TEST_F(EnvTest, APickThatCannotBeReadKeepsTheShownEnvironmentUnderItsName)
{
    OpenEnv();
    env->txtVol[0]->setText(QStringLiteral("5"));
    {
        // While the lock is held, the pick fails and reports the database's locked error once.
        ExclusiveLock lock(dbPath);
        env->cboEnvName->setCurrentIndex(1);
        emit env->cboEnvName->activated(1);
        EXPECT_EQ(env->cboEnvName->currentText().toStdString(), "Evaluative Environment")
            << "another row's values under the name";
        EXPECT_EQ(env->txtVol[0]->text(), "5") << "the shown environment and its edit stay";
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_NE(Shown()[0].text.find("database is locked"), std::string::npos) << Shown()[0].text;
        // Leaving the name box while the failure stands does not report it a second time.
        env->cboEnvName_LostFocus();
        EXPECT_EQ(Shown().size(), 1u) << "shown once";
    }
    // Once the lock is released at the end of the block, the same pick loads row 1.
    env->cboEnvName->setCurrentIndex(1);
    emit env->cboEnvName->activated(1);
    EXPECT_EQ(env->txtVol[0]->text(), "1E+09");
}

// A name the list still offers after another program deleted its row: the window stays as it
// was, under the name of the row it shows, says so and reads the list again.
TEST_F(EnvTest, APickOfANameNoLongerStoredKeepsTheShownEnvironment)
{
    OpenEnv();
    env->txtVol[0]->setText(QStringLiteral("5"));
    const QString gone = env->cboEnvName->itemText(1);
    const int listed = env->cboEnvName->count();
    // Row 2 is deleted behind the window, while its name is still in the list.
    Exec("DELETE FROM Env WHERE rowid = 2;");
    MsgBoxLog::Clear();
    env->cboEnvName->setCurrentIndex(1);
    emit env->cboEnvName->activated(1);
    EXPECT_EQ(env->cboEnvName->currentText().toStdString(), "Evaluative Environment");
    EXPECT_EQ(env->txtVol[0]->text(), "5");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "The environment database " + dbPath +
                                   " no longer holds the name \"" + gone.toStdString() +
                                   "\": nothing was loaded, and the list of names has been read "
                                   "again.");
    // After the failed pick, the list is read again and the deleted name is gone from it.
    EXPECT_EQ(env->cboEnvName->count(), listed - 1);
    EXPECT_EQ(env->cboEnvName->findText(gone), -1);
    // Typing the name and leaving the box is no pick: the box keeps what was typed.
    MsgBoxLog::Clear();
    env->cboEnvName->setFocus();
    // Typing the deleted name and leaving the box loads nothing and reports nothing.
    env->cboEnvName->setEditText(gone);
    env->txtVol[0]->setFocus();
    EXPECT_EQ(env->cboEnvName->currentText(), gone);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EnvTest, LeavingTheUnchangedNameBoxKeepsTheEdits)
{
    OpenEnv();
    env->txtVol[0]->setText(QStringLiteral("5"));
    // Focus in and out of the name box twice with no change to the name: the edit survives both
    // passes.
    for (int pass = 0; pass < 2; ++pass) {
        env->cboEnvName->setFocus();
        env->txtVol[0]->setFocus();
        EXPECT_EQ(env->txtVol[0]->text(), "5") << pass;
    }
    // Another name, then back to the first: each change loads its row.
    env->cboEnvName->setFocus();
    // A different name, then back to the first, loads each row in turn and drops the edit.
    env->cboEnvName->setEditText(QStringLiteral("Evaluative Environment (1 km2)"));
    env->txtVol[0]->setFocus();
    EXPECT_EQ(env->txtVol[0]->text(), "1E+09");
    env->cboEnvName->setFocus();
    env->cboEnvName->setEditText(QStringLiteral("Evaluative Environment"));
    env->txtVol[0]->setFocus();
    EXPECT_EQ(env->txtVol[0]->text(), "1E+14");
}

TEST_F(EnvTest, UnreadableRowsAreReportedNeverTakenAsNotStored)
{
    // Enough rows for several pages, a last row "Last", then the file's last page damaged.
    std::string sql = "BEGIN;";
    // 300 names padded to over 200 characters fill many pages, so that the row named Last sits
    // past the part of the file that DamageLastPage damages.
    for (int i = 0; i < 300; ++i)
        sql += "INSERT INTO Env SELECT 'Filler " + std::to_string(i) + std::string(200, '.') +
               "', AirV, AerosolV, WaterV, SusSedV, FishV, SoilV, SedimentV, AerosolD, SusSedD, "
               "FishD, SoilD, SedimentD, SusSedOC, FishL, SoilOC, SedimentOC, AirT, WaterT, "
               "SedimentT FROM Env WHERE rowid = 1;";
    sql += "INSERT INTO Env SELECT 'Last', AirV, AerosolV, WaterV, SusSedV, FishV, SoilV, "
           "SedimentV, AerosolD, SusSedD, FishD, SoilD, SedimentD, SusSedOC, FishL, SoilOC, "
           "SedimentOC, AirT, WaterT, SedimentT FROM Env WHERE rowid = 1; COMMIT;";
    Exec(sql);
    DamageLastPage(dbPath);
    OpenEnv();
    // The load shows the first row but reports the rows it could not read, rather than listing
    // fewer names.
    ASSERT_EQ(Shown().size(), 1u) << "the load reports the unreadable rows";
    EXPECT_EQ(Shown()[0].title, "Database Error");
    EXPECT_NE(Shown()[0].text.find("malformed"), std::string::npos) << Shown()[0].text;
    EXPECT_EQ(env->cboEnvName->currentText(), "Evaluative Environment");

    // Save of a name stored past the damage: refused with the failure, no addition offered.
    bool confirmation = false;
    // Records whether the confirmation window ever opens, and cancels it if it does, so that the
    // test cannot block.
    WhenModalOf<frmConfirmEnv>([&confirmation](frmConfirmEnv* c) {
        confirmation = true;
        c->cmdDB_Canc->click();
    });
    MsgBoxLog::Clear();
    env->cboEnvName->setEditText(QStringLiteral("Last"));
    // Last cannot be read, so Save reports the database error instead of treating the name as new
    // and offering to add it.
    env->cmdEPSave->click();
    EXPECT_FALSE(confirmation);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].title, "Database Error");
    EXPECT_EQ(WorkflowState.DBOperation, "");

    // Delete of the readable first row: the table failed its read, so it is not written to.
    MsgBoxLog::Clear();
    env->cboEnvName->setCurrentIndex(0);
    emit env->cboEnvName->activated(0);
    // After the failed read, Delete refuses even a readable row and starts no operation.
    env->cmdEPDelete->click();
    EXPECT_FALSE(confirmation);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].text.find("could not be read"), std::string::npos) << Shown()[0].text;
    EXPECT_EQ(WorkflowState.DBOperation, "");
    // Drops the modal handler, which no window ever used.
    CancelPendingModalAnswers();
}

TEST_F(EnvTest, AMissingDatabaseIsReportedOncePerOpening)
{
    // A database file that does not exist in the test directory.
    ProgramSetup.EnvDBPath = dir.filePath(QStringLiteral("none.db")).toStdString();
    OpenEnv();
    EXPECT_EQ(Shown().size(), 1u) << "the load reports it";
    // Three names typed and the name box left each time, with no further report.
    for (const char* name : {"A", "B", "C"}) {
        env->cboEnvName->setFocus();
        env->cboEnvName->setEditText(QString::fromLatin1(name));
        env->txtVol[0]->setFocus();
    }
    EXPECT_EQ(Shown().size(), 1u) << "leaving the name box does not repeat it";
    // Hiding the window ends the opening, and the next OpenEnv starts a new one, which reports the
    // missing database once more.
    env->hide();
    OpenEnv();
    env->cboEnvName->setFocus();
    env->cboEnvName->setEditText(QStringLiteral("D"));
    env->txtVol[0]->setFocus();
    env->cboEnvName->setFocus();
    env->cboEnvName->setEditText(QStringLiteral("E"));
    env->txtVol[0]->setFocus();
    EXPECT_EQ(Shown().size(), 2u) << "once more in the next opening";
}

// A view in place of table Env: its rows have no row ids, so no row of it can be read or written
// as a row of the table. The load says so once, in the database failure text, and blames no cell.
TEST_F(EnvTest, AViewInPlaceOfTheTableIsReportedAsATableThatCannotBeRead)
{
    // Env becomes a view over the renamed table, with the same columns and rows.
    Exec("ALTER TABLE Env RENAME TO Stored; CREATE VIEW Env AS SELECT * FROM Stored;");
    OpenEnv();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].title, "Database Error");
    EXPECT_EQ(Shown()[0].text, "The environment database " + dbPath +
                                   " could not be read:\r\nEnv cannot be read as a table: it is a "
                                   "view, whose rows have no row ids");
    env->cboEnvName->setFocus();
    env->cboEnvName->setEditText(QStringLiteral("Evaluative Environment"));
    env->txtVol[0]->setFocus();
    EXPECT_EQ(Shown().size(), 1u) << "reported once per opening";
    // No row is loaded from the view, so the air volume box stays empty.
    EXPECT_EQ(env->txtVol[0]->text(), "");
    // The seek reports Failed, never the result for a name that is not stored.
    EXPECT_EQ(env->Search_EnvDB(), SeekResult::Failed) << "never taken for a name not stored";
}

TEST_F(EnvTest, EmptyOrMissingCellsEmptyTheirBoxesAndAreReported)
{
    // AirV and SedimentT are left out of the column list, so the Holes row stores no number in
    // either.
    Exec("INSERT INTO Env (Name, AerosolV, WaterV, SusSedV, FishV, SoilV, SedimentV, AerosolD, "
         "SusSedD, FishD, SoilD, SedimentD, SusSedOC, FishL, SoilOC, SedimentOC, AirT, WaterT) "
         "SELECT 'Holes', AerosolV, WaterV, SusSedV, FishV, SoilV, SedimentV, AerosolD, SusSedD, "
         "FishD, SoilD, SedimentD, SusSedOC, FishL, SoilOC, SedimentOC, AirT, WaterT FROM Env "
         "WHERE rowid = 2");
    OpenEnv();
    MsgBoxLog::Clear();
    env->cboEnvName->setCurrentIndex(2);
    emit env->cboEnvName->activated(2);
    EXPECT_EQ(env->cboEnvName->currentText(), "Holes");
    // A missing cell empties its box, so no value from the environment shown before is left
    // behind.
    EXPECT_EQ(env->txtVol[0]->text(), "") << "not the previous environment's air volume";
    EXPECT_EQ(env->txtResTime[2]->text(), "");
    EXPECT_EQ(env->txtVol[2]->text(), "2000000");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].title, "Database Error");
    // One report names the row and lists every empty cell, in column order.
    EXPECT_NE(Shown()[0].text.find("\"Holes\""), std::string::npos) << Shown()[0].text;
    EXPECT_NE(Shown()[0].text.find("no number in AirV, SedimentT."), std::string::npos)
        << Shown()[0].text;
    env->Search_EnvDB();
    // The seek comes first because CompareFields compares the boxes against the row it found.
    EXPECT_TRUE(env->CompareFields()) << "a stored null counts as equal to its empty box";

    // A table without a column: reported when a row is read, never equal to the boxes.
    Form<frmEnvProp>::Unload();
    FlushDeletes();
    // Without the FishL column, loading the first row reports the missing column once.
    Exec("ALTER TABLE Env DROP COLUMN FishL");
    MsgBoxLog::Clear();
    OpenEnv();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].text.find(" has no value in FishL: the table has no such column."),
              std::string::npos)
        << Shown()[0].text;
    // The fish lipid box, txtOC[1], gets the stored value back, yet the boxes still do not compare
    // equal to the row, because the row has no such column.
    env->txtOC[1]->setText(QStringLiteral("0.05"));
    env->Search_EnvDB();
    EXPECT_FALSE(env->CompareFields());
}

TEST_F(EnvTest, EnterInTheNameBoxPressesOkWithoutReloadingTheRow)
{
    OpenEnv();
    env->txtVol[0]->setText(QStringLiteral("5"));
    env->cboEnvName->setFocus();
    // Answer 2 declines the question, so the window stays open with the edit.
    MsgBoxLog::StartScript({2});
    // Enter goes to the combo's line edit, where the user types.
    QTest::keyClick(env->cboEnvName->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(env->txtVol[0]->text(), "5")
        << "Enter must not pick the name again and drop the edit";
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u) << "Enter presses O&K, which asks about the edit";
    EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Not in Database");
    EXPECT_TRUE(env->isVisible());
}

TEST_F(EnvTest, EnvArrowKeysFollowTheColumns)
{
    OpenEnv();
    struct Case {
        const char* what;
        QWidget* from;
        int key;
        QWidget* to;
    };
    // Puts the focus on the start box, presses the key and checks where the focus landed.
    auto check = [this](const Case& c) {
        SCOPED_TRACE(c.what);
        c.from->setFocus();
        QTest::keyClick(c.from, Qt::Key(c.key));
        EXPECT_EQ(env->focusWidget(), c.to);
    };
    // The arrows move through the visible columns in the same order as the checking order:
    // volumes, residence times, densities, fractions, then Save.
    const Case withWater[] = {
        {"air up", env->txtVol[0], Qt::Key_Up, env->cboEnvName},
        {"water down", env->txtVol[2], Qt::Key_Down, env->txtVol[3]},
        {"soil down", env->txtVol[5], Qt::Key_Down, env->txtVol[6]},
        {"sediment down", env->txtVol[6], Qt::Key_Down, env->txtResTime[0]},
        {"burial down", env->txtResTime[2], Qt::Key_Down, env->txtDens[0]},
        {"aerosol density up", env->txtDens[0], Qt::Key_Up, env->txtResTime[2]},
        {"sediment density down", env->txtDens[4], Qt::Key_Down, env->txtOC[0]},
        {"last fraction down", env->txtOC[3], Qt::Key_Down, env->cmdEPSave},
    };
    for (const Case& c : withWater)
        check(c);

    // Water 0 locks particles, fish and sediment, so Up and Down skip those boxes.
    env->txtVol[2]->setFocus();
    env->txtVol[2]->setText(QStringLiteral("0"));
    env->txtVol[5]->setFocus();
    const Case noWater[] = {
        {"water 0 down", env->txtVol[2], Qt::Key_Down, env->txtVol[5]},
        {"soil up", env->txtVol[5], Qt::Key_Up, env->txtVol[2]},
        {"soil down", env->txtVol[5], Qt::Key_Down, env->txtResTime[0]},
        {"air time up", env->txtResTime[0], Qt::Key_Up, env->txtVol[5]},
    };
    for (const Case& c : noWater)
        check(c);
}

TEST_F(EnvTest, OpeningShowsTheAirDensityWithoutALeadingZero)
{
    // Set before the window opens, so the opening must show the air density from EnvParams.
    EnvParams.Density[Air] = 0.5f;
    std::string shown;
    // The window opens modally from the main form, so the label is read inside the modal handler,
    // which then presses O&K.
    WhenModalOf<frmEnvProp>([&shown](frmEnvProp* w) {
        shown = w->Label14->text().toStdString();
        w->cmdEPOK->click();
    });
    // The button is enabled first, since click on a disabled button does nothing.
    main->cmdEnvP->setEnabled(true);
    main->cmdEnvP->click();
    // 0.5 is shown as ".5", without the leading zero.
    EXPECT_EQ(shown, ".5");
    EXPECT_EQ(EnvParams.Density[Air], 0.5f);
    // Pressing O&K accepts the first stored row without changing the air density.
    EXPECT_EQ(EnvParams.EnvName, "Evaluative Environment");
}
