#include "model/convert.h"
#include "report/datetext.h"
#include "report/reportlines.h"
#include "report/reportpages.h"

#include <QDateTime>

using namespace report;

namespace
{

QString LogKowText(float logKow)
{
    return Q(FormatPattern(logKow, "0.00"));
}

// Henry's law constant to the sub-cooled liquid vapour pressure, for a type 1 chemical.
void Type1Block(ReportPrinter& p)
{
    const ChemParamsRec& c = ChemParams;
    const QString cub = Cubed();
    Blank(p);
    Line(p, {{Margin, "Henry's Law Constant"}, {39, F(c.HenryConst) + " Pa.m" + cub + "/mol"}});
    Blank(p);
    Line(p, {{Margin, "log Kow"}, {39, LogKowText(c.LogKow), true}});
    Blank(p);
    Line(p, {{Margin, "Water Solubility"},
             {39, F(c.Solubility) + " g/m" + cub, true},
             {61, F(c.SolubilityMol) + " mol/m" + cub}});
    Blank(p);
    Line(p, {{Margin, "Vapour Pressure"}, {39, F(c.VapPress) + " Pa", true}});
    // Equal temperatures count as liquid.
    const bool solid = c.MeltPoint > c.DataTemp;
    const QString melting = F(c.MeltPoint) + " " + Degree() + "C";
    Line(p, {{solid ? 10 : Margin, "Melting Point"},
             {39, melting, true},
             {61, F(c.MeltPointK) + " K"}});
    Line(p, {{10, "Fugacity Ratio"}, {39, solid ? F(c.FugacityRatio) : QStringLiteral("1")}});
    Line(p, {{10, "Sub-cooled Liquid VP"}, {39, F(solid ? c.SubCooledVP : c.VapPress) + " Pa"}});
}

void Coefficients(ReportPrinter& p)
{
    const ChemParamsRec& c = ChemParams;
    if (c.ChemType == 1) {
        Line(p, {{47, "Dimensionless"}, {79, "L/kg"}});
        Line(p, {{Margin, "Log Octanol-Water"},
                 {32, "log Kow"},
                 {47, LogKowText(c.LogKow), true},
                 {79, "-"}});
        Line(p, {{Margin, "Octanol-Water"}, {32, "Kow"}, {47, F(c.Kow)}, {79, "-"}});
        Line(p, {{Margin, "Organic Carbon-Water"}, {32, "Koc"}, {47, "-"}, {79, F(c.Koc)}});
        Line(p, {{Margin, "Air-Water"}, {32, "Kaw"}, {47, F(c.Kaw)}, {79, "-"}});
        Line(p, {{Margin, "Soil Solids-Water"}, {47, F(c.KSoilWater)}, {79, F(c.KdSoil)}});
        Line(p, {{Margin, "Sediment Solids-Water"}, {47, F(c.KSedWater)}, {79, F(c.KdSed)}});
        Line(p, {{Margin, "Susp. Particles-Water"}, {47, F(c.KSuspWater)}, {79, F(c.KdSusp)}});
        Line(p, {{Margin, "Fish-Water"}, {32, "Kfw"}, {47, F(c.Kfw)}, {79, F(c.KdFish)}});
        Line(p, {{Margin, "Aerosol-Air"}, {32, "Kqa"}, {47, F(c.Kqa)}, {79, "-"}});
    } else if (c.ChemType == 2) {
        Line(p, {{47, "Dimensionless"}, {79, "L/kg"}});
        Line(p, {{Margin, "Air-Water"}, {32, "Kaw"}, {47, F(c.Kaw), true}, {79, "-"}});
        Line(p, {{Margin, "Aerosol-Water"}, {32, "Kqw"}, {47, F(c.Kqw), true}, {79, "-"}});
        Line(p,
             {{Margin, "Susp. Particles-Water"}, {47, F(c.KSuspWater)}, {79, F(c.KdSusp), true}});
        Line(p,
             {{Margin, "Fish-Water"}, {32, "Kfw"}, {47, F(c.KFishWater)}, {79, F(c.KdFish), true}});
        Line(p, {{Margin, "Soil Solids-Water"}, {47, F(c.KSoilWater)}, {79, F(c.KdSoil), true}});
        Line(p, {{Margin, "Sediment Solids-Water"}, {47, F(c.KSedWater)}, {79, F(c.KdSed), true}});
        Line(p, {{Margin, "Aerosol-Air"}, {32, "Kqa"}, {47, F(c.Kqa), true}, {79, "-"}});
    } else {
        Line(p, {{47, "Dimensionless"}});
        Line(p, {{Margin, "Aerosol-Air"}, {32, "Kqa"}, {47, F(c.Kqa), true}});
        Line(p, {{Margin, "Water-Air"}, {32, "Kwa"}, {47, F(c.Kwa), true}});
        Line(p, {{Margin, "Susp. Particles-Air"}, {47, F(c.KSuspAir), true}});
        Line(p, {{Margin, "Fish-Air"}, {32, "Kfa"}, {47, F(c.Kfa), true}});
        Line(p, {{Margin, "Soil Solids-Air"}, {47, F(c.KSoilAir), true}});
        Line(p, {{Margin, "Sediment Solids-Air"}, {47, F(c.KSedAir), true}});
    }
}

} // namespace

void PrintReportPage1(ReportPrinter& p, bool withDate, const QDateTime& now)
{
    const ChemParamsRec& c = ChemParams;
    StartPage(p);
    p.SetSize(14);
    Line(p, {{Margin, "Tarnel Model"}});
    p.SetSize(10);
    Line(p, {{Margin, Q(ProgramSetup.VersionText) + ", " + Q(ProgramSetup.VersionDate) + "."}});
    Line(p, {{Margin, "Input values are in italics.", true}});
    Blank(p);
    if (!SimulationId.SimName.empty())
        Line(p, {{Margin, "Simulation ID:  "}, {Joined, Q(SimulationId.SimName), true}});
    if (!SimulationId.SimComments.empty())
        Line(p, {{Margin, "Additional Description/Comments:  "},
                 {Joined, Q(SimulationId.SimComments), true}});
    if (withDate)
        Line(p,
             {{Margin, "Date:  " + DateText(now.date())}, {45, "Time:  " + TimeText(now.time())}});
    Blank(p);

    p.SetSize(12);
    Line(p, {{Margin, "CHEMICAL NAME:"}, {40, Q(c.ChemName), true}});
    Line(p, {{Margin, "ENVIRONMENT NAME:"}, {40, Q(EnvParams.EnvName), true}});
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
    for (const RowLabel& r : Rows)
        Line(p,
             {{Margin, r.label}, {47, F(c.HalfLifeH[r.slot]), true}, {79, F(c.HalfLifeD[r.slot])}});
    Blank(p, 2);

    SubHead(p, "Partition Coefficients");
    Coefficients(p);
    Blank(p);
}
