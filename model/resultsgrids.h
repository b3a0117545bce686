// Cell texts of the results window's grids, built from the model records and the unit choices.
// Each function gives a whole table; the window writes the cells that do not depend on a unit
// switch when it loads, and the cells a switch owns whenever that switch is used. The printed
// report reads its rows from the same tables.
#pragma once

#include "model/gridtexts.h"
#include "model/model.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Where an option stands inside its switch's frame, in twips.
struct OptionPlace {
    int left;
    int top;
    int width;
    int height;
};

// The choices of each kind of unit switch, in the order of the switch's options; the first one
// is chosen when the window opens.
enum class AmountUnit { Kg, Mol };     // mass balance
enum class ConcAmtUnit { Mass, Mole }; // phase properties' concentrations and amounts
enum class TimeUnit { Hours, Days };   // residence times, half-lives
enum class RateUnit { KgPerHour, MolPerHour };

// One option of a unit switch: the unit it chooses, its caption (UTF-8) and its place.
template <class Unit> struct UnitChoice {
    Unit unit;
    const char* caption;
    OptionPlace place;
};

// A time as the records hold it: in hours, and in days as the engine stored them (the half-lives
// as numbers, the residence times as the texts of numbers).
struct HeldTime {
    float hours;
    std::variant<float, std::string_view> days;
};

// The conversion of a time as held into the text of its cell, and whether an entry gave one. The
// checks of the tables below read `given` rather than compare the function's address with null,
// which a build with the undefined-behaviour sanitizer cannot do at compile time.
struct TimeConversion {
    std::string (*convert)(const HeldTime& time) = nullptr;
    bool given = false;
    constexpr TimeConversion() = default;
    constexpr TimeConversion(std::string (*f)(const HeldTime& time)) : convert(f), given(true) {}
    std::string operator()(const HeldTime& time) const { return convert(time); }
};

// An option of a time switch also says how its column shows a time: the unit above the column
// and the conversion of a time as held into the text of its cell.
template <> struct UnitChoice<TimeUnit> {
    TimeUnit unit;
    const char* caption;
    OptionPlace place;
    const char* heading;
    TimeConversion shown;
};

// The conversions of the time choices: the hours as held, the days as held.
std::string InHours(const HeldTime& time);
std::string InDays(const HeldTime& time);

// One table per switch: its choices with their captions and places, one entry per option. The
// window makes one option of each entry and sizes the switch's frame to them. A time switch's
// entry also holds what its column shows for that choice, so a further time choice is one
// enumerator and one entry in each time table; every text that follows a switch of another kind
// takes one value for each of its choices (Pick in resultsgrids.cpp), so a further choice there is
// one enumerator, one entry in each table of its kind and its value in each text.
inline constexpr auto AmountUnits = std::to_array<UnitChoice<AmountUnit>>({
    {AmountUnit::Kg, "kg", {360, 240, 615, 255}},
    {AmountUnit::Mol, "mol", {360, 480, 735, 255}},
});
inline constexpr auto ConcAmtUnits = std::to_array<UnitChoice<ConcAmtUnit>>({
    {ConcAmtUnit::Mass, "g/m³, kg", {120, 240, 1215, 255}},
    {ConcAmtUnit::Mole, "mol/m³, mol", {120, 480, 1335, 255}},
});
inline constexpr auto AdvResTimeUnits = std::to_array<UnitChoice<TimeUnit>>({
    {TimeUnit::Hours, "hours", {120, 240, 855, 255}, "h", InHours},
    {TimeUnit::Days, "days", {120, 480, 855, 255}, "d", InDays},
});
inline constexpr auto AdvRateUnits = std::to_array<UnitChoice<RateUnit>>({
    {RateUnit::KgPerHour, "kg/h", {120, 240, 855, 255}},
    {RateUnit::MolPerHour, "mol/h", {120, 480, 855, 195}},
});
inline constexpr auto ReactHalfLifeUnits = std::to_array<UnitChoice<TimeUnit>>({
    {TimeUnit::Hours, "hours", {120, 240, 855, 255}, "h", InHours},
    {TimeUnit::Days, "days", {120, 480, 855, 195}, "d", InDays},
});
inline constexpr auto ReactRateUnits = std::to_array<UnitChoice<RateUnit>>({
    {RateUnit::KgPerHour, "kg/h", {120, 240, 735, 255}},
    {RateUnit::MolPerHour, "mol/h", {120, 480, 855, 255}},
});

// A table that gives every option a caption and a place of some size, entry i choosing the
// unit's enumerator i, so that no option stands captionless at 0,0; a time choice also a unit
// above its column and a conversion.
template <class Unit, std::size_t N>
consteval bool EveryChoicePlaced(const std::array<UnitChoice<Unit>, N>& choices)
{
    for (std::size_t i = 0; i < N; ++i) {
        const UnitChoice<Unit>& c = choices[i];
        if (c.unit != Unit(i) || c.caption == nullptr || c.caption[0] == '\0' ||
            c.place.width <= 0 || c.place.height <= 0)
            return false;
        if constexpr (std::is_same_v<Unit, TimeUnit>) {
            if (c.heading == nullptr || c.heading[0] == '\0' || !c.shown.given)
                return false;
        }
    }
    return N > 0;
}
static_assert(EveryChoicePlaced(AmountUnits), "AmountUnits: a caption and a place per choice");
static_assert(EveryChoicePlaced(ConcAmtUnits), "ConcAmtUnits: a caption and a place per choice");
static_assert(EveryChoicePlaced(AdvResTimeUnits),
              "AdvResTimeUnits: a caption, a place, a unit and a conversion per choice");
static_assert(EveryChoicePlaced(AdvRateUnits), "AdvRateUnits: a caption and a place per choice");
static_assert(EveryChoicePlaced(ReactHalfLifeUnits),
              "ReactHalfLifeUnits: a caption, a place, a unit and a conversion per choice");
static_assert(EveryChoicePlaced(ReactRateUnits),
              "ReactRateUnits: a caption and a place per choice");

// True when two time switches offer the same choices, each shown alike.
template <std::size_t N, std::size_t M>
consteval bool SameTimeChoices(const std::array<UnitChoice<TimeUnit>, N>& a,
                               const std::array<UnitChoice<TimeUnit>, M>& b)
{
    if (N != M)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (std::string_view(a[i].heading) != b[i].heading ||
            a[i].shown.convert != b[i].shown.convert)
            return false;
    return true;
}
// The switches of one kind offer the same choices.
static_assert(SameTimeChoices(AdvResTimeUnits, ReactHalfLifeUnits), "time switches differ");
static_assert(AdvRateUnits.size() == ReactRateUnits.size(), "rate switches differ");

// The number of choices of each kind of switch whose texts take a value per choice (Pick).
template <class Unit> inline constexpr std::size_t ChoiceCount = 0;
template <> inline constexpr std::size_t ChoiceCount<AmountUnit> = AmountUnits.size();
template <> inline constexpr std::size_t ChoiceCount<ConcAmtUnit> = ConcAmtUnits.size();
template <> inline constexpr std::size_t ChoiceCount<RateUnit> = AdvRateUnits.size();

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

// Every table reads the records it is handed.

// The fugacity line above the tabs and under the phase properties grid: an aquivalence in mol/m3
// for a type 2 chemical, a fugacity in Pa otherwise.
std::string FugacityLine(const SimulationRecords& r);

// Mass balance tab: the inputs grid, the losses grid and the totals grid.
std::array<GridTexts, 3> MassBalanceTexts(const SimulationRecords& r,
                                          std::optional<AmountUnit> unit);
// The cells of grid `grid` that the kg/mol switch writes.
bool MassBalanceUnitCell(int grid, int row, int col);

// Phase properties tab.
GridTexts PhasePropertiesTexts(const SimulationRecords& r, std::optional<ConcAmtUnit> concAmt);
bool PhasePropertiesUnitCell(int row, int col);

// Advection tab: the residence times' switch and the rates' switch.
GridTexts AdvectionTexts(const SimulationRecords& r, std::optional<TimeUnit> resTime,
                         std::optional<RateUnit> rate);
// Reaction tab: the half-lives' switch and the rates' switch.
GridTexts ReactionTexts(const SimulationRecords& r, std::optional<TimeUnit> halfLife,
                        std::optional<RateUnit> rate);
// For both loss grids: the cells of the time switch (column 1) and of the rate switch (column 4).
bool LossTimeCell(int row, int col);
bool LossRateCell(int row, int col);
