// The one mapping of the chemical windows: every value column of table Chemicals with the box of
// the chemical window that shows it, the label of the confirmation window, the field of
// ChemParams that O&K fills and the field of the window's snapshot. The accept routine, the row
// loads, the comparison with the table, the confirmation window and the snapshot all walk this
// table, so a column, a box and a field cannot drift apart.
#pragma once

#include "model/convert.h"
#include "model/model.h"

#include <array>
#include <cstdint>
#include <string>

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
    int index; // box index within the group
    // The field of ChemParams: a single, a double, or (half-lives) HalfLifeH at the compartment
    // of the box's display position.
    float ChemParamsRec::*single;
    double ChemParamsRec::*dbl;
    // The snapshot's field; for the half-lives SnapHalfLifeH at the same compartment.
    float ChemSnapshotRec::*snap;
    // The input check of the box, walked in table order.
    ChemInput input;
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
     PositiveValue},
    {"PropertyTemp",
     ChemGroup::Common,
     1,
     &ChemParamsRec::DataTemp,
     nullptr,
     &ChemSnapshotRec::SnapDataTemp,
     Temperature,
     {"Data Temperature (", ChemSign::Degree, "C)"}},
    {"HLAir_h", ChemGroup::HalfLife, 0, nullptr, nullptr, nullptr, HalfLife},
    {"HLAer_h", ChemGroup::HalfLife, 1, nullptr, nullptr, nullptr, HalfLife},
    {"HLWater_h", ChemGroup::HalfLife, 2, nullptr, nullptr, nullptr, HalfLife},
    {"HLSusSed_h", ChemGroup::HalfLife, 3, nullptr, nullptr, nullptr, HalfLife},
    {"HLFish_h", ChemGroup::HalfLife, 4, nullptr, nullptr, nullptr, HalfLife},
    {"HLSoil_h", ChemGroup::HalfLife, 5, nullptr, nullptr, nullptr, HalfLife},
    {"HLSed_h", ChemGroup::HalfLife, 6, nullptr, nullptr, nullptr, HalfLife},
    {"LogKow", ChemGroup::Type1, 0, &ChemParamsRec::LogKow, nullptr, &ChemSnapshotRec::SnapLogKow,
     LogKowValue},
    {"S",
     ChemGroup::Type1,
     1,
     &ChemParamsRec::Solubility,
     nullptr,
     &ChemSnapshotRec::SnapSolubility,
     PositiveValue,
     {"Water Solubility (g/m", ChemSign::Cubed, ")"}},
    {"VP", ChemGroup::Type1, 2, &ChemParamsRec::VapPress, nullptr, &ChemSnapshotRec::SnapVapPress,
     PositiveValue},
    {"MP",
     ChemGroup::Type1,
     3,
     &ChemParamsRec::MeltPoint,
     nullptr,
     &ChemSnapshotRec::SnapMeltPoint,
     AnyValue,
     {"Melting Point  (", ChemSign::Degree, "C)"}},
    {"Kaw", ChemGroup::Type2, 0, nullptr, &ChemParamsRec::Kaw, &ChemSnapshotRec::SnapKaw,
     NotNegative},
    {"Kaer_wat", ChemGroup::Type2, 1, nullptr, &ChemParamsRec::Kqw, &ChemSnapshotRec::SnapKqw,
     PositiveValue},
    {"Kpart_wat", ChemGroup::Type2, 2, nullptr, &ChemParamsRec::KdSusp,
     &ChemSnapshotRec::SnapKdSusp, PositiveValue},
    {"BCF_Fish", ChemGroup::Type2, 3, nullptr, &ChemParamsRec::KdFish, &ChemSnapshotRec::SnapKdFish,
     PositiveValue},
    {"Ksoil_wat", ChemGroup::Type2, 4, nullptr, &ChemParamsRec::KdSoil,
     &ChemSnapshotRec::SnapKdSoil, PositiveValue},
    {"Ksed_wat", ChemGroup::Type2, 5, nullptr, &ChemParamsRec::KdSed, &ChemSnapshotRec::SnapKdSed,
     PositiveValue},
    {"Kaer_air", ChemGroup::Type3, 0, nullptr, &ChemParamsRec::Kqa, &ChemSnapshotRec::SnapKqa,
     PositiveValue},
    {"Kwat_air", ChemGroup::Type3, 1, nullptr, &ChemParamsRec::Kwa, &ChemSnapshotRec::SnapKwa,
     PositiveValue},
    {"Kpart_air", ChemGroup::Type3, 2, nullptr, &ChemParamsRec::KSuspAir,
     &ChemSnapshotRec::SnapKSuspAir, PositiveValue},
    {"KFish_air", ChemGroup::Type3, 3, nullptr, &ChemParamsRec::Kfa, &ChemSnapshotRec::SnapKfa,
     PositiveValue},
    {"Ksoil_air", ChemGroup::Type3, 4, nullptr, &ChemParamsRec::KSoilAir,
     &ChemSnapshotRec::SnapKSoilAir, PositiveValue},
    {"Ksed_air", ChemGroup::Type3, 5, nullptr, &ChemParamsRec::KSedAir,
     &ChemSnapshotRec::SnapKSedAir, PositiveValue},
}};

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

// The box of a field among the window's arrays (molar mass and data temperature are the two
// single boxes), or the matching control of another window that mirrors the boxes.
template <class T, size_t NH, size_t N1, size_t N2, size_t N3>
T* ControlOf(const ChemColumn& f, T* molMass, T* dataTemp, const std::array<T*, NH>& halfLives,
             const std::array<T*, N1>& type1, const std::array<T*, N2>& type2,
             const std::array<T*, N3>& type3)
{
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
    return nullptr;
}

// A half-life of 1E+11 h stands for no degradation: it is shown as 1.00E+11 with its "Negligible"
// box ticked, and any value at or above it is taken as that one.
constexpr double NegligibleHalfLife = 1e11;
constexpr bool IsNegligibleHalfLife(double hours)
{
    return hours >= NegligibleHalfLife;
}
