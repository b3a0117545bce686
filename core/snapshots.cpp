#include "core/snapshots.h"

void StoreRestoreChemProp() {}
void StoreRestoreEnvProp() {}
void StoreRestoreEmis() {}
