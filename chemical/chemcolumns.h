// The one mapping of the chemical windows: every value column of table Chemicals with the box of
// the chemical window that shows it, the label of the confirmation window, the captions beside
// both, the field of ChemParams that O&K fills and the field of the window's snapshot. The two
// windows build their boxes, labels and captions from this table (one control per entry, in
// arrays as long as the entry's group), and the accept routine, the row loads, the comparison
// with the table, the confirmation window and the snapshot walk it. For these windows a new
// column is one entry here and its fields in the two records (besides its rows in the seed file
// and its help text); the parameters grids, the printed report and the exported file list the
// chemical's rows from their own list (model/chemrows.h), and each entry names its row there or
// says that no output shows it (ChemRowId::None). An entry whose group or place has no control,
// or that lacks its field of ChemParams or of the snapshot, fails to compile (the checks below
// the table and in ControlOf), and an entry whose row is not among the rows of its chemical type,
// or does not show its value, fails the Columns tests by its column's name.
#pragma once

#include "common/columngroups.h"
#include "common/compartmentcaptions.h"
#include "model/chemrows.h"
#include "model/convert.h"
#include "model/model.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

// The private copy of the chemical window's fields (its one instance lives in chemsnapshot.cpp).
// Numbers pass through single precision as the chemical record holds them.
struct ChemSnapshotRec {
    std::string SnapChemName;
    float SnapChemType = 0;
    float SnapMolMass = 0;
    float SnapDataTemp = 0;
    CompSingle SnapHalfLifeH{};
    std::array<int16_t, 8> SnapHalfLifeCheck{};
    float SnapSolubility = 0;
    float SnapVapPress = 0;
    float SnapLogKow = 0;
    float SnapMeltPoint = 0;
    float SnapKaw = 0;
    float SnapKdSoil = 0;
    float SnapKdSed = 0;
    float SnapKdSusp = 0;
    float SnapKdFish = 0;
    float SnapKqw = 0;
    float SnapKwa = 0;
    float SnapKSoilAir = 0;
    float SnapKSedAir = 0;
    float SnapKSuspAir = 0;
    float SnapKfa = 0;
    float SnapKqa = 0;
};

inline constexpr const char* ChemTable = "Chemicals";
// The name is column 0; the type is shown in a label, not a box.
inline constexpr const char* ChemNameColumn = "ChemName";
inline constexpr const char* ChemTypeColumn = "Type";

// The box group of a field: molar mass and data temperature (Common, boxes 0 and 1), the
// half-lives txtHL(0..6) in display order, and the boxes of each chemical type.
enum class ChemGroup { Common, HalfLife, Type1, Type2, Type3 };

// What a box's input rule does with zero: accepts it, or refuses it with the half-life text or
// with the text of every other box.
enum class ChemZero { Accepted, Refused, RefusedHalfLife };
// A box's test after its numeric check, named where the check walks the table.
enum class ChemAfter { None, AboveAbsoluteZero, LogKowRange };

// A box's input rule: every box is empty-, number- and bounds-checked, then as given here.
struct ChemInput {
    ChemZero zero;
    bool negativeRefused;
    ChemAfter after = ChemAfter::None;
};
inline constexpr ChemInput PositiveValue{ChemZero::Refused, true};
inline constexpr ChemInput AnyValue{ChemZero::Accepted, false};
inline constexpr ChemInput NotNegative{ChemZero::Accepted, true};
inline constexpr ChemInput HalfLife{ChemZero::RefusedHalfLife, true};
inline constexpr ChemInput Temperature{ChemZero::Accepted, false, ChemAfter::AboveAbsoluteZero};
inline constexpr ChemInput LogKowValue{ChemZero::Accepted, false, ChemAfter::LogKowRange};

// The caption of a box whose unit carries one of the program's signs, as the windows write it
// when a row is shown: the text before the sign and after it.
enum class ChemSign { None, Degree, Cubed };
struct ChemSignCaption {
    const char* before = nullptr;
    ChemSign sign = ChemSign::None;
    const char* after = nullptr;
};
inline constexpr ChemSignCaption NoSignCaption{};

struct ChemColumn {
    const char* column;
    ChemGroup group;
    int index; // the box's place in its group, counted from 0 in table order
    // The field of ChemParams: a single, a double, or (half-lives) HalfLifeH at the compartment
    // of the box's display position.
    float ChemParamsRec::*single;
    double ChemParamsRec::*dbl;
    // The snapshot's field; for the half-lives SnapHalfLifeH at the same compartment.
    float ChemSnapshotRec::*snap;
    // The row of the outputs that shows the value (model/chemrows.h), or ChemRowId::None for a
    // column that no output shows.
    ChemRowId row;
    // The input check of the box, walked in table order.
    ChemInput input;
    // The captions as the windows are built: beside the box of the chemical window and beside the
    // label of the confirmation window. The half-lives take their compartments' captions instead
    // (null here); a caption that carries a sign is written when a row is shown (`caption`).
    const char* boxCaption;
    const char* confirmCaption;
    ChemSignCaption caption = NoSignCaption;
};

// The caption with the program's sign; empty for a column without one.
inline std::string SignCaption(const ChemColumn& f)
{
    const ChemSignCaption& c = f.caption;
    if (c.sign == ChemSign::None)
        return std::string();
    const std::string& sign =
        c.sign == ChemSign::Degree ? ProgramSetup.DegreeSign : ProgramSetup.CubedSign;
    return c.before + sign + c.after;
}

inline constexpr std::array<ChemColumn, 25> ChemColumns{{
    {"MW", ChemGroup::Common, 0, &ChemParamsRec::MolMass, nullptr, &ChemSnapshotRec::SnapMolMass,
     ChemRowId::MolarMass, PositiveValue, "Molar Mass (g/mol)", "Molar Mass (g/mol)"},
    {"PropertyTemp",
     ChemGroup::Common,
     1,
     &ChemParamsRec::DataTemp,
     nullptr,
     &ChemSnapshotRec::SnapDataTemp,
     ChemRowId::DataTemperature,
     Temperature,
     "Data Temperature (\u00b0C)",
     "",
     {"Data Temperature (", ChemSign::Degree, "C)"}},
    {"HLAir_h", ChemGroup::HalfLife, 0, nullptr, nullptr, nullptr, ChemRowId::HalfLives, HalfLife,
     nullptr, nullptr},
    {"HLAer_h", ChemGroup::HalfLife, 1, nullptr, nullptr, nullptr, ChemRowId::HalfLives, HalfLife,
     nullptr, nullptr},
    {"HLWater_h", ChemGroup::HalfLife, 2, nullptr, nullptr, nullptr, ChemRowId::HalfLives, HalfLife,
     nullptr, nullptr},
    {"HLSusSed_h", ChemGroup::HalfLife, 3, nullptr, nullptr, nullptr, ChemRowId::HalfLives,
     HalfLife, nullptr, nullptr},
    {"HLFish_h", ChemGroup::HalfLife, 4, nullptr, nullptr, nullptr, ChemRowId::HalfLives, HalfLife,
     nullptr, nullptr},
    {"HLSoil_h", ChemGroup::HalfLife, 5, nullptr, nullptr, nullptr, ChemRowId::HalfLives, HalfLife,
     nullptr, nullptr},
    {"HLSed_h", ChemGroup::HalfLife, 6, nullptr, nullptr, nullptr, ChemRowId::HalfLives, HalfLife,
     nullptr, nullptr},
    {"LogKow", ChemGroup::Type1, 0, &ChemParamsRec::LogKow, nullptr, &ChemSnapshotRec::SnapLogKow,
     ChemRowId::LogKow, LogKowValue, "Log Kow", "Log Kow"},
    {"S",
     ChemGroup::Type1,
     1,
     &ChemParamsRec::Solubility,
     nullptr,
     &ChemSnapshotRec::SnapSolubility,
     ChemRowId::WaterSolubility,
     PositiveValue,
     "Water Solubilty (g/m\u00b3)",
     "",
     {"Water Solubility (g/m", ChemSign::Cubed, ")"}},
    {"VP", ChemGroup::Type1, 2, &ChemParamsRec::VapPress, nullptr, &ChemSnapshotRec::SnapVapPress,
     ChemRowId::VapourPressure, PositiveValue, "Vapour Pressure (Pa)", "Vapour Pressure (Pa) "},
    {"MP",
     ChemGroup::Type1,
     3,
     &ChemParamsRec::MeltPoint,
     nullptr,
     &ChemSnapshotRec::SnapMeltPoint,
     ChemRowId::MeltingPoint,
     AnyValue,
     "Melting Point (\u00b0C)",
     "",
     {"Melting Point  (", ChemSign::Degree, "C)"}},
    {"Kaw", ChemGroup::Type2, 0, nullptr, &ChemParamsRec::Kaw, &ChemSnapshotRec::SnapKaw,
     ChemRowId::AirWater, NotNegative, "Air-Water", "Air-Water"},
    {"Kaer_wat", ChemGroup::Type2, 1, nullptr, &ChemParamsRec::Kqw, &ChemSnapshotRec::SnapKqw,
     ChemRowId::AerosolWater, PositiveValue, "Aerosol-Water", "Aerosol-Water"},
    {"Kpart_wat", ChemGroup::Type2, 2, nullptr, &ChemParamsRec::KdSusp,
     &ChemSnapshotRec::SnapKdSusp, ChemRowId::SuspendedWater, PositiveValue,
     "Susp. Particles-Water  (L/kg)", "Susp. Particles-Water  (L/kg)"},
    {"BCF_Fish", ChemGroup::Type2, 3, nullptr, &ChemParamsRec::KdFish, &ChemSnapshotRec::SnapKdFish,
     ChemRowId::FishWater, PositiveValue, "Fish-Water  (L/kg)", "Fish-Water  (L/kg)"},
    {"Ksoil_wat", ChemGroup::Type2, 4, nullptr, &ChemParamsRec::KdSoil,
     &ChemSnapshotRec::SnapKdSoil, ChemRowId::SoilWater, PositiveValue, "Soil Solids-Water  (L/kg)",
     "Soil-Water  (L/kg)"},
    {"Ksed_wat", ChemGroup::Type2, 5, nullptr, &ChemParamsRec::KdSed, &ChemSnapshotRec::SnapKdSed,
     ChemRowId::SedimentWater, PositiveValue, "Sediment Solids-Water  (L/kg)",
     "Sediment-Water  (L/kg)"},
    {"Kaer_air", ChemGroup::Type3, 0, nullptr, &ChemParamsRec::Kqa, &ChemSnapshotRec::SnapKqa,
     ChemRowId::AerosolAir, PositiveValue, "Aerosol-Air", "Aerosol-Air"},
    {"Kwat_air", ChemGroup::Type3, 1, nullptr, &ChemParamsRec::Kwa, &ChemSnapshotRec::SnapKwa,
     ChemRowId::WaterAir, PositiveValue, "Water-Air", "Water-Air"},
    {"Kpart_air", ChemGroup::Type3, 2, nullptr, &ChemParamsRec::KSuspAir,
     &ChemSnapshotRec::SnapKSuspAir, ChemRowId::SuspendedAir, PositiveValue, "Susp. Particles-Air",
     "Susp. Particles-Air"},
    {"KFish_air", ChemGroup::Type3, 3, nullptr, &ChemParamsRec::Kfa, &ChemSnapshotRec::SnapKfa,
     ChemRowId::FishAir, PositiveValue, "Fish-Air", "Fish-Air"},
    {"Ksoil_air", ChemGroup::Type3, 4, nullptr, &ChemParamsRec::KSoilAir,
     &ChemSnapshotRec::SnapKSoilAir, ChemRowId::SoilAir, PositiveValue, "Soil Solids-Air",
     "Soil-Air"},
    {"Ksed_air", ChemGroup::Type3, 5, nullptr, &ChemParamsRec::KSedAir,
     &ChemSnapshotRec::SnapKSedAir, ChemRowId::SedimentAir, PositiveValue, "Sediment Solids-Air",
     "Sediment-Air"},
}};

// The number of boxes in a group.
constexpr size_t ChemGroupSize(ChemGroup group)
{
    return CountInGroup(ChemColumns, group);
}

// Each entry's place in its group is the count of its group's entries before it, and every
// entry but a half-life has both captions: so every entry has its own box, label and caption in
// the windows' arrays.
constexpr bool ChemEntriesFitTheirGroups()
{
    for (size_t i = 0; i < ChemColumns.size(); ++i) {
        const ChemColumn& f = ChemColumns[i];
        const bool captioned = f.group == ChemGroup::HalfLife || (f.boxCaption && f.confirmCaption);
        if (size_t(f.index) != CountInGroup(ChemColumns, f.group, i) || !captioned)
            return false;
    }
    return true;
}
static_assert(ChemEntriesFitTheirGroups(),
              "a chemical column's index is its place in its group, and it has its captions");
// The half-lives are the compartments' own, in display order.
static_assert(ChemGroupSize(ChemGroup::HalfLife) == DisplayOrder.size());

// True for an entry that lacks its one field of ChemParams (a single or a double), or its field of
// the snapshot; a half-life's fields are its compartment's in HalfLifeH and SnapHalfLifeH.
constexpr bool LacksRecordField(const ChemColumn& f)
{
    return f.group != ChemGroup::HalfLife && (f.single == nullptr) == (f.dbl == nullptr);
}
constexpr bool LacksSnapshotField(const ChemColumn& f)
{
    return f.group != ChemGroup::HalfLife && f.snap == nullptr;
}
// The place of the first entry that `lacks` holds for, else the table's size: where a check below
// fails, the compiler's note on it gives the place.
constexpr size_t FirstChemEntry(bool (*lacks)(const ChemColumn&))
{
    return size_t(std::ranges::find_if(ChemColumns, lacks) - ChemColumns.begin());
}
static_assert(FirstChemEntry(LacksRecordField) == ChemColumns.size(),
              "a chemical column lacks its field of ChemParams (a single or a double, not both)");
static_assert(FirstChemEntry(LacksSnapshotField) == ChemColumns.size(),
              "a chemical column lacks its field of ChemSnapshotRec");

// The entry of a column by its name, found when the program is compiled.
consteval const ChemColumn& ChemColumnNamed(std::string_view name)
{
    for (const ChemColumn& f : ChemColumns)
        if (name == f.column)
            return f;
    throw "no such chemical column";
}

// A caption as the windows are built: the given one, or a half-life's compartment caption.
inline QString BuiltCaption(const ChemColumn& f, const char* given)
{
    return f.group == ChemGroup::HalfLife ? CompartmentCaptions()[size_t(f.index)] : QString(given);
}

// True for the fields that belong to a chemical of that type: the common fields, the
// half-lives and the group of the type itself.
constexpr bool FieldOfType(const ChemColumn& f, float type)
{
    switch (f.group) {
    case ChemGroup::Common:
    case ChemGroup::HalfLife:
        return true;
    case ChemGroup::Type1:
        return type == 1;
    case ChemGroup::Type2:
        return type == 2;
    case ChemGroup::Type3:
        return type == 3;
    }
    return false;
}

// Of what a window gives each group (its frames), the one of `group`.
template <class T>
constexpr T ForGroup(ChemGroup group, T common, T halfLife, T type1, T type2, T type3)
{
    switch (group) {
    case ChemGroup::Common:
        break;
    case ChemGroup::HalfLife:
        return halfLife;
    case ChemGroup::Type1:
        return type1;
    case ChemGroup::Type2:
        return type2;
    case ChemGroup::Type3:
        return type3;
    }
    return common;
}

// True for the fields of one chemical type's group.
constexpr bool OfOneType(const ChemColumn& f)
{
    return f.group == ChemGroup::Type1 || f.group == ChemGroup::Type2 ||
           f.group == ChemGroup::Type3;
}

// The compartment of a half-life field (its box's display position).
constexpr size_t HalfLifeSlot(const ChemColumn& f)
{
    return size_t(DisplayOrder[size_t(f.index)]);
}

// Writes a value into the field's place in ChemParams (a single field takes the value rounded to
// single precision; the checks have refused a value beyond the single range before).
inline void AssignField(const ChemColumn& f, ChemParamsRec& rec, double value)
{
    const float single = ToSingle(value).value_or(0);
    if (f.group == ChemGroup::HalfLife)
        rec.HalfLifeH[HalfLifeSlot(f)] = single;
    else if (f.single)
        rec.*f.single = single;
    else if (f.dbl)
        rec.*f.dbl = value;
}

// The snapshot's field of a box.
inline float& SnapshotField(const ChemColumn& f, ChemSnapshotRec& snap)
{
    if (f.group == ChemGroup::HalfLife)
        return snap.SnapHalfLifeH[HalfLifeSlot(f)];
    return snap.*f.snap;
}

// The control of a field among a window's controls, kept as the chemical window keeps its
// boxes: the two single controls of the common group (molar mass and data temperature) and an
// array for each other group. An array whose length is not its group's fails to compile, so every
// entry has its control. The reference lets a window build its controls into their places.
template <class Single, class HalfLives, class Type1, class Type2, class Type3>
Single& ControlOf(const ChemColumn& f, Single& molMass, Single& dataTemp, HalfLives& halfLives,
                  Type1& type1, Type2& type2, Type3& type3)
{
    static_assert(ChemGroupSize(ChemGroup::Common) == 2, "the common group has two single boxes");
    static_assert(std::tuple_size_v<std::remove_cv_t<HalfLives>> ==
                  ChemGroupSize(ChemGroup::HalfLife));
    static_assert(std::tuple_size_v<std::remove_cv_t<Type1>> == ChemGroupSize(ChemGroup::Type1));
    static_assert(std::tuple_size_v<std::remove_cv_t<Type2>> == ChemGroupSize(ChemGroup::Type2));
    static_assert(std::tuple_size_v<std::remove_cv_t<Type3>> == ChemGroupSize(ChemGroup::Type3));
    const size_t i = size_t(f.index);
    switch (f.group) {
    case ChemGroup::Common:
        return i == 0 ? molMass : dataTemp;
    case ChemGroup::HalfLife:
        return halfLives[i];
    case ChemGroup::Type1:
        return type1[i];
    case ChemGroup::Type2:
        return type2[i];
    case ChemGroup::Type3:
        return type3[i];
    }
    return molMass;
}

// A half-life of 1E+11 h stands for no degradation: it is shown as 1.00E+11 with its "Negligible"
// box ticked, and any value at or above it is taken as that one.
constexpr double NegligibleHalfLife = 1e11;
constexpr bool IsNegligibleHalfLife(double hours)
{
    return hours >= NegligibleHalfLife;
}
