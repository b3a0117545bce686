// Reference results of the engine for one realistic chemical of each type in the evaluative
// environment, worked out apart from the engine's code.
//
// Inputs. Environment (compartments air, water, soil, sediment, susp. particles, fish, aerosol):
// volumes 1E14, 2E11, 9E9, 1E8, 1E6, 2E5, 2000 m3; densities of soil, sediment and particles 2400,
// fish 1000, aerosol 2000 kg/m3; organic carbon soil 0.02, sediment 0.04, particles 0.2; fish lipid
// 0.05; residence times air 100 h, water 1000 h, sediment burial 50000 h. Emission 1000 kg/h,
// inflow 1 ng/m3 (air) and 1 ng/L (water). Data temperature 25 C, DataTempK = single(298.15).
// - Type 1, naphthalene: M 128.19 g/mol, VP 10.4 Pa, S 31 g/m3, log Kow 3.37, melting point 80.5 C.
// - Type 2, atrazine, its coefficients relative to water: Kaw 1.1E-7, Kqw 560, Kd soil 3.3,
//   sediment 6.5, particles 33 L/kg, BCF 20 L/kg; M 215.7 g/mol.
// - Type 3, trichloroethylene, its coefficients relative to air: Kwa 2.1, soil 11, sediment 22,
//   particles 110, fish 28, aerosol 610; M 131.4 g/mol.
// Half-lives (h) are those of the chemicals' persistence classes (air, aerosol, water, particles,
// fish, soil, sediment as listed in each case).
//
// Calculation (engine_reference.py beside this file recomputes the table: `python3
// tests/model/engine_reference.py --check` prints it and compares it with the values below; each
// single field is rounded to single as it is stored):
//   type 1: Smol = S/M; H = VP/Smol; Kow = 10^logKow; Koc = 0.41 Kow; Kfw = lipid Kow;
//           ratio = exp(6.79 (1 - (MP + 273.15)/TK)) for a solid, else 1; PL = VP/ratio;
//           Z air = 1/(8.314 TK); Z water = 1/H; Z solid = density OC Koc Zw / 1000;
//           Z fish = Kfw Zw; Z aerosol = Z air 6E6 / PL.
//   type 2: Z water = 1; Z air = Kaw; Z solid = density Kd / 1000; Z aerosol = Kqw.
//   type 3: Z air = 1/(8.314 TK), every other Z = its K to air times Z air.
//   Flows G = V / residence time (air and aerosol by air, water, particles and fish by water,
//   sediment by burial; soil none). Input N = 1E6/M + 1E-9 ng_air/M G_air + 1E-6 ng_water/M G_water
//   mol/h. k = 0.693 / half-life; D = V Z k + Z G summed over the compartments; f = N / D.
//   C = f Z; amount = V C; ng per m3 (air), per L (water) or per g (others, C M 1E6 / density);
//   loss rates V C k and C G; residence times total amount / reaction, advection and all losses.
//
// Tolerance: relative 1e-5. The script follows the same rounding to single, so the values agree to
// a few units in the last place of a single (about 1e-7); 1e-5 leaves room for that and for a
// differently ordered sum of doubles, while a wrong constant or a wrong slot in any capacity (such
// as 273.15, 8.314, 0.41, 6.79 or 6E6) shifts these results by far more.

#include "model/engine.h"
#include "model/model.h"
#include "tests/support/simulation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr double RelTol = 1e-5;

// Values of the compartments 1..7 (air, water, soil, sediment, particles, fish, aerosol).
using Seven = std::array<double, 7>;

struct Field {
    const char* name;
    double (*get)();
    double expected;
};

struct ReferenceCase {
    const char* name;
    void (*accept)(); // puts the chemical into ChemParams as the chemical step accepts it
    double emisRateMol;
    double fugacity;
    Seven z, amountKg, amountPct, concNg, reactRateKg, advRateKg;
    double totalAmountKg;
    double resTimeReactH, resTimeAdvH, resTimeOverallH;
    std::vector<Field> derived; // fields the type's routine derives from the chemical
};

void AcceptCommon(const char* name, float type, float molMass, const std::array<float, 7>& halfLife)
{
    ChemParamsRec& c = ChemParams;
    c.ChemName = name;
    c.ChemType = type;
    c.MolMass = molMass;
    c.DataTemp = 25;
    c.DataTempK = static_cast<float>(static_cast<double>(c.DataTemp) + 273.15);
    for (size_t k = 0; k < 7; ++k)
        c.HalfLifeH[size_t(DisplayOrder[k])] = halfLife[k];
}

void AcceptNaphthalene()
{
    sim::AcceptType1(sim::Naphthalene);
}

void AcceptAtrazine()
{
    AcceptCommon("Atrazine", 2, 215.7f, {5, 5, 1700, 5500, 1700, 1700, 5500});
    ChemParamsRec& c = ChemParams;
    c.Kaw = 1.1e-7;
    c.Kqw = 560;
    c.KdSoil = 3.3;
    c.KdSed = 6.5;
    c.KdSusp = 33;
    c.KdFish = 20;
}

void AcceptTrichloroethylene()
{
    AcceptCommon("Trichloroethylene", 3, 131.4f, {170, 170, 550, 5500, 550, 1700, 5500});
    ChemParamsRec& c = ChemParams;
    c.Kwa = 2.1;
    c.KSoilAir = 11;
    c.KSedAir = 22;
    c.KSuspAir = 110;
    c.Kfa = 28;
    c.Kqa = 610;
}

const std::vector<ReferenceCase>& Cases()
{
    static const std::vector<ReferenceCase> cases{
        {"type 1 naphthalene",
         AcceptNaphthalene,
         7800.92041,
         3.76301336e-06,
         {0.00040341791, 0.0232527444, 1.07275169, 2.14550339, 10.7275173, 2.72548715, 65.7580624},
         {19460.1011, 2243.33494, 4657.27207, 103.494941, 5.17474723, 0.262944475, 0.0634408393},
         {73.5183928, 8.47510394, 17.5947265, 0.390993945, 0.019549698, 0.000993378972,
          0.000239673397},
         {194.60101, 11.2166749, 0.21561446, 0.43122892, 2.15614468, 1.31472238, 15.8602098},
         {793.285298, 9.14488892, 1.89852326, 0.0130403625, 0.00210947049, 0.00107188542,
          0.00258614715},
         {194.601011, 2.24333494, 0, 0.00206989882, 0.00517474723, 0.000262944475, 0.000634408393},
         26469.7042,
         32.9082947,
         134.464661,
         26.4379787,
         {{"HenryConst", [] { return double(ChemParams.HenryConst); }, 43.0056763},
          {"Kow", [] { return double(ChemParams.Kow); }, 2344.22827},
          {"Koc", [] { return double(ChemParams.Koc); }, 961.133606},
          {"FugacityRatio", [] { return double(ChemParams.FugacityRatio); }, 0.282537371},
          {"SubCooledVP", [] { return double(ChemParams.SubCooledVP); }, 36.809288},
          {"Kaw", [] { return ChemParams.Kaw; }, 0.01734926},
          {"Kqa", [] { return ChemParams.Kqa; }, 163002.338},
          {"KdSoil", [] { return ChemParams.KdSoil; }, 19.2226717},
          {"air density", [] { return double(EnvParams.Density[Air]); }, 1.18541324}}},
        {"type 2 atrazine",
         AcceptAtrazine,
         4636.06885,
         1.4843244e-05,
         {1.1e-07, 1, 7.92, 15.6, 79.2, 20, 560},
         {35.2185646, 640337.522, 228216.285, 4994.63277, 253.573664, 12.8067507, 3.5858902},
         {0.00403025903, 73.2774351, 26.1160769, 0.571564005, 0.0290178649, 0.00146554873,
          0.000410353645},
         {0.352185644, 3201.68768, 10.5655693, 20.8109699, 105.655693, 64.0337535, 896.472549},
         {4.88129305, 261.031707, 93.0316972, 0.629323729, 0.0319502817, 0.00522063426,
          0.497004381},
         {0.352185646, 640.337522, 0, 0.0998926555, 0.253573664, 0.0128067507, 0.035858902},
         873853.624,
         2426.64185,
         1363.07092,
         872.806213,
         {{"Kqa", [] { return ChemParams.Kqa; }, 5.09090909e+09},
          {"KSoilWater", [] { return ChemParams.KSoilWater; }, 7.92},
          {"KFishWater", [] { return ChemParams.KFishWater; }, 20}}},
        {"type 3 trichloroethylene",
         AcceptTrichloroethylene,
         7610.35059,
         1.34082225e-05,
         {0.00040341791, 0.000847177611, 0.00443759701, 0.00887519402, 0.0443759701, 0.0112957015,
          0.246084925},
         {71075.7957, 298.518335, 70.3650335, 1.5636675, 0.078183375, 0.00398024454,
          0.000867124704},
         {99.4813868, 0.417821814, 0.098486567, 0.0021885905, 0.000109429525, 5.57095764e-06,
          1.21367291e-06},
         {710.757954, 1.4925917, 0.00325764062, 0.00651528125, 0.0325764062, 0.0199012227,
          0.216781176},
         {289.738391, 0.376133102, 0.0286840989, 0.000197022105, 9.85110524e-06, 5.01510812e-06,
          3.53480835e-06},
         {710.757957, 0.298518335, 0, 3.127335e-05, 7.8183375e-05, 3.98024454e-06, 8.67124704e-06},
         71446.3258,
         246.244858,
         100.479095,
         71.3606949,
         {}},
    };
    return cases;
}

void ExpectRelNear(double got, double expected, const std::string& what)
{
    if (expected == 0)
        EXPECT_EQ(got, 0) << what;
    else
        EXPECT_NEAR(got / expected, 1.0, RelTol)
            << what << ": got " << got << ", expected " << expected;
}

void ExpectSeven(const CompDouble& got, const Seven& expected, const std::string& what)
{
    for (int i = 1; i <= 7; ++i)
        ExpectRelNear(got[size_t(i)], expected[size_t(i - 1)],
                      what + "(" + std::to_string(i) + ")");
}

} // namespace

TEST(EngineReference, EachTypeInTheEvaluativeEnvironment)
{
    for (const ReferenceCase& rc : Cases()) {
        SCOPED_TRACE(rc.name);
        ResetModelState();
        sim::SetEvaluativeEnvironment();
        sim::SetEmissions(1000, 1, 1);
        rc.accept();
        ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);

        for (const Field& f : rc.derived)
            ExpectRelNear(f.get(), f.expected, f.name);
        ExpectRelNear(EmisParams.EmisRateMol, rc.emisRateMol, "EmisRateMol");
        ExpectRelNear(PartitionResults.Fugacity, rc.fugacity, "Fugacity");
        ExpectSeven(PartitionResults.Z, rc.z, "Z");
        ExpectSeven(PartitionResults.AmountKg, rc.amountKg, "AmountKg");
        ExpectSeven(PartitionResults.AmountPct, rc.amountPct, "AmountPct");
        ExpectSeven(PartitionResults.ConcNg, rc.concNg, "ConcNg");
        ExpectSeven(LossResults.ReactRateKg, rc.reactRateKg, "ReactRateKg");
        ExpectSeven(LossResults.AdvRateKg, rc.advRateKg, "AdvRateKg");
        ExpectRelNear(MassBalance.TotalAmountKg, rc.totalAmountKg, "TotalAmountKg");
        ExpectRelNear(MassBalance.ResTimeReactH, rc.resTimeReactH, "ResTimeReactH");
        ExpectRelNear(MassBalance.ResTimeAdvH, rc.resTimeAdvH, "ResTimeAdvH");
        ExpectRelNear(MassBalance.ResTimeOverallH, rc.resTimeOverallH, "ResTimeOverallH");
    }
}
