#include "model/compartmentrows.h"
#include "model/convert.h"
#include "model/derivedvalues.h"
#include "model/paramgrids.h"
#include "report/datetext.h"
#include "report/reportlines.h"
#include "report/reportpages.h"

#include <QDateTime>

using namespace report;

namespace
{

// Henry's law constant to the sub-cooled liquid vapour pressure, for a type 1 chemical.
void Type1Block(ReportPrinter& p)
{
    const ResultRecords records;
    const ChemParamsRec& c = records.chem;
    const QString cub = Cubed();
    Blank(p);
    Line(p, {{Margin, "Henry's Law Constant"}, {39, F(c.HenryConst) + " Pa.m" + cub + "/mol"}});
    Blank(p);
    Line(p, {{Margin, "log Kow"}, {39, Q(LogKowText(c)), true}});
    Blank(p);
    Line(p, {{Margin, "Water Solubility"},
             {39, F(c.Solubility) + " g/m" + cub, true},
             {61, F(c.SolubilityMol) + " mol/m" + cub}});
    Blank(p);
    Line(p, {{Margin, "Vapour Pressure"}, {39, F(c.VapPress) + " Pa", true}});
    // Equal temperatures count as liquid.
    const bool solid = IsSolid(c);
    const QString melting = F(c.MeltPoint) + " " + Degree() + "C";
    Line(p, {{solid ? 10 : Margin, "Melting Point"},
             {39, melting, true},
             {61, F(c.MeltPointK) + " K"}});
    Line(p, {{10, "Fugacity Ratio"}, {39, Q(FugacityRatioText(c, FormatValue))}});
    Line(p, {{10, "Sub-cooled Liquid VP"}, {39, F(SubCooledLiquidVP(c)) + " Pa"}});
}

// The partition coefficient cells the user enters, printed in italics: for type 1 log Kow, for
// type 2 the air-water, aerosol-water and aerosol-air ratios and the four L/kg values, for type 3
// every ratio. Rows and columns are those of the coefficient grid.
bool CoefficientIsInput(float type, int row, int col)
{
    if (type == 1)
        return row == 2 && col == 3;
    if (type == 2)
        return col == 3 ? row == 2 || row == 3 || row == 8 : col == 4 && row >= 4 && row <= 7;
    return col == 3 && row >= 2;
}

// The rows of the coefficient grid: name, symbol, dimensionless value, value in L/kg.
void Coefficients(ReportPrinter& p)
{
    const float type = ResultRecords{}.chem.ChemType;
    const GridTexts t = type == 1   ? PartCoefTextsT1()
                        : type == 2 ? PartCoefTextsT2()
                                    : PartCoefTextsT3();
    // Where the grid's columns 1 to 4 print.
    constexpr int kColumns[5] = {0, Margin, 32, 47, 79};
    for (int row = 1; row < t.Rows(); ++row) {
        for (int col = 1; col <= 4; ++col)
            if (!t.At(row, col).empty())
                Put(p, {kColumns[col], Q(t.At(row, col)), CoefficientIsInput(type, row, col)});
        p.EndLine();
    }
}

} // namespace

void PrintReportPage1(ReportPrinter& p, bool withDate, const QDateTime& now)
{
    const ResultRecords records;
    const ChemParamsRec& c = records.chem;
    const SimulationIdRec& sim = records.sim;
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
    Line(p, {{Margin, "Chemical Type "}, {39, Q(PrintForm(c.ChemType)), true}});
    Blank(p);
    Line(p, {{Margin, "Molar Mass"}, {39, F(c.MolMass) + " g/mol", true}});
    Line(p, {{Margin, "Data Temperature"},
             {39, F(c.DataTemp) + " " + Degree() + "C", true},
             {61, F(c.DataTempK) + " K"}});
    if (c.ChemType == 1)
        Type1Block(p);
    Blank(p, 2);

    SubHead(p, "Half-Lives");
    Line(p, {{47, "h"}, {79, "d"}});
    for (const CompartmentRow& r : CompartmentRows)
        Line(p, {{Margin, Q(RowName(r, 0, 4))},
                 {47, F(c.HalfLifeH[size_t(r.comp)]), true},
                 {79, F(c.HalfLifeD[size_t(r.comp)])}});
    Blank(p, 2);

    SubHead(p, "Partition Coefficients");
    Coefficients(p);
    Blank(p);
}
