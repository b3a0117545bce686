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
