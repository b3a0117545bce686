#include "model/compartmentrows.h"
#include "model/derivedvalues.h"
#include "model/resultsgrids.h"
#include "model/typeunits.h"
#include "report/reportlines.h"
#include "report/reportpages.h"

#include <algorithm>
#include <array>

using namespace report;

namespace
{

// One row of the environment table; the user entered the values printed in italics: the
// volumes, the densities but those of air and water, the organic carbon and fish lipid, and each
// flow's residence time in hours on the row of its own medium.
void EnvironmentRow(ReportPrinter& p, const CompartmentRow& r, const EnvParamsRec& e)
{
    const size_t slot = size_t(r.comp);
    // The air density alone has a fixed three decimals, as the environment window shows a row.
    const QString density =
        r.comp == Air ? Q(AirDensityRowCaption(e.Density[Air])) : F(e.Density[slot]);
    const float* carbon = OrganicCarbon(e, r.comp);
    const bool flows = r.flow != 0;
    const QString resH = flows ? F(e.ResTimeH[size_t(r.flow)]) : QStringLiteral("-");
    const QString resD = flows ? F(e.ResTimeD[size_t(r.flow)]) : QStringLiteral("-");
    Line(p, {{Margin, Q(RowName(r, 0, 4))},
             {25, F(e.Volume[slot]), true},
             {40, density, r.comp != Air && r.comp != Water},
             {55, carbon ? F(*carbon) : QStringLiteral("-"), carbon != nullptr},
             {70, resH, flows && !r.carried},
             {85, resD}});
}

// Prints a row of a grid table at the print columns of its columns 0, 1, ...; the columns listed
// in `italic` print in italics.
void GridRow(ReportPrinter& p, const GridTexts& t, int row, std::initializer_list<int> columns,
             std::initializer_list<int> italic = {})
{
    int col = 0;
    for (int at : columns) {
        const bool input = std::find(italic.begin(), italic.end(), col) != italic.end();
        Put(p, {at, Q(t.At(row, col)), input});
        ++col;
    }
    p.EndLine();
}

void MassBalanceTable(ReportPrinter& p, const SimulationRecords& records)
{
    // The grids' tables in kg and in mol: inputs, losses, totals.
    const std::array<GridTexts, 3> kg = MassBalanceTexts(records, AmountUnit::Kg);
    const std::array<GridTexts, 3> mol = MassBalanceTexts(records, AmountUnit::Mol);
    const GridTexts& in = kg[0];
    const std::initializer_list<int> inCols = {Margin, 25, 40, 60, 80};
    SubHead(p, "Mass Balance");
    Blank(p);
    Line(p,
         {{25, Q(in.At(0, 1))}, {40, Q(in.At(0, 2))}, {60, Q(in.At(0, 3))}, {80, Q(in.At(0, 4))}});
    GridRow(p, in, 1, inCols, {1});
    const GridTexts& inMol = mol[0];
    Line(p, {{Margin, "Rate  (mol/h)"},
             {25, Q(inMol.At(1, 1)), true},
             {40, Q(inMol.At(1, 2))},
             {60, Q(inMol.At(1, 3))},
             {80, Q(inMol.At(1, 4))}});
    GridRow(p, in, 2, inCols);
    GridRow(p, inMol, 2, inCols);
    GridRow(p, in, 3, inCols, {2, 3});
    Blank(p);

    const GridTexts& loss = kg[1];
    const GridTexts& lossMol = mol[1];
    Line(p, {{25, "Loss Rate"},
             {40, "Loss Rate"},
             {55, "D Value"},
             {75, "Res. Time"},
             {90, "Res. Time"}});
    // The units row, then advection, reaction and overall.
    for (int row = 1; row <= 4; ++row)
        Line(p, {{Margin, Q(loss.At(row, 0))},
                 {25, Q(loss.At(row, 1))},
                 {40, Q(lossMol.At(row, 1))},
                 {55, Q(loss.At(row, 2))},
                 {75, Q(loss.At(row, 3))},
                 {90, Q(loss.At(row, 4))}});
    Blank(p);
    const GridTexts& tot = kg[2];
    Line(p, {{Margin, Q(tot.At(0, 0))}, {50, Q(tot.At(0, 1) + " " + VZUnit(records))}});
    Line(p, {{Margin, Q(tot.At(1, 0))},
             {50, Q(tot.At(1, 1) + " " + tot.At(1, 2))},
             {72, Q(mol[2].At(1, 1) + " " + mol[2].At(1, 2))}});
}

void PhaseProperties(ReportPrinter& p, const SimulationRecords& records)
{
    // The grid's table with amounts and concentrations in kg and g/m3, and in mol and mol/m3.
    const GridTexts mass = PhasePropertiesTexts(records, ConcAmtUnit::Mass);
    const GridTexts mol = PhasePropertiesTexts(records, ConcAmtUnit::Mole);
    const QString cub = Cubed(records);
    SubHead(p, "Phase Properties");
    Blank(p);
    Line(p, {{25, "Z Value"},
             {37, "VZ"},
             {49, "Amount"},
             {61, "Amount"},
             {73, "Amount"},
             {85, "Conc."},
             {97, "Conc."},
             {109, "Conc."}});
    Line(p, {{25, Q(ZValueUnit(records, UnitWidth::Short))},
             {37, Q(VZUnit(records))},
             {49, "kg"},
             {61, "  mol"},
             {73, "   %"},
             {85, "g/m" + cub},
             {97, "mol/m" + cub},
             {109, "Alt. Units"}});
    // Row by row in display order, each with the unit of its own concentration.
    for (size_t k = 0; k < CompartmentRows.size(); ++k) {
        const int row = int(k) + 2;
        Line(p, {{Margin, Q(RowName(CompartmentRows[k], 0, 4))},
                 {25, Q(mass.At(row, 1))},
                 {37, Q(mass.At(row, 2))},
                 {49, Q(mass.At(row, 3))},
                 {61, Q(mol.At(row, 3))},
                 {73, Q(mass.At(row, 4))},
                 {85, Q(mass.At(row, 5))},
                 {97, Q(mol.At(row, 5))},
                 {109, Q(mass.At(row, 6))},
                 {121, Q(TraceUnit(CompartmentRows[k], records))}});
    }
}

} // namespace

void PrintReportPage2(ReportPrinter& p, const SimulationRecords& records)
{
    const QString cub = Cubed(records);
    StartPage(p);
    Line(p, {{116, "Page 2 of 3"}});
    Blank(p);
    p.SetSize(12);
    Line(p, {{Margin, "ENVIRONMENTAL PARAMETERS"}});
    p.SetSize(10);
    Blank(p);
    Line(p,
         {{25, "Volume"}, {40, "Density"}, {55, "Organic"}, {70, "Res. Time"}, {85, "Res.Time"}});
    Line(p, {{25, "m" + cub}, {40, "kg/m" + cub}, {55, "Carbon g/g"}, {70, "h"}, {85, "d"}});
    for (const CompartmentRow& r : CompartmentRows)
        EnvironmentRow(p, r, records.env);
    Blank(p, 2);

    p.SetSize(12);
    Line(p, {{Margin, "RESULTS"}});
    Blank(p);
    p.SetSize(10);
    Line(p, {{Margin, Q(FugacityLine(records))}});
    Blank(p);
    MassBalanceTable(p, records);
    Blank(p, 2);
    PhaseProperties(p, records);
    Blank(p);
    Line(p, {{Margin, Q(FugacityLine(records))}});
    Blank(p);
}
