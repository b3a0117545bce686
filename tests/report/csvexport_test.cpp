/*
 * Tests the simulation CSV writer by filling the shared model state with FillSimulation(type) and
 * rendering it through the fixture's Build, which uses a fixed timestamp and a US English locale
 * so dates and numbers come out the same on every machine. TearDown puts back the system locale
 * and calls ResetModelState, so tests that change ChemParams, SimulationId, EnvParams or
 * MassBalance don't leak into each other. The output is split at CR LF, and lines are found by
 * their trimmed first cell. One test compares the whole type 1 file with a reference text; the
 * others check line counts and number form for types 1 to 4, the blocks that depend on the type,
 * and edge cases such as liquids, empty identity, quoting and zero losses.
 */
#include "report/csvexport.h"

#include "tests/report/fixture.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// Lines of the file split at CR LF.
std::vector<std::string> LinesOf(const QByteArray& bytes)
{
    // n CR LF pairs give n+1 lines, so "a\r\nb" gives {"a","b"} while "a\r\n" gives {"a",""}; a
    // break after the last line therefore shows up as an extra empty line, and a lone LF stays
    // inside its line.
    std::vector<std::string> lines;
    const std::string s = bytes.toStdString();
    size_t start = 0;
    for (size_t at; (at = s.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(s.substr(start, at - start));
    lines.push_back(s.substr(start));
    return lines;
}

// The place of the first line from `from` on whose caption (its first cell, without the blanks
// around it) is `caption`; where there is none the test fails and it is past the last line.
size_t LineOf(const std::vector<std::string>& lines, std::string_view caption, size_t from = 0)
{
    for (size_t i = from; i < lines.size(); ++i) {
        // find returns npos when the line has no comma, and substr then takes the whole line;
        // trimming lets an indented row such as "  Aerosol" match the caption "Aerosol".
        const QString cell = QString::fromStdString(lines[i].substr(0, lines[i].find(',')));
        if (cell.trimmed().toStdString() == caption)
            return i;
    }
    // The failure is not fatal, and returning lines.size() makes a following LinesFrom give an
    // empty vector, so the comparison after it fails as well instead of reading out of range.
    ADD_FAILURE() << "no line captioned \"" << caption << "\" from line " << from + 1;
    return lines.size();
}

// The `count` lines from place `at` on, as many as there are.
std::vector<std::string> LinesFrom(const std::vector<std::string>& lines, size_t at, size_t count)
{
    at = std::min(at, lines.size());
    return {lines.begin() + ptrdiff_t(at),
            lines.begin() + ptrdiff_t(std::min(at + count, lines.size()))};
}

// Written with LF line ends for legibility; the file has CR LF between lines and none after the
// last one.
QByteArray WithCrLf(std::string text)
{
    // A CR goes in before each LF; the raw reference text ends without a newline, so the result
    // has no CR LF after its last line, just like the file.
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return QByteArray::fromStdString(out);
}

class CsvExport : public ::testing::Test
{
protected:
    // US English makes the date and time cells read "12/16/26" and "8:03:12 AM"; other locales
    // would change those cells.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        ResetModelState();
    }
    static QByteArray Build() { return BuildSimulationCsv(SharedRecords(), kWhen); }
    // A fixed moment keeps the Date and Time line the same on every run.
    static inline const QDateTime kWhen{QDate(2026, 12, 16), QTime(8, 3, 12)};
};

TEST_F(CsvExport, Type1FileIsExactlyTheSimulation)
{
    FillSimulation(1);
    const QByteArray expected = WithCrLf(R"(Tarnel Model
Version 3.00, September 2005

Simulation ID: ,Lake run
Addition Description/Comments:,First try
Date:,12/16/26,Time:,8:03:12 AM

CHEMICAL NAME: ,Naphthalene
ENVIRONMENT NAME: ,Region A


CHEMICAL PARAMETERS ,

Chemical Type , 1 ,

Molar Mass, 128.17 ,g/mol
Data Temperature,-5 ,°C, 268.15 ,K

Henry's Law Constant, 43.01 ,Pa.m³/mol

log Kow, 3.35 ,

Water Solubility, 31.7 ,g/m³, 0.2473278 ,mol/m³

Vapour Pressure, 10.4 ,Pa
    Melting Point, 80.5 ,°C, 353.65 ,K
   Fugacity Ratio , 0.2346 ,
   Sub-cooled Liquid VP , 44.33 ,

Half-Lives
,h,d
Air, 17 , 0.7083333 
  Aerosol, 17 , 0.7083333 
Water, 170 , 7.083333 
  Susp. Particles, 1700 , 70.83334 
  Fish, 550 , 22.91667 
Soil, 1700 , 70.83334 
Sediment, 5500 , 229.1667 


Partition Coefficients,
,,Dimensionless,L/kg
Log Octanol-Water,log Kow, 3.35 ,-
Octanol-Water,Kow, 2238.721 ,-
Organic Carbon-Water,Koc,-, 917.8757 ,
Air-Water,Kaw, 0.333333333333333 ,-
Soil Solids-Water,, 44.0603 , 18.3585 ,
Sediment Solids-Water,, 88.1206 , 36.7169 ,
Susp. Particles-Water,, 176.2411 , 73.4338 ,
Fish-Water,Kfw, 111.9361 , 111.9361 ,
Aerosol-Air,Kqa, 2.5E-07 ,-


ENVIRONMENTAL PARAMETERS,

,Volume,Density,Organic,Res. Time,Res. Time
,m³,kg/m³,Carbon g/g,h,d
Air, 1E+14 , 1.185413 ,-, 100 ,4.166667
  Aerosol, 2000 , 2000 ,-, 100 ,4.166667
Water, 2E+11 , 1000 ,-, 1000 ,41.66667
  Susp. Particles, 1000000 , 1500 , 0.2 , 1000 ,41.66667
  Fish, 200000 , 1000 , 0.05 , 1000 ,41.66667
Soil, 8E+09 , 2400 , 0.02 ,-,-
Sediment, 1E+08 , 2400 , 0.04 , 50000 ,2083.333


RESULTS,

Fugacity, 1.234567890123E-06 ,Pa

Mass Balance,

,Emission,Inflow Air,,Inflow Water,,Total
Rate  (kg/h), 1000 , 1 ,, 0.2 ,, 1001.2 
Rate  (mol/h), 7802.137 , 0.007802137 ,, 0.001560427 ,, 7811.5003510962 
Concentration,-, 1E-12 ,kg/m³, 1E-09 ,kg/m³,-
Concentration,-, 7.802137E-12 ,mol/m³, 7.802137E-09 ,mol/m³,-
Concentration,-, 1 ,ng/m³, 1 ,ng/L,-

,Loss Rate,Loss Rate,D Value,Res. Time,Res. Time
,kg/h,mol/h,mol/Pa.h,h,d
Advection, 400.48 , 3124.6 , 15000000000 , 250.5 , 10.4375 
Reaction, 600.72 , 4686.9 , 22500000000 , 167 , 6.958333 
Overall, 1001.2 , 7811.5 , 37500000000 , 100.2 , 4.175 

Total of VZ Products, 12000000000000 ,mol/Pa
Total Amount of Chemical in System, 12345.6789 ,kg, 96322.36 ,mol


Phase Properties,

,Z Value,VZ,Amount,Amount,Amount,Concentration,Concentration,Concentration,
,mol/m³.Pa,mol/Pa,kg,mol,%,g/m³,mol/m³,Alt. Units
Air, 1 , 10 , 100 , 1000 , 0.5 , 0.25 , 1E-06 , 1000000 ,ng/m³
  Aerosol, 7 , 70 , 700 , 7000 , 3.5 , 1.75 , 7E-06 , 7000000 ,ng/g
Water, 2 , 20 , 200 , 2000 , 1 , 0.5 , 2E-06 , 2000000 ,ng/L
  Susp. Particles, 5 , 50 , 500 , 5000 , 2.5 , 1.25 , 5E-06 , 5000000 ,ng/g
  Fish, 6 , 60 , 600 , 6000 , 3 , 1.5 , 6E-06 , 6000000 ,ng/g ww
Soil, 3 , 30 , 300 , 3000 , 1.5 , 0.75 , 3E-06 , 3000000 ,ng/g
Sediment, 4 , 40 , 400 , 4000 , 2 , 1 , 4E-06 , 4000000 ,ng/g

Fugacity, 1.234567890123E-06 ,Pa


Advection,

,Res. Time,Res. Time,Flow Rate,D Values,Rate,Rate,% of Total,
,h,d,m³/h,mol/Pa.h,kg/h,mol/h,Losses
Air, 100 ,4.166667, 1000 , 2 , 3 , 4 , 5 
  Aerosol, 100 ,4.166667, 7000 , 14 , 21 , 28 , 35 
Water, 1000 ,41.66667, 2000 , 4 , 6 , 8 , 10 
  Susp. Particles, 1000 ,41.66667, 5000 , 10 , 15 , 20 , 25 
  Fish, 1000 ,41.66667, 6000 , 12 , 18 , 24 , 30 
Soil,-,-,-,-,-,-,-
Sediment, 50000 ,2083.333, 4000 , 8 , 12 , 16 , 20 

TOTAL,-,-,-,-, 400.48 , 3124.6 , 40 

Reaction,

,Half-Life,Half-Life,Rate Constant,D Value,Rate,Rate,% of Total
,h,d,1/h,mol/Pa.h,kg/h,mol/h,Losses
Air, 17 , 0.7083333 , 0.01 , 20 , 30 , 40 , 6 
  Aerosol, 17 , 0.7083333 , 0.07 , 140 , 210 , 280 , 42 
Water, 170 , 7.083333 , 0.02 , 40 , 60 , 80 , 12 
  Susp. Particles, 1700 , 70.83334 , 0.05 , 100 , 150 , 200 , 30 
  Fish, 550 , 22.91667 , 0.06 , 120 , 180 , 240 , 36 
Soil, 1700 , 70.83334 , 0.03 , 60 , 90 , 120 , 18 
Sediment, 5500 , 229.1667 , 0.04 , 80 , 120 , 160 , 24 

TOTAL,-,-,-,-, 600.72 , 4686.9 , 60 )");
    // Each line is compared on its own, so a failure names the first differing line; the size
    // check then reports missing or extra lines, and the comparison of the whole byte arrays
    // serves as a final check of the exact content.
    const QByteArray actual = Build();
    const std::vector<std::string> got = LinesOf(actual), want = LinesOf(expected);
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
    EXPECT_EQ(actual, expected);
}

// What every file has, whatever the chemical's type: CR LF between lines and only there, no line
// break after the reaction share, and each number cell in the print form.
struct TypeCase {
    // type is passed straight to FillSimulation; lines is the exact number of lines LinesOf must
    // find for that type.
    float type;
    size_t lines;
};

class CsvExportByType : public CsvExport, public ::testing::WithParamInterface<TypeCase>
{
};

TEST_P(CsvExportByType, LinesAndNumberCellsHaveTheFileForm)
{
    FillSimulation(GetParam().type);
    const QByteArray bytes = Build();
    const std::vector<std::string> lines = LinesOf(bytes);
    EXPECT_EQ(lines.size(), GetParam().lines);
    // The file must hold as many CR bytes as LF bytes.
    EXPECT_EQ(bytes.count('\r'), bytes.count('\n'));
    EXPECT_EQ(bytes.count("\r\n"), qsizetype(lines.size() - 1));
    // The reaction TOTAL row is the last line and ends in a blank, with no line break after it.
    EXPECT_EQ(lines.back(), "TOTAL,-,-,-,-, 600.72 , 4686.9 , 60 ");
    EXPECT_EQ(lines.front(), "Tarnel Model");

    // Sign or blank, at most 15 significant digits with a leading zero before the point, an
    // optional exponent of two or three digits, then a blank.
    const QRegularExpression printForm(
        R"(^[ -](0|[1-9][0-9]*)(\.[0-9]*[1-9])?(E[+-][0-9]{2,3})? $)");
    // Only cells that start with a blank or minus followed by a digit are checked, so text cells
    // and a lone "-" are passed over.
    const QRegularExpression looksNumeric(R"(^[ -][0-9])");
    int numbers = 0;
    for (const std::string& line : lines) {
        for (const QString& cell : QString::fromStdString(line).split(u',')) {
            if (!looksNumeric.match(cell).hasMatch())
                continue;
            ++numbers;
            EXPECT_TRUE(printForm.match(cell).hasMatch()) << '"' << cell.toStdString() << '"';
            // The significant digits are counted from the mantissa alone: " 0.333333333333333 "
            // becomes "0333333333333333", and stripping the leading zero leaves 15 digits, exactly
            // the limit.
            QString digits = cell.section(u'E', 0, 0).remove(u'.').trimmed().remove(u'-');
            while (digits.size() > 1 && digits.startsWith(u'0'))
                digits.remove(0, 1);
            EXPECT_LE(digits.size(), 15) << cell.toStdString();
        }
    }
    // Requiring more than 150 numeric cells guards against a pattern that matches nothing and so
    // passes without checking anything.
    EXPECT_GT(numbers, 150);
}

// Each type has its own line count because the coefficient block and some other lines change with
// the type; 131 for type 1 is the line count of the reference text in the first test.
INSTANTIATE_TEST_SUITE_P(AllTypes, CsvExportByType,
                         ::testing::Values(TypeCase{1, 131}, TypeCase{2, 119}, TypeCase{3, 118},
                                           TypeCase{4, 111}));

// The lines that switch with the chemical's type, each found beside the caption it belongs to.
TEST_F(CsvExport, TypeSwitchesCoefficientsAndUnits)
{
    FillSimulation(2);
    std::vector<std::string> lines = LinesOf(Build());
    // No type 1 block: the half-lives follow the data temperature's empty line directly.
    EXPECT_EQ(
        LinesFrom(lines, LineOf(lines, "Data Temperature"), 4),
        (std::vector<std::string>{"Data Temperature,-5 ,°C, 268.15 ,K", "", "", "Half-Lives"}));
    // Eleven lines cover the caption, the unit row, the seven coefficient rows and the two blank
    // lines after them.
    const std::vector<std::string> type2Block =
        LinesFrom(lines, LineOf(lines, "Partition Coefficients"), 11);
    EXPECT_EQ(type2Block, (std::vector<std::string>{
                              "Partition Coefficients,",
                              ",,Dimensionless,L/kg",
                              "Air-Water,Kaw, 0.333333333333333 ,-",
                              "Aerosol-Water,Kqw, 450000 ,-",
                              "Susp. Particles-Water,, 176.2411 , 73.4338 ",
                              "Fish-Water,Kfw, 55.5 , 111.9361 ",
                              "Soil Solids-Water,, 44.0603 , 18.3585 ",
                              "Sediment Solids-Water,, 88.1206 , 36.7169 ",
                              "Aerosol-Air,Kqa, 2.5E-07 ,-",
                              "",
                              "",
                          }));
    // The line under RESULTS, the units above the loss rows, the total of the VZ products, the
    // units above the phase properties and the line under them, and the units above the
    // advection and reaction tables.
    const size_t phase = LineOf(lines, "Phase Properties");
    // +2 steps over the empty line under RESULTS.
    EXPECT_EQ(lines.at(LineOf(lines, "RESULTS") + 2), "Aquivalence, 1.234567890123E-06 ,mol/m³");
    // The first line captioned "Advection" is the loss row in the mass balance, not the later
    // table caption, so the line above it is the unit row of the loss table.
    EXPECT_EQ(lines.at(LineOf(lines, "Advection") - 1), ",kg/h,mol/h,m³/h,h,d");
    EXPECT_EQ(lines.at(LineOf(lines, "Total of VZ Products")),
              "Total of VZ Products, 12000000000000 ,m³");
    // Searching from "Phase Properties" finds the first Air row of the phase table, and the line
    // above it is that table's unit row.
    EXPECT_EQ(lines.at(LineOf(lines, "Air", phase) - 1),
              ",Dimensionless,m³,kg,mol,%,g/m³,mol/m³,Alt. Units");
    // The line right after the Sediment row is empty, so the equivalence line sits two lines
    // below.
    EXPECT_EQ(lines.at(LineOf(lines, "Sediment", phase) + 2),
              "Aquivalence, 1.234567890123E-06 ,mol/m³");
    // Searching for "Advection" from the phase table skips the loss row and finds the table
    // caption, and its Air row is the first Air row after it.
    EXPECT_EQ(lines.at(LineOf(lines, "Air", LineOf(lines, "Advection", phase)) - 1),
              ",h,d,m³/h,m³/h,kg/h,mol/h,Losses");
    EXPECT_EQ(lines.at(LineOf(lines, "Air", LineOf(lines, "Reaction", phase)) - 1),
              ",h,d,1/h,m³/h,kg/h,mol/h,Losses");

    FillSimulation(3);
    lines = LinesOf(Build());
    const std::vector<std::string> type3Block =
        LinesFrom(lines, LineOf(lines, "Partition Coefficients"), 10);
    EXPECT_EQ(type3Block, (std::vector<std::string>{
                              "Partition Coefficients,",
                              ",,Dimensionless",
                              "Aerosol-Air,Kqa, 2.5E-07 ",
                              "Water-Air,Kwa, 3 ",
                              "Susp. Particles-Air,, 528.72 ",
                              "Fish-Air,Kfa, 166.5 ",
                              "Soil-Air,, 132.18 ",
                              "Sediment-Air,, 264.36 ",
                              "",
                              "",
                          }));
    EXPECT_EQ(lines.at(LineOf(lines, "RESULTS") + 2), "Fugacity, 1.234567890123E-06 ,Pa");
    EXPECT_EQ(lines.at(LineOf(lines, "Advection") - 1), ",kg/h,mol/h,mol/Pa.h,h,d");

    // Any other type: no coefficient lines, and the units of the fugacity types.
    FillSimulation(4);
    // Type 4 keeps the caption and its two blank lines with nothing between them, so the
    // environmental section follows directly.
    lines = LinesOf(Build());
    EXPECT_EQ(
        LinesFrom(lines, LineOf(lines, "Partition Coefficients"), 4),
        (std::vector<std::string>{"Partition Coefficients,", "", "", "ENVIRONMENTAL PARAMETERS,"}));
    EXPECT_EQ(lines.at(LineOf(lines, "RESULTS") + 2), "Fugacity, 1.234567890123E-06 ,Pa");
}

TEST_F(CsvExport, LiquidChemicalHasUnitFugacityRatio)
{
    FillSimulation(1);
    // A melting point equal to the data temperature counts as liquid: the fugacity ratio is
    // written as a bare 1 and the sub-cooled vapour pressure equals the vapour pressure of 10.4.
    ChemParams.MeltPoint = ChemParams.DataTemp; // not above: liquid
    const std::vector<std::string> lines = LinesOf(Build());
    EXPECT_EQ(
        LinesFrom(lines, LineOf(lines, "Fugacity Ratio"), 2),
        (std::vector<std::string>{"   Fugacity Ratio ,1,", "   Sub-cooled Liquid VP , 10.4 ,"}));
}

TEST_F(CsvExport, EmptyIdentityLeavesOutItsLines)
{
    FillSimulation(1);
    // With SimulationId cleared, the ID and comments lines are left out, so the type 1 count falls
    // from 131 to 129 and Date follows the blank line after the version directly.
    SimulationId = {};
    const std::vector<std::string> lines = LinesOf(Build());
    EXPECT_EQ(lines.size(), 129u);
    EXPECT_EQ(LinesFrom(lines, LineOf(lines, "Version 3.00"), 3),
              (std::vector<std::string>{"Version 3.00, September 2005", "",
                                        "Date:,12/16/26,Time:,8:03:12 AM"}));
}

// Texts that would split a cell or a line are quoted, inner quotes doubled; the rest as stored,
// in UTF-8.
TEST_F(CsvExport, TextCellsKeepTheirColumns)
{
    struct Case {
        std::string stored;
        std::string written;
    };
    // The cases cover a comma, inner quotes, both together, CR LF, a lone LF, and non-ASCII text
    // that must be written unquoted in UTF-8.
    const Case cases[] = {
        {"p,p'-DDT", "\"p,p'-DDT\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a \"b\", c", "\"a \"\"b\"\", c\""},
        {"one\r\ntwo", "\"one\r\ntwo\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"Lindane \u00B5g \u00B0C \u00B3", "Lindane \u00B5g \u00B0C \u00B3"},
    };
    for (const Case& c : cases) {
        FillSimulation(1);
        ChemParams.ChemName = c.stored;
        SimulationId.SimComments = c.stored;
        // This text lands in the advection table's water row, in the days cell between the hour
        // value 1000 and the flow 2000, which the third search below looks for.
        EnvParams.ResTimeD[2] = c.stored;
        const std::string bytes = Build().toStdString();
        // Wrapping the expected cell in CR LF shows it fills the rest of the line; because find
        // works on the raw bytes, a CR LF inside the quotes doesn't break the match.
        EXPECT_NE(bytes.find("\r\nCHEMICAL NAME: ," + c.written + "\r\n"), std::string::npos)
            << c.stored;
        EXPECT_NE(bytes.find("\r\nAddition Description/Comments:," + c.written + "\r\n"),
                  std::string::npos)
            << c.stored;
        EXPECT_NE(bytes.find("\r\nWater, 1000 ," + c.written + ", 2000 ,"), std::string::npos)
            << c.stored;
    }
}

TEST_F(CsvExport, ZeroLossesGiveZeroShares)
{
    FillSimulation(1);
    // With zero total losses the share column must read 0; the loss rates are other fields and
    // keep their values.
    MassBalance.TotalLossRateKg = 0;
    const std::vector<std::string> lines = LinesOf(Build());
    // The first TOTAL line is the advection table's total, and the last line is the reaction
    // table's total.
    EXPECT_EQ(lines.at(LineOf(lines, "TOTAL")), "TOTAL,-,-,-,-, 400.48 , 3124.6 , 0 ");
    EXPECT_EQ(lines.back(), "TOTAL,-,-,-,-, 600.72 , 4686.9 , 0 ");
}

} // namespace
