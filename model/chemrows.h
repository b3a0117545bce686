// The chemical's rows as every output lists them: the chemical parameters window's grids, page 1
// of the printed report and the comma-separated file. A row holds its caption, its values with
// their units, which values the user entered and how the outputs write each number; each output
// lays the rows out in its own columns, indents and empty lines.
#pragma once

#include "model/model.h"

#include <array>
#include <span>
#include <string>
#include <variant>

// The unit after a value, with the program's own degree and cubed signs.
enum class ChemUnit {
    None,
    GramPerMol,
    Celsius,
    Kelvin,
    PaCubicMetrePerMol,
    GramPerCubicMetre,
    MolPerCubicMetre,
    Pascal,
};
std::string UnitText(ChemUnit unit, const SimulationRecords& r);

// The row that shows a value the user enters in a column of the chemical table: each column's
// entry (chemical/chemcolumns.h) names its row, and a test of the entries finds each named row
// among the rows of the column's chemical type and reads the column's value in it. None: a row
// that shows no column (a derived value, or the type, which has a column of its own outside the
// entries), or a column shown in no output. HalfLives: the half-lives have no row here; every
// output lists them in a table of its own, a row per compartment (model/compartmentrows.h).
enum class ChemRowId {
    None,
    MolarMass,
    DataTemperature,
    LogKow,
    WaterSolubility,
    VapourPressure,
    MeltingPoint,
    AirWater,
    AerosolWater,
    SuspendedWater,
    FishWater,
    SoilWater,
    SedimentWater,
    AerosolAir,
    WaterAir,
    SuspendedAir,
    FishAir,
    SoilAir,
    SedimentAir,
    HalfLives,
};

// The outputs that list the chemical's rows, each in its own number form.
enum class ChemOutput { Grid, Page, File };

// How the outputs write a number. The parameters window (Grid) writes it through FormatValue; in
// the plain text form (a measure as entered); with two decimals (log Kow); or in the plain text
// form joined to its caption (the chemical type). The printed page (Page) writes the same but
// measures through FormatValue and the chemical type in the print form; the file (File) writes
// every number in its print form.
enum class Shown { Formatted, Plain, TwoDecimals, InCaption };

struct ChemValue {
    float (*of)(const ChemParamsRec&) = nullptr; // none: the row has no such value
    ChemUnit unit = ChemUnit::None;
    Shown shown = Shown::Formatted;
    bool input = false; // entered by the user: the printed page sets it in italics
};

// The rows under the vapour pressure that follow the chemical's state at its data temperature:
// the melting point itself and the values that depend on whether the chemical is solid.
enum class Phase { None, MeltingPoint, FollowsState };

struct ChemRow {
    ChemRowId id;
    const char* caption;
    ChemValue first;
    ChemValue second;
    Phase phase = Phase::None;
    bool spaced = false;              // the printed page and the file leave an empty line after it
    const char* liquidText = nullptr; // what stands for the value when the chemical is a liquid
};

// The rows of every chemical: its type, molar mass and data temperature.
extern const std::array<ChemRow, 3> CommonChemRows;

// The text of a row's value in an output's number form; a liquid's own text where the row has
// one.
std::string RowValueText(ChemOutput out, const ChemRow& row, const ChemValue& value,
                         const ChemParamsRec& chem);

// A partition coefficient as a single or a double, as the record holds it.
using ChemNumber = std::variant<float, double>;

// One column of a coefficient row: a value of the chemical, or "-" where the row has none.
struct CoefValue {
    ChemNumber (*of)(const ChemParamsRec&) = nullptr; // none: "-"
    bool input = false;                               // entered: in italics on the printed page
    bool twoDecimals = false; // shown with two decimals in the window and on the printed page
};

struct CoefRow {
    ChemRowId id;
    const char* name;
    const char* symbol; // "" for none
    CoefValue dimensionless;
    CoefValue perKg;                // only where the table has an L/kg column
    const char* fileName = nullptr; // the file's own name of the row where it differs
};

// The coefficients of one chemical type, in the order every output lists them.
struct CoefTable {
    std::span<const CoefRow> rows;
    bool perKgColumn;         // a column of values in L/kg beside the dimensionless ones
    bool fileMarksPerKgValue; // the file ends a row whose L/kg cell holds a value with a comma
};

// What every output lists of a chemical of one type besides the rows of every chemical: the rows
// of its own properties (a type 1 chemical's, from Henry's law constant to the sub-cooled liquid
// vapour pressure; none for types 2 and 3) and its coefficients.
struct TypeRows {
    std::span<const ChemRow> own;
    CoefTable coefficients;
};

// The rows of chemical type 1 or 2, and type 3's for any other type.
const TypeRows& RowsOfType(float type);

// The text of a coefficient column: "-", or its value through FormatValue (two decimals where the
// column says so) in the window and on the printed page, in the print form in the file.
std::string CoefText(ChemOutput out, const CoefValue& value, const ChemParamsRec& chem);
