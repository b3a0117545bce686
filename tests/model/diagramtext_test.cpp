/*
 * Checks the texts that fill the diagram's labels, built by MakeDiagramTexts and DiagramLabelTexts
 * from a SimulationRecords. The fixture fills the model's global records with values chosen so
 * that every label's text differs, and the tests compare exact strings. The member records is
 * initialised when the fixture is constructed, before SetUp fills the globals. The texts still
 * reflect those globals, and later changes to ChemParams.ChemType still change the totals. Both
 * spacings give the same value labels; they differ in the leading blanks of the totals and
 * residence times and in which label gets the water losses.
 */
#include "model/diagramtext.h"

#include "model/model.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
// Records whose values are told apart in every label: the air box adds aerosol, the water box
// adds suspended particles and fish to the water's amount and share but not its concentration.
class DiagramTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starting from the reset state means every record not set below keeps its reset value;
        // the cubed and micro signs are set because the labels contain them.
        ResetModelState();
        ProgramSetup.CubedSign = "\u00B3";
        ProgramSetup.MicroSign = "\u00B5";
        ChemParams.ChemType = 1;
        PartitionResultsRec& p = PartitionResults;
        p.FugacityMicro = 3.2f;
        // 0.004 + 0.006 is 0.01 as a double but below 0.01 as a single: the sum is a double.
        p.AmountKg[Air] = 0.004;
        // Air box: 0.004 + 0.006 gives "0.0100 kg", 10 + 5 gives "15.0 ng/m³", and 20 + 10 gives
        // "(30.0 %)".
        p.AmountKg[Aerosol] = 0.006;
        p.DiagConcNg[Air] = 10;
        p.DiagConcNg[Aerosol] = 5;
        p.AmountPct[Air] = 20;
        p.AmountPct[Aerosol] = 10;
        // Water box: 4 + 0.5 + 0.25 gives "4.75 kg" and 40 + 1 + 0.5 gives "(41.5 %)", while the
        // concentration stays the water's own "7.00 ng/L".
        p.AmountKg[Water] = 4;
        p.AmountKg[SuspendedParticles] = 0.5;
        p.AmountKg[Fish] = 0.25;
        p.DiagConcNg[Water] = 7;
        p.DiagConcNg[SuspendedParticles] = 1000;
        p.DiagConcNg[Fish] = 2000;
        p.AmountPct[Water] = 40;
        p.AmountPct[SuspendedParticles] = 1;
        p.AmountPct[Fish] = 0.5;
        p.AmountKg[Soil] = 0;
        // A zero amount is written as "0 kg", 0.005 takes E form ("5.00E-03"), and the sediment's
        // 150000 is written "1.50E+05".
        p.DiagConcNg[Soil] = 0.005f;
        p.AmountKg[Sediment] = 150000;
        p.DiagConcNg[Sediment] = 2.5f;
        p.AmountPct[Sediment] = 28.5;
        LossResultsRec& l = LossResults;
        l.AdvRateKg[Air] = 12.5;
        l.AdvPct[Air] = 25;
        l.ReactRateKg[Air] = 2;
        l.ReactPct[Air] = 4;
        l.AdvRateKg[Water] = 3;
        l.AdvPct[Water] = 6;
        l.ReactRateKg[Water] = 1.5;
        l.ReactPct[Water] = 3;
        l.ReactRateKg[Soil] = 0.5;
        l.ReactPct[Soil] = 1;
        l.AdvRateKg[Sediment] = 0.25;
        l.AdvPct[Sediment] = 0.5;
        l.ReactRateKg[Sediment] = 0;
        l.ReactPct[Sediment] = 0;
        // Aerosol, particle and fish losses stand in no label.
        l.AdvRateKg[Aerosol] = l.ReactRateKg[Fish] = 99;
        EmisParams.EmisRateKg = 1000;
        MassBalance.InflowRateKg[1] = 0.1f;
        MassBalance.InflowRateKg[2] = 0.02f;
        MassBalance.TotalInputRateKg = 1000.12;
        MassBalance.TotalAmountKg = 2e5;
        MassBalance.ResTimeOverallH = 150;
        MassBalance.ResTimeReactH = 300;
        MassBalance.ResTimeAdvH = 300;
    }

    const SimulationRecords records = SharedRecords();
};
} // namespace

TEST_F(DiagramTextsTest, ValueLabelsAreTheSameOnScreenAndPage)
{
    // The value labels must match in both spacings; values show three significant digits (2 gives
    // "2.00", 0.25 gives "0.250") except zero, written "0", and the 1000 kg/h emission.
    for (DiagramSpacing spacing : {DiagramSpacing::Screen, DiagramSpacing::Print}) {
        const DiagramTexts t = MakeDiagramTexts(spacing, records);
        EXPECT_EQ(t.airBox, "0.0100 kg\n15.0 ng/m\u00B3\n(30.0 %)");
        EXPECT_EQ(t.waterBox, "4.75 kg\n7.00 ng/L\n(41.5 %)");
        EXPECT_EQ(t.soilBox, "0 kg\n5.00E-03 ng/g\n(0 %)");
        EXPECT_EQ(t.sedimentBox, "1.50E+05 kg\n2.50 ng/g\n(28.5 %)");
        EXPECT_EQ(t.airAdvection, "12.5 kg/h\n(25.0 %)");
        EXPECT_EQ(t.airReaction, "2.00 kg/h\n(4.00 %)");
        EXPECT_EQ(t.waterAdvection, "3.00 kg/h\n(6.00 %)");
        EXPECT_EQ(t.waterReaction, "1.50 kg/h\n(3.00 %)");
        EXPECT_EQ(t.soilReaction, "0.500 kg/h\n(1.00 %)");
        EXPECT_EQ(t.sedimentBurial, "0.250 kg/h\n(0.500 %)");
        EXPECT_EQ(t.sedimentReaction, "0 kg/h\n(0 %)");
        EXPECT_EQ(t.emission, "1000 kg/h");
        EXPECT_EQ(t.inflowAir, "0.100 kg/h");
        EXPECT_EQ(t.inflowWater, "0.0200 kg/h");
    }
}

TEST_F(DiagramTextsTest, TotalsAndResidenceTimesByTypeAndSpacing)
{
    struct Case {
        float type;
        DiagramSpacing spacing;
        const char* totals;
        const char* times;
    };
    // Type 1 and 3 show "Fugacity … µPa". Print widens the indent: totals go from three blanks to
    // four, times go from two to four, and the heading gains one leading blank. For type 2 on the
    // page, only the Aquivalence line keeps three blanks.
    const Case cases[] = {
        {1, DiagramSpacing::Screen,
         "\n   Fugacity = 3.20 \u00B5Pa\n   Total Inflow & Outflow Rates = 1000 kg/h\n"
         "   Total Mass = 2.00E+05 kg",
         "Chemical Residence Time\n  Total = 150 h\n  Reaction = 300 h\n  Advection = 300 h"},
        {3, DiagramSpacing::Print,
         "\n    Fugacity = 3.20 \u00B5Pa\n    Total Inflow & Outflow Rates = 1000 kg/h\n"
         "    Total Mass = 2.00E+05 kg",
         " Chemical Residence Time\n    Total = 150 h\n    Reaction = 300 h\n"
         "    Advection = 300 h"},
        // A type 2 chemical's fugacity is an aquivalence in mol/m3, shown in micromol/m3; its
        // prefix keeps three blanks on the page too.
        {2, DiagramSpacing::Screen,
         "\n   Aquivalence = 3.20 \u00B5mol/m\u00B3\n   Total Inflow & Outflow Rates = 1000 kg/h\n"
         "   Total Mass = 2.00E+05 kg",
         "Chemical Residence Time\n  Total = 150 h\n  Reaction = 300 h\n  Advection = 300 h"},
        {2, DiagramSpacing::Print,
         "\n   Aquivalence = 3.20 \u00B5mol/m\u00B3\n    Total Inflow & Outflow Rates = 1000 kg/h\n"
         "    Total Mass = 2.00E+05 kg",
         " Chemical Residence Time\n    Total = 150 h\n    Reaction = 300 h\n"
         "    Advection = 300 h"},
        // Only exactly 2 is an aquivalence.
        {2.5f, DiagramSpacing::Screen,
         "\n   Fugacity = 3.20 \u00B5Pa\n   Total Inflow & Outflow Rates = 1000 kg/h\n"
         "   Total Mass = 2.00E+05 kg",
         "Chemical Residence Time\n  Total = 150 h\n  Reaction = 300 h\n  Advection = 300 h"},
    };
    // The type is changed on the global record before each call, while records stays the one made
    // at construction.
    for (const Case& c : cases) {
        ChemParams.ChemType = c.type;
        const DiagramTexts t = MakeDiagramTexts(c.spacing, records);
        const bool print = c.spacing == DiagramSpacing::Print;
        EXPECT_EQ(t.totals, c.totals) << "type " << c.type << " print " << print;
        EXPECT_EQ(t.residenceTimes, c.times) << "type " << c.type << " print " << print;
    }
}

// Both diagrams fill their labels from one list: every label gets exactly one text, and the
// water's two losses change places on the page only.
TEST_F(DiagramTextsTest, EveryLabelGetsOneText)
{
    for (const DiagramSpacing spacing : {DiagramSpacing::Screen, DiagramSpacing::Print}) {
        const DiagramTexts t = MakeDiagramTexts(spacing, records);
        // One counter per label index. The ASSERT_LT runs before the increment, so a label outside
        // the range stops the test before it indexes past the array.
        std::array<int, DiagramLabelCount> count{};
        std::string label12;
        for (const DiagramLabelText& l : DiagramLabelTexts(spacing, records)) {
            ASSERT_LT(size_t(l.label), DiagramLabelCount);
            ++count[size_t(l.label)];
            if (l.label == DiagramLabel::Label12)
                label12 = l.text;
        }
        for (size_t i = 0; i < DiagramLabelCount; ++i)
            EXPECT_EQ(count[i], 1) << "label " << i;
        // Label12 carries the water's advection on screen and its reaction on the page.
        EXPECT_EQ(label12, spacing == DiagramSpacing::Print ? t.waterReaction : t.waterAdvection);
    }
}
