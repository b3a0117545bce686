// The seven compartments as every output table lists them: in display order, the compartments
// carried by air or water indented under their medium, each with the flow that carries it and the
// unit of its trace concentration. The grids, the printed pages and the comma-separated file take
// their rows from here and indent the names each in its own way.
#pragma once

#include "model/model.h"

#include <array>
#include <string>

struct CompartmentRow {
    const char* name;      // "Susp. Particles"
    int comp;              // the record slot
    bool carried;          // carried by air (aerosol) or water (particles, fish)
    int flow;              // residence-time slot of the flow carrying it: 1 air, 2 water,
                           // 4 sediment burial; 0 for soil, which no flow carries
    const char* traceUnit; // unit of the trace concentration; air's is per cubic metre
};

inline constexpr std::array<CompartmentRow, 7> CompartmentRows{{
    {"Air", Air, false, 1, "ng/m"},
    {"Aerosol", Aerosol, true, 1, "ng/g"},
    {"Water", Water, false, 2, "ng/L"},
    {"Susp. Particles", SuspendedParticles, true, 2, "ng/g"},
    {"Fish", Fish, true, 2, "ng/g ww"},
    {"Soil", Soil, false, 0, "ng/g"},
    {"Sediment", Sediment, false, 4, "ng/g"},
}};

// The name after `indent` spaces, or `carriedIndent` spaces for a carried compartment.
std::string RowName(const CompartmentRow& row, int indent, int carriedIndent);

// "ng/m3" for air, the row's own unit for the others.
std::string TraceUnit(const CompartmentRow& row, const SimulationRecords& r);

// The organic carbon column of the environment: the fish's lipid, the organic carbon of soil,
// sediment and suspended particles; none (null) for air, aerosol and water.
const float* OrganicCarbon(const EnvParamsRec& env, int comp);

// A part of all losses in per cent of the total; 0 when nothing is lost.
double LossShare(double part, double total);
