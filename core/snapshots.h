// Snapshots of the input windows: with WorkflowState.StoreFormValues set, a routine copies its
// window's fields into the private store; with WorkflowState.RestoreFormValues set, it writes them
// back into the boxes they came from. Each clears the flag it served; with both flags false it
// does nothing. Numbers pass through single precision: a box comes back holding the plain text
// form of the single-precision value of its text.
#pragma once

class frmChemProp;
class frmEmis;
class frmEnvProp;

// Serve the loaded window of each kind (a request with no loaded window is dropped).
void StoreRestoreChemProp();
void StoreRestoreEnvProp();
void StoreRestoreEmis();

// Serve the given window: for a window's own load, which runs while the window is still being
// made and so is not yet the loaded instance.
void StoreRestoreChemProp(frmChemProp* window);
void StoreRestoreEnvProp(frmEnvProp* window);
void StoreRestoreEmis(frmEmis* window);
