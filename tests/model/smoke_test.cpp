#include "model/model.h"

#include <gtest/gtest.h>

TEST(ModelState, StartsEmpty)
{
    ResetModelState();
    EXPECT_EQ(ChemParams.ChemType, 0.0f);
    EXPECT_TRUE(EnvParams.ResTimeD[3].empty());
    EXPECT_FALSE(WorkflowState.StoreFormValues);
}
