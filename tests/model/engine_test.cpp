/*
 * Tests of ComputeModel that read and write the engine's shared records (ChemParams, EnvParams,
 * EmisParams and the result records) directly. The fixture resets those records before each test
 * and fills in the evaluative environment and default emissions. Each test then accepts a chemical
 * through the sim helpers or sets fields by hand, runs ComputeModel, and checks the stored
 * results. Tests that loop over cases call SetUp again for each case, because the fixture resets
 * only once per test. ExpectBalanceCloses gathers the mass-balance rules that every successful run
 * must keep.
 */
#include "model/engine.h"
#include "model/model.h"
#include "tests/support/simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

namespace
{

using sim::AcceptType1;
using sim::Benzene;
using sim::Chemical;
using sim::Ddt;
using sim::Naphthalene;
using sim::Toluene;

class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs first, so the environment and emissions below are written onto the reset records.
        ResetModelState();
        sim::SetEvaluativeEnvironment();
        sim::SetEmissions();
    }

    // Compartments sit in slots 1..7, as the loops over i = 1..7 show, so the sum starts at
    // begin() + 1 and adds only the seven compartments.
    static double Sum(const CompDouble& a) { return std::accumulate(a.begin() + 1, a.end(), 0.0); }

    // Input equals loss, the shares add to 100, soil has no advection.
    static void ExpectBalanceCloses(const std::string& what)
    {
        const MassBalanceRec& m = MassBalance;
        EXPECT_GT(m.TotalInputRateMol, 0) << what;
        // Loss matches input only to double rounding, hence the relative tolerance of 1e-12; the
        // kg line checks the same balance after the conversion by molar mass.
        EXPECT_NEAR(m.TotalLossRateMol / m.TotalInputRateMol, 1.0, 1e-12) << what;
        EXPECT_NEAR(m.TotalLossRateKg / m.TotalInputRateKg, 1.0, 1e-12) << what;
        EXPECT_NEAR(Sum(PartitionResults.AmountPct), 100.0, 1e-10) << what;
        EXPECT_NEAR(Sum(LossResults.ReactPct) + Sum(LossResults.AdvPct), 100.0, 1e-10) << what;
        // Soil has no flow at all, so its flow rate, advection D value and advection rate must be
        // exactly zero, not merely small.
        EXPECT_EQ(LossResults.FlowRate[Soil], 0) << what;
        EXPECT_EQ(LossResults.DAdv[Soil], 0) << what;
        EXPECT_EQ(LossResults.AdvRateMol[Soil], 0) << what;
        // The overall residence time is total amount over total loss; the tolerance scales with
        // the value itself.
        EXPECT_NEAR(m.ResTimeOverallH, m.TotalAmountMol / m.TotalLossRateMol,
                    1e-6 * m.ResTimeOverallH)
            << what;
    }
};

} // namespace

TEST_F(EngineTest, Type1At25DegreesFollowsThePrecisionRule)
{
    AcceptType1(Benzene);
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    const ChemParamsRec& c = ChemParams;
    EXPECT_EQ(c.DataTempK, 298.15f); // 298.149993896484375 as held
    EXPECT_FLOAT_EQ(c.DataTempK, 298.14999f);
    // The air density at the single DataTempK is stored as a single and compared bit for bit.
    EXPECT_EQ(EnvParams.Density[Air], 1.1854132f);
    // Z(1) uses the single-precision DataTempK: 1/8.314/298.15 exactly would give 4.034179017E-4.
    EXPECT_NEAR(PartitionResults.Z[Air], 4.0341791e-4, 2e-13);
    // The expected value is the quotient worked out in double and rounded once to single, the rule
    // that SingleResultsAreRoundedOnceFromDouble checks.
    EXPECT_EQ(c.HenryConst, static_cast<float>(12700.0 / static_cast<double>(c.SolubilityMol)));
    EXPECT_NEAR(c.HenryConst, 557.3, 0.1);
    // 278.65 K - 273.15 = 5.5 C, below the data temperature of 25 C.
    EXPECT_EQ(c.MeltPointK, 278.65f);
    // Benzene melts below 25 C: a liquid, so the ratio is exactly 1.
    EXPECT_EQ(c.FugacityRatio, 1.0f);
    EXPECT_EQ(c.SubCooledVP, c.VapPress);
    // Half-lives in days are hours / 24 rounded to single: 17 h gives 0.708333 d.
    EXPECT_EQ(c.HalfLifeD[Air], static_cast<float>(17.0 / 24));
}

TEST_F(EngineTest, FugacityRatioIsOneUnlessTheMeltingPointIsAbove)
{
    struct Case {
        float meltPoint;
        float ratio; // 0: below 1, computed
    };
    // 25 and 24.99 probe the boundary: a melting point equal to or just below the data temperature
    // still counts as liquid, so the ratio is computed only when the melting point is strictly
    // above it.
    const Case cases[] = {{25, 1}, {-95, 1}, {24.99f, 1}, {80.5f, 0}};
    for (const Case& k : cases) {
        SetUp();
        Chemical chem = Naphthalene;
        chem.meltPoint = k.meltPoint;
        AcceptType1(chem);
        ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
        if (k.ratio == 1) {
            EXPECT_EQ(ChemParams.FugacityRatio, 1.0f) << k.meltPoint;
            EXPECT_EQ(ChemParams.SubCooledVP, ChemParams.VapPress) << k.meltPoint;
        } else {
            // exp((1 - 353.65 / 298.15) * 6.79)
            EXPECT_NEAR(ChemParams.FugacityRatio, 0.2825, 1e-3);
            // With the ratio below 1, PL = VP / ratio must exceed VP.
            EXPECT_GT(ChemParams.SubCooledVP, ChemParams.VapPress);
        }
    }
}

TEST_F(EngineTest, ResidenceTimesAndInflowSlots)
{
    AcceptType1(Benzene);
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    const auto& d = EnvParams.ResTimeD;
    // Days from the hours of the environment: air 100 / 24 = 4.166667, water 1000 / 24 = 41.66667,
    // soil has none, sediment burial 50000 / 24 = 2083.333; slot 0 stays empty.
    EXPECT_EQ(d[1], "4.166667");
    EXPECT_EQ(d[2], "41.66667");
    EXPECT_EQ(d[3], "0");
    EXPECT_EQ(d[4], "2083.333");
    EXPECT_EQ(d[0], "");
    // Inflow enters only through air and water, so slots 3 and 4 hold exactly zero; the air slot
    // comes to about 12.8 mol/h.
    for (int i : {3, 4}) {
        EXPECT_EQ(MassBalance.InflowRateMol[i], 0);
        EXPECT_EQ(MassBalance.InflowRateKg[i], 0);
    }
    // 1 ng/m3 of air flowing in at 1E+12 m3/h, in mol/h.
    EXPECT_NEAR(MassBalance.InflowRateMol[1], 1e-9 / 78.11 * 1e12, 1e-3);
}

TEST_F(EngineTest, NegligibleHalfLifeGivesATinyRateConstant)
{
    Chemical chem = Benzene;
    chem.halfLife[6] = 1e11f; // sediment
    AcceptType1(chem);
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    // k = 0.693 / 1E11 = 6.93E-12 per hour; the exact check below shows the huge half-life is
    // neither clamped nor treated as "no degradation".
    EXPECT_NEAR(LossResults.RateConst[Sediment], 6.93e-12, 1e-18);
    EXPECT_EQ(LossResults.RateConst[Sediment], 0.693 / static_cast<double>(1e11f));
}

// One realistic chemical of each type. Types 2 and 3 are given the coefficients that the type-1
// computation derived, so all three must agree on where the chemical goes.
TEST_F(EngineTest, MassBalanceClosesForEachTypeAndTheTypesAgree)
{
    for (const Chemical& chem : {Benzene, Toluene, Naphthalene, Ddt}) {
        SetUp();
        AcceptType1(chem);
        ASSERT_EQ(ComputeModel(), ComputeStatus::Ok) << chem.name;
        ExpectBalanceCloses(std::string(chem.name) + " type 1");
        // Copies of the type-1 records are taken before the type-2 and type-3 runs overwrite the
        // shared ones.
        const ChemParamsRec type1 = ChemParams;
        const PartitionResultsRec result1 = PartitionResults;

        // Type 2: coefficients relative to water.
        ChemParams.ChemType = 2;
        ChemParams.Kaw = type1.Kaw;
        // Kqa is relative to air, so multiplying by Kaw turns it into the aerosol coefficient
        // relative to water.
        ChemParams.Kqw = type1.Kqa * type1.Kaw;
        ChemParams.KdSoil = type1.KdSoil;
        ChemParams.KdSed = type1.KdSed;
        ChemParams.KdSusp = type1.KdSusp;
        ChemParams.KdFish = type1.KdFish;
        ASSERT_EQ(ComputeModel(), ComputeStatus::Ok) << chem.name;
        ExpectBalanceCloses(std::string(chem.name) + " type 2");
        EXPECT_EQ(PartitionResults.Z[Water], 1);
        // Type 2 fixes Z water at 1, which divides every type-1 Z by Z water; D shrinks by the
        // same factor, so f = N / D grows by it.
        EXPECT_NEAR(PartitionResults.Fugacity, result1.Fugacity * result1.Z[Water],
                    1e-10 * PartitionResults.Fugacity);
        // Type 2 derives Kqa back from Kqw and Kaw and must recover the type-1 value.
        EXPECT_NEAR(ChemParams.Kqa, type1.Kqa, 1e-10 * type1.Kqa);
        for (int i = 1; i <= 7; ++i)
            EXPECT_NEAR(PartitionResults.AmountPct[i], result1.AmountPct[i], 1e-8)
                << chem.name << " type 2 slot " << i;

        // Type 3: coefficients relative to air.
        ChemParams.ChemType = 3;
        // Coefficients relative to air are those relative to water divided by Kaw.
        ChemParams.Kwa = 1 / type1.Kaw;
        ChemParams.KSoilAir = type1.KSoilWater / type1.Kaw;
        ChemParams.KSedAir = type1.KSedWater / type1.Kaw;
        ChemParams.KSuspAir = type1.KSuspWater / type1.Kaw;
        ChemParams.Kfa = type1.KFishWater / type1.Kaw;
        ChemParams.Kqa = type1.Kqa;
        ASSERT_EQ(ComputeModel(), ComputeStatus::Ok) << chem.name;
        ExpectBalanceCloses(std::string(chem.name) + " type 3");
        // Type 3 takes Z air as 1/(8.314 TK) just as type 1 does, so its fugacity equals the
        // type-1 value unscaled.
        EXPECT_NEAR(PartitionResults.Fugacity, result1.Fugacity, 1e-10 * result1.Fugacity);
        for (int i = 1; i <= 7; ++i)
            EXPECT_NEAR(PartitionResults.AmountPct[i], result1.AmountPct[i], 1e-8)
                << chem.name << " type 3 slot " << i;
        // Type 3 derives nothing but Z: the type-1 values stay.
        EXPECT_EQ(ChemParams.SolubilityMol, type1.SolubilityMol);
        EXPECT_EQ(ChemParams.KSoilWater, type1.KSoilWater);
    }
}

TEST_F(EngineTest, Type2WithoutAirPartitioning)
{
    ChemParamsRec& c = ChemParams;
    c.ChemType = 2;
    c.MolMass = 300;
    c.DataTemp = 25;
    c.DataTempK = 298.15f;
    for (int i = 1; i <= 7; ++i)
        c.HalfLifeH[i] = 500;
    // Kaw 0 gives Z air 0, so air can hold nothing and every D value and rate in air must be
    // exactly 0.
    c.Kaw = 0;
    c.Kqw = 5000;
    c.KdSoil = 10;
    c.KdSed = 20;
    c.KdSusp = 40;
    c.KdFish = 100;
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    ExpectBalanceCloses("type 2, Kaw 0");
    EXPECT_EQ(PartitionResults.Z[Air], 0);
    // The expected 0 shows that Kqa is not taken from Kqw / Kaw when Kaw is 0.
    EXPECT_EQ(c.Kqa, 0);
    EXPECT_EQ(PartitionResults.Z[Aerosol], 5000);
    // Z solid = density Kd / 1000 with soil density 2400: 2400 * 10 / 1000 = 24.
    EXPECT_EQ(c.KSoilWater, 2400.0 * 10 / 1000);
    EXPECT_EQ(LossResults.DReact[Air], 0);
    EXPECT_EQ(LossResults.DAdv[Air], 0);
    EXPECT_EQ(PartitionResults.AmountMol[Air], 0);
    EXPECT_EQ(LossResults.ReactRateMol[Air], 0);
    EXPECT_EQ(LossResults.AdvRateMol[Air], 0);
    // The aerosol still holds chemical because type 2 takes its Z straight from Kqw.
    EXPECT_GT(PartitionResults.AmountMol[Aerosol], 0);
}

TEST_F(EngineTest, ComputingTwiceGivesIdenticalResults)
{
    AcceptType1(Naphthalene);
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    // Snapshots of every shared record; a second run must reproduce each one exactly, so nothing
    // left over from the first run feeds into the second.
    const ChemParamsRec chem = ChemParams;
    const EnvParamsRec env = EnvParams;
    const EmisParamsRec emis = EmisParams;
    const PartitionResultsRec part = PartitionResults;
    const LossResultsRec loss = LossResults;
    const MassBalanceRec mass = MassBalance;
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    EXPECT_TRUE(ChemParams == chem);
    EXPECT_TRUE(EnvParams == env);
    EXPECT_TRUE(EmisParams == emis);
    EXPECT_TRUE(PartitionResults == part);
    EXPECT_TRUE(LossResults == loss);
    EXPECT_TRUE(MassBalance == mass);
}

TEST_F(EngineTest, ZeroInputGivesZeroResultsByTheGuards)
{
    AcceptType1(Benzene);
    // Clearing EmisParams makes the input N zero, so f = 0, and each share and residence time
    // falls back to 0 through its zero-divisor guard.
    EmisParams = {};
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    EXPECT_EQ(PartitionResults.Fugacity, 0);
    EXPECT_EQ(MassBalance.TotalAmountMol, 0);
    EXPECT_EQ(Sum(PartitionResults.AmountPct), 0);
    EXPECT_EQ(Sum(LossResults.ReactPct), 0);
    EXPECT_EQ(MassBalance.ResTimeOverallH, 0);
    EXPECT_EQ(MassBalance.ResTimeReactD, 0);
}

TEST_F(EngineTest, ATypeOtherThanOneTwoOrThreeIsRefusedAndWritesNothing)
{
    AcceptType1(Benzene);
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    // 1.5 shows that the type must be a whole number; 0, 4 and -1 lie outside 1..3.
    for (float type : {0.0f, 4.0f, 1.5f, -1.0f}) {
        ChemParams.ChemType = type;
        ChemParams.LogKow = 4; // would change Z if anything ran
        const ChemParamsRec chem = ChemParams;
        const EnvParamsRec env = EnvParams;
        const PartitionResultsRec part = PartitionResults;
        const MassBalanceRec mass = MassBalance;
        // Comparing the snapshots below shows the type is refused before any record is written.
        EXPECT_EQ(ComputeModel(), ComputeStatus::BadChemType) << type;
        EXPECT_TRUE(ChemParams == chem) << type;
        EXPECT_TRUE(EnvParams == env) << type;
        EXPECT_TRUE(PartitionResults == part) << type;
        EXPECT_TRUE(MassBalance == mass) << type;
    }
}

// Results that are no numbers are reported, whatever produced them.
TEST_F(EngineTest, NonFiniteResultsAreReported)
{
    struct Case {
        const char* what;
        void (*prepare)();
    };
    const Case cases[] = {
        {"Henry's constant beyond the single range",
         [] {
             AcceptType1(Benzene);
             // VP / (S / M) = 3E38 * 78.11 / 1E-30, far beyond the largest single.
             ChemParams.VapPress = 3e38f;
             ChemParams.Solubility = 1e-30f;
         }},
        {"melting point so high that the fugacity ratio is 0",
         [] {
             AcceptType1(Benzene);
             // exp(6.79 (1 - 6273.15 / 298.15)) underflows to 0 in single, so PL = VP / ratio is
             // no longer finite.
             ChemParams.MeltPoint = 6000;
         }},
        {"type 3 with no data temperature in kelvin",
         [] {
             AcceptType1(Benzene);
             ChemParams.ChemType = 3;
             // Z air = 1/(8.314 * 0) is infinite, and every type-3 Z is a multiple of it.
             ChemParams.DataTempK = 0;
             ChemParams.Kwa = 1;
             ChemParams.KSoilAir = ChemParams.KSedAir = ChemParams.KSuspAir = 1;
             ChemParams.Kfa = ChemParams.Kqa = 1;
         }},
        {"no degradation and no advection anywhere",
         [] {
             ChemParams.ChemType = 2;
             ChemParams.MolMass = 100;
             // With every volume 0, both V Z k and the flows G = V / residence time vanish, so D =
             // 0 and f = N / 0.
             EnvParams.Volume = {};
         }},
    };
    for (const Case& k : cases) {
        // Each case starts again from the reset records.
        SetUp();
        k.prepare();
        EXPECT_EQ(ComputeModel(), ComputeStatus::NotFinite) << k.what;
    }
}

// Chains of operations on singles: evaluated in double and rounded once. The inputs are chosen so
// that the same chain done in single precision (or with single constants) gives other bits.
TEST_F(EngineTest, SingleResultsAreRoundedOnceFromDouble)
{
    AcceptType1(Benzene);
    EmisParams.EmisRateKg = 0.3f;
    EmisParams.InflowConcNg[1] = 3;
    EmisParams.InflowConcNg[2] = 7;
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    // 78.11 is rounded to single and then widened, matching the single MolMass as held.
    const double mw = 78.11f;
    struct Case {
        const char* field;
        float held;
        float fromDouble;
        float fromSingle;
    };
    const float kow = ChemParams.Kow;
    const Case cases[] = {
        {"EmisRateMol", EmisParams.EmisRateMol, static_cast<float>(0.3f * 1000.0 / mw),
         0.3f * 1000.0f / 78.11f},
        {"InflowConcMol(1)", EmisParams.InflowConcMol[1], static_cast<float>(1e-9 * 3 / mw),
         1e-9f * 3.0f / 78.11f},
        {"InflowConcMol(2)", EmisParams.InflowConcMol[2], static_cast<float>(1e-6 * 7 / mw),
         1e-6f * 7.0f / 78.11f},
        {"Koc", ChemParams.Koc, static_cast<float>(static_cast<double>(kow) * 0.41), kow * 0.41f},
    };
    for (const Case& c : cases) {
        // This assert guards the case: if both roundings gave the same bits, the check below would
        // pass either way and prove nothing.
        ASSERT_NE(c.fromDouble, c.fromSingle) << c.field << ": the case does not tell them apart";
        EXPECT_EQ(c.held, c.fromDouble) << c.field;
    }
}
