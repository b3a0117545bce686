/*
 * Defines the single instance of each shared record. SharedRecords bundles every record except
 * WorkflowState as const references for the outputs, and ResetModelState sets every record,
 * WorkflowState included, back to its value-initialized state.
 */
#include "model.h"

ProgramSetupRec ProgramSetup;
SimulationIdRec SimulationId;
ChemParamsRec ChemParams;
EnvParamsRec EnvParams;
EmisParamsRec EmisParams;
PartitionResultsRec PartitionResults;
LossResultsRec LossResults;
MassBalanceRec MassBalance;
WorkflowStateRec WorkflowState;

SimulationRecords SharedRecords()
{
    return {ProgramSetup, SimulationId,     ChemParams,  EnvParams,
            EmisParams,   PartitionResults, LossResults, MassBalance};
}

void ResetModelState()
{
    ProgramSetup = {};
    SimulationId = {};
    ChemParams = {};
    EnvParams = {};
    EmisParams = {};
    PartitionResults = {};
    LossResults = {};
    MassBalance = {};
    WorkflowState = {};
}
