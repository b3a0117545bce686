/*
 * Computes the mass balance with ten step functions that read only their arguments. ComputeModel
 * passes them the global ChemParams, EnvParams and EmisParams records and the results of earlier
 * steps. An overloaded Store writes each step's output into the records before the next step runs,
 * so later steps see the fields derived for the chemical type. Capacities, flow rates, D values
 * and fugacity pass between steps as unrounded doubles. Once everything is written, ResultsFinite
 * chooses the returned status.
 */
#include "engine.h"

#include "chemtype.h"
#include "convert.h"
#include "derivedvalues.h"

#include <cmath>

namespace
{

// A single operand widened to double, so that no arithmetic is done in single precision.
constexpr double W(float value)
{
    return static_cast<double>(value);
}

template <typename T, size_t N>
bool SlotsFinite(const std::array<T, N>& a, size_t first, size_t last)
{
    for (size_t i = first; i <= last; ++i) {
        if (!std::isfinite(a[i]))
            return false;
    }
    return true;
}

template <typename... T> bool AllFinite(T... values)
{
    return (std::isfinite(values) && ...);
}

// Every field this Compute wrote for the given chemical type holds a finite number.
bool ResultsFinite(int chemType)
{
    // Reads the global records, so it is meaningful only after every Store of ComputeModel. Type 1
    // also checks the fields it derives and the air density; types 1 and 2 check the solid-water
    // ratios; type 3, which derives none, checks only the fields every type writes.
    const ChemParamsRec& c = ChemParams;
    bool ok = true;
    if (chemType == 1) {
        ok = ok && AllFinite(c.SolubilityMol, c.HenryConst, c.Kow, c.Koc, c.Kfw, c.DataTempK,
                             c.MeltPointK, c.FugacityRatio, c.SubCooledVP, c.Kaw, c.Kqa, c.KdSoil,
                             c.KdSed, c.KdSusp, c.KdFish, EnvParams.Density[1]);
    }
    if (chemType == 1 || chemType == 2) {
        ok = ok && AllFinite(c.KSoilWater, c.KSedWater, c.KSuspWater, c.KFishWater, c.Kqa);
    }
    ok = ok && SlotsFinite(c.HalfLifeD, 1, 7);

    const EmisParamsRec& e = EmisParams;
    ok = ok && std::isfinite(e.EmisRateMol) && SlotsFinite(e.InflowConcMol, 1, 2) &&
         SlotsFinite(e.InflowConcKg, 1, 2);

    const PartitionResultsRec& p = PartitionResults;
    ok = ok && AllFinite(p.Fugacity, p.FugacityMicro) && SlotsFinite(p.Z, 1, 7) &&
         SlotsFinite(p.VZ, 1, 7) && SlotsFinite(p.ConcMol, 1, 7) && SlotsFinite(p.ConcG, 1, 7) &&
         SlotsFinite(p.ConcNg, 1, 7) && SlotsFinite(p.AmountMol, 1, 7) &&
         SlotsFinite(p.AmountKg, 1, 7) && SlotsFinite(p.AmountPct, 1, 7) &&
         SlotsFinite(p.DiagConcNg, 1, 7);

    const LossResultsRec& l = LossResults;
    ok = ok && SlotsFinite(l.FlowRate, 1, 7) && SlotsFinite(l.RateConst, 1, 7) &&
         SlotsFinite(l.DAdv, 1, 7) && SlotsFinite(l.DReact, 1, 7) &&
         SlotsFinite(l.AdvRateMol, 1, 7) && SlotsFinite(l.AdvRateKg, 1, 7) &&
         SlotsFinite(l.ReactRateMol, 1, 7) && SlotsFinite(l.ReactRateKg, 1, 7) &&
         SlotsFinite(l.AdvPct, 1, 7) && SlotsFinite(l.ReactPct, 1, 7);

    const MassBalanceRec& m = MassBalance;
    // Slots 3 and 4 of the inflow rates are checked too; step 3 leaves them 0, so they always
    // pass.
    ok = ok && SlotsFinite(m.InflowRateMol, 1, 4) && SlotsFinite(m.InflowRateKg, 1, 4) &&
         AllFinite(m.TotalInputRateMol, m.TotalInputRateKg, m.TotalAmountMol, m.TotalAmountKg,
                   m.TotalVZ, m.TotalDAdv, m.TotalDReact, m.TotalD, m.TotalAdvRateMol,
                   m.TotalAdvRateKg, m.TotalReactRateMol, m.TotalReactRateKg, m.TotalLossRateMol,
                   m.TotalLossRateKg, m.ResTimeReactH, m.ResTimeAdvH, m.ResTimeOverallH,
                   m.ResTimeReactD, m.ResTimeAdvD, m.ResTimeOverallD);
    return ok;
}

} // namespace

namespace engine
{

TypeProperties CalcZType1(const ChemParamsRec& chem, const EnvParamsRec& env)
{
    // Works on a copy of the chemical, so the input stays untouched and Store later replaces
    // ChemParams with the copy.
    TypeProperties r{chem, {}, {}};
    ChemParamsRec& c = r.Chem;
    auto& Z = r.Z;

    // Each derived field is rounded to single before the next line reads it: HenryConst divides by
    // the rounded SolubilityMol.
    c.SolubilityMol = RoundedToSingle(W(c.Solubility) / W(c.MolMass));
    c.HenryConst = RoundedToSingle(W(c.VapPress) / W(c.SolubilityMol));
    c.Kow = RoundedToSingle(std::pow(10.0, W(c.LogKow)));
    c.Koc = RoundedToSingle(W(c.Kow) * 0.41);
    c.Kfw = RoundedToSingle(W(env.FishLipid) * W(c.Kow));
    c.DataTempK = CelsiusToKelvin(c.DataTemp);
    r.AirDensity = AirDensity(c.DataTempK);
    c.MeltPointK = CelsiusToKelvin(c.MeltPoint);
    // The ratio uses the unrounded melting point in kelvin, not the stored MeltPointK.
    if (IsSolid(c))
        c.FugacityRatio =
            RoundedToSingle(std::exp((1 - (W(c.MeltPoint) + 273.15) / W(c.DataTempK)) * 6.79));
    else
        c.FugacityRatio = 1;
    // A liquid has ratio 1, so SubCooledVP equals VapPress; a solid's exponent is negative, e.g.
    // melting at 100 and data at 25 gives exp((1 - 373.15/298.15) * 6.79), about 0.181, so
    // SubCooledVP is about 5.5 times VapPress.
    c.SubCooledVP = RoundedToSingle(W(c.VapPress) / W(c.FugacityRatio));

    // The capacities stay in double, unrounded: at 298.15 K Z[Air] is 1/(8.314 * 298.15), about
    // 4.03e-4.
    Z[Air] = 1 / 8.314 / W(c.DataTempK);
    // A zero HenryConst makes Z[Water] infinite, which ResultsFinite catches in
    // PartitionResults.Z.
    Z[Water] = 1 / W(c.HenryConst);
    for (int i : {Soil, Sediment, SuspendedParticles})
        Z[i] = W(env.Density[i]) * Z[Water] * W(env.OrgCarbon[i]) * W(c.Koc) / 1000;
    Z[Fish] = W(c.Kfw) * Z[Water];
    Z[Aerosol] = Z[Air] * 6000000 / W(c.SubCooledVP);

    c.Kaw = Z[Air] / Z[Water];
    c.KSoilWater = Z[Soil] / Z[Water];
    c.KSedWater = Z[Sediment] / Z[Water];
    c.KSuspWater = Z[SuspendedParticles] / Z[Water];
    c.KFishWater = Z[Fish] / Z[Water];
    c.Kqa = Z[Aerosol] / Z[Air];
    // Kd = K * 1000 / density, the inverse of how CalcZType2 builds the K ratios from Kd inputs.
    c.KdSoil = c.KSoilWater * 1000 / W(env.Density[Soil]);
    c.KdSed = c.KSedWater * 1000 / W(env.Density[Sediment]);
    c.KdSusp = c.KSuspWater * 1000 / W(env.Density[SuspendedParticles]);
    c.KdFish = W(c.Kfw) * 1000 / W(env.Density[Fish]);
    return r;
}

TypeProperties CalcZType2(const ChemParamsRec& chem, const EnvParamsRec& env)
{
    TypeProperties r{chem, {}, {}};
    ChemParamsRec& c = r.Chem;
    auto& Z = r.Z;

    // Type 2 takes the Kd values, Kaw and Kqw as inputs; the solid-water ratios follow as density
    // * Kd / 1000.
    c.KSoilWater = W(env.Density[Soil]) * c.KdSoil / 1000;
    c.KSedWater = W(env.Density[Sediment]) * c.KdSed / 1000;
    c.KSuspWater = W(env.Density[SuspendedParticles]) * c.KdSusp / 1000;
    c.KFishWater = W(env.Density[Fish]) * c.KdFish / 1000;

    // Capacities are relative to water, whose Z is fixed at 1, so each Z equals its ratio to
    // water.
    Z[Water] = 1;
    Z[Air] = c.Kaw * Z[Water];
    Z[Soil] = c.KSoilWater * Z[Water];
    Z[Sediment] = c.KSedWater * Z[Water];
    Z[SuspendedParticles] = c.KSuspWater * Z[Water];
    Z[Fish] = c.KFishWater * Z[Water];
    Z[Aerosol] = c.Kqw * Z[Water];

    // Z[Air] equals Kaw here, so the guard skips Kqa's division when Kaw is 0 and leaves Kqa 0.
    c.Kqa = (Z[Air] != 0) ? c.Kqw / c.Kaw : 0;
    return r;
}

TypeProperties CalcZType3(const ChemParamsRec& chem)
{
    // Nothing is derived: the chemical is returned as given and AirDensity stays empty, so
    // Density(1) keeps its value.
    TypeProperties r{chem, {}, {}};
    const ChemParamsRec& c = chem;
    auto& Z = r.Z;

    // Capacities are relative to air, whose Z is 1/(8.314 * T) as in type 1; each other Z is its
    // input ratio to air times Z[Air].
    Z[Air] = 1 / 8.314 / W(c.DataTempK);
    Z[Water] = c.Kwa * Z[Air];
    Z[Soil] = c.KSoilAir * Z[Air];
    Z[Sediment] = c.KSedAir * Z[Air];
    Z[SuspendedParticles] = c.KSuspAir * Z[Air];
    Z[Fish] = c.Kfa * Z[Air];
    Z[Aerosol] = c.Kqa * Z[Air];
    return r;
}

TypeProperties FugacityCapacities(const ChemParamsRec& chem, const EnvParamsRec& env)
{
    // Any type other than 1 or 2 runs type 3; ComputeModel has already rejected values outside
    // 1..3.
    if (chem.ChemType == 1)
        return CalcZType1(chem, env);
    if (chem.ChemType == 2)
        return CalcZType2(chem, env);
    return CalcZType3(chem);
}

EmissionFlows EmissionAndFlows(const ChemParamsRec& chem, const EnvParamsRec& env,
                               const EmisParamsRec& emis)
{
    EmissionFlows r;
    auto& flow = r.FlowRate;
    // 1 kg/h of a chemical of MolMass 100 gives 10 mol/h.
    r.EmisRateMol = RoundedToSingle(W(emis.EmisRateKg) * 1000 / W(chem.MolMass));
    // Flow is volume over residence time; aerosol shares the air's residence time (slot 1),
    // suspended particles and fish the water's (slot 2), and sediment uses slot 4.
    flow[Air] = W(env.Volume[Air]) / W(env.ResTimeH[1]);
    flow[Water] = W(env.Volume[Water]) / W(env.ResTimeH[2]);
    flow[Soil] = 0;
    flow[Sediment] = W(env.Volume[Sediment]) / W(env.ResTimeH[4]);
    flow[SuspendedParticles] = W(env.Volume[SuspendedParticles]) / W(env.ResTimeH[2]);
    flow[Fish] = W(env.Volume[Fish]) / W(env.ResTimeH[2]);
    flow[Aerosol] = W(env.Volume[Aerosol]) / W(env.ResTimeH[1]);
    return r;
}

// Every sum of the later steps starts at 0 in the step that adds it up, so a second Compute on
// the same inputs gives the same results.
Inflows InflowsAndTotalInput(const ChemParamsRec& chem, const EmisParamsRec& emis,
                             const EmissionFlows& flows)
{
    Inflows r;
    const double molMass = W(chem.MolMass);
    // The two inflow concentrations use different scale factors, 1e-9 for slot 1 and 1e-6 for slot
    // 2; 100 in slot 1 with MolMass 100 gives 1e-9.
    r.InflowConcMol[1] = RoundedToSingle(1e-9 * W(emis.InflowConcNg[1]) / molMass);
    r.InflowConcMol[2] = RoundedToSingle(1e-6 * W(emis.InflowConcNg[2]) / molMass);
    for (int i = 1; i <= 2; ++i)
        r.InflowConcKg[i] = RoundedToSingle(molMass * W(r.InflowConcMol[i]) / 1000);
    for (int i = 1; i <= 2; ++i)
        r.InflowRateMol[i] = RoundedToSingle(W(r.InflowConcMol[i]) * flows.FlowRate[i]);
    for (int i = 1; i <= 2; ++i)
        r.InflowRateKg[i] = RoundedToSingle(molMass * W(r.InflowRateMol[i]) / 1000);
    // The total input is a double sum of the single emission and inflow rates, not rounded.
    r.TotalInputRateMol = W(flows.EmisRateMol) + W(r.InflowRateMol[1]) + W(r.InflowRateMol[2]);
    r.TotalInputRateKg = molMass * r.TotalInputRateMol / 1000;
    return r;
}

DValues DValuesAndFugacity(const ChemParamsRec& chem, const EnvParamsRec& env, const CompDouble& z,
                           const CompDouble& flowRate, double totalInputRateMol)
{
    DValues r;
    for (int i = 1; i <= 7; ++i) {
        // 0.693 over the half-life in hours is the first-order rate constant per hour: a half-life
        // of 69.3 h gives 0.01.
        r.RateConst[i] = 0.693 / W(chem.HalfLifeH[i]);
        r.DReact[i] = W(env.Volume[i]) * z[i] * r.RateConst[i];
        r.DAdv[i] = z[i] * flowRate[i];
        r.TotalDReact = r.TotalDReact + r.DReact[i];
        r.TotalDAdv = r.TotalDAdv + r.DAdv[i];
    }
    r.TotalD = r.TotalDReact + r.TotalDAdv;
    // The fugacity balances total input against total D; a TotalD of 0 gives a non-finite fugacity
    // that ResultsFinite reports.
    r.Fugacity = totalInputRateMol / r.TotalD;
    return r;
}

Amounts ConcentrationsAndAmounts(const ChemParamsRec& chem, const EnvParamsRec& env,
                                 const CompDouble& z, double fugacity)
{
    Amounts r;
    const double molMass = W(chem.MolMass);
    for (int i = 1; i <= 7; ++i) {
        // All in double: concentration is fugacity times Z, amount is volume times concentration,
        // and grams and kilograms use MolMass.
        r.ConcMol[i] = fugacity * z[i];
        r.AmountMol[i] = W(env.Volume[i]) * r.ConcMol[i];
        r.AmountKg[i] = molMass * r.AmountMol[i] / 1000;
        r.TotalAmountMol = r.TotalAmountMol + r.AmountMol[i];
        r.ConcG[i] = molMass * r.ConcMol[i];
        r.VZ[i] = W(env.Volume[i]) * z[i];
        r.TotalVZ = r.TotalVZ + r.VZ[i];
    }
    return r;
}

CompDouble CustomaryConcentrations(const EnvParamsRec& env, const CompDouble& concG)
{
    CompDouble ng{};
    ng[Air] = 1e9 * concG[Air];
    ng[Water] = 1e6 * concG[Water];
    // Slots 3..7, aerosol included, are divided by their density here, unlike the diagram's
    // aerosol value in step 9.
    for (int i = 3; i <= 7; ++i)
        ng[i] = 1e6 * concG[i] / W(env.Density[i]);
    return ng;
}

Losses LossRates(const ChemParamsRec& chem, const EnvParamsRec& env, const Amounts& amounts,
                 const DValues& d, const CompDouble& flowRate)
{
    Losses r;
    const double molMass = W(chem.MolMass);
    for (int i = 1; i <= 7; ++i) {
        // The reaction rate equals DReact times the fugacity, computed again from the
        // concentration; the advection rate is concentration times flow.
        r.ReactRateMol[i] = W(env.Volume[i]) * amounts.ConcMol[i] * d.RateConst[i];
        r.ReactRateKg[i] = molMass * r.ReactRateMol[i] / 1000;
        r.AdvRateMol[i] = amounts.ConcMol[i] * flowRate[i];
        r.AdvRateKg[i] = molMass * r.AdvRateMol[i] / 1000;
        r.TotalReactRateMol = r.TotalReactRateMol + r.ReactRateMol[i];
        r.TotalAdvRateMol = r.TotalAdvRateMol + r.AdvRateMol[i];
        r.TotalReactRateKg = r.TotalReactRateKg + r.ReactRateKg[i];
        r.TotalAdvRateKg = r.TotalAdvRateKg + r.AdvRateKg[i];
    }
    r.TotalLossRateMol = r.TotalAdvRateMol + r.TotalReactRateMol;
    r.TotalLossRateKg = r.TotalAdvRateKg + r.TotalReactRateKg;
    // The kg loss totals are summed from per-compartment kg values, while TotalAmountKg is
    // converted from the mol total.
    r.TotalAmountKg = molMass * amounts.TotalAmountMol / 1000;
    return r;
}

Shares SharesAndResidenceTimes(const Amounts& amounts, const Losses& losses)
{
    Shares r;
    const double total = amounts.TotalAmountMol;
    for (int i = 1; i <= 7; ++i)
        r.AmountPct[i] = (total != 0) ? amounts.AmountMol[i] * 100 / total : 0;
    const double loss = losses.TotalLossRateMol;
    // With no losses the loss shares keep their default 0.
    if (loss != 0) {
        for (int i = 1; i <= 7; ++i) {
            r.ReactPct[i] = losses.ReactRateMol[i] * 100 / loss;
            r.AdvPct[i] = losses.AdvRateMol[i] * 100 / loss;
        }
    }
    const double react = losses.TotalReactRateMol;
    const double adv = losses.TotalAdvRateMol;
    // Residence time is amount over rate in hours: 1000 mol lost at 10 mol/h gives 100 h.
    r.ResTimeReactH = (react != 0) ? RoundedToSingle(total / react) : 0;
    r.ResTimeAdvH = (adv != 0) ? RoundedToSingle(total / adv) : 0;
    r.ResTimeOverallH = (loss != 0) ? RoundedToSingle(total / loss) : 0;
    return r;
}

DiagramResults DiagramValues(const ChemParamsRec& chem, const EnvParamsRec& env,
                             const Amounts& amounts, double fugacity)
{
    DiagramResults r;
    const CompDouble& concG = amounts.ConcG;
    r.DiagConcNg[Air] = RoundedToSingle(1e9 * concG[Air]);
    r.DiagConcNg[Water] = RoundedToSingle(1e6 * concG[Water]);
    // The loop covers slots 3..6; aerosol is set below by its own formula.
    for (int i = 3; i <= 6; ++i)
        r.DiagConcNg[i] = RoundedToSingle(1e6 * concG[i] / W(env.Density[i]));
    // The aerosol's chemical in ng per m3 of air.
    r.DiagConcNg[Aerosol] =
        RoundedToSingle((1e9 * W(chem.MolMass)) *
                        (W(env.Volume[Aerosol]) * amounts.ConcMol[Aerosol] / W(env.Volume[Air])));
    // The fugacity shown in the diagram is in micro units: 2e-6 gives 2.
    r.FugacityMicro = RoundedToSingle(fugacity * 1000000);
    return r;
}

InDays ValuesInDays(const ChemParamsRec& chem, const EnvParamsRec& env, const Shares& shares)
{
    InDays r;
    for (int i = 1; i <= 7; ++i)
        r.HalfLifeD[i] = HoursToDays(chem.HalfLifeH[i]);
    for (int i = 1; i <= 4; ++i)
        r.ResTimeD[i] = PlainText(HoursToDays(env.ResTimeH[i]));
    // These read step 8's rounded hours, so each day value is rounded twice.
    r.ResTimeReactD = HoursToDays(shares.ResTimeReactH);
    r.ResTimeAdvD = HoursToDays(shares.ResTimeAdvH);
    r.ResTimeOverallD = HoursToDays(shares.ResTimeOverallH);
    return r;
}

} // namespace engine

using namespace engine;

namespace
{

// Each step's results go to the record fields of their names.

void Store(const TypeProperties& r)
{
    ChemParams = r.Chem;
    // Only type 1 sets AirDensity, so other types leave the stored air density as it is.
    if (r.AirDensity)
        EnvParams.Density[Air] = *r.AirDensity;
    PartitionResults.Z = r.Z;
}

void Store(const EmissionFlows& r)
{
    EmisParams.EmisRateMol = r.EmisRateMol;
    LossResults.FlowRate = r.FlowRate;
}

void Store(const Inflows& r)
{
    EmisParams.InflowConcMol = r.InflowConcMol;
    EmisParams.InflowConcKg = r.InflowConcKg;
    MassBalance.InflowRateMol = r.InflowRateMol;
    MassBalance.InflowRateKg = r.InflowRateKg;
    MassBalance.TotalInputRateMol = r.TotalInputRateMol;
    MassBalance.TotalInputRateKg = r.TotalInputRateKg;
}

void Store(const DValues& r)
{
    LossResults.RateConst = r.RateConst;
    LossResults.DReact = r.DReact;
    LossResults.DAdv = r.DAdv;
    MassBalance.TotalDReact = r.TotalDReact;
    MassBalance.TotalDAdv = r.TotalDAdv;
    MassBalance.TotalD = r.TotalD;
    PartitionResults.Fugacity = r.Fugacity;
}

void Store(const Amounts& r)
{
    PartitionResults.ConcMol = r.ConcMol;
    PartitionResults.AmountMol = r.AmountMol;
    PartitionResults.AmountKg = r.AmountKg;
    PartitionResults.ConcG = r.ConcG;
    PartitionResults.VZ = r.VZ;
    MassBalance.TotalAmountMol = r.TotalAmountMol;
    MassBalance.TotalVZ = r.TotalVZ;
}

void Store(const Losses& r)
{
    LossResults.ReactRateMol = r.ReactRateMol;
    LossResults.ReactRateKg = r.ReactRateKg;
    LossResults.AdvRateMol = r.AdvRateMol;
    LossResults.AdvRateKg = r.AdvRateKg;
    MassBalance.TotalReactRateMol = r.TotalReactRateMol;
    MassBalance.TotalAdvRateMol = r.TotalAdvRateMol;
    MassBalance.TotalReactRateKg = r.TotalReactRateKg;
    MassBalance.TotalAdvRateKg = r.TotalAdvRateKg;
    MassBalance.TotalLossRateMol = r.TotalLossRateMol;
    MassBalance.TotalLossRateKg = r.TotalLossRateKg;
    MassBalance.TotalAmountKg = r.TotalAmountKg;
}

void Store(const Shares& r)
{
    PartitionResults.AmountPct = r.AmountPct;
    LossResults.ReactPct = r.ReactPct;
    LossResults.AdvPct = r.AdvPct;
    MassBalance.ResTimeReactH = r.ResTimeReactH;
    MassBalance.ResTimeAdvH = r.ResTimeAdvH;
    MassBalance.ResTimeOverallH = r.ResTimeOverallH;
}

void Store(const DiagramResults& r)
{
    PartitionResults.DiagConcNg = r.DiagConcNg;
    PartitionResults.FugacityMicro = r.FugacityMicro;
}

void Store(const InDays& r)
{
    ChemParams.HalfLifeD = r.HalfLifeD;
    EnvParams.ResTimeD = r.ResTimeD;
    MassBalance.ResTimeReactD = r.ResTimeReactD;
    MassBalance.ResTimeAdvD = r.ResTimeAdvD;
    MassBalance.ResTimeOverallD = r.ResTimeOverallD;
}

} // namespace

ComputeStatus ComputeModel()
{
    // An unknown type returns before any record is written.
    if (!IsChemType(ChemParams.ChemType))
        return ComputeStatus::BadChemType;
    // Step 1 is stored before step 2 runs, since every later step reads ChemParams and EnvParams
    // from the records.
    const TypeProperties type = FugacityCapacities(ChemParams, EnvParams);
    Store(type);
    const EmissionFlows flows = EmissionAndFlows(ChemParams, EnvParams, EmisParams);
    Store(flows);
    const Inflows inflows = InflowsAndTotalInput(ChemParams, EmisParams, flows);
    Store(inflows);
    const DValues d = DValuesAndFugacity(ChemParams, EnvParams, type.Z, flows.FlowRate,
                                         inflows.TotalInputRateMol);
    Store(d);
    const Amounts amounts = ConcentrationsAndAmounts(ChemParams, EnvParams, type.Z, d.Fugacity);
    Store(amounts);
    // Step 6 returns a single array, stored here without a Store overload.
    PartitionResults.ConcNg = CustomaryConcentrations(EnvParams, amounts.ConcG);
    const Losses losses = LossRates(ChemParams, EnvParams, amounts, d, flows.FlowRate);
    Store(losses);
    const Shares shares = SharesAndResidenceTimes(amounts, losses);
    Store(shares);
    Store(DiagramValues(ChemParams, EnvParams, amounts, d.Fugacity));
    Store(ValuesInDays(ChemParams, EnvParams, shares));
    // A non-finite result still leaves every record written; the status tells the caller not to
    // show them.
    return ResultsFinite(int(ChemParams.ChemType)) ? ComputeStatus::Ok : ComputeStatus::NotFinite;
}
