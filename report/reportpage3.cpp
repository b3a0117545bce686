#include "report/reportlines.h"
#include "report/reportpages.h"

using namespace report;

namespace
{

// A table's share of all losses in per cent, 0 when nothing is lost.
double Share(double partKg, double totalKg)
{
    return totalKg == 0 ? 0.0 : partKg * 100 / totalKg;
}

// A table's TOTAL row: its rates and its share of all losses, computed from the kg totals.
void TotalRow(ReportPrinter& p, double rateKg, double rateMol)
{
    const double share = Share(rateKg, MassBalance.TotalLossRateKg);
    Line(p, {{Margin, " TOTAL"},
             {28, "-"},
             {42, "-"},
             {53, "-"},
             {68, "-"},
             {83, F(rateKg)},
             {98, F(rateMol)},
             {112, F(share)}});
}

// The residence-time slot of the flow that carries each compartment of the advection table (in
// display order); soil has none.
constexpr int AdvResSlot[7] = {1, 1, 2, 2, 2, 0, 4};

void Advection(ReportPrinter& p, const QString& dUnit)
{
    const LossResultsRec& l = LossResults;
    const EnvParamsRec& e = EnvParams;
    const MassBalanceRec& m = MassBalance;
    SubHead(p, "Advection");
    Blank(p);
    Line(p, {{28, "Res. Time"},
             {42, "Res. Time"},
             {53, "Flow Rate"},
             {68, "D Value"},
             {83, "Rate"},
             {98, "Rate"},
             {112, "% of Total"}});
    Line(p, {{28, "h"},
             {42, "d"},
             {53, "m" + Cubed() + "/h"},
             {68, dUnit},
             {83, "kg/h"},
             {98, "mol/h"},
             {112, "Losses"}});
    for (int k = 0; k < 7; ++k) {
        const int i = Rows[k].slot;
        const int j = AdvResSlot[k];
        if (j == 0) {
            Line(p, {{Margin, Rows[k].label},
                     {28, "-"},
                     {42, "-"},
                     {53, "-"},
                     {68, "-"},
                     {83, "-"},
                     {98, "-"},
                     {112, "-"}});
            continue;
        }
        Line(p, {{Margin, Rows[k].label},
                 {28, F(e.ResTimeH[j]), true},
                 {42, F(e.ResTimeD[j])},
                 {53, F(l.FlowRate[i])},
                 {68, F(l.DAdv[i])},
                 {83, F(l.AdvRateKg[i])},
                 {98, F(l.AdvRateMol[i])},
                 {112, F(l.AdvPct[i])}});
    }
    Blank(p);
    TotalRow(p, m.TotalAdvRateKg, m.TotalAdvRateMol);
}

void Reaction(ReportPrinter& p, const QString& dUnit)
{
    const LossResultsRec& l = LossResults;
    const ChemParamsRec& c = ChemParams;
    const MassBalanceRec& m = MassBalance;
    SubHead(p, "Reaction");
    Blank(p);
    Line(p, {{28, "Half-Life"},
             {42, "Half-Life"},
             {53, "Rate Const."},
             {68, "D Value"},
             {83, "Rate"},
             {98, "Rate"},
             {112, "% of Total"}});
    Line(p, {{28, "h"},
             {42, "d"},
             {53, "1/h"},
             {68, dUnit},
             {83, "kg/h"},
             {98, "mol/h"},
             {112, "Losses"}});
    for (const RowLabel& r : Rows) {
        const int i = r.slot;
        Line(p, {{Margin, r.label},
                 {28, F(c.HalfLifeH[i]), true},
                 {42, F(c.HalfLifeD[i])},
                 {53, F(l.RateConst[i])},
                 {68, F(l.DReact[i])},
                 {83, F(l.ReactRateKg[i])},
                 {98, F(l.ReactRateMol[i])},
                 {112, F(l.ReactPct[i])}});
    }
    Blank(p);
    TotalRow(p, m.TotalReactRateKg, m.TotalReactRateMol);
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
