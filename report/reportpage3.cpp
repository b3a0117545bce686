#include "report/reportlines.h"
#include "report/reportpages.h"

#include <array>

using namespace report;

namespace
{

// A table's share of all losses in per cent, 0 when nothing is lost.
double Share(double partKg, double totalKg)
{
    return totalKg == 0 ? 0.0 : partKg * 100 / totalKg;
}

// The seven columns of both loss tables.
constexpr int LossColumns[7] = {28, 42, 53, 68, 83, 98, 112};

// One line of a loss table: its name at the margin (the caption lines have none), then a text
// in each column; the first column is the table's input value and prints in italics where
// `firstIsInput`.
void LossLine(ReportPrinter& p, const QString& name, const std::array<QString, 7>& cells,
              bool firstIsInput = false)
{
    if (!name.isEmpty()) {
        p.SetX(LeftMargin);
        p.Text(name);
    }
    for (size_t k = 0; k < cells.size(); ++k) {
        p.Col(LossColumns[k]);
        const bool italic = firstIsInput && k == 0;
        if (italic)
            p.SetItalic(true);
        p.Text(cells[k]);
        if (italic)
            p.SetItalic(false);
    }
    p.EndLine();
}

// The head of a loss table: the sub-head, a blank line and the two caption lines.
void LossHead(ReportPrinter& p, const QString& title, const std::array<QString, 7>& captions,
              const std::array<QString, 7>& units)
{
    SubHead(p, title);
    Blank(p);
    LossLine(p, QString(), captions);
    LossLine(p, QString(), units);
}

// A table's TOTAL row after a blank line: its rates and its share of all losses, computed from
// the kg totals.
void TotalRow(ReportPrinter& p, double rateKg, double rateMol)
{
    Blank(p);
    const double share = Share(rateKg, MassBalance.TotalLossRateKg);
    LossLine(p, " TOTAL", {"-", "-", "-", "-", F(rateKg), F(rateMol), F(share)});
}

// The residence-time slot of the flow that carries each compartment of the advection table (in
// display order); soil has none.
constexpr int AdvResSlot[7] = {1, 1, 2, 2, 2, 0, 4};

void Advection(ReportPrinter& p, const QString& dUnit)
{
    const LossResultsRec& l = LossResults;
    const EnvParamsRec& e = EnvParams;
    LossHead(p, "Advection",
             {"Res. Time", "Res. Time", "Flow Rate", "D Value", "Rate", "Rate", "% of Total"},
             {"h", "d", "m" + Cubed() + "/h", dUnit, "kg/h", "mol/h", "Losses"});
    for (int k = 0; k < 7; ++k) {
        const int i = Rows[k].slot;
        const int j = AdvResSlot[k];
        if (j == 0)
            LossLine(p, Rows[k].label, {"-", "-", "-", "-", "-", "-", "-"});
        else
            LossLine(p, Rows[k].label,
                     {F(e.ResTimeH[j]), F(e.ResTimeD[j]), F(l.FlowRate[i]), F(l.DAdv[i]),
                      F(l.AdvRateKg[i]), F(l.AdvRateMol[i]), F(l.AdvPct[i])},
                     true);
    }
    TotalRow(p, MassBalance.TotalAdvRateKg, MassBalance.TotalAdvRateMol);
}

void Reaction(ReportPrinter& p, const QString& dUnit)
{
    const LossResultsRec& l = LossResults;
    const ChemParamsRec& c = ChemParams;
    LossHead(p, "Reaction",
             {"Half-Life", "Half-Life", "Rate Const.", "D Value", "Rate", "Rate", "% of Total"},
             {"h", "d", "1/h", dUnit, "kg/h", "mol/h", "Losses"});
    for (const RowLabel& r : Rows) {
        const int i = r.slot;
        LossLine(p, r.label,
                 {F(c.HalfLifeH[i]), F(c.HalfLifeD[i]), F(l.RateConst[i]), F(l.DReact[i]),
                  F(l.ReactRateKg[i]), F(l.ReactRateMol[i]), F(l.ReactPct[i])},
                 true);
    }
    TotalRow(p, MassBalance.TotalReactRateKg, MassBalance.TotalReactRateMol);
}

} // namespace

void PrintReportPage3(ReportPrinter& p)
{
    const QString dUnit =
        ChemParams.ChemType == 2 ? "m" + Cubed() + "/h" : QStringLiteral("mol/Pa.h");
    StartPage(p);
    Line(p, {{116, "Page 3 of 3"}});
    Blank(p);
    Advection(p, dUnit);
    Blank(p, 2);
    Reaction(p, dUnit);
    Blank(p);
}
