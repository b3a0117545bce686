/*
 * Derives the unit texts from the chemical's type and the setup's cubed sign: only `ChemType` 2
 * selects the water-relative forms. Each text built on `CubicMetres` carries that sign.
 */
#include "model/typeunits.h"

bool RelativeToWater(const SimulationRecords& r)
{
    return r.chem.ChemType == 2;
}

std::string CubicMetres(const SimulationRecords& r)
{
    return "m" + r.setup.CubedSign;
}

std::string FugacityName(const SimulationRecords& r)
{
    return RelativeToWater(r) ? "Aquivalence" : "Fugacity";
}

std::string FugacityUnit(const SimulationRecords& r)
{
    return RelativeToWater(r) ? "mol/" + CubicMetres(r) : std::string("Pa");
}

std::string ZValueUnit(const SimulationRecords& r, UnitWidth width)
{
    // The width matters only for the dimensionless text; the per-pascal unit has one form.
    if (RelativeToWater(r))
        return width == UnitWidth::Short ? "Dim'less" : "Dimensionless";
    return "mol/" + CubicMetres(r) + ".Pa";
}

std::string VZUnit(const SimulationRecords& r)
{
    return RelativeToWater(r) ? CubicMetres(r) : std::string("mol/Pa");
}

std::string DValueUnit(const SimulationRecords& r)
{
    return RelativeToWater(r) ? CubicMetres(r) + "/h" : std::string("mol/Pa.h");
}
