// Cell texts of the parameter windows' grids, from hand-made records whose values tell the
// compartments apart, so the display order and each value's form show.
#include "model/paramgrids.h"

#include "model/engine.h"
#include "tests/model/tableexpect.h"
#include "tests/support/simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Each test starts from ResetModelState, gets the molar mass, data temperature and half-lives set
// here, then sets only the fields its grid shows before building the cell texts.
class ParamGridTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetModelState();
        // The unit texts in the expected grids, such as "°C" and "Pa.m³/mol", come out with these
        // signs, so they are set before any grid is built.
        ProgramSetup.DegreeSign = "°";
        ProgramSetup.CubedSign = "³";
        ChemParamsRec& c = ChemParams;
        c.MolMass = 128.19f;
        c.DataTemp = 25;
        c.DataTempK = 298.15f;
        // Air, water, soil, sediment, susp. particles (negligible), fish, aerosol.
        const float hours[8] = {0, 17, 170, 1700, 5500, 1e11f, 240, 1};
        for (int k = 1; k <= 7; ++k) {
            c.HalfLifeH[size_t(k)] = hours[k];
            // Day values are hours over 24: 17 h gives 0.7083 d, shown as "0.708", and 1e11 h
            // gives "4.17E+09".
            c.HalfLifeD[size_t(k)] = hours[k] / 24;
        }
    }

    // Built when the fixture is constructed, before SetUp; the grids still show values SetUp and
    // the tests assign later, such as the molar mass, so the records reach the current model
    // state.
    const SimulationRecords records = SharedRecords();
};
} // namespace

// A solid type 1 chemical: names in column 0, every form of the layout.
TEST_F(ParamGridTexts, Type1Properties)
{
    ChemParamsRec& c = ChemParams;
    c.ChemType = 1;
    c.HenryConst = 43.01f;
    c.LogKow = 10.5f;
    c.Solubility = 31;
    c.SolubilityMol = 0.2418f;
    c.VapPress = 10.4f;
    c.MeltPoint = 80.5f;
    c.MeltPointK = 353.65f;
    c.FugacityRatio = 0.2856f;
    c.SubCooledVP = 36.41f;
    // An empty cell; every grid here is compared in full, empty cells included.
    const std::string e;
    // ExpectTable compares the whole 15 by 9 grid. The half-life column lists air, aerosol, water,
    // particles, fish, soil, sediment, so aerosol's 1 h sits under air though it is the seventh
    // entry in SetUp. Melting point 80.5 lies above 25, so the solid rows show the fugacity ratio
    // 0.2856 as "0.286".
    ExpectTable(
        ChemPropTextsT1(records),
        {
            {e, e, e, e, e, e, e, e, e},
            {"Chemical Type 1", e, e, e, e, e, e, e, e},
            {e, e, e, e, e, e, e, e, e},
            {"Molar Mass", "128.19", "g/mol", e, e, e, "Half-Lives", "h", "d"},
            {"Data Temperature", "25", "°C", "298.15", "K", e, "    Air", "17.0", "0.708"},
            {"Henry's Law Constant", "43.0", "Pa.m³/mol", e, e, e, "        Aerosol", "1.00",
             "0.0417"},
            {"log Kow", "10.50", e, e, e, e, "    Water", "170", "7.08"},
            {"Water Solubility", "31.0", "g/m³", "0.242", "mol/m³", e, "        Susp. Particles",
             "1.00E+11", "4.17E+09"},
            {"Vapour Pressure", "10.4", "Pa", e, e, e, "        Fish", "240", "10.0"},
            {"    Melting Point", "80.5", "°C", "353.65", "K", e, "    Soil", "1700", "70.8"},
            {"    Fugacity Ratio", "0.286", e, e, e, e, "    Sediment", "5500", "229"},
            {"    Sub-cooled Liquid VP", "36.4", "Pa", e, e, e, e, e, e},
            {e, e, e, e, e, e, e, e, e},
            {e, e, e, e, e, e, e, e, e},
            {e, e, e, e, e, e, e, e, e},
        });
}

// Solid only when the melting point lies strictly above the data temperature; a liquid shows the
// literal "1" and its own vapour pressure.
TEST_F(ParamGridTexts, Type1SolidOrLiquid)
{
    struct Case {
        float meltPoint;
        const char* ratio;
        const char* subCooled;
    };
    // nextafter gives the smallest float above 25, which still counts as solid; 25 itself equals
    // the data temperature and so is a liquid.
    const Case cases[] = {{80, "0.286", "36.4"},
                          {std::nextafter(25.0f, 26.0f), "0.286", "36.4"},
                          {25, "1", "10.4"},
                          {-95, "1", "10.4"}};
    ChemParams.ChemType = 1;
    ChemParams.VapPress = 10.4f;
    ChemParams.FugacityRatio = 0.2856f;
    ChemParams.SubCooledVP = 36.41f;
    for (const Case& k : cases) {
        ChemParams.MeltPoint = k.meltPoint;
        const GridTexts t = ChemPropTextsT1(records);
        // Row 10 column 1 holds the fugacity ratio and row 11 column 1 the sub-cooled liquid
        // vapour pressure; for a liquid the latter shows VapPress 10.4 in place of SubCooledVP
        // 36.41.
        EXPECT_EQ(t.At(10, 1), k.ratio) << k.meltPoint;
        EXPECT_EQ(t.At(11, 1), k.subCooled) << k.meltPoint;
    }
}

// Types 2 and 3 share one layout with names in column 1, other indents and "°C " with a blank.
TEST_F(ParamGridTexts, Type2And3Properties)
{
    const std::string e;
    // A 14 by 7 grid with an empty column 0; the day values sit in column 4, leaving column 3
    // empty between the hour and day columns.
    const Rows want{
        {e, e, e, e, e, e, e},
        {e, "Chemical Type 2", e, e, e, e, e},
        {e, e, e, e, e, e, e},
        {e, "Molar Mass", "128.19", "g/mol", e, e, e},
        {e, "Data Temperature", "25", "°C ", "298.15", "K", e},
        {e, e, e, e, e, e, e},
        {e, "Half-Lives", "h", e, "d", e, e},
        {e, "      Air", "17.0", e, "0.708", e, e},
        {e, "         Aerosol", "1.00", e, "0.0417", e, e},
        {e, "      Water", "170", e, "7.08", e, e},
        {e, "         Susp. Particles", "1.00E+11", e, "4.17E+09", e, e},
        {e, "         Fish", "240", e, "10.0", e, e},
        {e, "      Soil", "1700", e, "70.8", e, e},
        {e, "      Sediment", "5500", e, "229", e, e},
    };
    ChemParams.ChemType = 2;
    ExpectTable(ChemPropTextsT23(records), want, "type 2");
    ChemParams.ChemType = 3;
    // A copy of the type 2 grid with only the title changed, so types 2 and 3 must agree in every
    // other cell.
    Rows type3 = want;
    type3[1][1] = "Chemical Type 3";
    ExpectTable(ChemPropTextsT23(records), type3, "type 3");
}

// Type 1: soil, sediment, particles, fish; log Kow with two decimals, every other value through
// FormatValue.
TEST_F(ParamGridTexts, Type1Coefficients)
{
    ChemParamsRec& c = ChemParams;
    c.ChemType = 1;
    c.LogKow = 0.5f;
    c.Kow = 0.5f;
    c.Koc = 961.2f;
    // 0.01736 falls in the band between 0.01 and 0.1 and shows as "0.0174"; KdFish 0.001 lies
    // below 0.01 and goes to exponent form.
    c.Kaw = 0.01736;
    c.KSoilWater = 46.14;
    c.KdSoil = 19.22;
    c.KSedWater = 92.28;
    c.KdSed = 38.46;
    c.KSuspWater = 480.6;
    c.KdSusp = 192.2;
    c.Kfw = 117.2f;
    c.KdFish = 0.001;
    c.Kqa = 2.5e5;
    const std::string e;
    // A "-" marks a coefficient with no value in that unit: Koc shows only in L/kg, while log Kow,
    // Kow, Kaw and Kqa show only as dimensionless.
    ExpectTable(PartCoefTextsT1(records), {
                                              {e, e, e, e, e},
                                              {e, e, e, "Dimensionless", "L/kg"},
                                              {e, "Log Octanol-Water", "log Kow", "0.50", "-"},
                                              {e, "Octanol-Water", "Kow", "0.500", "-"},
                                              {e, "Organic Carbon-Water", "Koc", "-", "961"},
                                              {e, "Air-Water", "Kaw", "0.0174", "-"},
                                              {e, "Soil Solids-Water", e, "46.1", "19.2"},
                                              {e, "Sediment Solids-Water", e, "92.3", "38.5"},
                                              {e, "Susp. Particles-Water", e, "481", "192"},
                                              {e, "Fish-Water", "Kfw", "117", "1.00E-03"},
                                              {e, "Aerosol-Air", "Kqa", "2.50E+05", "-"},
                                          });
}

// Type 2: particles, fish, soil, sediment; the fish row labelled "Kfw" shows KFishWater.
TEST_F(ParamGridTexts, Type2Coefficients)
{
    ChemParamsRec& c = ChemParams;
    c.ChemType = 2;
    c.Kaw = 0.25;
    c.Kqw = 1e7;
    c.KSuspWater = 300;
    c.KdSusp = 125;
    // KFishWater and Kfw hold different values, so the fish row's "50.0" shows it reads
    // KFishWater, not Kfw.
    c.KFishWater = 50;
    c.Kfw = 7;
    c.KdFish = 0.05;
    c.KSoilWater = 12;
    c.KdSoil = 5;
    c.KSedWater = 24;
    c.KdSed = 10;
    c.Kqa = 4e7;
    const std::string e;
    // The type 2 grid has six columns, the last empty in every row.
    ExpectTable(PartCoefTextsT2(records), {
                                              {e, e, e, e, e, e},
                                              {e, e, e, "Dimensionless", "L/kg", e},
                                              {e, "Air-Water", "Kaw", "0.250", "-", e},
                                              {e, "Aerosol-Water", "Kqw", "1.00E+07", "-", e},
                                              {e, "Susp. Particles-Water", e, "300", "125", e},
                                              {e, "Fish-Water", "Kfw", "50.0", "0.0500", e},
                                              {e, "Soil Solids-Water", e, "12.0", "5.00", e},
                                              {e, "Sediment Solids-Water", e, "24.0", "10.0", e},
                                              {e, "Aerosol-Air", "Kqa", "4.00E+07", "-", e},
                                          });
}

TEST_F(ParamGridTexts, Type3Coefficients)
{
    ChemParamsRec& c = ChemParams;
    c.ChemType = 3;
    c.Kqa = 3e6;
    c.Kwa = 20;
    c.KSuspAir = 6000;
    c.Kfa = 0.001;
    c.KSoilAir = 240;
    c.KSedAir = 480;
    const std::string e;
    // Type 3 has only dimensionless air-based coefficients; the L/kg column keeps an empty header
    // and empty cells.
    ExpectTable(PartCoefTextsT3(records), {
                                              {e, e, e, e, e},
                                              {e, e, e, "Dimensionless", e},
                                              {e, "Aerosol-Air", "Kqa", "3.00E+06", e},
                                              {e, "Water-Air", "Kwa", "20.0", e},
                                              {e, "Susp. Particles-Air", e, "6000", e},
                                              {e, "Fish-Air", "Kfa", "1.00E-03", e},
                                              {e, "Soil Solids-Air", e, "240", e},
                                              {e, "Sediment Solids-Air", e, "480", e},
                                          });
}

// A computed type 2 chemical that does not go into air: its aerosol-air coefficient is 0, not an
// error.
TEST_F(ParamGridTexts, Type2WithNoAirPartitionShowsZero)
{
    ChemParamsRec& c = ChemParams;
    c.ChemName = "Involatile";
    c.ChemType = 2;
    c.Kaw = 0;
    c.Kqw = 1e7;
    // Sets the four solid Kd values to 10 in one chained assignment.
    c.KdSoil = c.KdSed = c.KdSusp = c.KdFish = 10;
    // Gives ComputeModel an environment and emissions to work from, so the grid shows the values
    // the model computes rather than hand-set ones.
    sim::SetEvaluativeEnvironment();
    sim::SetEmissions();
    // ASSERT stops the test if the model fails, so no texts are read from a failed run.
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    const GridTexts t = PartCoefTextsT2(records);
    // Row 2 column 3 is Kaw, set to 0; FormatValue prints zero as "0", and the Aerosol-Air row
    // below shows the same.
    EXPECT_EQ(t.At(2, 3), "0");
    EXPECT_EQ(t.At(8, 1), "Aerosol-Air");
    EXPECT_EQ(t.At(8, 3), "0");
}

// The evaluative environment: the air density through FormatValue, residence times of the flow
// that carries each compartment, the day times taken as the numbers their texts hold.
TEST_F(ParamGridTexts, Environment)
{
    sim::SetEvaluativeEnvironment();
    // Only the air density is overridden; 1.1854 rounds to three significant digits and shows as
    // "1.19".
    EnvParams.Density[Air] = 1.1854f;
    // Day residence times are texts, shown as the numbers they hold: "4.166667" gives "4.17" and
    // "2083.333" gives "2083"; soil's entry at index 3 is empty and its row shows "-".
    EnvParams.ResTimeD = {"", "4.166667", "41.66667", "", "2083.333"};
    const std::string e;
    // Aerosol shows air's residence times and particles and fish show water's, the flows that
    // carry them.
    ExpectTable(EnvPropTexts(records),
                {
                    {e, e, e, e, e, e},
                    {e, "Volume", "Density", " Organic", "Res. Time", "Res. Time"},
                    {e, "m³", "kg/m³", "Carbon g/g", "h", "d"},
                    {"  Air", "1.00E+14", "1.19", "-", "100", "4.17"},
                    {"    Aerosol", "2000", "2000", "-", "100", "4.17"},
                    {"  Water", "2.00E+11", "1000", "-", "1000", "41.7"},
                    {"    Susp. Particles", "1.00E+06", "2400", "0.200", "1000", "41.7"},
                    {"    Fish", "2.00E+05", "1000", "0.0500", "1000", "41.7"},
                    {"  Soil", "9.00E+09", "2400", "0.0200", "-", "-"},
                    {"  Sediment", "1.00E+08", "2400", "0.0400", "50000", "2083"},
                });
}
