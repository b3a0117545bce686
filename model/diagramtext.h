// The texts of the flow diagram's value labels, built from the records. The screen window and
// the printed page show the same values; the page indents its fugacity, totals and residence-time
// lines differently. Texts are what the labels show (one "&", lines split by "\n"), to be shown as
// plain text.
#pragma once

#include "model/model.h"

#include <string>
#include <vector>

enum class DiagramSpacing { Screen, Print };

struct DiagramTexts {
    std::string airBox;       // air with aerosol: kg, ng/m3, share
    std::string waterBox;     // water with suspended particles and fish: kg, ng/L, share
    std::string soilBox;      // kg, ng/g, share
    std::string sedimentBox;  // kg, ng/g, share
    std::string airAdvection; // kg/h and share of all losses
    std::string airReaction;
    std::string waterAdvection;
    std::string waterReaction;
    std::string soilReaction;
    std::string sedimentBurial; // advection from sediment
    std::string sedimentReaction;
    std::string emission;    // kg/h
    std::string inflowAir;   // kg/h
    std::string inflowWater; // kg/h
    // An empty line, then the fugacity (micropascal; for a type 2 chemical the aquivalence in
    // micromol/m3), the total inflow and outflow rate and the total mass.
    std::string totals;
    std::string residenceTimes; // heading, then overall, reaction and advection times
};

// Every value label's text from the records.
DiagramTexts MakeDiagramTexts(DiagramSpacing spacing, const SimulationRecords& r);

// The labels of both diagrams that show a text of the records, by their names in the diagrams
// (the version's label is lblVersionNumber in the window and Label6 on the page).
enum class DiagramLabel {
    Version,
    Label1, // the chemical's name
    Label8,
    Label2,
    Label3,
    Label4,
    Label5,
    Label10,
    Label11,
    Label12,
    Label13,
    Label14,
    Label16,
    Label17,
    Label15,
    Label18,
    InflowRateAir,
    InflowRateWat,
    Count // not a label: the number of labels above
};
inline constexpr size_t DiagramLabelCount = size_t(DiagramLabel::Count);

struct DiagramLabelText {
    DiagramLabel label;
    std::string text;
};

// Which label shows which text, in the window (Screen) or on the page (Print): the page shows the
// water's advection in Label13 and its reaction in Label12, the window the other way round.
std::vector<DiagramLabelText> DiagramLabelTexts(DiagramSpacing spacing, const SimulationRecords& r);
