/*
 * Builds the cell texts of the results window's grids from the records. Each function first fills
 * the captions and the values that no switch governs. It fills the cells a unit switch owns only
 * when that switch's choice is given, so `UnitCellsEmpty` leaves them blank. The `*UnitCell`,
 * `LossTimeCell` and `LossRateCell` predicates name the cells written under each switch, so the
 * window can rewrite just those cells when the switch changes. `Pick` chooses among per-unit
 * values by the enumerator's index. `EntryOf` supplies a time column's heading and conversion.
 * Each compartment grid puts `CompartmentRows` entry k in row k+2.
 */
#include "model/resultsgrids.h"

#include "model/compartmentrows.h"
#include "model/format.h"
#include "model/typeunits.h"

namespace
{
// Row captions of the per-compartment grids: the compartments carried by air or water indented.
std::string Name(const CompartmentRow& row)
{
    return RowName(row, 0, 2);
}

// Of the values the records hold for a switch's choices (kg and mol), the one that `unit` shows:
// one value for each choice, in the order of the choices.
template <class Unit, class T, class... More> T Pick(Unit unit, T first, More... more)
{
    // `ChoiceCount` is 0 for any unit kind without its own specialization, such as `TimeUnit`, so
    // this assertion can never hold for them. Time columns therefore go through `EntryOf` and
    // never `Pick`.
    static_assert(1 + sizeof...(More) == ChoiceCount<Unit>,
                  "a value for each choice of the switch");
    // The arguments are taken by value, so string literals of different lengths decay to `const
    // char*` and share one element type.
    const std::array<T, 1 + sizeof...(More)> values{first, more...};
    // Indexing by the enumerator's value relies on enumerator i being choice i, which the header's
    // `EveryChoicePlaced` assertions check for each switch table.
    return values[std::size_t(unit)];
}

// The entry of a switch's table that chooses `unit` (entry i chooses enumerator i).
template <class Unit, size_t N>
const UnitChoice<Unit>& EntryOf(const std::array<UnitChoice<Unit>, N>& choices, Unit unit)
{
    // The table's entry carries the column heading and the conversion, so adding a time choice
    // needs no change in the functions that call this.
    return choices[size_t(unit)];
}
} // namespace

std::string InHours(const HeldTime& time)
{
    return FormatValue(time.hours);
}

std::string InDays(const HeldTime& time)
{
    // The lambda is instantiated for both alternatives of the variant: a float for the half-lives,
    // or the held text for the residence times.
    return std::visit([](auto days) { return FormatValue(days); }, time.days);
}

std::string FugacityLine(const SimulationRecords& r)
{
    // With a type 2 chemical this gives "Aquivalence:  <value> mol/m³"; otherwise it gives
    // "Fugacity:  <value> Pa".
    return FugacityName(r) + ":  " + FormatValue(r.part.Fugacity) + " " + FugacityUnit(r);
}

std::array<GridTexts, 3> MassBalanceTexts(const SimulationRecords& r,
                                          std::optional<AmountUnit> unit)
{
    const EmisParamsRec& e = r.emis;
    const MassBalanceRec& m = r.mass;
    // The sizes are rows by columns: inputs 4×5, losses 6×5, totals 2×3, matching the largest
    // `Set` indices below.
    std::array<GridTexts, 3> t{GridTexts(4, 5), GridTexts(6, 5), GridTexts(2, 3)};

    GridTexts& in = t[0];
    in.Set(0, 1, "Emission");
    in.Set(0, 2, "Inflow Air");
    in.Set(0, 3, "Inflow Water");
    in.Set(0, 4, "Total");
    // Row 3 holds the inflow concentrations in ng, which no switch governs. Index 1 feeds the
    // Inflow Air column (ng/m³) and index 2 the Inflow Water column (ng/L).
    in.Set(3, 0, "Concentration");
    in.Set(3, 1, "-");
    in.Set(3, 2, FormatValue(e.InflowConcNg[1]) + " ng/" + CubicMetres(r));
    in.Set(3, 3, FormatValue(e.InflowConcNg[2]) + " ng/L");
    in.Set(3, 4, "-");

    GridTexts& loss = t[1];
    loss.Set(0, 1, "Loss Rate");
    loss.Set(0, 2, "D Value ");
    loss.Set(0, 3, "Res. Time");
    loss.Set(0, 4, "Res. Time");
    loss.Set(1, 2, DValueUnit(r));
    loss.Set(1, 3, "h");
    loss.Set(1, 4, "d");
    loss.Set(2, 0, "Advection");
    loss.Set(3, 0, "Reaction");
    loss.Set(4, 0, "Overall");
    loss.Set(2, 2, FormatValue(m.TotalDAdv));
    loss.Set(3, 2, FormatValue(m.TotalDReact));
    loss.Set(4, 2, FormatValue(m.TotalD));
    loss.Set(2, 3, FormatValue(m.ResTimeAdvH));
    loss.Set(3, 3, FormatValue(m.ResTimeReactH));
    loss.Set(4, 3, FormatValue(m.ResTimeOverallH));
    loss.Set(2, 4, FormatValue(m.ResTimeAdvD));
    loss.Set(3, 4, FormatValue(m.ResTimeReactD));
    loss.Set(4, 4, FormatValue(m.ResTimeOverallD));

    GridTexts& tot = t[2];
    tot.Set(0, 0, "Total of VZ Products");
    tot.Set(0, 1, FormatValue(m.TotalVZ));
    tot.Set(0, 2, VZUnit(r));

    // Without a choice, the cells that `MassBalanceUnitCell` names stay empty until the window
    // writes them from the switch.
    if (!unit)
        return t;
    const AmountUnit u = *unit;
    // For kg with the cubed sign this is " kg/m³", appended straight after the number in row 2.
    const std::string concUnit = Pick(u, " kg/", " mol/") + CubicMetres(r);
    in.Set(1, 0, Pick(u, "Rate  (kg/h)", "Rate   (mol/h)"));
    in.Set(1, 1, FormatValue(Pick(u, e.EmisRateKg, e.EmisRateMol)));
    in.Set(1, 2, FormatValue(Pick(u, m.InflowRateKg[1], m.InflowRateMol[1])));
    in.Set(1, 3, FormatValue(Pick(u, m.InflowRateKg[2], m.InflowRateMol[2])));
    in.Set(1, 4, FormatValue(Pick(u, m.TotalInputRateKg, m.TotalInputRateMol)));
    in.Set(2, 0, "Concentration");
    in.Set(2, 1, "-");
    in.Set(2, 2, FormatValue(Pick(u, e.InflowConcKg[1], e.InflowConcMol[1])) + concUnit);
    in.Set(2, 3, FormatValue(Pick(u, e.InflowConcKg[2], e.InflowConcMol[2])) + concUnit);
    in.Set(2, 4, "-");

    loss.Set(1, 1, Pick(u, "kg/h", "mol/h"));
    loss.Set(2, 1, FormatValue(Pick(u, m.TotalAdvRateKg, m.TotalAdvRateMol)));
    loss.Set(3, 1, FormatValue(Pick(u, m.TotalReactRateKg, m.TotalReactRateMol)));
    loss.Set(4, 1, FormatValue(Pick(u, m.TotalLossRateKg, m.TotalLossRateMol)));

    tot.Set(1, 0, "Total Amount of Chemical in System");
    tot.Set(1, 1, FormatValue(Pick(u, m.TotalAmountKg, m.TotalAmountMol)));
    tot.Set(1, 2, Pick(u, "kg", "mol"));
    return t;
}

// This must name the cells `MassBalanceTexts` writes after its unit check: inputs rows 1 and 2
// (the rates and the kg/mol concentrations with their captions), losses column 1 rows 1 to 4, and
// totals row 1.
bool MassBalanceUnitCell(int grid, int row, int col)
{
    switch (grid) {
    case 0:
        return row == 1 || row == 2;
    case 1:
        return col == 1 && row >= 1 && row <= 4;
    case 2:
        return row == 1;
    default:
        return false;
    }
}

GridTexts PhasePropertiesTexts(const SimulationRecords& r, std::optional<ConcAmtUnit> concAmt)
{
    const PartitionResultsRec& p = r.part;
    // There are 9 rows: the headings, the units and the seven compartment rows. There are 8
    // columns: name, Z, VZ, amount, amount %, concentration, ng concentration and its unit.
    GridTexts t(9, 8);
    t.Set(0, 1, "Z Value");
    t.Set(0, 2, "VZ");
    t.Set(0, 3, "Amount");
    t.Set(0, 4, "Amount");
    t.Set(0, 5, "Conc.");
    t.Set(0, 6, "Conc.");
    t.Set(1, 1, ZValueUnit(r));
    t.Set(1, 2, VZUnit(r));
    t.Set(1, 4, "%");
    t.Set(1, 6, "Alt. Units");
    // `cr.comp` indexes the per-compartment arrays, so the row order follows `CompartmentRows` and
    // not the compartments' own indices.
    for (int k = 0; k < 7; ++k) {
        const int row = k + 2;
        const CompartmentRow& cr = CompartmentRows[size_t(k)];
        const int c = cr.comp;
        t.Set(row, 0, Name(cr));
        t.Set(row, 1, FormatValue(p.Z[size_t(c)]));
        t.Set(row, 2, FormatValue(p.VZ[size_t(c)]));
        t.Set(row, 4, FormatValue(p.AmountPct[size_t(c)]));
        t.Set(row, 6, FormatValue(p.ConcNg[size_t(c)]));
        t.Set(row, 7, " " + TraceUnit(cr, r));
    }
    if (!concAmt)
        return t;
    const ConcAmtUnit u = *concAmt;
    t.Set(1, 3, Pick(u, "kg", "mol"));
    // The Mass choice shows amounts in kg but concentrations in g/m³, as its option caption "g/m³,
    // kg" says.
    t.Set(1, 5, Pick(u, "g/", "mol/") + CubicMetres(r));
    for (int k = 0; k < 7; ++k) {
        const size_t c = size_t(CompartmentRows[size_t(k)].comp);
        t.Set(k + 2, 3, FormatValue(Pick(u, p.AmountKg[c], p.AmountMol[c])));
        t.Set(k + 2, 5, FormatValue(Pick(u, p.ConcG[c], p.ConcMol[c])));
    }
    return t;
}

bool PhasePropertiesUnitCell(int row, int col)
{
    // Row 1 holds the two unit captions and rows 2 to 8 the seven compartments written under the
    // switch.
    return (col == 3 || col == 5) && row >= 1 && row <= 8;
}

namespace
{
// The frame the advection and reaction grids share: captions, units row, TOTAL row.
GridTexts LossGrid(const SimulationRecords& r, const char* timeHeading, const char* col2Heading,
                   std::string col2Unit, const char* shareHeading)
{
    // There are 11 rows: headings, units, the compartments in rows 2 to 8, row 9 left empty, and
    // TOTAL in row 10. The columns are name, time, column-2 value, D value, rate and share.
    GridTexts t(11, 6);
    t.Set(0, 1, timeHeading);
    t.Set(0, 2, col2Heading);
    t.Set(0, 3, "D Value");
    t.Set(0, 4, "Rate");
    t.Set(0, 5, shareHeading);
    t.Set(1, 2, std::move(col2Unit));
    t.Set(1, 3, DValueUnit(r));
    t.Set(1, 5, "Losses");
    for (int k = 0; k < 7; ++k)
        t.Set(k + 2, 0, Name(CompartmentRows[size_t(k)]));
    t.Set(10, 0, "TOTAL");
    // The TOTAL row's time and rate cells are written by the callers, and only under their
    // switches.
    t.Set(10, 2, "-");
    t.Set(10, 3, "-");
    return t;
}

} // namespace

GridTexts AdvectionTexts(const SimulationRecords& r, std::optional<TimeUnit> resTime,
                         std::optional<RateUnit> rate)
{
    const LossResultsRec& l = r.loss;
    GridTexts t = LossGrid(r, "Res. Time", "Flow Rate", CubicMetres(r) + "/h", "% of Total");
    for (int k = 0; k < 7; ++k) {
        const int row = k + 2;
        const size_t c = size_t(CompartmentRows[size_t(k)].comp);
        // Soil has no advection.
        const bool soil = CompartmentRows[size_t(k)].flow == 0;
        t.Set(row, 2, soil ? std::string("-") : FormatValue(l.FlowRate[c]));
        t.Set(row, 3, soil ? std::string("-") : FormatValue(l.DAdv[c]));
        t.Set(row, 5, soil ? std::string("-") : FormatValue(l.AdvPct[c]));
    }
    // The share is taken from the kg totals whatever the rate switch shows, since a ratio of rates
    // does not depend on their unit.
    t.Set(10, 5, FormatValue(LossShare(r.mass.TotalAdvRateKg, r.mass.TotalLossRateKg)));

    // The residence time of a row is that of the flow carrying it: air for aerosol, water for
    // suspended particles and fish, burial for sediment.
    if (resTime) {
        const UnitChoice<TimeUnit>& u = EntryOf(AdvResTimeUnits, *resTime);
        t.Set(1, 1, u.heading);
        for (int k = 0; k < 7; ++k) {
            // `flow` indexes the environment's residence times, not the compartment arrays; slot 0
            // is a row with no carrying flow, which shows "-".
            const size_t slot = size_t(CompartmentRows[size_t(k)].flow);
            // The days of a residence time are held as a text.
            t.Set(k + 2, 1,
                  slot == 0
                      ? std::string("-")
                      : u.shown({r.env.ResTimeH[slot], std::string_view(r.env.ResTimeD[slot])}));
        }
        t.Set(10, 1, "-");
    }
    if (rate) {
        // `ChoiceCount<RateUnit>` follows `AdvRateUnits`, and the header asserts both rate tables
        // have the same size, so these values serve both loss tabs.
        t.Set(1, 4, Pick(*rate, "kg/h", "mol/h"));
        for (int k = 0; k < 7; ++k) {
            const CompartmentRow& cr = CompartmentRows[size_t(k)];
            const size_t c = size_t(cr.comp);
            t.Set(k + 2, 4,
                  cr.flow == 0 ? std::string("-")
                               : FormatValue(Pick(*rate, l.AdvRateKg[c], l.AdvRateMol[c])));
        }
        // The total comes from the mass balance record rather than a sum of the rows above.
        t.Set(10, 4, FormatValue(Pick(*rate, r.mass.TotalAdvRateKg, r.mass.TotalAdvRateMol)));
    }
    return t;
}

GridTexts ReactionTexts(const SimulationRecords& r, std::optional<TimeUnit> halfLife,
                        std::optional<RateUnit> rate)
{
    const LossResultsRec& l = r.loss;
    GridTexts t = LossGrid(r, "Half-Life", "Rate Constant", "1/h", "% of Total ");
    for (int k = 0; k < 7; ++k) {
        const size_t c = size_t(CompartmentRows[size_t(k)].comp);
        t.Set(k + 2, 2, FormatValue(l.RateConst[c]));
        t.Set(k + 2, 3, FormatValue(l.DReact[c]));
        t.Set(k + 2, 5, FormatValue(l.ReactPct[c]));
    }
    // The reaction share divides before it multiplies, unlike the other shares of all losses: the
    // last digit can differ.
    const double total = r.mass.TotalLossRateKg;
    // A zero total loss rate shows 0 instead of dividing by zero. For example, 3 kg/h of reaction
    // out of 12 kg/h of losses gives 3 / 12 × 100 = 25.
    t.Set(10, 5, FormatValue(total == 0 ? 0.0 : r.mass.TotalReactRateKg / total * 100));
    if (halfLife) {
        const UnitChoice<TimeUnit>& u = EntryOf(ReactHalfLifeUnits, *halfLife);
        t.Set(1, 1, u.heading);
        for (int k = 0; k < 7; ++k) {
            const size_t c = size_t(CompartmentRows[size_t(k)].comp);
            // Half-lives are indexed by compartment, so unlike residence times every row gets a
            // value. The days alternative is the float that the record holds.
            t.Set(k + 2, 1, u.shown({r.chem.HalfLifeH[c], r.chem.HalfLifeD[c]}));
        }
        t.Set(10, 1, "-");
    }
    if (rate) {
        t.Set(1, 4, Pick(*rate, "kg/h", "mol/h"));
        for (int k = 0; k < 7; ++k) {
            const size_t c = size_t(CompartmentRows[size_t(k)].comp);
            t.Set(k + 2, 4, FormatValue(Pick(*rate, l.ReactRateKg[c], l.ReactRateMol[c])));
        }
        t.Set(10, 4, FormatValue(Pick(*rate, r.mass.TotalReactRateKg, r.mass.TotalReactRateMol)));
    }
    return t;
}

bool LossTimeCell(int row, int col)
{
    // Both loss grids come from `LossGrid` with the same layout, so one predicate serves both. It
    // skips the headings row 0 and the empty row 9.
    return col == 1 && ((row >= 1 && row <= 8) || row == 10);
}
bool LossRateCell(int row, int col)
{
    return col == 4 && ((row >= 1 && row <= 8) || row == 10);
}
