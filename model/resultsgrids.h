// Cell texts of the results window's grids, built from the model records and the unit choices.
// Each function gives a whole table; the window writes the cells that do not depend on a unit
// switch when it loads, and the cells a switch owns whenever that switch is used.
#pragma once

// The printed report reads its rows from the same tables.
#include "model/gridtexts.h"
#include "model/model.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// One option of a unit switch: the unit it chooses and its caption (UTF-8).
template <class Unit> struct UnitChoice {
    Unit unit;
    const char* caption;
};

// The choices of each kind of unit switch, in the order of the switch's options; the first one
// is chosen when the window opens.
enum class AmountUnit { Kg, Mol };     // mass balance
enum class ConcAmtUnit { Mass, Mole }; // phase properties' concentrations and amounts
enum class TimeUnit { Hours, Days };   // residence times, half-lives
enum class RateUnit { KgPerHour, MolPerHour };

inline constexpr std::array<UnitChoice<AmountUnit>, 2> AmountUnits{{
    {AmountUnit::Kg, "kg"},
    {AmountUnit::Mol, "mol"},
}};
inline constexpr std::array<UnitChoice<ConcAmtUnit>, 2> ConcAmtUnits{{
    {ConcAmtUnit::Mass, "g/m³, kg"},
    {ConcAmtUnit::Mole, "mol/m³, mol"},
}};
inline constexpr std::array<UnitChoice<TimeUnit>, 2> TimeUnits{{
    {TimeUnit::Hours, "hours"},
    {TimeUnit::Days, "days"},
}};
inline constexpr std::array<UnitChoice<RateUnit>, 2> RateUnits{{
    {RateUnit::KgPerHour, "kg/h"},
    {RateUnit::MolPerHour, "mol/h"},
}};

// The choice of a switch's option `index`, or none when the switch has no such option.
template <class Unit, std::size_t N>
constexpr std::optional<Unit> ChoiceAt(const std::array<UnitChoice<Unit>, N>& choices, int index)
{
    if (index < 0 || std::size_t(index) >= N)
        return std::nullopt;
    return choices[std::size_t(index)].unit;
}

// In place of a choice: the table leaves the cells of that switch empty.
inline constexpr std::nullopt_t UnitCellsEmpty = std::nullopt;

// Every table reads the shared records (through ResultRecords).

// The fugacity line above the tabs and under the phase properties grid: an aquivalence in mol/m3
// for a type 2 chemical, a fugacity in Pa otherwise.
std::string FugacityLine();

// Mass balance tab: the inputs grid, the losses grid and the totals grid.
std::array<GridTexts, 3> MassBalanceTexts(std::optional<AmountUnit> unit);
// The cells of grid `grid` that the kg/mol switch writes.
bool MassBalanceUnitCell(int grid, int row, int col);

// Phase properties tab.
GridTexts PhasePropertiesTexts(std::optional<ConcAmtUnit> concAmt);
bool PhasePropertiesUnitCell(int row, int col);

// Advection tab: the residence times' switch and the rates' switch.
GridTexts AdvectionTexts(std::optional<TimeUnit> resTime, std::optional<RateUnit> rate);
// Reaction tab: the half-lives' switch and the rates' switch.
GridTexts ReactionTexts(std::optional<TimeUnit> halfLife, std::optional<RateUnit> rate);
// For both loss grids: the cells of the time switch (column 1) and of the rate switch (column 4).
bool LossTimeCell(int row, int col);
bool LossRateCell(int row, int col);
