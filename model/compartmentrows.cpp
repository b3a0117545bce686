/*
 * Gives each output what it writes for a compartment row: its indented name, trace unit, organic
 * carbon field and loss share.
 */
#include "model/compartmentrows.h"

std::string RowName(const CompartmentRow& row, int indent, int carriedIndent)
{
    return std::string(size_t(row.carried ? carriedIndent : indent), ' ') + row.name;
}

std::string TraceUnit(const CompartmentRow& row, const SimulationRecords& r)
{
    // Air's stored unit lacks the setup's cubed sign.
    return row.comp == Air ? row.traceUnit + r.setup.CubedSign : std::string(row.traceUnit);
}

const float* OrganicCarbon(const EnvParamsRec& env, int comp)
{
    if (comp == Fish)
        return &env.FishLipid;
    if (comp == Soil || comp == Sediment || comp == SuspendedParticles)
        return &env.OrgCarbon[size_t(comp)];
    return nullptr;
}

double LossShare(double part, double total)
{
    // A zero total yields 0 rather than dividing by zero.
    return total == 0 ? 0.0 : part * 100 / total;
}
