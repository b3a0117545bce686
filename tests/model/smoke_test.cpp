/*
 * Runs a full evaluative benzene computation and sets the setup, identity and workflow records by
 * hand, then checks that ResetModelState returns every global record to its value-initialised
 * state.
 */
#include "model/engine.h"
#include "model/model.h"
#include "tests/support/simulation.h"

#include <gtest/gtest.h>

// After a whole simulation has filled every record, the reset leaves each one as at start-up.
TEST(ModelState, ResetEmptiesEveryRecordOfASimulation)
{
    sim::FillEvaluative(sim::Benzene);
    ASSERT_EQ(ComputeModel(), ComputeStatus::Ok);
    ProgramSetup.ChemDBPath = "DataFile/TnChemDB.db";
    SimulationId.SimName = "Lake";
    WorkflowState.DBOperation = "x";
    WorkflowState.SimFileNo = 3;
    // These guards keep the later checks meaningful: a result record the computation left at its
    // default would pass its check after the reset without testing anything.
    ASSERT_NE(PartitionResults, PartitionResultsRec{});
    ASSERT_NE(LossResults, LossResultsRec{});
    ASSERT_NE(MassBalance, MassBalanceRec{});

    ResetModelState();
    EXPECT_EQ(ProgramSetup, ProgramSetupRec{});
    EXPECT_EQ(SimulationId, SimulationIdRec{});
    EXPECT_EQ(ChemParams, ChemParamsRec{});
    EXPECT_EQ(EnvParams, EnvParamsRec{});
    EXPECT_EQ(EmisParams, EmisParamsRec{});
    EXPECT_EQ(PartitionResults, PartitionResultsRec{});
    EXPECT_EQ(LossResults, LossResultsRec{});
    EXPECT_EQ(MassBalance, MassBalanceRec{});
    EXPECT_EQ(WorkflowState, WorkflowStateRec{});
}
