// Cell texts of the results window's grids, built from the model records and the unit choices.
// Each function gives a whole table; the window writes the cells that do not depend on a unit
// switch when it loads, and the cells a switch owns whenever that switch is used.
// A unit choice is the index of the chosen option: 0 or 1; any other index leaves the cells of
// that switch empty.
#pragma once

// The printed report reads its rows from the same tables.
#include "model/gridtexts.h"
#include "model/model.h"

#include <array>
#include <string>

// The fugacity line above the tabs and under the phase properties grid: an aquivalence in mol/m3
// for a type 2 chemical, a fugacity in Pa otherwise.
std::string FugacityLine(const ResultRecords& r = {});

// Mass balance tab: the inputs grid, the losses grid and the totals grid; `unit` 0 kg, 1 mol.
std::array<GridTexts, 3> MassBalanceTexts(const ResultRecords& r, int unit);
// The cells of grid `grid` that the kg/mol switch writes.
bool MassBalanceUnitCell(int grid, int row, int col);

// Phase properties tab; `concAmt` 0 "g/m3, kg", 1 "mol/m3, mol".
GridTexts PhasePropertiesTexts(const ResultRecords& r, int concAmt);
bool PhasePropertiesUnitCell(int row, int col);

// Advection tab; `resTime` 0 hours, 1 days; `rate` 0 kg/h, 1 mol/h.
GridTexts AdvectionTexts(const ResultRecords& r, int resTime, int rate);
// Reaction tab; `halfLife` 0 hours, 1 days; `rate` 0 kg/h, 1 mol/h.
GridTexts ReactionTexts(const ResultRecords& r, int halfLife, int rate);
// For both loss grids: the cells of the time switch (column 1) and of the rate switch (column 4).
bool LossTimeCell(int row, int col);
bool LossRateCell(int row, int col);
