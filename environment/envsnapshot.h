// The environment and emissions windows' snapshots (see common/snapshot.h): their fields,
// stored before a window opens again and written back on Cancel.
#pragma once

class frmEmis;
class frmEnvProp;

// Serve the loaded window of each kind (a request with no loaded window is dropped).
void StoreRestoreEnvProp();
void StoreRestoreEmis();

// Serve the given window: for a window's own load, which runs while the window is still being
// made and so is not yet the loaded instance.
void StoreRestoreEnvProp(frmEnvProp* window);
void StoreRestoreEmis(frmEmis* window);
