// The chemical window's snapshot (see common/snapshot.h): the fields of the shown chemical,
// stored before the window opens again and written back on Cancel.
#pragma once

class frmChemProp;

// Serves the loaded window (a request with no loaded window is dropped).
void StoreRestoreChemProp();
// Serves the given window: for the window's own load, which runs while the window is still
// being made and so is not yet the loaded instance.
void StoreRestoreChemProp(frmChemProp* window);
