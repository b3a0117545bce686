// Cell texts of the results grids, from small hand-made records whose values tell the
// compartments apart (compartment c holds multiples of c), so the display order shows.
#include "model/resultsgrids.h"

#include "tests/model/tableexpect.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace
{
// Each test starts from SetUp's records, where compartment c holds multiples of c, and overrides
// only the values its case needs.
class ResultGridTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetModelState();
        ProgramSetup.CubedSign = "³";
        ChemParams.ChemType = 1;
        PartitionResults.Fugacity = 2.5e-6;
        // From the expected rows, index 1 is air, 2 water, 3 soil, 4 sediment, 5 suspended
        // particles, 6 fish and 7 aerosol, so the display order air, aerosol, water, particles,
        // fish, soil, sediment reads 1, 7, 2, 5, 6, 3, 4.
        for (int c = 1; c <= 7; ++c) {
            PartitionResults.Z[c] = c;
            PartitionResults.VZ[c] = c * 10;
            PartitionResults.AmountKg[c] = c * 100;
            PartitionResults.AmountMol[c] = c * 1000;
            PartitionResults.AmountPct[c] = c + 0.5;
            PartitionResults.ConcG[c] = c * 0.1;
            PartitionResults.ConcMol[c] = c * 0.01;
            PartitionResults.ConcNg[c] = c * 1e6;

            LossResults.FlowRate[c] = c * 1000;
            LossResults.DAdv[c] = c * 0.001;
            LossResults.AdvRateKg[c] = c * 2;
            LossResults.AdvRateMol[c] = c * 20;
            LossResults.AdvPct[c] = c;
            LossResults.RateConst[c] = c * 0.1;
            LossResults.DReact[c] = c * 100;
            LossResults.ReactRateKg[c] = c * 3;
            LossResults.ReactRateMol[c] = c * 30;
            LossResults.ReactPct[c] = c * 2;
        }
        // Half-lives are indexed by compartment as above, index 0 unused: air 48 h, water 24, soil
        // 1e11, sediment 240, particles 12, fish 6, aerosol 3; HalfLifeD holds the same in days.
        ChemParams.HalfLifeH = {0, 48, 24, 1e11f, 240, 12, 6, 3};
        ChemParams.HalfLifeD = {0, 2, 1, 1e11f / 24, 10, 0.5f, 0.25f, 0.125f};
        // Residence times are indexed by medium only: 1 air, 2 water, 3 soil, 4 sediment; soil
        // holds 0 h and an empty day text.
        EnvParams.ResTimeH = {0, 1, 48, 0, 1e5f};
        // Day times are texts: "0.04166667" shows as "0.0417" and "4166.667" as "4167".
        EnvParams.ResTimeD = {"", "0.04166667", "2", "", "4166.667"};

        EmisParams.EmisRateKg = 1;
        EmisParams.EmisRateMol = 3.5f;
        // Only the air inflow at index 1 carries a concentration; water's 0 shows as "0 ng/L" in
        // the inputs grid.
        EmisParams.InflowConcNg = {0, 0.01f, 0, 0, 0};
        EmisParams.InflowConcKg = {0, 1e-14f, 0, 0, 0};
        EmisParams.InflowConcMol = {0, 5e-14f, 0, 0, 0};
        MassBalanceRec& m = MassBalance;
        m.InflowRateKg = {0, 0.5f, 0.25f, 0, 0};
        m.InflowRateMol = {0, 1.75f, 0.875f, 0, 0};
        // Totals are chosen to give round shares: advection 30 and reaction 90 of a 120 kg/h loss
        // make the 25.0 and 75.0 in the TOTAL rows.
        m.TotalInputRateKg = 1.75;
        m.TotalInputRateMol = 6.2;
        m.TotalAdvRateKg = 30;
        m.TotalAdvRateMol = 300;
        m.TotalReactRateKg = 90;
        m.TotalReactRateMol = 900;
        m.TotalLossRateKg = 120;
        m.TotalLossRateMol = 1200;
        m.TotalDAdv = 0.5;
        m.TotalDReact = 1.5;
        m.TotalD = 2;
        m.ResTimeAdvH = 100;
        // 33.333332 shows as "33.3" and 4.1666665 as "4.17" in the losses grid.
        m.ResTimeReactH = 33.333332f;
        m.ResTimeOverallH = 25;
        m.ResTimeAdvD = 4.1666665f;
        m.ResTimeReactD = 1.3888888f;
        m.ResTimeOverallD = 1.0416666f;
        m.TotalVZ = 12345;
        m.TotalAmountKg = 3000;
        m.TotalAmountMol = 21000;
    }

    // Constructed before SetUp runs, yet the grids show SetUp's values, so the records reach the
    // current model state.
    const SimulationRecords records = SharedRecords();
};
} // namespace

TEST_F(ResultGridTexts, PhasePropertiesInDisplayOrderWithIndentsAndTraceUnits)
{
    // Rows follow display order with sub-compartments indented two blanks; column 7 carries each
    // compartment's trace-concentration unit, which differs for air, water and fish.
    ExpectTable(
        PhasePropertiesTexts(records, ConcAmtUnit::Mass),
        {
            {"", "Z Value", "VZ", "Amount", "Amount", "Conc.", "Conc.", ""},
            {"", "mol/m³.Pa", "mol/Pa", "kg", "%", "g/m³", "Alt. Units", ""},
            {"Air", "1.00", "10.0", "100", "1.50", "0.100", "1.00E+06", " ng/m³"},
            {"  Aerosol", "7.00", "70.0", "700", "7.50", "0.700", "7.00E+06", " ng/g"},
            {"Water", "2.00", "20.0", "200", "2.50", "0.200", "2.00E+06", " ng/L"},
            {"  Susp. Particles", "5.00", "50.0", "500", "5.50", "0.500", "5.00E+06", " ng/g"},
            {"  Fish", "6.00", "60.0", "600", "6.50", "0.600", "6.00E+06", " ng/g ww"},
            {"Soil", "3.00", "30.0", "300", "3.50", "0.300", "3.00E+06", " ng/g"},
            {"Sediment", "4.00", "40.0", "400", "4.50", "0.400", "4.00E+06", " ng/g"},
        },
        "phase properties");

    // The mole choice swaps the amount and concentration columns: aerosol's AmountMol 7 × 1000
    // shows as "7000" and sediment's ConcMol 4 × 0.01 as "0.0400".
    const GridTexts mol = PhasePropertiesTexts(records, ConcAmtUnit::Mole);
    EXPECT_EQ(mol.At(1, 3), "mol");
    EXPECT_EQ(mol.At(1, 5), "mol/m³");
    EXPECT_EQ(mol.At(3, 3), "7000");   // aerosol in mol
    EXPECT_EQ(mol.At(8, 5), "0.0400"); // sediment in mol/m3
}

TEST_F(ResultGridTexts, AdvectionSoilHasNoneAndEachRowTakesItsMediumsResidenceTime)
{
    // Aerosol takes air's 1 h residence time, particles and fish take water's 48 h, and sediment's
    // 1e5 h prints as "1.00E+05"; row 9 is a blank spacer and the TOTAL row shows 30/120 × 100 =
    // 25.0 in the share column.
    ExpectTable(AdvectionTexts(records, TimeUnit::Hours, RateUnit::KgPerHour),
                {
                    {"", "Res. Time", "Flow Rate", "D Value", "Rate", "% of Total"},
                    {"", "h", "m³/h", "mol/Pa.h", "kg/h", "Losses"},
                    {"Air", "1.00", "1000", "1.00E-03", "2.00", "1.00"},
                    {"  Aerosol", "1.00", "7000", "7.00E-03", "14.0", "7.00"},
                    {"Water", "48.0", "2000", "2.00E-03", "4.00", "2.00"},
                    {"  Susp. Particles", "48.0", "5000", "5.00E-03", "10.0", "5.00"},
                    {"  Fish", "48.0", "6000", "6.00E-03", "12.0", "6.00"},
                    {"Soil", "-", "-", "-", "-", "-"},
                    {"Sediment", "1.00E+05", "4000", "4.00E-03", "8.00", "4.00"},
                    {"", "", "", "", "", ""},
                    {"TOTAL", "-", "-", "-", "30.0", "25.0"},
                },
                "advection");

    // Days come from the day texts; mol/h from the mole rates; the soil row keeps its dashes.
    const GridTexts t = AdvectionTexts(records, TimeUnit::Days, RateUnit::MolPerHour);
    // Expected cells of rows 1 to 8 in order: the unit header, then the compartments in display
    // order.
    const std::vector<std::string> days{"d",    "0.0417", "0.0417", "2.00",
                                        "2.00", "2.00",   "-",      "4167"};
    // AdvRateMol is 20 × c: aerosol 140, particles 100, fish 120, sediment 80.
    const std::vector<std::string> mol{"mol/h", "20.0", "140", "40.0", "100", "120", "-", "80.0"};
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(t.At(r, 1), days[size_t(r - 1)]) << r;
        EXPECT_EQ(t.At(r, 4), mol[size_t(r - 1)]) << r;
    }
    EXPECT_EQ(t.At(10, 1), "-");
    // The total comes from TotalAdvRateMol, not from the sum of the rows, which would be 500.
    EXPECT_EQ(t.At(10, 4), "300");
    EXPECT_EQ(t.At(10, 5), "25.0"); // the share stays on the kilogram totals
}

TEST_F(ResultGridTexts, ReactionEveryCompartmentHasValues)
{
    // Unlike advection, soil has values here; its 1e11 h half-life prints "1.00E+11". The share
    // header ends in a blank, and TOTAL's share is 90/120 × 100 = 75.0.
    ExpectTable(ReactionTexts(records, TimeUnit::Hours, RateUnit::KgPerHour),
                {
                    {"", "Half-Life", "Rate Constant", "D Value", "Rate", "% of Total "},
                    {"", "h", "1/h", "mol/Pa.h", "kg/h", "Losses"},
                    {"Air", "48.0", "0.100", "100", "3.00", "2.00"},
                    {"  Aerosol", "3.00", "0.700", "700", "21.0", "14.0"},
                    {"Water", "24.0", "0.200", "200", "6.00", "4.00"},
                    {"  Susp. Particles", "12.0", "0.500", "500", "15.0", "10.0"},
                    {"  Fish", "6.00", "0.600", "600", "18.0", "12.0"},
                    {"Soil", "1.00E+11", "0.300", "300", "9.00", "6.00"},
                    {"Sediment", "240", "0.400", "400", "12.0", "8.00"},
                    {"", "", "", "", "", ""},
                    {"TOTAL", "-", "-", "-", "90.0", "75.0"},
                },
                "reaction");

    const GridTexts t = ReactionTexts(records, TimeUnit::Days, RateUnit::MolPerHour);
    // Day half-lives come from HalfLifeD: aerosol 0.125 d prints "0.125" and soil 1e11/24 d prints
    // "4.17E+09".
    const std::vector<std::string> days{"d",     "2.00",  "0.125",    "1.00",
                                        "0.500", "0.250", "4.17E+09", "10.0"};
    for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(t.At(r, 1), days[size_t(r - 1)]) << r;
    EXPECT_EQ(t.At(1, 4), "mol/h");
    // 4 × 30 mol/h.
    EXPECT_EQ(t.At(8, 4), "120"); // sediment's own mole rate
    // TotalReactRateMol, while the share below stays 75.0 from the kilogram totals.
    EXPECT_EQ(t.At(10, 4), "900");
    EXPECT_EQ(t.At(10, 5), "75.0");
}

TEST_F(ResultGridTexts, MassBalanceInKgAndMol)
{
    // MassBalanceTexts returns three grids: 0 inputs, 1 losses, 2 totals.
    const auto kg = MassBalanceTexts(records, AmountUnit::Kg);
    // The Total column shows TotalInputRateKg 1.75, the emission 1 plus the two inflows 0.5 and
    // 0.25; concentration cells carry their unit in the text.
    ExpectTable(kg[0],
                {
                    {"", "Emission", "Inflow Air", "Inflow Water", "Total"},
                    {"Rate  (kg/h)", "1.00", "0.500", "0.250", "1.75"},
                    {"Concentration", "-", "1.00E-14 kg/m³", "0 kg/m³", "-"},
                    // 0.01 held as a single lies just below 0.01.
                    {"Concentration", "-", "1.00E-02 ng/m³", "0 ng/L", "-"},
                },
                "inputs, kg");
    ExpectTable(kg[1],
                {
                    {"", "Loss Rate", "D Value ", "Res. Time", "Res. Time"},
                    {"", "kg/h", "mol/Pa.h", "h", "d"},
                    {"Advection", "30.0", "0.500", "100", "4.17"},
                    {"Reaction", "90.0", "1.50", "33.3", "1.39"},
                    {"Overall", "120", "2.00", "25.0", "1.04"},
                    {"", "", "", "", ""},
                },
                "losses, kg");
    // Each row holds a value then its unit: TotalVZ 12345 and TotalAmountKg 3000.
    ExpectTable(kg[2],
                {
                    {"Total of VZ Products", "12345", "mol/Pa"},
                    {"Total Amount of Chemical in System", "3000", "kg"},
                },
                "totals, kg");

    const auto mol = MassBalanceTexts(records, AmountUnit::Mol);
    // In mol the rate label gains a third blank, and the ng concentration row is the same as for
    // kg.
    ExpectTable(mol[0],
                {
                    {"", "Emission", "Inflow Air", "Inflow Water", "Total"},
                    {"Rate   (mol/h)", "3.50", "1.75", "0.875", "6.20"},
                    {"Concentration", "-", "5.00E-14 mol/m³", "0 mol/m³", "-"},
                    {"Concentration", "-", "1.00E-02 ng/m³", "0 ng/L", "-"},
                },
                "inputs, mol");
    // The losses grid switches its rate unit and values: TotalLossRateMol 1200 shows in row 4.
    EXPECT_EQ(mol[1].At(1, 1), "mol/h");
    EXPECT_EQ(mol[1].At(4, 1), "1200");
    EXPECT_EQ(mol[2].At(1, 1), "21000");
    EXPECT_EQ(mol[2].At(1, 2), "mol");
}

// The units that follow the chemical type: D values, VZ and Z relative to water for type 2.
TEST_F(ResultGridTexts, UnitsFollowTheChemicalType)
{
    struct Case {
        float type;
        const char* z;
        const char* vz;
        const char* d;
        const char* line;
    };
    // Type 2 is reported in aquivalence terms: Z dimensionless, VZ in m³ and D values in m³/h,
    // where types 1 and 3 share the fugacity units.
    const Case cases[] = {
        {1, "mol/m³.Pa", "mol/Pa", "mol/Pa.h", "Fugacity:  2.50E-06 Pa"},
        {2, "Dimensionless", "m³", "m³/h", "Aquivalence:  2.50E-06 mol/m³"},
        {3, "mol/m³.Pa", "mol/Pa", "mol/Pa.h", "Fugacity:  2.50E-06 Pa"},
    };
    for (const Case& c : cases) {
        ChemParams.ChemType = c.type;
        // Failures inside the loop carry the chemical type.
        SCOPED_TRACE(c.type);
        const GridTexts ppc = PhasePropertiesTexts(records, ConcAmtUnit::Mass);
        EXPECT_EQ(ppc.At(1, 1), c.z);
        EXPECT_EQ(ppc.At(1, 2), c.vz);
        EXPECT_EQ(AdvectionTexts(records, TimeUnit::Hours, RateUnit::KgPerHour).At(1, 3), c.d);
        // The flow-rate header stays m³/h whatever the type.
        EXPECT_EQ(AdvectionTexts(records, TimeUnit::Hours, RateUnit::KgPerHour).At(1, 2),
                  "m³/h"); // flow rates, every type
        EXPECT_EQ(ReactionTexts(records, TimeUnit::Hours, RateUnit::KgPerHour).At(1, 3), c.d);
        const auto mb = MassBalanceTexts(records, AmountUnit::Kg);
        EXPECT_EQ(mb[1].At(1, 2), c.d);
        // Row 0 column 2 of the totals grid is the VZ unit.
        EXPECT_EQ(mb[2].At(0, 2), c.vz);
        // The summary line writes the fugacity 2.5e-6 as "2.50E-06" with the unit of the type's
        // measure.
        EXPECT_EQ(FugacityLine(records), c.line);
    }
}

TEST_F(ResultGridTexts, SharesAreZeroWhenNothingIsLost)
{
    // With a zero total loss and zero shares, every share cell reads "0".
    MassBalance.TotalLossRateKg = 0;
    for (int c = 1; c <= 7; ++c)
        LossResults.AdvPct[c] = LossResults.ReactPct[c] = PartitionResults.AmountPct[c] = 0;
    const GridTexts adv = AdvectionTexts(records, TimeUnit::Hours, RateUnit::KgPerHour);
    const GridTexts react = ReactionTexts(records, TimeUnit::Hours, RateUnit::KgPerHour);
    EXPECT_EQ(adv.At(10, 5), "0");
    EXPECT_EQ(react.At(10, 5), "0");
    for (int r = 2; r <= 8; ++r) {
        // Row 7 is soil, whose advection row keeps its dashes even here.
        EXPECT_EQ(adv.At(r, 5), r == 7 ? "-" : "0") << r;
        EXPECT_EQ(react.At(r, 5), "0") << r;
        // Column 4 of the phase grid is the amount share.
        EXPECT_EQ(PhasePropertiesTexts(records, ConcAmtUnit::Mass).At(r, 4), "0") << r;
    }
}

// A unit switch changes only the cells it owns: every other cell is the same for each of its
// choices, and with the unit cells left empty; each choice writes every cell the switch owns.
TEST_F(ResultGridTexts, SwitchesChangeOnlyTheirOwnCells)
{
    // A table of each choice of a switch, by its place in the switch's list.
    struct Case {
        // Names the case in failure traces.
        const char* name;
        // Number of options in the switch's list.
        size_t choices;
        // Builds the table for a choice index, or for nullopt with the switch's cells empty.
        std::function<GridTexts(std::optional<size_t>)> texts;
        // True for a cell the switch owns.
        std::function<bool(int, int)> owned;
    };
    // The table for the choice in place `i` of `list`, or with that switch's cells left empty.
    const auto unit = [](const auto& list, std::optional<size_t> i) {
        // Maps an index to that list entry's unit; nullopt passes through so the switch writes no
        // unit.
        return i ? std::optional(list[*i].unit) : std::nullopt;
    };
    // One AmountUnits choice drives all three mass balance grids, so each case picks one grid by
    // index.
    const auto massBalance = [this, unit](size_t grid) {
        return [this, unit, grid](std::optional<size_t> i) {
            return MassBalanceTexts(records, unit(AmountUnits, i))[grid];
        };
    };
    const auto massBalanceCell = [](int grid) {
        return [grid](int r, int c) { return MassBalanceUnitCell(grid, r, c); };
    };
    // The loss grids' switches, each with the other switch on its first choice.
    using LossTexts =
        GridTexts (*)(const SimulationRecords&, std::optional<TimeUnit>, std::optional<RateUnit>);
    // Varies the time unit while the rate stays on KgPerHour; rateSwitch below holds the time at
    // Hours.
    const auto timeSwitch = [this, unit](LossTexts texts, const auto& list) {
        return [this, unit, texts, &list](std::optional<size_t> i) {
            return texts(records, unit(list, i), RateUnit::KgPerHour);
        };
    };
    const auto rateSwitch = [this, unit](LossTexts texts, const auto& list) {
        return [this, unit, texts, &list](std::optional<size_t> i) {
            return texts(records, TimeUnit::Hours, unit(list, i));
        };
    };
    // Eight switches: the three mass balance grids share one list, the phase grid has its own, and
    // each loss grid has a time and a rate switch.
    const std::vector<Case> cases{
        {"inputs", AmountUnits.size(), massBalance(0), massBalanceCell(0)},
        {"losses", AmountUnits.size(), massBalance(1), massBalanceCell(1)},
        {"totals", AmountUnits.size(), massBalance(2), massBalanceCell(2)},
        {"phase", ConcAmtUnits.size(),
         [this, unit](std::optional<size_t> i) {
             return PhasePropertiesTexts(records, unit(ConcAmtUnits, i));
         },
         PhasePropertiesUnitCell},
        {"adv time", AdvResTimeUnits.size(), timeSwitch(AdvectionTexts, AdvResTimeUnits),
         LossTimeCell},
        {"adv rate", AdvRateUnits.size(), rateSwitch(AdvectionTexts, AdvRateUnits), LossRateCell},
        {"react time", ReactHalfLifeUnits.size(), timeSwitch(ReactionTexts, ReactHalfLifeUnits),
         LossTimeCell},
        {"react rate", ReactRateUnits.size(), rateSwitch(ReactionTexts, ReactRateUnits),
         LossRateCell},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The baseline: the same table with this switch's cells left empty.
        const GridTexts empty = k.texts(std::nullopt);
        std::vector<GridTexts> each;
        for (size_t i = 0; i < k.choices; ++i)
            each.push_back(k.texts(i));
        // Every owned cell is empty in the baseline and filled for each choice; every other cell
        // matches the baseline for each choice.
        for (int r = 0; r < empty.Rows(); ++r)
            for (int c = 0; c < empty.Cols(); ++c) {
                const bool owned = k.owned(r, c);
                if (owned) {
                    EXPECT_EQ(empty.At(r, c), "") << "row " << r << " col " << c;
                }
                for (size_t i = 0; i < each.size(); ++i) {
                    const std::string& text = each[i].At(r, c);
                    if (owned) {
                        EXPECT_NE(text, "") << "choice " << i << " row " << r << " col " << c;
                    } else {
                        EXPECT_EQ(text, empty.At(r, c))
                            << "choice " << i << " row " << r << " col " << c;
                    }
                }
            }
        // Two choices differ somewhere in the switch's cells.
        for (size_t i = 0; i < each.size(); ++i)
            for (size_t j = i + 1; j < each.size(); ++j) {
                int differ = 0;
                for (int r = 0; r < empty.Rows(); ++r)
                    for (int c = 0; c < empty.Cols(); ++c)
                        differ += each[i].At(r, c) != each[j].At(r, c);
                EXPECT_GT(differ, 0) << "choices " << i << " and " << j;
            }
    }
}

// An option's index gives its choice only when the switch has that option.
TEST(UnitChoices, AnIndexGivesAChoiceOnlyWithinItsList)
{
    // ChoiceAt returns an optional: a list's unit for an index inside it, nullopt for a negative
    // or too large index.
    EXPECT_EQ(ChoiceAt(AmountUnits, 0), AmountUnit::Kg);
    EXPECT_EQ(ChoiceAt(AmountUnits, 1), AmountUnit::Mol);
    EXPECT_EQ(ChoiceAt(ReactHalfLifeUnits, 1), TimeUnit::Days);
    for (const int index : {-1, 2, 1000})
        EXPECT_EQ(ChoiceAt(AdvRateUnits, index), std::nullopt) << index;
}
