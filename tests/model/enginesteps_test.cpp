// The engine's steps called as functions: what they take in is all they read.
#include "model/derivedvalues.h"
#include "model/engine.h"
#include "model/model.h"
#include "tests/support/simulation.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

// The inputs of one simulation as the input steps accept them, held apart from the shared records.
struct Inputs {
    ChemParamsRec chem;
    EnvParamsRec env;
    EmisParamsRec emis;
};

Inputs Accepted(const sim::Chemical& chem)
{
    sim::FillEvaluative(chem);
    return {ChemParams, EnvParams, EmisParams};
}

} // namespace

// The steps chained by hand on the inputs while the shared records hold nothing give exactly what
// ComputeModel stores from the same inputs: no step reads a record it is not handed.
TEST(EngineSteps, ReadOnlyWhatTheyAreHanded)
{
    const Inputs in = Accepted(sim::Naphthalene);
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    const ChemParamsRec chem = ChemParams;
    const EnvParamsRec env = EnvParams;
    const EmisParamsRec emis = EmisParams;
    const PartitionResultsRec part = PartitionResults;
    const LossResultsRec loss = LossResults;
    const MassBalanceRec mass = MassBalance;
    ResetModelState();

    const TypeProperties type = FugacityCapacities(in.chem, in.env);
    const EmissionFlows flows = EmissionAndFlows(type.Chem, in.env, in.emis);
    const Inflows inflows = InflowsAndTotalInput(type.Chem, in.emis, flows);
    const DValues d =
        DValuesAndFugacity(type.Chem, in.env, type.Z, flows.FlowRate, inflows.TotalInputRateMol);
    const Amounts amounts = ConcentrationsAndAmounts(type.Chem, in.env, type.Z, d.Fugacity);
    const Losses losses = LossRates(type.Chem, in.env, amounts, d, flows.FlowRate);
    const Shares shares = SharesAndResidenceTimes(amounts, losses);
    const DiagramResults diagram = DiagramValues(type.Chem, in.env, amounts, d.Fugacity);
    const InDays days = ValuesInDays(type.Chem, in.env, shares);

    ChemParamsRec derived = type.Chem;
    derived.HalfLifeD = days.HalfLifeD;
    EXPECT_TRUE(derived == chem);
    ASSERT_TRUE(type.AirDensity.has_value());
    EXPECT_EQ(*type.AirDensity, env.Density[Air]);
    EXPECT_EQ(days.ResTimeD, env.ResTimeD);
    EXPECT_EQ(inflows.InflowConcKg, emis.InflowConcKg);
    EXPECT_EQ(inflows.InflowRateKg, mass.InflowRateKg);
    EXPECT_EQ(CustomaryConcentrations(in.env, amounts.ConcG), part.ConcNg);
    EXPECT_EQ(amounts.AmountKg, part.AmountKg);
    EXPECT_EQ(losses.TotalAmountKg, mass.TotalAmountKg);
    EXPECT_EQ(losses.ReactRateKg, loss.ReactRateKg);
    EXPECT_EQ(losses.AdvRateKg, loss.AdvRateKg);
    EXPECT_EQ(shares.AmountPct, part.AmountPct);
    EXPECT_EQ(shares.ReactPct, loss.ReactPct);
    EXPECT_EQ(shares.AdvPct, loss.AdvPct);
    EXPECT_EQ(diagram.DiagConcNg, part.DiagConcNg);
    EXPECT_EQ(diagram.FugacityMicro, part.FugacityMicro);
    EXPECT_EQ(days.ResTimeOverallD, mass.ResTimeOverallD);
}

// Only type 1 works out the data temperature in kelvin and the air density again; type 3 takes
// the kelvin as the chemical step stored it and derives nothing but Z.
TEST(EngineSteps, TheTypesTakeTheDataTemperatureAsTheirRuleSays)
{
    Inputs in = Accepted(sim::Benzene);
    in.chem.DataTempK = 300; // as if stored at another data temperature
    in.chem.Kaw = 0.2;
    in.chem.Kwa = 5;
    struct Case {
        float type;
        float kelvinAfter;
        bool airDensity;
    };
    for (const Case& k : {Case{1, 298.15f, true}, Case{2, 300, false}, Case{3, 300, false}}) {
        in.chem.ChemType = k.type;
        const TypeProperties r = FugacityCapacities(in.chem, in.env);
        EXPECT_EQ(r.Chem.DataTempK, k.kelvinAfter) << k.type;
        EXPECT_EQ(r.AirDensity.has_value(), k.airDensity) << k.type;
        if (k.airDensity) {
            EXPECT_EQ(*r.AirDensity, AirDensity(k.kelvinAfter));
        }
        if (k.type != 2) {
            EXPECT_EQ(r.Z[Air], 1 / 8.314 / static_cast<double>(k.kelvinAfter)) << k.type;
        }
    }
    in.chem.ChemType = 3;
    const TypeProperties type3 = FugacityCapacities(in.chem, in.env);
    EXPECT_TRUE(type3.Chem == in.chem);
    EXPECT_EQ(type3.Z[Water], 5 * type3.Z[Air]);
}

// Each share and residence time is guarded by its own divisor: a zero gives 0, never a NaN or an
// infinity, and leaves the others computed.
TEST(EngineSteps, EachShareAndResidenceTimeHasItsOwnGuard)
{
    struct Case {
        const char* what;
        double amount, react, adv;
        float reactH, advH, overallH;
    };
    const Case cases[] = {
        {"no reaction", 8, 0, 4, 0, 2, 2},
        {"no advection", 8, 4, 0, 2, 0, 2},
        {"no loss at all", 8, 0, 0, 0, 0, 0},
        {"nothing in the system", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        Amounts amounts;
        amounts.AmountMol[Soil] = k.amount;
        amounts.TotalAmountMol = k.amount;
        Losses losses;
        losses.ReactRateMol[Soil] = losses.TotalReactRateMol = k.react;
        losses.AdvRateMol[Water] = losses.TotalAdvRateMol = k.adv;
        losses.TotalLossRateMol = k.react + k.adv;
        const Shares s = SharesAndResidenceTimes(amounts, losses);
        EXPECT_EQ(s.ResTimeReactH, k.reactH) << k.what;
        EXPECT_EQ(s.ResTimeAdvH, k.advH) << k.what;
        EXPECT_EQ(s.ResTimeOverallH, k.overallH) << k.what;
        EXPECT_EQ(s.AmountPct[Soil], k.amount != 0 ? 100.0 : 0.0) << k.what;
        const double loss = k.react + k.adv;
        EXPECT_EQ(s.ReactPct[Soil] + s.AdvPct[Water], loss != 0 ? 100.0 : 0.0) << k.what;
    }
}
