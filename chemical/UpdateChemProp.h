// Brings the chemical window back in line with table Chemicals after a database operation:
// rebuilds its name list and loads one row, chosen by WorkflowState.DBOperation.
#pragma once

#include <string>

// For "ChemADD", "ChemADD_R" and "ChemCHANGE" the row named exactly `confirmedName`, for
// "ChemDELETE" the row of that name with letter case ignored (as the search found it), for any
// other code the table's first row. A failed read shows its message; the reload still ends.
void UpdateChemProp(const std::string& confirmedName);
