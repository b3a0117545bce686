// The nineteen value columns of table Env in table order, and the box of the environment window
// (group and index) that shows each one. The name column comes first in the table.
#pragma once

#include <array>
#include <cstddef>

enum class EnvBoxGroup { Vol, Dens, OC, ResTime };

struct EnvColumn {
    const char* name;
    EnvBoxGroup group;
    int index;
};

inline constexpr std::array<EnvColumn, 19> EnvColumns{{
    {"AirV", EnvBoxGroup::Vol, 0},          {"AerosolV", EnvBoxGroup::Vol, 1},
    {"WaterV", EnvBoxGroup::Vol, 2},        {"SusSedV", EnvBoxGroup::Vol, 3},
    {"FishV", EnvBoxGroup::Vol, 4},         {"SoilV", EnvBoxGroup::Vol, 5},
    {"SedimentV", EnvBoxGroup::Vol, 6},     {"AerosolD", EnvBoxGroup::Dens, 0},
    {"SusSedD", EnvBoxGroup::Dens, 1},      {"FishD", EnvBoxGroup::Dens, 2},
    {"SoilD", EnvBoxGroup::Dens, 3},        {"SedimentD", EnvBoxGroup::Dens, 4},
    {"SusSedOC", EnvBoxGroup::OC, 0},       {"FishL", EnvBoxGroup::OC, 1},
    {"SoilOC", EnvBoxGroup::OC, 2},         {"SedimentOC", EnvBoxGroup::OC, 3},
    {"AirT", EnvBoxGroup::ResTime, 0},      {"WaterT", EnvBoxGroup::ResTime, 1},
    {"SedimentT", EnvBoxGroup::ResTime, 2},
}};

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
