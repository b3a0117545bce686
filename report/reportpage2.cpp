#include "model/convert.h"
#include "report/reportlines.h"
#include "report/reportpages.h"

using namespace report;

namespace
{

// One row of the environment table; the flags mark the values the user entered.
struct EnvRow {
    const char* label;
    int slot;
    bool densityTyped;
    int resSlot; // residence-time slot, 0 for none
    bool resTyped;
};
constexpr EnvRow EnvRows[7] = {
    {"Air", Air, false, 1, true},
    {"    Aerosol", Aerosol, true, 1, false},
    {"Water", Water, false, 2, true},
    {"    Susp. Particles", SuspendedParticles, true, 2, false},
    {"    Fish", Fish, true, 2, false},
    {"Soil", Soil, true, 0, false},
    {"Sediment", Sediment, true, 4, true},
};

void EnvironmentRow(ReportPrinter& p, const EnvRow& r)
{
    const EnvParamsRec& e = EnvParams;
    // The air density alone has a fixed three decimals.
    const QString density =
        r.slot == Air ? Q(FormatPattern(e.Density[Air], "0.000")) : F(e.Density[r.slot]);
    QString carbon = QStringLiteral("-");
    bool carbonTyped = false;
    if (r.slot == Fish) {
        carbon = F(e.FishLipid);
        carbonTyped = true;
    } else if (r.slot == Soil || r.slot == Sediment || r.slot == SuspendedParticles) {
        carbon = F(e.OrgCarbon[r.slot]);
        carbonTyped = true;
    }
    const QString resH = r.resSlot ? F(e.ResTimeH[r.resSlot]) : QStringLiteral("-");
    const QString resD = r.resSlot ? F(e.ResTimeD[r.resSlot]) : QStringLiteral("-");
    Line(p, {{Margin, r.label},
             {25, F(e.Volume[r.slot]), true},
             {40, density, r.densityTyped},
             {55, carbon, carbonTyped},
             {70, resH, r.resTyped},
             {85, resD}});
}

QString FugacityLine()
{
    const double f = PartitionResults.Fugacity;
    if (ChemParams.ChemType == 2)
        return "Aquivalence:  " + F(f) + " mol/m" + Cubed();
    return "Fugacity:  " + F(f) + " Pa";
}

void MassBalanceTable(ReportPrinter& p, bool type2)
{
    const EmisParamsRec& em = EmisParams;
    const MassBalanceRec& m = MassBalance;
    const QString cub = Cubed();
    SubHead(p, "Mass Balance");
    Blank(p);
    Line(p, {{25, "Emission"}, {40, "Inflow Air"}, {60, "Inflow Water"}, {80, "Total"}});
    Line(p, {{Margin, "Rate  (kg/h)"},
             {25, F(em.EmisRateKg), true},
             {40, F(m.InflowRateKg[1])},
             {60, F(m.InflowRateKg[2])},
             {80, F(m.TotalInputRateKg)}});
    Line(p, {{Margin, "Rate  (mol/h)"},
             {25, F(em.EmisRateMol), true},
             {40, F(m.InflowRateMol[1])},
             {60, F(m.InflowRateMol[2])},
             {80, F(m.TotalInputRateMol)}});
    Line(p, {{Margin, "Concentration"},
             {25, "-"},
             {40, F(em.InflowConcKg[1]) + " kg/m" + cub},
             {60, F(em.InflowConcKg[2]) + " kg/m" + cub},
             {80, "-"}});
    Line(p, {{Margin, "Concentration"},
             {25, "-"},
             {40, F(em.InflowConcMol[1]) + " mol/m" + cub},
             {60, F(em.InflowConcMol[2]) + " mol/m" + cub},
             {80, "-"}});
    Line(p, {{Margin, "Concentration"},
             {25, "-"},
             {40, F(em.InflowConcNg[1]) + " ng/m" + cub, true},
             {60, F(em.InflowConcNg[2]) + " ng/L", true},
             {80, "-"}});
    Blank(p);
    Line(p, {{25, "Loss Rate"},
             {40, "Loss Rate"},
             {55, "D Value"},
             {75, "Res. Time"},
             {90, "Res. Time"}});
    Line(p, {{25, "kg/h"},
             {40, "mol/h"},
             {55, type2 ? "m" + cub + "/h" : QStringLiteral("mol/Pa.h")},
             {75, "h"},
             {90, "d"}});
    Line(p, {{Margin, "Advection"},
             {25, F(m.TotalAdvRateKg)},
             {40, F(m.TotalAdvRateMol)},
             {55, F(m.TotalDAdv)},
             {75, F(m.ResTimeAdvH)},
             {90, F(m.ResTimeAdvD)}});
    Line(p, {{Margin, "Reaction"},
             {25, F(m.TotalReactRateKg)},
             {40, F(m.TotalReactRateMol)},
             {55, F(m.TotalDReact)},
             {75, F(m.ResTimeReactH)},
             {90, F(m.ResTimeReactD)}});
    Line(p, {{Margin, "Overall"},
             {25, F(m.TotalLossRateKg)},
             {40, F(m.TotalLossRateMol)},
             {55, F(m.TotalD)},
             {75, F(m.ResTimeOverallH)},
             {90, F(m.ResTimeOverallD)}});
    Blank(p);
    Line(p, {{Margin, "Total of VZ Products"},
             {50, F(m.TotalVZ) + (type2 ? " m" + cub : QStringLiteral(" mol/Pa"))}});
    Line(p, {{Margin, "Total Amount of Chemical in System"},
             {50, F(m.TotalAmountKg) + " kg"},
             {72, F(m.TotalAmountMol) + " mol"}});
}

void PhaseProperties(ReportPrinter& p, bool type2)
{
    const PartitionResultsRec& r = PartitionResults;
    const QString cub = Cubed();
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
    Line(p, {{25, type2 ? QStringLiteral("Dim'less") : "mol/m" + cub + ".Pa"},
             {37, type2 ? "m" + cub : QStringLiteral("mol/Pa")},
             {49, "kg"},
             {61, "  mol"},
             {73, "   %"},
             {85, "g/m" + cub},
             {97, "mol/m" + cub},
             {109, "Alt. Units"}});
    // Row by row in display order, each with the unit of its own concentration.
    const QString units[7] = {"ng/m" + cub, "ng/g", "ng/L", "ng/g", "ng/g ww", "ng/g", "ng/g"};
    for (int k = 0; k < 7; ++k) {
        const int i = Rows[k].slot;
        Line(p, {{Margin, Rows[k].label},
                 {25, F(r.Z[i])},
                 {37, F(r.VZ[i])},
                 {49, F(r.AmountKg[i])},
                 {61, F(r.AmountMol[i])},
                 {73, F(r.AmountPct[i])},
                 {85, F(r.ConcG[i])},
                 {97, F(r.ConcMol[i])},
                 {109, F(r.ConcNg[i])},
                 {121, units[k]}});
    }
}

} // namespace

void PrintReportPage2(ReportPrinter& p)
{
    const bool type2 = ChemParams.ChemType == 2;
    const QString cub = Cubed();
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
    for (const EnvRow& r : EnvRows)
        EnvironmentRow(p, r);
    Blank(p, 2);

    p.SetSize(12);
    Line(p, {{Margin, "RESULTS"}});
    Blank(p);
    p.SetSize(10);
    Line(p, {{Margin, FugacityLine()}});
    Blank(p);
    MassBalanceTable(p, type2);
    Blank(p, 2);
    PhaseProperties(p, type2);
    Blank(p);
    Line(p, {{Margin, FugacityLine()}});
    Blank(p);
}
