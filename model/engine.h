// The steady-state mass balance of one chemical in the seven compartments, computed from the
// accepted inputs in ChemParams, EnvParams and EmisParams. Every assignment is evaluated in double
// from its operands as held (a single widens exactly), left to right, and rounded once to the
// kind of the field that receives it.
#pragma once

enum class ComputeStatus {
    Ok,
    BadChemType, // ChemType is not exactly 1, 2 or 3: nothing was computed or written
    NotFinite,   // a result is not a finite number (division by zero, overflow): do not show it
};

// Runs the whole computation. With BadChemType the records are left as they were.
ComputeStatus ComputeModel();

// Derive the chemical's partitioning properties and Z(1)..Z(7) for chemical type 1, 2 or 3.
void CalcZType1();
void CalcZType2();
void CalcZType3();
