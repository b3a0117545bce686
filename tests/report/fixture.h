// A small computed simulation in the model records, for the export tests. The values are chosen
// so that each cell of the file can be traced to its field: per-compartment results are the
// compartment number times a factor of ten per column.
#pragma once

#include "model/model.h"

#include <string>

// Resets the model state and then sets every record the exports read, so each caller starts from
// the same values; chemType goes into ChemType unchanged. Per-compartment arrays are indexed 1 to
// 7, and element 0 of the local tables is never copied.
inline void FillSimulation(float chemType)
{
    ResetModelState();
    ProgramSetup.VersionText = "Version 3.00";
    ProgramSetup.VersionDate = "September 2005";
    ProgramSetup.DegreeSign = "\u00B0";
    ProgramSetup.CubedSign = "\u00B3";
    ProgramSetup.MicroSign = "\u00B5";
    WorkflowState.SimFileNo = 1;

    SimulationId.SimName = "Lake run";
    SimulationId.SimComments = "First try";

    ChemParamsRec& c = ChemParams;
    c.ChemName = "Naphthalene";
    c.ChemType = chemType;
    c.MolMass = 128.17f;
    c.DataTemp = -5;
    c.DataTempK = 268.15f;
    c.HenryConst = 43.01f;
    c.LogKow = 3.35f;
    c.Solubility = 31.7f;
    c.SolubilityMol = 0.2473278f;
    c.VapPress = 10.4f;
    c.MeltPoint = 80.5f;
    c.MeltPointK = 353.65f;
    c.FugacityRatio = 0.2346f;
    c.SubCooledVP = 44.33f;
    const float halfLives[8] = {0, 17, 170, 1700, 5500, 1700, 550, 17};
    for (int i = 1; i <= 7; ++i) {
        c.HalfLifeH[i] = halfLives[i];
        // Days are hours over 24, for example 1700 h gives 70.8333 d.
        c.HalfLifeD[i] = halfLives[i] / 24.0f;
    }
    c.Kow = 2238.721f;
    c.Koc = 917.8757f;
    c.Kfw = 111.9361f;
    // Kaw and Kwa are kept reciprocal: 1/3 and 3.
    c.Kaw = 1.0 / 3.0;
    c.Kqa = 2.5e-7;
    c.Kqw = 4.5e5;
    c.KSoilWater = 44.0603;
    c.KSedWater = 88.1206;
    c.KSuspWater = 176.2411;
    c.KFishWater = 55.5;
    c.KdSoil = 18.3585;
    c.KdSed = 36.7169;
    c.KdSusp = 73.4338;
    c.KdFish = 111.9361;
    c.Kwa = 3.0;
    c.KSoilAir = 132.18;
    c.Kfa = 166.5;
    c.KSuspAir = 528.72;
    c.KSedAir = 264.36;

    EnvParamsRec& e = EnvParams;
    e.EnvName = "Region A";
    const float volumes[8] = {0, 1e14f, 2e11f, 8e9f, 1e8f, 1e6f, 200000, 2000};
    const float densities[8] = {0, 1.185413f, 1000, 2400, 2400, 1500, 1000, 2000};
    for (int i = 1; i <= 7; ++i) {
        e.Volume[i] = volumes[i];
        e.Density[i] = densities[i];
    }
    e.OrgCarbon[Soil] = 0.02f;
    e.OrgCarbon[Sediment] = 0.04f;
    e.OrgCarbon[SuspendedParticles] = 0.2f;
    e.FishLipid = 0.05f;
    e.ResTimeH[1] = 100;
    e.ResTimeH[2] = 1000;
    e.ResTimeH[4] = 50000;
    // These day values are strings of the hours over 24: 100/24 gives 4.166667 and 50000/24 gives
    // 2083.333.
    e.ResTimeD[1] = "4.166667";
    e.ResTimeD[2] = "41.66667";
    e.ResTimeD[4] = "2083.333";

    EmisParamsRec& em = EmisParams;
    em.EmisRateKg = 1000;
    em.EmisRateMol = 7802.137f;
    em.InflowConcNg[1] = 1;
    em.InflowConcNg[2] = 1;
    em.InflowConcKg[1] = 1e-12f;
    em.InflowConcKg[2] = 1e-9f;
    em.InflowConcMol[1] = 7.802137e-12f;
    em.InflowConcMol[2] = 7.802137e-9f;

    MassBalanceRec& m = MassBalance;
    m.InflowRateKg[1] = 1;
    m.InflowRateKg[2] = 0.2f;
    m.InflowRateMol[1] = 0.007802137f;
    m.InflowRateMol[2] = 0.001560427f;
    // The totals agree with each other. Input 1001.2 is the 1000 emitted plus inflows of 1 and
    // 0.2. Loss 1001.2 is advection 400.48 plus reaction 600.72. TotalD 3.75e10 is 1.5e10 plus
    // 2.25e10.
    m.TotalInputRateKg = 1001.2;
    m.TotalInputRateMol = 7811.5003510962;
    m.TotalAdvRateKg = 400.48;
    m.TotalAdvRateMol = 3124.6;
    m.TotalDAdv = 1.5e10;
    m.TotalReactRateKg = 600.72;
    m.TotalReactRateMol = 4686.9;
    m.TotalDReact = 2.25e10;
    m.TotalLossRateKg = 1001.2;
    m.TotalLossRateMol = 7811.5;
    m.TotalD = 3.75e10;
    // The overall time is the parallel sum of the advection and reaction times:
    // 250.5·167/(250.5+167) = 100.2 h. Each day value is its hour value over 24, for example
    // 250.5/24 = 10.4375.
    m.ResTimeAdvH = 250.5f;
    m.ResTimeAdvD = 10.4375f;
    m.ResTimeReactH = 167;
    m.ResTimeReactD = 6.958333f;
    m.ResTimeOverallH = 100.2f;
    m.ResTimeOverallD = 4.175f;
    m.TotalVZ = 1.2e13;
    m.TotalAmountKg = 12345.6789;
    m.TotalAmountMol = 96322.36;

    PartitionResultsRec& p = PartitionResults;
    p.Fugacity = 1.234567890123e-6;
    LossResultsRec& l = LossResults;
    // Each result is the compartment number times a fixed factor, so compartment 3 gets AmountKg
    // 300, ConcMol 3e-6 and ReactPct 18.
    for (int i = 1; i <= 7; ++i) {
        p.Z[i] = i;
        p.VZ[i] = 10.0 * i;
        p.AmountKg[i] = 100.0 * i;
        p.AmountMol[i] = 1000.0 * i;
        p.AmountPct[i] = 0.5 * i;
        p.ConcG[i] = 0.25 * i;
        p.ConcMol[i] = 1e-6 * i;
        p.ConcNg[i] = 1e6 * i;
        l.FlowRate[i] = 1000.0 * i;
        l.DAdv[i] = 2.0 * i;
        l.AdvRateKg[i] = 3.0 * i;
        l.AdvRateMol[i] = 4.0 * i;
        l.AdvPct[i] = 5.0 * i;
        l.RateConst[i] = 0.01 * i;
        l.DReact[i] = 20.0 * i;
        l.ReactRateKg[i] = 30.0 * i;
        l.ReactRateMol[i] = 40.0 * i;
        l.ReactPct[i] = 6.0 * i;
    }
}
