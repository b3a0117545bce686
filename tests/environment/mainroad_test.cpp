// The main road through the real windows: identity, a stored chemical, a stored environment,
// emissions and inflows, Compute; the results must be the engine's for the same inputs typed
// straight into the records.
#include "tests/environment/envfixture.h"

#include "app/frmSimID.h"
#include "chemical/frmChemProp.h"
#include "model/engine.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "tests/support/modal.h"
#include "tests/support/simulation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{
// The results that the views show, in one list.
std::vector<double> Results()
{
    // Results gathers every value that is compared: the scalar totals, the emission rate in mol,
    // and the two inflows, followed by six per-compartment arrays.
    std::vector<double> r{PartitionResults.Fugacity,   MassBalance.TotalInputRateKg,
                          MassBalance.TotalAmountKg,   MassBalance.TotalLossRateKg,
                          MassBalance.ResTimeOverallH, EmisParams.EmisRateMol,
                          MassBalance.InflowRateKg[1], MassBalance.InflowRateKg[2]};
    // Compartments are read at indices 1 to 7, so index 0 of each CompDouble is not read; the loop
    // order fixes the vector's layout, which must be the same for the expected and the actual run.
    for (int c = 1; c <= 7; ++c)
        for (const CompDouble* a :
             {&PartitionResults.Z, &PartitionResults.VZ, &PartitionResults.ConcNg,
              &PartitionResults.AmountKg, &LossResults.AdvRateKg, &LossResults.ReactRateKg})
            r.push_back((*a)[size_t(c)]);
    return r;
}

// Pick selects an entry by its visible text and then emits activated itself, because
// setCurrentIndex alone does not emit activated; a failed ASSERT_GE returns from Pick only, not
// from the calling test.
void Pick(QComboBox* box, const QString& name)
{
    const int i = box->findText(name);
    ASSERT_GE(i, 0) << name.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
}
} // namespace

class MainRoad : public EnvTest
{
protected:
    void SetUp() override
    {
        EnvTest::SetUp();
        // Each test gets its own copy of the chemical database inside the fixture's folder, and
        // ProgramSetup points at that copy.
        chemPath = dir.filePath(QStringLiteral("TnChemDB.db")).toStdString();
        ASSERT_TRUE(MakeScratchDb(chemPath, "TnChemDB"));
        ProgramSetup.ChemDBPath = chemPath;
    }
    void TearDown() override
    {
        // The chemical and identity windows opened by the test are unloaded before the base
        // teardown runs.
        Form<frmChemProp>::Unload();
        Form<frmSimID>::Unload();
        EnvTest::TearDown();
    }
    std::string chemPath;
};

TEST_F(MainRoad, WholeSimulationFromTheWindowsGivesTheEnginesResults)
{
    // Naphthalene in the 1 km2 world, 500 kg/h with inflows of 2 ng/m3 and 0.5 ng/L, entered
    // straight into the records.
    sim::AcceptType1(sim::Naphthalene);
    // Both tables are in display order; DisplayOrder maps position i to the compartment index
    // written in EnvParams.
    const float volume[7] = {1E+09f, 0.02f, 2000000, 10, 2, 90000, 1000}; // display order
    const float density[7] = {0, 2000, 0, 2400, 1000, 2400, 2400}; // air and water not stored
    for (size_t i = 0; i < 7; ++i) {
        const auto c = size_t(DisplayOrder[i]);
        EnvParams.Volume[c] = volume[i];
        EnvParams.Density[c] = density[i];
    }
    // Water's density is set after the loop because the density table holds 0 for air and water.
    EnvParams.Density[Water] = 1000;
    sim::SetEvaluativeProperties();
    sim::SetEmissions(500, 2, 0.5f);
    // The expected values come from ComputeModel on these directly set records, taken before the
    // state is reset for the window run.
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    const std::vector<double> expected = Results();
    ASSERT_GT(MassBalance.TotalAmountKg, 0);

    // The same through the windows.
    ResetModelState();
    // The database paths and the cubed sign are set again after ResetModelState, so that the
    // window run reads the same databases.
    ProgramSetup.EnvDBPath = dbPath;
    ProgramSetup.ChemDBPath = chemPath;
    ProgramSetup.CubedSign = "\u00B3";
    // Each WhenModalOf is registered before the click that opens its window, so the callback is
    // waiting when that window becomes modal.
    WhenModalOf<frmSimID>([](frmSimID* w) {
        w->txtSimName->setText(QStringLiteral("Road"));
        QTest::keyClick(w->txtSimName, Qt::Key_Return);
    });
    main->cmdUseID->click();
    WhenModalOf<frmChemProp>([](frmChemProp* w) {
        Pick(w->cboChemName, QStringLiteral("Naphthalene"));
        w->cmdCPOK->click();
    });
    main->cmdChemP->click();
    WhenModalOf<frmEnvProp>([](frmEnvProp* w) {
        Pick(w->cboEnvName, QStringLiteral("Evaluative Environment (1 km2)"));
        w->cmdEPOK->click();
    });
    main->cmdEnvP->click();
    WhenModalOf<frmEmis>([](frmEmis* w) {
        w->txtEmisRate->setText(QStringLiteral("500"));
        w->txtConc[0]->setText(QStringLiteral("2"));
        w->txtConc[1]->setText(QStringLiteral("0.5"));
        QTest::keyClick(w->txtConc[1], Qt::Key_Return); // Enter presses O&K
    });
    main->cmdEmis->click();
    main->cmdRunSm->click();

    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(SimulationId.SimName, "Road");
    EXPECT_EQ(ChemParams.ChemName, "Naphthalene");
    EXPECT_EQ(EnvParams.EnvName, "Evaluative Environment (1 km2)");
    EXPECT_FALSE(main->Image3->isHidden());
    EXPECT_FALSE(main->Image4->isHidden());
    EXPECT_TRUE(main->cmdChemParam->isEnabled());
    EXPECT_EQ(main->focusWidget(), main->cmdChemParam);
    // Exact equality: the window path must give the very same doubles as the direct computation,
    // not merely close ones.
    EXPECT_EQ(Results(), expected);
}
