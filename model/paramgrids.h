// Cell texts of the chemical and environmental parameter windows' grids, built from the model
// records (the chemical's rows from model/chemrows.h). Each function gives the whole table of one
// grid layout; the windows size the grids and write the tables into them.
#pragma once

#include "model/gridtexts.h"
#include "model/model.h"

#include <string>

// The chemical's properties and half-lives: the type 1 layout (names in column 0) and the layout
// shared by types 2 and 3 (names in column 1).
GridTexts ChemPropTextsT1(const SimulationRecords& r);
GridTexts ChemPropTextsT23(const SimulationRecords& r);

// The partition coefficients, one layout per chemical type.
GridTexts PartCoefTextsT1(const SimulationRecords& r);
GridTexts PartCoefTextsT2(const SimulationRecords& r);
GridTexts PartCoefTextsT3(const SimulationRecords& r);

// The environment: volume, density, organic carbon (fish lipid) and residence times per
// compartment.
GridTexts EnvPropTexts(const SimulationRecords& r);
