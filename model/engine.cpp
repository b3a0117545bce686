#include "engine.h"

#include "chemtype.h"
#include "convert.h"
#include "derivedvalues.h"
#include "model.h"

#include <cmath>

namespace
{

// A single operand widened to double, so that no arithmetic is done in single precision.
constexpr double W(float value)
{
    return static_cast<double>(value);
}

// Rounds a double result once to single precision. A value beyond the single range becomes an
// infinity of its sign; the finiteness check at the end of ComputeModel then refuses it.
inline float Single(double value)
{
    return RoundedToSingle(value);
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
    ok = ok && SlotsFinite(m.InflowRateMol, 1, 4) && SlotsFinite(m.InflowRateKg, 1, 4) &&
         AllFinite(m.TotalInputRateMol, m.TotalInputRateKg, m.TotalAmountMol, m.TotalAmountKg,
                   m.TotalVZ, m.TotalDAdv, m.TotalDReact, m.TotalD, m.TotalAdvRateMol,
                   m.TotalAdvRateKg, m.TotalReactRateMol, m.TotalReactRateKg, m.TotalLossRateMol,
                   m.TotalLossRateKg, m.ResTimeReactH, m.ResTimeAdvH, m.ResTimeOverallH,
                   m.ResTimeReactD, m.ResTimeAdvD, m.ResTimeOverallD);
    return ok;
}

} // namespace

void CalcZType1()
{
    ChemParamsRec& c = ChemParams;
    EnvParamsRec& env = EnvParams;
    auto& Z = PartitionResults.Z;

    c.SolubilityMol = Single(W(c.Solubility) / W(c.MolMass));
    c.HenryConst = Single(W(c.VapPress) / W(c.SolubilityMol));
    c.Kow = Single(std::pow(10.0, W(c.LogKow)));
    c.Koc = Single(W(c.Kow) * 0.41);
    c.Kfw = Single(W(env.FishLipid) * W(c.Kow));
    c.DataTempK = Single(W(c.DataTemp) + 273.15);
    env.Density[Air] = AirDensity(c.DataTempK);
    c.MeltPointK = Single(W(c.MeltPoint) + 273.15);
    // The ratio uses the unrounded melting point in kelvin, not the stored MeltPointK.
    if (IsSolid(c))
        c.FugacityRatio = Single(std::exp((1 - (W(c.MeltPoint) + 273.15) / W(c.DataTempK)) * 6.79));
    else
        c.FugacityRatio = 1;
    c.SubCooledVP = Single(W(c.VapPress) / W(c.FugacityRatio));

    Z[Air] = 1 / 8.314 / W(c.DataTempK);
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
    c.KdSoil = c.KSoilWater * 1000 / W(env.Density[Soil]);
    c.KdSed = c.KSedWater * 1000 / W(env.Density[Sediment]);
    c.KdSusp = c.KSuspWater * 1000 / W(env.Density[SuspendedParticles]);
    c.KdFish = W(c.Kfw) * 1000 / W(env.Density[Fish]);
}

void CalcZType2()
{
    ChemParamsRec& c = ChemParams;
    const EnvParamsRec& env = EnvParams;
    auto& Z = PartitionResults.Z;

    c.KSoilWater = W(env.Density[Soil]) * c.KdSoil / 1000;
    c.KSedWater = W(env.Density[Sediment]) * c.KdSed / 1000;
    c.KSuspWater = W(env.Density[SuspendedParticles]) * c.KdSusp / 1000;
    c.KFishWater = W(env.Density[Fish]) * c.KdFish / 1000;

    Z[Water] = 1;
    Z[Air] = c.Kaw * Z[Water];
    Z[Soil] = c.KSoilWater * Z[Water];
    Z[Sediment] = c.KSedWater * Z[Water];
    Z[SuspendedParticles] = c.KSuspWater * Z[Water];
    Z[Fish] = c.KFishWater * Z[Water];
    Z[Aerosol] = c.Kqw * Z[Water];

    c.Kqa = (Z[Air] != 0) ? c.Kqw / c.Kaw : 0;
}

void CalcZType3()
{
    const ChemParamsRec& c = ChemParams;
    auto& Z = PartitionResults.Z;

    Z[Air] = 1 / 8.314 / W(c.DataTempK);
    Z[Water] = c.Kwa * Z[Air];
    Z[Soil] = c.KSoilAir * Z[Air];
    Z[Sediment] = c.KSedAir * Z[Air];
    Z[SuspendedParticles] = c.KSuspAir * Z[Air];
    Z[Fish] = c.Kfa * Z[Air];
    Z[Aerosol] = c.Kqa * Z[Air];
}

namespace
{

// Step 1: the fugacity capacities by the routine of the chemical type (1, 2 or 3, as checked).
void FugacityCapacities(int chemType)
{
    if (chemType == 1)
        CalcZType1();
    else if (chemType == 2)
        CalcZType2();
    else
        CalcZType3();
}

// Step 2: the emission in moles and the advective flow rates; soil has no flow.
void EmissionAndFlows()
{
    const EnvParamsRec& env = EnvParams;
    EmisParamsRec& e = EmisParams;
    LossResultsRec& l = LossResults;
    e.EmisRateMol = Single(W(e.EmisRateKg) * 1000 / W(ChemParams.MolMass));
    l.FlowRate[Air] = W(env.Volume[Air]) / W(env.ResTimeH[1]);
    l.FlowRate[Water] = W(env.Volume[Water]) / W(env.ResTimeH[2]);
    l.FlowRate[Soil] = 0;
    l.FlowRate[Sediment] = W(env.Volume[Sediment]) / W(env.ResTimeH[4]);
    l.FlowRate[SuspendedParticles] = W(env.Volume[SuspendedParticles]) / W(env.ResTimeH[2]);
    l.FlowRate[Fish] = W(env.Volume[Fish]) / W(env.ResTimeH[2]);
    l.FlowRate[Aerosol] = W(env.Volume[Aerosol]) / W(env.ResTimeH[1]);
}

// Step 3: the inflows, the total input, and every sum reset before it is accumulated.
void InflowsAndSumsReset()
{
    EmisParamsRec& e = EmisParams;
    MassBalanceRec& m = MassBalance;
    const double molMass = W(ChemParams.MolMass);
    e.InflowConcMol[1] = Single(1e-9 * W(e.InflowConcNg[1]) / molMass);
    e.InflowConcMol[2] = Single(1e-6 * W(e.InflowConcNg[2]) / molMass);
    for (int i = 1; i <= 2; ++i)
        e.InflowConcKg[i] = Single(molMass * W(e.InflowConcMol[i]) / 1000);
    for (int i = 1; i <= 2; ++i)
        m.InflowRateMol[i] = Single(W(e.InflowConcMol[i]) * LossResults.FlowRate[i]);
    m.InflowRateMol[3] = 0;
    m.InflowRateMol[4] = 0;
    for (int i = 1; i <= 2; ++i)
        m.InflowRateKg[i] = Single(molMass * W(m.InflowRateMol[i]) / 1000);
    m.InflowRateKg[3] = 0;
    m.InflowRateKg[4] = 0;
    m.TotalInputRateMol = W(e.EmisRateMol) + W(m.InflowRateMol[1]) + W(m.InflowRateMol[2]);
    m.TotalInputRateKg = molMass * m.TotalInputRateMol / 1000;
    m.TotalDReact = 0;
    m.TotalDAdv = 0;
    m.TotalD = 0;
    m.TotalVZ = 0;
    m.TotalAmountMol = 0;
    m.TotalReactRateMol = 0;
    m.TotalReactRateKg = 0;
    m.TotalAdvRateMol = 0;
    m.TotalAdvRateKg = 0;
    m.TotalLossRateKg = 0;
}

// Step 4: the D values and the fugacity.
void DValuesAndFugacity()
{
    const EnvParamsRec& env = EnvParams;
    PartitionResultsRec& p = PartitionResults;
    LossResultsRec& l = LossResults;
    MassBalanceRec& m = MassBalance;
    for (int i = 1; i <= 7; ++i) {
        l.RateConst[i] = 0.693 / W(ChemParams.HalfLifeH[i]);
        l.DReact[i] = W(env.Volume[i]) * p.Z[i] * l.RateConst[i];
        l.DAdv[i] = p.Z[i] * l.FlowRate[i];
        m.TotalDReact = m.TotalDReact + l.DReact[i];
        m.TotalDAdv = m.TotalDAdv + l.DAdv[i];
    }
    m.TotalD = m.TotalDReact + m.TotalDAdv;
    p.Fugacity = m.TotalInputRateMol / m.TotalD;
}

// Step 5: the concentrations and amounts.
void ConcentrationsAndAmounts()
{
    const EnvParamsRec& env = EnvParams;
    PartitionResultsRec& p = PartitionResults;
    MassBalanceRec& m = MassBalance;
    const double molMass = W(ChemParams.MolMass);
    for (int i = 1; i <= 7; ++i) {
        p.ConcMol[i] = p.Fugacity * p.Z[i];
        p.AmountMol[i] = W(env.Volume[i]) * p.ConcMol[i];
        p.AmountKg[i] = molMass * p.AmountMol[i] / 1000;
        m.TotalAmountMol = m.TotalAmountMol + p.AmountMol[i];
        p.ConcG[i] = molMass * p.ConcMol[i];
        p.VZ[i] = W(env.Volume[i]) * p.Z[i];
        m.TotalVZ = m.TotalVZ + p.VZ[i];
    }
}

// Step 6: the customary concentration units (ng/m3 air, ng/L water, ng/g otherwise).
void CustomaryConcentrations()
{
    PartitionResultsRec& p = PartitionResults;
    p.ConcNg[Air] = 1e9 * p.ConcG[Air];
    p.ConcNg[Water] = 1e6 * p.ConcG[Water];
    for (int i = 3; i <= 7; ++i)
        p.ConcNg[i] = 1e6 * p.ConcG[i] / W(EnvParams.Density[i]);
}

// Step 7: the loss rates and their totals.
void LossRates()
{
    const EnvParamsRec& env = EnvParams;
    const PartitionResultsRec& p = PartitionResults;
    LossResultsRec& l = LossResults;
    MassBalanceRec& m = MassBalance;
    const double molMass = W(ChemParams.MolMass);
    for (int i = 1; i <= 7; ++i) {
        l.ReactRateMol[i] = W(env.Volume[i]) * p.ConcMol[i] * l.RateConst[i];
        l.ReactRateKg[i] = molMass * l.ReactRateMol[i] / 1000;
        l.AdvRateMol[i] = p.ConcMol[i] * l.FlowRate[i];
        l.AdvRateKg[i] = molMass * l.AdvRateMol[i] / 1000;
        m.TotalReactRateMol = m.TotalReactRateMol + l.ReactRateMol[i];
        m.TotalAdvRateMol = m.TotalAdvRateMol + l.AdvRateMol[i];
        m.TotalReactRateKg = m.TotalReactRateKg + l.ReactRateKg[i];
        m.TotalAdvRateKg = m.TotalAdvRateKg + l.AdvRateKg[i];
    }
    m.TotalLossRateMol = m.TotalAdvRateMol + m.TotalReactRateMol;
    m.TotalLossRateKg = m.TotalAdvRateKg + m.TotalReactRateKg;
    m.TotalAmountKg = molMass * m.TotalAmountMol / 1000;
}

// Step 8: the shares and residence times, each division guarded against a zero divisor.
void SharesAndResidenceTimes()
{
    PartitionResultsRec& p = PartitionResults;
    LossResultsRec& l = LossResults;
    MassBalanceRec& m = MassBalance;
    for (int i = 1; i <= 7; ++i)
        p.AmountPct[i] = (m.TotalAmountMol != 0) ? p.AmountMol[i] * 100 / m.TotalAmountMol : 0;
    for (int i = 1; i <= 7; ++i) {
        if (m.TotalLossRateMol != 0) {
            l.ReactPct[i] = l.ReactRateMol[i] * 100 / m.TotalLossRateMol;
            l.AdvPct[i] = l.AdvRateMol[i] * 100 / m.TotalLossRateMol;
        } else {
            l.ReactPct[i] = 0;
            l.AdvPct[i] = 0;
        }
    }
    m.ResTimeReactH =
        (m.TotalReactRateMol != 0) ? Single(m.TotalAmountMol / m.TotalReactRateMol) : 0;
    m.ResTimeAdvH = (m.TotalAdvRateMol != 0) ? Single(m.TotalAmountMol / m.TotalAdvRateMol) : 0;
    m.ResTimeOverallH =
        (m.TotalLossRateMol != 0) ? Single(m.TotalAmountMol / m.TotalLossRateMol) : 0;
}

// Step 9: the flow-diagram values.
void DiagramValues()
{
    const EnvParamsRec& env = EnvParams;
    PartitionResultsRec& p = PartitionResults;
    p.DiagConcNg[Air] = Single(1e9 * p.ConcG[Air]);
    p.DiagConcNg[Water] = Single(1e6 * p.ConcG[Water]);
    for (int i = 3; i <= 6; ++i)
        p.DiagConcNg[i] = Single(1e6 * p.ConcG[i] / W(env.Density[i]));
    // The aerosol's chemical in ng per m3 of air.
    p.DiagConcNg[Aerosol] =
        Single((1e9 * W(ChemParams.MolMass)) *
               (W(env.Volume[Aerosol]) * p.ConcMol[Aerosol] / W(env.Volume[Air])));
    p.FugacityMicro = Single(p.Fugacity * 1000000);
}

// Step 10: the half-lives and residence times in days.
void ValuesInDays()
{
    ChemParamsRec& c = ChemParams;
    EnvParamsRec& env = EnvParams;
    MassBalanceRec& m = MassBalance;
    for (int i = 1; i <= 7; ++i)
        c.HalfLifeD[i] = HoursToDays(c.HalfLifeH[i]);
    for (int i = 1; i <= 4; ++i)
        env.ResTimeD[i] = PlainText(HoursToDays(env.ResTimeH[i]));
    m.ResTimeReactD = HoursToDays(m.ResTimeReactH);
    m.ResTimeAdvD = HoursToDays(m.ResTimeAdvH);
    m.ResTimeOverallD = HoursToDays(m.ResTimeOverallH);
}

} // namespace

ComputeStatus ComputeModel()
{
    if (!IsChemType(ChemParams.ChemType))
        return ComputeStatus::BadChemType;
    const int chemType = int(ChemParams.ChemType);
    FugacityCapacities(chemType);
    EmissionAndFlows();
    InflowsAndSumsReset();
    DValuesAndFugacity();
    ConcentrationsAndAmounts();
    CustomaryConcentrations();
    LossRates();
    SharesAndResidenceTimes();
    DiagramValues();
    ValuesInDays();
    return ResultsFinite(chemType) ? ComputeStatus::Ok : ComputeStatus::NotFinite;
}
