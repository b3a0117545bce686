#include "model/chemrows.h"
#include "model/compartmentrows.h"
#include "model/derivedvalues.h"
#include "report/datetext.h"
#include "report/reportlines.h"
#include "report/reportpages.h"

#include <QDateTime>

#include <span>

using namespace report;

namespace
{

// A chemical row: the caption at the left margin (the rows that follow the chemical's state at col
// 10, and the melting point there too when the chemical is solid), col 39 the value with its unit,
// in italics when entered, col 61 the second value with its unit.
void ChemLine(ReportPrinter& p, const ChemRow& row, const SimulationRecords& records)
{
    const ChemParamsRec& c = records.chem;
    const auto value = [&](const ChemValue& v) {
        const std::string unit = UnitText(v.unit, records);
        return Q(RowValueText(ChemOutput::Page, row, v, c) + (unit.empty() ? "" : " " + unit));
    };
    const bool indented =
        row.phase == Phase::FollowsState || (row.phase == Phase::MeltingPoint && IsSolid(c));
    Put(p, {indented ? 10 : Margin, row.caption});
    Put(p, {39, value(row.first), row.first.input});
    if (row.second.of)
        Put(p, {61, value(row.second), row.second.input});
    p.EndLine();
}

// The rows in order, an empty line after each spaced one.
void ChemLines(ReportPrinter& p, std::span<const ChemRow> rows, const SimulationRecords& records)
{
    for (const ChemRow& row : rows) {
        ChemLine(p, row, records);
        if (row.spaced)
            Blank(p);
    }
}

// The coefficients of the chemical's type: the column heads, then per row the name, col 32 the
// symbol, col 47 the dimensionless value and col 79 the value in L/kg, the entered values in
// italics.
void Coefficients(ReportPrinter& p, const CoefTable& table, const ChemParamsRec& c)
{
    Put(p, {47, "Dimensionless"});
    if (table.perKgColumn)
        Put(p, {79, "L/kg"});
    p.EndLine();
    // A cell without text prints nothing, not even its column move.
    const auto cell = [&p](int col, const std::string& text, bool italic) {
        if (!text.empty())
            Put(p, {col, Q(text), italic});
    };
    for (const CoefRow& row : table.rows) {
        cell(Margin, row.name, false);
        cell(32, row.symbol, false);
        cell(47, CoefText(ChemOutput::Page, row.dimensionless, c),
             row.dimensionless.of && row.dimensionless.input);
        if (table.perKgColumn)
            cell(79, CoefText(ChemOutput::Page, row.perKg, c), row.perKg.of && row.perKg.input);
        p.EndLine();
    }
}

} // namespace

void PrintReportPage1(ReportPrinter& p, const SimulationRecords& records, bool withDate,
                      const QDateTime& now)
{
    const ChemParamsRec& c = records.chem;
    const SimulationIdRec& sim = records.sim;
    const TypeRows& typeRows = RowsOfType(c.ChemType);
    StartPage(p);
    p.SetSize(14);
    Line(p, {{Margin, "Tarnel Model"}});
    p.SetSize(10);
    Line(p, {{Margin, Q(records.setup.VersionText) + ", " + Q(records.setup.VersionDate) + "."}});
    Line(p, {{Margin, "Input values are in italics.", true}});
    Blank(p);
    if (!sim.SimName.empty())
        Line(p, {{Margin, "Simulation ID:  "}, {Joined, Q(sim.SimName), true}});
    if (!sim.SimComments.empty())
        Line(p,
             {{Margin, "Additional Description/Comments:  "}, {Joined, Q(sim.SimComments), true}});
    if (withDate)
        Line(p,
             {{Margin, "Date:  " + DateText(now.date())}, {45, "Time:  " + TimeText(now.time())}});
    Blank(p);

    p.SetSize(12);
    Line(p, {{Margin, "CHEMICAL NAME:"}, {40, Q(c.ChemName), true}});
    Line(p, {{Margin, "ENVIRONMENT NAME:"}, {40, Q(records.env.EnvName), true}});
    Blank(p, 2);
    Line(p, {{Margin, "CHEMICAL PARAMETERS"}});
    Blank(p);
    p.SetSize(10);
    ChemLines(p, CommonChemRows, records);
    if (!typeRows.own.empty()) {
        Blank(p);
        ChemLines(p, typeRows.own, records);
    }
    Blank(p, 2);

    SubHead(p, "Half-Lives");
    Line(p, {{47, "h"}, {79, "d"}});
    for (const CompartmentRow& r : CompartmentRows)
        Line(p, {{Margin, Q(RowName(r, 0, 4))},
                 {47, F(c.HalfLifeH[size_t(r.comp)]), true},
                 {79, F(c.HalfLifeD[size_t(r.comp)])}});
    Blank(p, 2);

    SubHead(p, "Partition Coefficients");
    Coefficients(p, typeRows.coefficients, c);
    Blank(p);
}
