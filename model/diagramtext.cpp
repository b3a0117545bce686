/*
 * Builds the text of every value label in the flow diagram from one set of records, and pairs each
 * text with its label. MakeDiagramTexts joins compartments into the air box (with aerosol) and the
 * water box (with suspended particles and fish). It also formats the loss rates, emission,
 * inflows, totals and residence times, and the spacing changes only their indents.
 * DiagramLabelTexts calls it once and maps each text to a label; the only mapping that depends on
 * the spacing is that of the water's two loss labels.
 */
#include "model/diagramtext.h"

#include "model/format.h"
#include "model/model.h"
#include "model/typeunits.h"

namespace
{
// Two overloads, so a single field reaches FormatValue as a single and a double as a double, with
// no widening at the call.
std::string F(double value)
{
    return FormatValue(value);
}
std::string F(float value)
{
    return FormatValue(value);
}

// A compartment's amount, concentration and share, one per line.
std::string Box(double kg, const std::string& conc, const std::string& concUnit, double pct)
{
    return F(kg) + " kg\n" + conc + " " + concUnit + "\n(" + F(pct) + " %)";
}

// A loss rate and its share of all losses.
std::string Loss(double kg, double pct)
{
    return F(kg) + " kg/h\n(" + F(pct) + " %)";
}

std::string FugacityLine(DiagramSpacing spacing, const SimulationRecords& r)
{
    // The printed page indents a fugacity one space further; an aquivalence keeps the screen's.
    const bool further = spacing == DiagramSpacing::Print && !RelativeToWater(r);
    return std::string(further ? "    " : "   ") + FugacityName(r) + " = " +
           F(r.part.FugacityMicro) + " " + r.setup.MicroSign + FugacityUnit(r);
}
} // namespace

DiagramTexts MakeDiagramTexts(DiagramSpacing spacing, const SimulationRecords& r)
{
    const PartitionResultsRec& p = r.part;
    const LossResultsRec& l = r.loss;
    const MassBalanceRec& m = r.mass;
    const bool print = spacing == DiagramSpacing::Print;
    DiagramTexts t;

    // Sums stay in their fields' precision: the diagram concentrations are singles.
    const float airConc = p.DiagConcNg[Aerosol] + p.DiagConcNg[Air];
    t.airBox = Box(p.AmountKg[Aerosol] + p.AmountKg[Air], F(airConc), "ng/m" + r.setup.CubedSign,
                   p.AmountPct[Aerosol] + p.AmountPct[Air]);
    // The water box shows the water's own concentration: particles and fish are per gram.
    t.waterBox = Box(p.AmountKg[SuspendedParticles] + p.AmountKg[Water] + p.AmountKg[Fish],
                     F(p.DiagConcNg[Water]), "ng/L",
                     p.AmountPct[SuspendedParticles] + p.AmountPct[Water] + p.AmountPct[Fish]);
    t.soilBox = Box(p.AmountKg[Soil], F(p.DiagConcNg[Soil]), "ng/g", p.AmountPct[Soil]);
    t.sedimentBox =
        Box(p.AmountKg[Sediment], F(p.DiagConcNg[Sediment]), "ng/g", p.AmountPct[Sediment]);

    t.airAdvection = Loss(l.AdvRateKg[Air], l.AdvPct[Air]);
    t.airReaction = Loss(l.ReactRateKg[Air], l.ReactPct[Air]);
    t.waterAdvection = Loss(l.AdvRateKg[Water], l.AdvPct[Water]);
    t.waterReaction = Loss(l.ReactRateKg[Water], l.ReactPct[Water]);
    t.soilReaction = Loss(l.ReactRateKg[Soil], l.ReactPct[Soil]);
    // Burial is the sediment's advective loss, so it reads the advection slot of sediment.
    t.sedimentBurial = Loss(l.AdvRateKg[Sediment], l.AdvPct[Sediment]);
    t.sedimentReaction = Loss(l.ReactRateKg[Sediment], l.ReactPct[Sediment]);

    t.emission = F(r.emis.EmisRateKg) + " kg/h";
    // Only slots 1 (air) and 2 (water) of the inflow rates are computed.
    t.inflowAir = F(m.InflowRateKg[1]) + " kg/h";
    t.inflowWater = F(m.InflowRateKg[2]) + " kg/h";

    // On the page these lines take four spaces and on screen three; FugacityLine matches that
    // except on the page for a RelativeToWater chemical, whose line keeps three spaces.
    const std::string indent = print ? "    " : "   ";
    t.totals = "\n" + FugacityLine(spacing, r) + "\n" + indent +
               "Total Inflow & Outflow Rates = " + F(m.TotalInputRateKg) + " kg/h\n" + indent +
               "Total Mass = " + F(m.TotalAmountKg) + " kg";

    // On screen the heading is flush left and its lines two spaces in; on the page the heading is
    // one space in and its lines four.
    const std::string timeIndent = print ? "    " : "  ";
    t.residenceTimes = std::string(print ? " " : "") + "Chemical Residence Time\n" + timeIndent +
                       "Total = " + F(m.ResTimeOverallH) + " h\n" + timeIndent +
                       "Reaction = " + F(m.ResTimeReactH) + " h\n" + timeIndent +
                       "Advection = " + F(m.ResTimeAdvH) + " h";
    return t;
}

std::vector<DiagramLabelText> DiagramLabelTexts(DiagramSpacing spacing, const SimulationRecords& r)
{
    // Both spacings get the same values; the spacing only changes indents and which of Label12 and
    // Label13 gets the water's advection.
    const DiagramTexts t = MakeDiagramTexts(spacing, r);
    const bool print = spacing == DiagramSpacing::Print;
    using L = DiagramLabel;
    // Each of the 18 labels before Count appears exactly once in either spacing, since the two
    // swapped entries only trade Label12 and Label13.
    return {
        {L::Version, r.setup.VersionText},
        {L::Label1, r.chem.ChemName},
        {L::Label8, t.totals},
        {L::Label2, t.sedimentBox},
        {L::Label3, t.airBox},
        {L::Label4, t.waterBox},
        {L::Label5, t.soilBox},
        {L::Label10, t.airAdvection},
        {L::Label11, t.airReaction},
        {print ? L::Label13 : L::Label12, t.waterAdvection},
        {print ? L::Label12 : L::Label13, t.waterReaction},
        {L::Label14, t.soilReaction},
        {L::Label16, t.sedimentBurial},
        {L::Label17, t.sedimentReaction},
        {L::Label15, t.emission},
        {L::Label18, t.residenceTimes},
        {L::InflowRateAir, t.inflowAir},
        {L::InflowRateWat, t.inflowWater},
    };
}
