// Snapshots of the input windows: with WorkflowState.StoreFormValues set, a routine copies its
// window's fields into the private store; with WorkflowState.RestoreFormValues set, it writes them
// back into the boxes they came from. Each clears the flag it served.
#pragma once

void StoreRestoreChemProp();
void StoreRestoreEnvProp();
void StoreRestoreEmis();
