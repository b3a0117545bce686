// A computed type-1 simulation for the view tests: benzene in the evaluative environment.
#pragma once

#include "core/model/engine.h"
#include "core/model/model.h"

// The records as at start-up, with the unit signs and the program's environment database, which
// the environment window (whose name box the views show) reads when it loads.
inline void ResetForViews()
{
    ResetModelState();
    ProgramSetup.CubedSign = "\u00B3";
    ProgramSetup.EnvDBPath = TARNEL_BIN_DIR "/DataFile/TnEnvDB.db";
}

inline ComputeStatus ComputeBenzene()
{
    ResetForViews();
    ChemParamsRec& c = ChemParams;
    c.ChemName = "Benzene";
    c.ChemType = 1;
    c.MolMass = 78.11f;
    c.DataTemp = 25;
    c.VapPress = 12700;
    c.Solubility = 1780;
    c.LogKow = 2.13f;
    c.MeltPoint = 5.5f;
    EnvParams.EnvName = "EQC Standard";
    // Display order: air, aerosol, water, suspended particles, fish, soil, sediment.
    const float halfLife[7] = {17, 17, 170, 550, 170, 550, 1700};
    const float volume[7] = {1e14f, 2000, 2e11f, 1e6f, 2e5f, 9e9f, 1e8f};
    const float density[7] = {1.185f, 2000, 1000, 2400, 1000, 2400, 2400};
    for (size_t k = 0; k < 7; ++k) {
        const size_t i = size_t(DisplayOrder[k]);
        c.HalfLifeH[i] = halfLife[k];
        EnvParams.Volume[i] = volume[k];
        EnvParams.Density[i] = density[k];
    }
    EnvParams.OrgCarbon[Soil] = 0.02f;
    EnvParams.OrgCarbon[Sediment] = 0.04f;
    EnvParams.OrgCarbon[SuspendedParticles] = 0.2f;
    EnvParams.FishLipid = 0.05f;
    EnvParams.ResTimeH[1] = 100;
    EnvParams.ResTimeH[2] = 1000;
    EnvParams.ResTimeH[4] = 50000;
    EmisParams.EmisRateKg = 1000;
    EmisParams.InflowConcNg[1] = 0.01f;
    EmisParams.InflowConcNg[2] = 1;
    return ComputeModel();
}
