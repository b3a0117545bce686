// A computed type-1 simulation for the view tests: benzene in the evaluative environment.
#pragma once

#include "model/engine.h"
#include "model/model.h"
#include "tests/support/simulation.h"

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
    sim::AcceptType1(sim::Benzene);
    sim::SetEvaluativeEnvironment();
    EnvParams.EnvName = "Evaluative Environment";
    sim::SetEmissions();
    return ComputeModel();
}
