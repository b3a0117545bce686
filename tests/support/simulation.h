// Model records filled for a realistic simulation: known chemicals, the usual evaluative
// environment and its emissions. Qt-free, for the model tests, the window tests and the benchmarks.
#pragma once

#include "model/model.h"

namespace sim
{

struct Chemical {
    const char* name;
    float molMass, dataTemp, vapPress, solubility, logKow, meltPoint;
    float halfLife[7]; // display order: air, aerosol, water, susp. particles, fish, soil, sediment
};

// Literature values at 25 C.
inline const Chemical Benzene{"Benzene", 78.11f, 25,   12700,
                              1780,      2.13f,  5.5f, {17, 17, 170, 1700, 170, 550, 1700}};
inline const Chemical Toluene{"Toluene", 92.14f, 25,  3800,
                              515,       2.69f,  -95, {17, 17, 170, 1700, 170, 550, 1700}};
inline const Chemical Naphthalene{
    "Naphthalene", 128.19f, 25, 10.4f, 31, 3.37f, 80.5f, {17, 17, 170, 1700, 170, 1700, 5500}};
inline const Chemical Ddt{"p,p'-DDT", 354.5f, 25,  0.00002f,
                          0.0055f,    6.19f,  109, {170, 170, 5500, 55000, 5500, 17000, 55000}};

// The chemical as the chemical step accepts it: type-1 inputs and DataTempK.
inline void AcceptType1(const Chemical& chem)
{
    ChemParamsRec& c = ChemParams;
    c.ChemName = chem.name;
    c.ChemType = 1;
    c.MolMass = chem.molMass;
    c.DataTemp = chem.dataTemp;
    c.VapPress = chem.vapPress;
    c.Solubility = chem.solubility;
    c.LogKow = chem.logKow;
    c.MeltPoint = chem.meltPoint;
    for (size_t k = 0; k < 7; ++k)
        c.HalfLifeH[size_t(DisplayOrder[k])] = chem.halfLife[k];
    c.DataTempK = static_cast<float>(static_cast<double>(c.DataTemp) + 273.15);
}

// Organic carbon, fish lipid and residence times of the evaluative environment, the same in its
// smaller versions.
inline void SetEvaluativeProperties()
{
    EnvParamsRec& env = EnvParams;
    env.OrgCarbon[SuspendedParticles] = 0.2f;
    env.OrgCarbon[Soil] = 0.02f;
    env.OrgCarbon[Sediment] = 0.04f;
    env.FishLipid = 0.05f;
    env.ResTimeH[1] = 100;
    env.ResTimeH[2] = 1000;
    env.ResTimeH[4] = 50000;
}

// The usual evaluative environment; volumes and densities in display order.
inline void SetEvaluativeEnvironment()
{
    EnvParamsRec& env = EnvParams;
    env.EnvName = "Evaluative Environment";
    const float volume[7] = {1e14f, 2000, 2e11f, 1e6f, 2e5f, 9e9f, 1e8f};
    const float density[7] = {1.185f, 2000, 1000, 2400, 1000, 2400, 2400};
    for (size_t k = 0; k < 7; ++k) {
        env.Volume[size_t(DisplayOrder[k])] = volume[k];
        env.Density[size_t(DisplayOrder[k])] = density[k];
    }
    SetEvaluativeProperties();
}

// Emission rate in kg/h and inflow concentrations in ng/m3 (air) and ng/L (water).
inline void SetEmissions(float rateKg = 1000, float airNg = 1, float waterNg = 1)
{
    EmisParams.EmisRateKg = rateKg;
    EmisParams.InflowConcNg[1] = airNg;
    EmisParams.InflowConcNg[2] = waterNg;
}

// A type-1 chemical in the evaluative environment with the usual emissions, on fresh records.
inline void FillEvaluative(const Chemical& chem)
{
    ResetModelState();
    AcceptType1(chem);
    SetEvaluativeEnvironment();
    SetEmissions();
}

} // namespace sim
