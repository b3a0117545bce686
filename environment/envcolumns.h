// The one mapping of the environment windows: the nineteen value columns of table Env in table
// order, each with the box of the environment window (group and index) that shows it, the label
// of the confirmation window, its row and caption in both, the field of EnvParams (and of the
// window's snapshot) that holds it and the row of the outputs' environment table that shows it.
// Both windows build their boxes and labels from this table, in arrays as long as the groups; an
// entry whose group or place has no control fails to compile (the checks below the table), and an
// entry whose output row does not show its value fails the ColumnRows test by its column's name.
// The name column comes first in the table.
#pragma once

#include "common/columngroups.h"
#include "model/model.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <tuple>

// The private copy of the environment and emissions windows' fields (its one instance lives in
// envsnapshot.cpp), through single precision as their records hold them; each window's store
// replaces only its own fields.
struct EnvSnapshotRec {
    std::string SnapEnvName;
    CompSingle SnapVolume{};
    CompSingle SnapDensity{};
    CompSingle SnapOrgCarbon{};
    float SnapFishLipid = 0;
    FlowSingle SnapResTimeH{};
    float SnapEmisRateKg = 0;
    FlowSingle SnapInflowConcNg{};
};

// The box group of a column: the volumes, the densities, the organic carbon and lipid fractions
// and the residence times.
enum class EnvGroup { Vol, Dens, OC, ResTime };
// The record field of a column: a per-compartment volume, density or organic carbon, the fish
// lipid, or a residence time (slots 1 air, 2 water, 4 sediment burial).
enum class EnvField { Volume, Density, OrgCarbon, FishLipid, ResTime };

struct EnvColumn {
    const char* name;
    EnvGroup group;
    int index; // the box's place in its group, counted from 0 in table order
    EnvField field;
    int slot;
    // The compartment whose row of the outputs' environment table (the parameters grid, page 2 of
    // the printed report, the exported file; model/compartmentrows.h) shows the value, or
    // NoOutputRow for a column that no output shows. A residence time stands on its medium's row.
    int row;
    // The caption of its row in both windows; the volumes and densities stand in the rows of
    // their compartments, under the compartments' captions (null here).
    const char* caption = nullptr;
};

inline constexpr int NoOutputRow = 0;

inline constexpr const char* EnvTable = "Env";
inline constexpr const char* EnvNameColumn = "Name";

inline constexpr std::array<EnvColumn, 19> EnvColumns{{
    {"AirV", EnvGroup::Vol, 0, EnvField::Volume, Air, Air},
    {"AerosolV", EnvGroup::Vol, 1, EnvField::Volume, Aerosol, Aerosol},
    {"WaterV", EnvGroup::Vol, 2, EnvField::Volume, Water, Water},
    {"SusSedV", EnvGroup::Vol, 3, EnvField::Volume, SuspendedParticles, SuspendedParticles},
    {"FishV", EnvGroup::Vol, 4, EnvField::Volume, Fish, Fish},
    {"SoilV", EnvGroup::Vol, 5, EnvField::Volume, Soil, Soil},
    {"SedimentV", EnvGroup::Vol, 6, EnvField::Volume, Sediment, Sediment},
    {"AerosolD", EnvGroup::Dens, 0, EnvField::Density, Aerosol, Aerosol},
    {"SusSedD", EnvGroup::Dens, 1, EnvField::Density, SuspendedParticles, SuspendedParticles},
    {"FishD", EnvGroup::Dens, 2, EnvField::Density, Fish, Fish},
    {"SoilD", EnvGroup::Dens, 3, EnvField::Density, Soil, Soil},
    {"SedimentD", EnvGroup::Dens, 4, EnvField::Density, Sediment, Sediment},
    {"SusSedOC", EnvGroup::OC, 0, EnvField::OrgCarbon, SuspendedParticles, SuspendedParticles,
     "Susp. Particles"},
    {"FishL", EnvGroup::OC, 1, EnvField::FishLipid, 0, Fish, "Fish Lipid"},
    {"SoilOC", EnvGroup::OC, 2, EnvField::OrgCarbon, Soil, Soil, "Soil"},
    {"SedimentOC", EnvGroup::OC, 3, EnvField::OrgCarbon, Sediment, Sediment, "Sediment"},
    {"AirT", EnvGroup::ResTime, 0, EnvField::ResTime, 1, Air, "Air"},
    {"WaterT", EnvGroup::ResTime, 1, EnvField::ResTime, 2, Water, "Water"},
    {"SedimentT", EnvGroup::ResTime, 2, EnvField::ResTime, 4, Sediment, "Sediment (burial)"},
}};

// True for the groups whose rows are the compartments, in display order.
constexpr bool InCompartmentRows(EnvGroup group)
{
    return group == EnvGroup::Vol || group == EnvGroup::Dens;
}

// The row of a compartment in the volume and density frames: its display position.
constexpr int RowOfCompartment(int compartment)
{
    return int(std::ranges::find(DisplayOrder, compartment) - DisplayOrder.begin());
}

// The row of a column in its frame: its compartment's in the volume and density frames, else its
// place in the group.
constexpr int RowOf(const EnvColumn& column)
{
    return InCompartmentRows(column.group) ? RowOfCompartment(column.slot) : column.index;
}

// The number of boxes in a group.
constexpr size_t EnvGroupSize(EnvGroup group)
{
    return CountInGroup(EnvColumns, group);
}

// The place in the volume group of a compartment's volume box, where the window's rules across
// compartments (no water, soil or water, the air volume) find it.
constexpr size_t VolumeIndex(int compartment)
{
    for (const EnvColumn& c : EnvColumns)
        if (c.group == EnvGroup::Vol && c.slot == compartment)
            return size_t(c.index);
    return EnvGroupSize(EnvGroup::Vol);
}
static_assert(std::ranges::all_of(DisplayOrder,
                                  [](int compartment) {
                                      return VolumeIndex(compartment) < EnvGroupSize(EnvGroup::Vol);
                                  }),
              "every compartment has its volume column");

// Each entry's place in its group is the count of its group's entries before it, an entry of the
// compartment frames stands in a compartment's row, and every other entry has its caption: so
// every entry has its own box, label and row in the windows.
constexpr bool EnvEntriesFitTheirGroups()
{
    for (size_t i = 0; i < EnvColumns.size(); ++i) {
        const EnvColumn& c = EnvColumns[i];
        const bool placed = InCompartmentRows(c.group)
                                ? RowOf(c) < int(DisplayOrder.size()) && !c.caption
                                : c.caption != nullptr;
        if (size_t(c.index) != CountInGroup(EnvColumns, c.group, i) || !placed)
            return false;
    }
    return true;
}
static_assert(EnvEntriesFitTheirGroups(),
              "an environment column's index is its place in its group, and it has its row");

// Of what a window gives each group (its frames), the one of `group`.
template <class T> constexpr T ForGroup(EnvGroup group, T vol, T dens, T oc, T resTime)
{
    switch (group) {
    case EnvGroup::Vol:
        break;
    case EnvGroup::Dens:
        return dens;
    case EnvGroup::OC:
        return oc;
    case EnvGroup::ResTime:
        return resTime;
    }
    return vol;
}

// A box's input rule, the same for every box of a group: a volume (empty, not numeric or out of
// bounds refused, with the boxes a missing water volume excuses), a residence time or a density
// (a number above zero, each with its zero text), or a fraction from 0 to 1.
enum class EnvInput { Volume, ResidenceTime, Density, Fraction };
constexpr EnvInput InputOf(const EnvColumn& column)
{
    switch (column.group) {
    case EnvGroup::Vol:
        return EnvInput::Volume;
    case EnvGroup::Dens:
        return EnvInput::Density;
    case EnvGroup::OC:
        return EnvInput::Fraction;
    case EnvGroup::ResTime:
        return EnvInput::ResidenceTime;
    }
    return EnvInput::Volume;
}

// The control that shows a column, from the window's four arrays of boxes or labels. An array
// whose length is not its group's fails to compile, so every entry has its control. The
// reference lets a window build its controls into their places.
template <class Vol, class Dens, class OC, class ResTime>
auto ControlOf(const EnvColumn& column, Vol& vol, Dens& dens, OC& oc, ResTime& resTime)
    -> decltype(vol[0])
{
    static_assert(std::tuple_size_v<std::remove_cv_t<Vol>> == EnvGroupSize(EnvGroup::Vol));
    static_assert(std::tuple_size_v<std::remove_cv_t<Dens>> == EnvGroupSize(EnvGroup::Dens));
    static_assert(std::tuple_size_v<std::remove_cv_t<OC>> == EnvGroupSize(EnvGroup::OC));
    static_assert(std::tuple_size_v<std::remove_cv_t<ResTime>> == EnvGroupSize(EnvGroup::ResTime));
    const size_t i = size_t(column.index);
    switch (column.group) {
    case EnvGroup::Vol:
        break;
    case EnvGroup::Dens:
        return dens[i];
    case EnvGroup::OC:
        return oc[i];
    case EnvGroup::ResTime:
        return resTime[i];
    }
    return vol[i];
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

// The snapshot's field of a box.
inline float& SnapshotField(const EnvColumn& column, EnvSnapshotRec& snap)
{
    return FieldOf(column, snap.SnapVolume, snap.SnapDensity, snap.SnapOrgCarbon,
                   snap.SnapFishLipid, snap.SnapResTimeH);
}
