// The units that follow the chemical's type. A type 2 chemical has no vapour pressure to speak
// of, so its capacities are taken relative to water: the outputs show an aquivalence in mol/m3 in
// place of a fugacity in Pa, dimensionless Z values, VZ products in m3 and D values in m3/h in
// place of mol/m3.Pa, mol/Pa and mol/Pa.h. Every unit text carries the program's cubed sign.
#pragma once

#include "model/model.h"

#include <string>

// True for a type 2 chemical.
bool RelativeToWater(const SimulationRecords& r);

// "m" and the cubed sign.
std::string CubicMetres(const SimulationRecords& r);

// "Aquivalence" or "Fugacity", and its unit: "mol/m3" or "Pa".
std::string FugacityName(const SimulationRecords& r);
std::string FugacityUnit(const SimulationRecords& r);

// "Dimensionless" (in a narrow printed column "Dim'less") or "mol/m3.Pa".
enum class UnitWidth { Full, Short };
std::string ZValueUnit(const SimulationRecords& r, UnitWidth width = UnitWidth::Full);
// "m3" or "mol/Pa".
std::string VZUnit(const SimulationRecords& r);
// "m3/h" or "mol/Pa.h".
std::string DValueUnit(const SimulationRecords& r);
