// A copy of every shared record as it stands, and the records bound to that copy: an output
// handed them shows what the shared records held when the copy was taken, whatever they hold now.
#pragma once

#include "model/model.h"

struct CopiedRecords {
    CopiedRecords() = default;
    CopiedRecords(const CopiedRecords&) = delete; // the bound records refer to this copy

    SimulationRecords Bound() const { return {setup, sim, chem, env, emis, part, loss, mass}; }

    ProgramSetupRec setup = ProgramSetup;
    SimulationIdRec sim = SimulationId;
    ChemParamsRec chem = ChemParams;
    EnvParamsRec env = EnvParams;
    EmisParamsRec emis = EmisParams;
    PartitionResultsRec part = PartitionResults;
    LossResultsRec loss = LossResults;
    MassBalanceRec mass = MassBalance;
};
