#include "model/compartmentrows.h"
#include "model/resultsgrids.h"
#include "model/typeunits.h"
#include "report/reportlines.h"
#include "report/reportpages.h"

#include <array>

using namespace report;

namespace
{

// The seven columns of both loss tables.
using Columns = std::array<int, 7>;
constexpr Columns LossColumns = {28, 42, 53, 68, 83, 98, 112};
// The advection table's captions: "Flow Rate" one column right of its values, so that it stands
// clear of the "Res. Time" before it.
constexpr Columns AdvectionCaptionColumns = {28, 42, 54, 68, 83, 98, 112};

// One line of a loss table: its name at the margin (the caption lines have none), then a text
// in each column; the first column is the table's input value and prints in italics where
// `firstIsInput`.
void LossLine(ReportPrinter& p, const QString& name, const std::array<QString, 7>& cells,
              bool firstIsInput = false, const Columns& columns = LossColumns)
{
    if (!name.isEmpty()) {
        p.SetX(LeftMargin);
        p.Text(name);
    }
    for (size_t k = 0; k < cells.size(); ++k) {
        p.Col(columns[k]);
        const bool italic = firstIsInput && k == 0;
        if (italic)
            p.SetItalic(true);
        p.Text(cells[k]);
        if (italic)
            p.SetItalic(false);
    }
    p.EndLine();
}

// A compartment's line from the grid's table in hours and kg (`first`) and in days and mol
// (`second`): both times, the grid's third and fourth columns, both rates and the share.
void GridLossLine(ReportPrinter& p, const GridTexts& first, const GridTexts& second, int row,
                  bool firstIsInput)
{
    const auto at = [](const GridTexts& t, int r, int c) { return Q(t.At(r, c)); };
    LossLine(p, Q(RowName(CompartmentRows[size_t(row - 2)], 0, 4)),
             {at(first, row, 1), at(second, row, 1), at(first, row, 2), at(first, row, 3),
              at(first, row, 4), at(second, row, 4), at(first, row, 5)},
             firstIsInput);
}

// The head of a loss table: the sub-head, a blank line and the two caption lines.
void LossHead(ReportPrinter& p, const QString& title, const std::array<QString, 7>& captions,
              const std::array<QString, 7>& units, const Columns& captionColumns = LossColumns)
{
    SubHead(p, title);
    Blank(p);
    LossLine(p, QString(), captions, false, captionColumns);
    LossLine(p, QString(), units);
}

// A table's TOTAL row after a blank line: its rates and its share of all losses (`lossKg`),
// computed from the kg totals.
void TotalRow(ReportPrinter& p, double rateKg, double rateMol, double lossKg)
{
    Blank(p);
    const double share = LossShare(rateKg, lossKg);
    LossLine(p, " TOTAL", {"-", "-", "-", "-", F(rateKg), F(rateMol), F(share)});
}

void Advection(ReportPrinter& p, const SimulationRecords& records)
{
    const GridTexts hours = AdvectionTexts(records, TimeUnit::Hours, RateUnit::KgPerHour);
    const GridTexts days = AdvectionTexts(records, TimeUnit::Days, RateUnit::MolPerHour);
    LossHead(
        p, "Advection",
        {"Res. Time", "Res. Time", "Flow Rate", "D Value", "Rate", "Rate", "% of Total"},
        {"h", "d", "m" + Cubed(records) + "/h", Q(DValueUnit(records)), "kg/h", "mol/h", "Losses"},
        AdvectionCaptionColumns);
    // Soil, which no flow carries, prints dashes only and upright.
    for (size_t k = 0; k < CompartmentRows.size(); ++k)
        GridLossLine(p, hours, days, int(k) + 2, CompartmentRows[k].flow != 0);
    const MassBalanceRec& m = records.mass;
    TotalRow(p, m.TotalAdvRateKg, m.TotalAdvRateMol, m.TotalLossRateKg);
}

void Reaction(ReportPrinter& p, const SimulationRecords& records)
{
    const GridTexts hours = ReactionTexts(records, TimeUnit::Hours, RateUnit::KgPerHour);
    const GridTexts days = ReactionTexts(records, TimeUnit::Days, RateUnit::MolPerHour);
    LossHead(p, "Reaction",
             {"Half-Life", "Half-Life", "Rate Const.", "D Value", "Rate", "Rate", "% of Total"},
             {"h", "d", "1/h", Q(DValueUnit(records)), "kg/h", "mol/h", "Losses"});
    for (size_t k = 0; k < CompartmentRows.size(); ++k)
        GridLossLine(p, hours, days, int(k) + 2, true);
    const MassBalanceRec& m = records.mass;
    TotalRow(p, m.TotalReactRateKg, m.TotalReactRateMol, m.TotalLossRateKg);
}

} // namespace

void PrintReportPage3(ReportPrinter& p, const SimulationRecords& records)
{
    StartPage(p);
    Line(p, {{116, "Page 3 of 3"}});
    Blank(p);
    Advection(p, records);
    Blank(p, 2);
    Reaction(p, records);
    Blank(p);
}
