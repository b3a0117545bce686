// The one mapping of the environment windows: the nineteen value columns of table Env in table
// order, each with the box of the environment window (group and index) that shows it and the
// field of EnvParams (and of the window's snapshot) that holds it. The name column comes first in
// the table.
#pragma once

#include "model/model.h"

#include <array>
#include <cstddef>

enum class EnvBoxGroup { Vol, Dens, OC, ResTime };
// The record field of a column: a per-compartment volume, density or organic carbon, the fish
// lipid, or a residence time (slots 1 air, 2 water, 4 sediment burial).
enum class EnvField { Volume, Density, OrgCarbon, FishLipid, ResTime };

struct EnvColumn {
    const char* name;
    EnvBoxGroup group;
    int index;
    EnvField field;
    int slot;
};

inline constexpr const char* EnvTable = "Env";
inline constexpr const char* EnvNameColumn = "Name";

inline constexpr std::array<EnvColumn, 19> EnvColumns{{
    {"AirV", EnvBoxGroup::Vol, 0, EnvField::Volume, Air},
    {"AerosolV", EnvBoxGroup::Vol, 1, EnvField::Volume, Aerosol},
    {"WaterV", EnvBoxGroup::Vol, 2, EnvField::Volume, Water},
    {"SusSedV", EnvBoxGroup::Vol, 3, EnvField::Volume, SuspendedParticles},
    {"FishV", EnvBoxGroup::Vol, 4, EnvField::Volume, Fish},
    {"SoilV", EnvBoxGroup::Vol, 5, EnvField::Volume, Soil},
    {"SedimentV", EnvBoxGroup::Vol, 6, EnvField::Volume, Sediment},
    {"AerosolD", EnvBoxGroup::Dens, 0, EnvField::Density, Aerosol},
    {"SusSedD", EnvBoxGroup::Dens, 1, EnvField::Density, SuspendedParticles},
    {"FishD", EnvBoxGroup::Dens, 2, EnvField::Density, Fish},
    {"SoilD", EnvBoxGroup::Dens, 3, EnvField::Density, Soil},
    {"SedimentD", EnvBoxGroup::Dens, 4, EnvField::Density, Sediment},
    {"SusSedOC", EnvBoxGroup::OC, 0, EnvField::OrgCarbon, SuspendedParticles},
    {"FishL", EnvBoxGroup::OC, 1, EnvField::FishLipid, 0},
    {"SoilOC", EnvBoxGroup::OC, 2, EnvField::OrgCarbon, Soil},
    {"SedimentOC", EnvBoxGroup::OC, 3, EnvField::OrgCarbon, Sediment},
    {"AirT", EnvBoxGroup::ResTime, 0, EnvField::ResTime, 1},
    {"WaterT", EnvBoxGroup::ResTime, 1, EnvField::ResTime, 2},
    {"SedimentT", EnvBoxGroup::ResTime, 2, EnvField::ResTime, 4},
}};

// A box's input rule, the same for every box of a group: a volume (empty, not numeric or out of
// bounds refused, with the boxes a missing water volume excuses), a residence time or a density
// (a number above zero, each with its zero text), or a fraction from 0 to 1.
enum class EnvInput { Volume, ResidenceTime, Density, Fraction };
constexpr EnvInput InputOf(const EnvColumn& column)
{
    switch (column.group) {
    case EnvBoxGroup::Vol:
        return EnvInput::Volume;
    case EnvBoxGroup::Dens:
        return EnvInput::Density;
    case EnvBoxGroup::OC:
        return EnvInput::Fraction;
    case EnvBoxGroup::ResTime:
        return EnvInput::ResidenceTime;
    }
    return EnvInput::Volume;
}

// The control that shows a column, from the window's four arrays of boxes or labels.
template <class T, size_t NV, size_t ND, size_t NO, size_t NR>
T* ControlOf(const EnvColumn& column, const std::array<T*, NV>& vol, const std::array<T*, ND>& dens,
             const std::array<T*, NO>& oc, const std::array<T*, NR>& resTime)
{
    const size_t i = size_t(column.index);
    switch (column.group) {
    case EnvBoxGroup::Vol:
        return vol[i];
    case EnvBoxGroup::Dens:
        return dens[i];
    case EnvBoxGroup::OC:
        return oc[i];
    case EnvBoxGroup::ResTime:
        return resTime[i];
    }
    return nullptr;
}

// The field that holds a column, in a record laid out as EnvParams (the record itself or the
// snapshot's copy of it).
inline float& FieldOf(const EnvColumn& column, CompSingle& volume, CompSingle& density,
                      CompSingle& orgCarbon, float& fishLipid, FlowSingle& resTime)
{
    const size_t slot = size_t(column.slot);
    switch (column.field) {
    case EnvField::Volume:
        return volume[slot];
    case EnvField::Density:
        return density[slot];
    case EnvField::OrgCarbon:
        return orgCarbon[slot];
    case EnvField::FishLipid:
        break;
    case EnvField::ResTime:
        return resTime[slot];
    }
    return fishLipid;
}

inline float& FieldOf(const EnvColumn& column, EnvParamsRec& rec)
{
    return FieldOf(column, rec.Volume, rec.Density, rec.OrgCarbon, rec.FishLipid, rec.ResTimeH);
}
