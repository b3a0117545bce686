/*
 * Describes the rows of the chemical-property display as tables of data. Each row pairs a caption
 * with one or two value getters over ChemParamsRec, a unit and a display form. RowValueText and
 * CoefText then turn one value into text for the requested output form. CommonChemRows holds the
 * rows shared by every chemical. RowsOfType picks, by chemical type, a table of own-property rows
 * and partition-coefficient rows: type 1 has both, types 2 and 3 have coefficient rows only. A row
 * may carry a liquid text that replaces its number when the chemical is not solid.
 */
#include "model/chemrows.h"

#include "model/convert.h"
#include "model/derivedvalues.h"
#include "model/format.h"
#include "model/typeunits.h"

namespace
{
// Which text of a value stands: the liquid's own text, or the number.
const char* LiquidText(const ChemRow& row, const ChemParamsRec& chem)
{
    // The liquid text counts only while the chemical is not solid; a solid, or a row without such
    // text, gets nullptr, and RowValueText goes on to the number.
    return row.liquidText && !IsSolid(chem) ? row.liquidText : nullptr;
}

std::string TwoDecimals(double value)
{
    // Always two places after the point; used for log Kow and for coefficients marked twoDecimals.
    return FormatPattern(value, "0.00");
}
} // namespace

std::string UnitText(ChemUnit unit, const SimulationRecords& r)
{
    // Volume units take their cubic-metre text from CubicMetres(r): PaCubicMetrePerMol is "Pa."
    // followed by that text and "/mol". Celsius puts the setup's degree sign before "C".
    switch (unit) {
    case ChemUnit::None:
        return "";
    case ChemUnit::GramPerMol:
        return "g/mol";
    case ChemUnit::Celsius:
        return r.setup.DegreeSign + "C";
    case ChemUnit::Kelvin:
        return "K";
    case ChemUnit::PaCubicMetrePerMol:
        return "Pa." + CubicMetres(r) + "/mol";
    case ChemUnit::GramPerCubicMetre:
        return "g/" + CubicMetres(r);
    case ChemUnit::MolPerCubicMetre:
        return "mol/" + CubicMetres(r);
    case ChemUnit::Pascal:
        return "Pa";
    }
    return "";
}

// Chemical type, molar mass and data temperature; only the temperature row has a second value, in
// kelvin.
const std::array<ChemRow, 3> CommonChemRows{{
    {ChemRowId::None,
     "Chemical Type ",
     {[](const ChemParamsRec& c) { return c.ChemType; }, ChemUnit::None, Shown::InCaption, true},
     {},
     Phase::None,
     true},
    {ChemRowId::MolarMass,
     "Molar Mass",
     {[](const ChemParamsRec& c) { return c.MolMass; }, ChemUnit::GramPerMol, Shown::Plain, true},
     {}},
    {ChemRowId::DataTemperature,
     "Data Temperature",
     {[](const ChemParamsRec& c) { return c.DataTemp; }, ChemUnit::Celsius, Shown::Plain, true},
     {[](const ChemParamsRec& c) { return c.DataTempK; }, ChemUnit::Kelvin, Shown::Plain}},
}};

namespace
{
// A type 1 chemical's own properties.
const std::array<ChemRow, 7> Type1Rows{{
    {ChemRowId::None,
     "Henry's Law Constant",
     {[](const ChemParamsRec& c) { return c.HenryConst; }, ChemUnit::PaCubicMetrePerMol},
     {},
     Phase::None,
     true},
    {ChemRowId::LogKow,
     "log Kow",
     {[](const ChemParamsRec& c) { return c.LogKow; }, ChemUnit::None, Shown::TwoDecimals, true},
     {},
     Phase::None,
     true},
    {ChemRowId::WaterSolubility,
     "Water Solubility",
     {[](const ChemParamsRec& c) { return c.Solubility; }, ChemUnit::GramPerCubicMetre,
      Shown::Formatted, true},
     {[](const ChemParamsRec& c) { return c.SolubilityMol; }, ChemUnit::MolPerCubicMetre},
     Phase::None,
     true},
    {ChemRowId::VapourPressure,
     "Vapour Pressure",
     {[](const ChemParamsRec& c) { return c.VapPress; }, ChemUnit::Pascal, Shown::Formatted, true},
     {}},
    {ChemRowId::MeltingPoint,
     "Melting Point",
     {[](const ChemParamsRec& c) { return c.MeltPoint; }, ChemUnit::Celsius, Shown::Plain, true},
     {[](const ChemParamsRec& c) { return c.MeltPointK; }, ChemUnit::Kelvin, Shown::Plain},
     Phase::MeltingPoint},
    // A liquid's fugacity ratio is 1 in every number form.
    {ChemRowId::None,
     "Fugacity Ratio",
     {[](const ChemParamsRec& c) { return c.FugacityRatio; }},
     {},
     Phase::FollowsState,
     false,
     "1"},
    // A liquid's sub-cooled liquid vapour pressure is its own vapour pressure.
    {ChemRowId::None,
     "Sub-cooled Liquid VP",
     {[](const ChemParamsRec& c) { return IsSolid(c) ? c.SubCooledVP : c.VapPress; },
      ChemUnit::Pascal},
     {},
     Phase::FollowsState},
}};
} // namespace

std::string RowValueText(ChemOutput out, const ChemRow& row, const ChemValue& value,
                         const ChemParamsRec& chem)
{
    // A liquid text wins in every output form: a liquid's fugacity ratio reads "1" in the grid and
    // the file alike.
    if (const char* liquid = LiquidText(row, chem))
        return liquid;
    // The getter's result is read as a float before any formatting.
    const float v = value.of(chem);
    // File output ignores the row's display form and always uses PrintForm.
    if (out == ChemOutput::File)
        return PrintForm(v);
    switch (value.shown) {
    case Shown::Formatted:
        return FormatValue(v);
    case Shown::Plain:
        // Plain values stay plain only in the grid; the molar mass, for one, goes through
        // FormatValue in the other outputs.
        return out == ChemOutput::Grid ? PlainText(v) : FormatValue(v);
    case Shown::TwoDecimals:
        return TwoDecimals(v);
    case Shown::InCaption:
        // In the grid the value is plain text; elsewhere it is PrintForm, since the file case has
        // already returned above.
        return out == ChemOutput::Grid ? PlainText(v) : PrintForm(v);
    }
    return "";
}

namespace
{
// CoefText visits a ChemNumber, so it is a std::variant; Number lets each table lambda return that
// variant from whichever field type it reads.
template <class T> ChemNumber Number(T value)
{
    return value;
}

// Type 1 lists the water-based solid coefficients soil, sediment, suspended particles, then fish;
// only log Kow is entered.
constexpr CoefRow Type1Coefficients[] = {
    {ChemRowId::LogKow,
     "Log Octanol-Water",
     "log Kow",
     {[](const ChemParamsRec& c) { return Number(c.LogKow); }, true, true},
     {}},
    {ChemRowId::None,
     "Octanol-Water",
     "Kow",
     {[](const ChemParamsRec& c) { return Number(c.Kow); }},
     {}},
    {ChemRowId::None, "Organic Carbon-Water", "Koc", {}, {[](const ChemParamsRec& c) {
         // Koc fills only the second (L/kg) slot; the first has no getter and prints as "-".
         return Number(c.Koc);
     }}},
    {ChemRowId::None,
     "Air-Water",
     "Kaw",
     {[](const ChemParamsRec& c) { return Number(c.Kaw); }},
     {}},
    {ChemRowId::None,
     "Soil Solids-Water",
     "",
     {[](const ChemParamsRec& c) { return Number(c.KSoilWater); }},
     {[](const ChemParamsRec& c) { return Number(c.KdSoil); }}},
    {ChemRowId::None,
     "Sediment Solids-Water",
     "",
     {[](const ChemParamsRec& c) { return Number(c.KSedWater); }},
     {[](const ChemParamsRec& c) { return Number(c.KdSed); }}},
    {ChemRowId::None,
     "Susp. Particles-Water",
     "",
     {[](const ChemParamsRec& c) { return Number(c.KSuspWater); }},
     {[](const ChemParamsRec& c) { return Number(c.KdSusp); }}},
    {ChemRowId::None,
     "Fish-Water",
     "Kfw",
     {[](const ChemParamsRec& c) { return Number(c.Kfw); }},
     {[](const ChemParamsRec& c) { return Number(c.KdFish); }}},
    {ChemRowId::None,
     "Aerosol-Air",
     "Kqa",
     {[](const ChemParamsRec& c) { return Number(c.Kqa); }},
     {}},
};

// Type 2: the coefficients to water and the L/kg values are entered (and the aerosol-air ratio
// counts as entered, derived though it is); type 2 keeps its dimensionless fish-water value in
// KFishWater.
constexpr CoefRow Type2Coefficients[] = {
    {ChemRowId::AirWater,
     "Air-Water",
     "Kaw",
     {[](const ChemParamsRec& c) { return Number(c.Kaw); }, true},
     {}},
    {ChemRowId::AerosolWater,
     "Aerosol-Water",
     "Kqw",
     {[](const ChemParamsRec& c) { return Number(c.Kqw); }, true},
     {}},
    {ChemRowId::SuspendedWater,
     "Susp. Particles-Water",
     "",
     {[](const ChemParamsRec& c) { return Number(c.KSuspWater); }},
     {[](const ChemParamsRec& c) { return Number(c.KdSusp); }, true}},
    {ChemRowId::FishWater,
     "Fish-Water",
     "Kfw",
     {[](const ChemParamsRec& c) { return Number(c.KFishWater); }},
     {[](const ChemParamsRec& c) { return Number(c.KdFish); }, true}},
    {ChemRowId::SoilWater,
     "Soil Solids-Water",
     "",
     {[](const ChemParamsRec& c) { return Number(c.KSoilWater); }},
     {[](const ChemParamsRec& c) { return Number(c.KdSoil); }, true}},
    {ChemRowId::SedimentWater,
     "Sediment Solids-Water",
     "",
     {[](const ChemParamsRec& c) { return Number(c.KSedWater); }},
     {[](const ChemParamsRec& c) { return Number(c.KdSed); }, true}},
    {ChemRowId::None,
     "Aerosol-Air",
     "Kqa",
     {[](const ChemParamsRec& c) { return Number(c.Kqa); }, true},
     {}},
};

// Type 3: every coefficient to air is entered; there are no L/kg values.
constexpr CoefRow Type3Coefficients[] = {
    {ChemRowId::AerosolAir,
     "Aerosol-Air",
     "Kqa",
     {[](const ChemParamsRec& c) { return Number(c.Kqa); }, true},
     {}},
    {ChemRowId::WaterAir,
     "Water-Air",
     "Kwa",
     {[](const ChemParamsRec& c) { return Number(c.Kwa); }, true},
     {}},
    {ChemRowId::SuspendedAir,
     "Susp. Particles-Air",
     "",
     {[](const ChemParamsRec& c) { return Number(c.KSuspAir); }, true},
     {}},
    {ChemRowId::FishAir,
     "Fish-Air",
     "Kfa",
     {[](const ChemParamsRec& c) { return Number(c.Kfa); }, true},
     {}},
    {ChemRowId::SoilAir,
     "Soil Solids-Air",
     "",
     {[](const ChemParamsRec& c) { return Number(c.KSoilAir); }, true},
     {},
     "Soil-Air"},
    {ChemRowId::SedimentAir,
     "Sediment Solids-Air",
     "",
     {[](const ChemParamsRec& c) { return Number(c.KSedAir); }, true},
     {},
     "Sediment-Air"},
};

// Indexed by RowsOfType as type 1, type 2, type 3; types 2 and 3 bring no own-property rows.
const TypeRows TypeRowTables[] = {
    {Type1Rows, {Type1Coefficients, true, true}},
    {{}, {Type2Coefficients, true, false}},
    {{}, {Type3Coefficients, false, false}},
};
} // namespace

const TypeRows& RowsOfType(float type)
{
    // An exact float comparison: 2.0 picks index 1, while any other value, such as 0 or 2.5, falls
    // to the type 3 tables.
    return TypeRowTables[type == 1 ? 0 : type == 2 ? 1 : 2];
}

std::string CoefText(ChemOutput out, const CoefValue& value, const ChemParamsRec& chem)
{
    // A slot with no getter, like type 3's second slots, prints "-".
    if (!value.of)
        return "-";
    // std::visit hands the lambda whichever alternative the getter returned. File output prints it
    // with PrintForm; otherwise it shows two decimals when the slot is marked, through a double,
    // and FormatValue when it is not.
    return std::visit(
        [out, &value](auto v) {
            if (out == ChemOutput::File)
                return PrintForm(v);
            return value.twoDecimals ? TwoDecimals(double(v)) : FormatValue(v);
        },
        value.of(chem));
}
