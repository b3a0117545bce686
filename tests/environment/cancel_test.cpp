// Cancel in the environment and emissions windows: the snapshot taken at load (or when the main
// window reopens an accepted step) comes back, and the focus goes back to the main window.
#include "tests/environment/envfixture.h"

#include "common/inputboxes.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "tests/support/modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TEST_F(EnvTest, EmisCancelBringsBackTheSnapshot)
{
    // First visit: the defaults come back, a refused box included.
    frmEmis* w = OpenEmis();
    w->txtEmisRate->setText(QStringLiteral("1e3x"));
    w->txtConc[0]->setText(QStringLiteral("7"));
    w->cmdE_OK->click();
    ASSERT_TRUE(BoxHighlighted(w->txtEmisRate));
    main->cmdEmis->setEnabled(true);
    main->cmdEmis->setFocus();
    w->cmdE_Canc->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->txtEmisRate->text(), "1000");
    EXPECT_EQ(w->txtConc[0]->text(), "0");
    EXPECT_EQ(w->txtConc[1]->text(), "0");
    EXPECT_FALSE(BoxHighlighted(w->txtEmisRate));
    EXPECT_EQ(main->focusWidget(), main->cmdEmis);

    // After the step was accepted the main window's snapshot holds the accepted values.
    WhenModalOf<frmEmis>([](frmEmis* e) {
        e->txtEmisRate->setText(QStringLiteral("1e3"));
        e->txtConc[1]->setText(QStringLiteral("2.5"));
        e->cmdE_OK->click();
    });
    main->cmdEmis->click();
    WhenModalOf<frmEmis>([](frmEmis* e) {
        e->txtEmisRate->setText(QStringLiteral("5"));
        e->cmdE_Canc->click();
    });
    main->cmdEmis->click();
    EXPECT_EQ(w->txtEmisRate->text(), "1000");
    EXPECT_EQ(w->txtConc[1]->text(), "2.5");
    EXPECT_EQ(EmisParams.EmisRateKg, 1000);
    EXPECT_EQ(main->focusWidget(), main->cmdRunSm);
}

TEST_F(EnvTest, EnvCancelBringsBackTheSnapshotAndItsWaterState)
{
    OpenEnv();
    main->cmdEnvP->setEnabled(true);
    main->cmdEnvP->setFocus();
    env->cboEnvName->setEditText(QStringLiteral("Lake"));
    env->txtVol[2]->setFocus();
    env->txtVol[2]->setText(QStringLiteral("0"));
    env->txtVol[5]->setFocus(); // water-borne boxes locked
    WorkflowState.DBOperation = "EnvSAVE";
    env->cmdEP_Canc->click();
    EXPECT_FALSE(env->isVisible());
    EXPECT_EQ(env->cboEnvName->currentText(), "Evaluative Environment");
    EXPECT_EQ(env->txtVol[2]->text(), "2E+11");
    EXPECT_EQ(env->txtVol[3]->text(), "1000000");
    for (int i : {3, 4, 6})
        EXPECT_TRUE(env->txtVol[size_t(i)]->isEnabled());
    EXPECT_EQ(env->PrevWaterVolume, 2E+11f);
    EXPECT_EQ(WorkflowState.DBOperation, "");
    EXPECT_EQ(main->focusWidget(), main->cmdEnvP); // the step was not accepted

    // Accepted without water, reopened, edited with water, cancelled: locked again.
    WhenModalOf<frmEnvProp>([](frmEnvProp* w) {
        w->txtVol[2]->setText(QStringLiteral("0"));
        w->cmdEPOK->click();
    });
    main->cmdEnvP->click();
    ASSERT_FALSE(main->Image3->isHidden());
    WhenModalOf<frmEnvProp>([](frmEnvProp* w) {
        w->txtVol[2]->setFocus();
        w->txtVol[2]->setText(QStringLiteral("5"));
        w->txtVol[5]->setFocus(); // water-borne boxes freed and emptied
        w->cmdEP_Canc->click();
    });
    main->cmdEnvP->click();
    EXPECT_EQ(env->txtVol[2]->text(), "0");
    for (int i : {3, 4, 6}) {
        EXPECT_EQ(env->txtVol[size_t(i)]->text(), "0");
        EXPECT_FALSE(env->txtVol[size_t(i)]->isEnabled());
    }
    EXPECT_EQ(env->PrevWaterVolume, 0);
    EXPECT_EQ(main->focusWidget(), main->cmdEmis);
}
