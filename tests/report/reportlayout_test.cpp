// The printed report as drawn: pages, places in twips, fonts and italics, recorded item by item.
#include "model/chemrows.h"
#include "report/printengine.h"
#include "report/reportpages.h"
#include "tests/report/fixture.h"
#include "tests/report/recorder.h"
#include "tests/support/failingprinter.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{

QPageLayout Paper(QPageSize::PageSizeId id)
{
    // The margins of Qt's own PDF printer.
    return QPageLayout(QPageSize(id), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Point);
}

// Where print column n begins at a size.
double ColX(int n, double points = 10)
{
    return (n - 1) * ReportPrinter::ColumnWidth(points);
}

// The top of a drawn line: its baseline less the ascent of the font it was drawn in.
double Top(const Drawn& d)
{
    return d.baseline - QFontMetricsF(ReportPrinter::ReportFont(d.points)).ascent();
}

double LineHeight(double points)
{
    return QFontMetricsF(ReportPrinter::ReportFont(points)).height();
}

class ReportLayout : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        ResetModelState();
    }

    // Prints the report as the records hold it.
    void Print(bool withDate = true, QPageSize::PageSizeId paper = QPageSize::Letter)
    {
        device.emplace(Paper(paper));
        QString error;
        ASSERT_TRUE(PrintReport(*device, SharedRecords(), withDate, kWhen, &error))
            << error.toStdString();
    }
    // The first item with exactly this text on the page.
    const Drawn* Find(int page, const QString& text) const
    {
        for (const Drawn& d : device->Items())
            if (d.page == page && d.text == text)
                return &d;
        return nullptr;
    }
    // The items of the line whose first item has this text.
    std::vector<Drawn> LineOf(int page, const QString& first) const
    {
        std::vector<Drawn> line;
        const Drawn* head = Find(page, first);
        if (!head)
            return line;
        for (const Drawn& d : device->Items())
            if (d.page == page && d.baseline == head->baseline)
                line.push_back(d);
        return line;
    }

    static inline const QDateTime kWhen{QDate(2026, 12, 16), QTime(8, 3, 12)};
    std::optional<RecordingDevice> device;
};

TEST_F(ReportLayout, ThreePagesInLiberationSansAtThePrintedSizes)
{
    FillSimulation(1);
    Print();
    EXPECT_EQ(device->Pages(), 3);
    for (const Drawn& d : device->Items()) {
        EXPECT_EQ(d.family, "Liberation Sans") << d.text.toStdString();
        EXPECT_TRUE(d.points == 10 || d.points == 12 || d.points == 14)
            << d.text.toStdString() << " at " << d.points << " pt";
    }
    // Every page starts 1000 twips down; pages 2 and 3 with their number in column 116.
    const Drawn* title = Find(1, "Tarnel Model");
    ASSERT_TRUE(title);
    EXPECT_DOUBLE_EQ(title->points, 14);
    EXPECT_NEAR(title->left, 500, 0.01);
    EXPECT_NEAR(Top(*title), 1000, 0.5);
    for (int page : {2, 3}) {
        const Drawn* number = Find(page, QString("Page %1 of 3").arg(page));
        ASSERT_TRUE(number);
        EXPECT_DOUBLE_EQ(number->points, 10);
        EXPECT_NEAR(number->left, ColX(116), 0.01);
        EXPECT_NEAR(Top(*number), 1000, 0.5);
    }
}

// Every line fits the printable width of Letter and A4 paper, for each kind of chemical.
TEST_F(ReportLayout, RightmostItemOfEveryPageEndsInsideThePrintableWidth)
{
    for (QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
        for (float type : {1.0f, 2.0f, 3.0f}) {
            FillSimulation(type);
            Print(true, paper);
            double right[4] = {};
            for (const Drawn& d : device->Items())
                right[d.page] = std::max(right[d.page], d.right);
            for (int page = 1; page <= 3; ++page)
                EXPECT_LT(right[page], device->PrintableWidth())
                    << "page " << page << ", type " << type << ", paper " << int(paper);
            // The last column of page 2 is really used: "ng/g ww" in column 121.
            const Drawn* unit = Find(2, "ng/g ww");
            ASSERT_TRUE(unit);
            EXPECT_NEAR(unit->left, ColX(121), 0.01);
        }
    }
}

struct Placed {
    float chemType;
    float meltPoint; // above the data temperature of -5: a solid
    int page;
    const char* text;
    double left;
    double points;
    bool italic;
};

// Items of the pages by chemical type and state: place, size and italics.
TEST_F(ReportLayout, ItemsStandInTheirColumnsWithTheirStyle)
{
    const double M = 500; // the left margin
    const Placed cases[] = {
        // Page 1: the identity, the names at 12 pt, the type in the print form of a number.
        {1, 80.5f, 1, "Input values are in italics.", M, 10, true},
        {1, 80.5f, 1, "Time:  8:03:12 AM", ColX(45), 10, false},
        {1, 80.5f, 1, "Naphthalene", ColX(40, 12), 12, true},
        {1, 80.5f, 1, "Region A", ColX(40, 12), 12, true},
        {1, 80.5f, 1, " 1 ", ColX(39), 10, true},
        {2, 80.5f, 1, " 2 ", ColX(39), 10, true},
        {1, 80.5f, 1, "128 g/mol", ColX(39), 10, true},
        {1, 80.5f, 1, "268 K", ColX(61), 10, false},
        // Type 1: a solid's phase lines indented to column 10; a liquid's melting point at the
        // margin, its fugacity ratio "1" and its vapour pressure as the sub-cooled one.
        {1, 80.5f, 1, "43.0 Pa.m\u00B3/mol", ColX(39), 10, false},
        {1, 80.5f, 1, "3.35", ColX(39), 10, true},
        {1, 80.5f, 1, "Melting Point", ColX(10), 10, false},
        {1, 80.5f, 1, "0.235", ColX(39), 10, false},
        {1, 80.5f, 1, "44.3 Pa", ColX(39), 10, false},
        {1, -5, 1, "Melting Point", M, 10, false},
        {1, -5, 1, "1", ColX(39), 10, false},
        {1, -5, 1, "Fugacity Ratio", ColX(10), 10, false},
        // Half-lives: hours typed, days derived.
        {1, 80.5f, 1, "5500", ColX(47), 10, true},
        {1, 80.5f, 1, "229", ColX(79), 10, false},
        // Coefficients: type 1 derived but log Kow; type 2 and 3 typed as listed.
        {1, 80.5f, 1, "log Kow", ColX(32), 10, false},
        {1, 80.5f, 1, "918", ColX(79), 10, false},
        {1, 80.5f, 1, "2.50E-07", ColX(47), 10, false},
        {2, 80.5f, 1, "0.333", ColX(47), 10, true},
        {2, 80.5f, 1, "176", ColX(47), 10, false},
        {2, 80.5f, 1, "73.4", ColX(79), 10, true},
        {2, 80.5f, 1, "2.50E-07", ColX(47), 10, true},
        {3, 80.5f, 1, "Water-Air", M, 10, false},
        {3, 80.5f, 1, "529", ColX(47), 10, true},
        // Page 2: the air density with three decimals and upright, the others typed.
        {1, 80.5f, 2, "ENVIRONMENTAL PARAMETERS", M, 12, false},
        {1, 80.5f, 2, "Res.Time", ColX(85), 10, false},
        {1, 80.5f, 2, "1.185", ColX(40), 10, false},
        {1, 80.5f, 2, "1500", ColX(40), 10, true},
        {1, 80.5f, 2, "2000", ColX(40), 10, true}, // the aerosol's
        {1, 80.5f, 2, "0.0500", ColX(55), 10, true},
        {1, 80.5f, 2, "50000", ColX(70), 10, true},
        {1, 80.5f, 2, "2083", ColX(85), 10, false},
        {1, 80.5f, 2, "RESULTS", M, 12, false},
        {1, 80.5f, 2, "Fugacity:  1.23E-06 Pa", M, 10, false},
        {2, 80.5f, 2, "Aquivalence:  1.23E-06 mol/m\u00B3", M, 10, false},
        {1, 80.5f, 2, "7802", ColX(25), 10, true},
        {1, 80.5f, 2, "7.80E-03", ColX(40), 10, false},
        {1, 80.5f, 2, "1.00E-12 kg/m\u00B3", ColX(40), 10, false},
        {1, 80.5f, 2, "1.00 ng/L", ColX(60), 10, true},
        {1, 80.5f, 2, "mol/Pa.h", ColX(55), 10, false},
        {2, 80.5f, 2, "m\u00B3/h", ColX(55), 10, false},
        {1, 80.5f, 2, "1.20E+13 mol/Pa", ColX(50), 10, false},
        {2, 80.5f, 2, "1.20E+13 m\u00B3", ColX(50), 10, false},
        {1, 80.5f, 2, "96322 mol", ColX(72), 10, false},
        {1, 80.5f, 2, "mol/m\u00B3.Pa", ColX(25), 10, false},
        {2, 80.5f, 2, "Dim'less", ColX(25), 10, false},
        {1, 80.5f, 2, "  mol", ColX(61), 10, false},
        {1, 80.5f, 2, "Alt. Units", ColX(109), 10, false},
        {1, 80.5f, 2, "ng/m\u00B3", ColX(121), 10, false},
        // Page 3: the totals and the D-value unit of the type.
        {1, 80.5f, 3, " TOTAL", M, 10, false},
        {1, 80.5f, 3, "40.0", ColX(112), 10, false},
        {1, 80.5f, 3, "60.0", ColX(112), 10, false},
        {1, 80.5f, 3, "50000", ColX(28), 10, true},
        {1, 80.5f, 3, "Rate Const.", ColX(53), 10, false},
        {2, 80.5f, 3, "m\u00B3/h", ColX(53), 10, false},
    };
    for (const Placed& c : cases) {
        FillSimulation(c.chemType);
        ChemParams.MeltPoint = c.meltPoint;
        Print();
        const QString text = QString::fromUtf8(c.text);
        const std::string where = std::string(c.text) + " (type " +
                                  std::to_string(int(c.chemType)) + ", page " +
                                  std::to_string(c.page) + ")";
        bool found = false;
        for (const Drawn& d : device->Items()) {
            if (d.page != c.page || d.text != text || std::abs(d.left - c.left) > 0.01)
                continue;
            found = true;
            EXPECT_DOUBLE_EQ(d.points, c.points) << where;
            EXPECT_EQ(d.italic, c.italic) << where;
        }
        EXPECT_TRUE(found) << where << " not at " << c.left;
    }
}

TEST_F(ReportLayout, PartsOfATypeAreLeftOutForTheOthers)
{
    struct Absent {
        float chemType;
        int page;
        const char* text;
    };
    const Absent cases[] = {
        {2, 1, "Henry's Law Constant"},
        {3, 1, "Melting Point"},
        {2, 1, "Log Octanol-Water"},
        {3, 1, "L/kg"},
        {1, 1, "Water-Air"},
        {1, 2, "Dim'less"},
        {2, 3, "mol/Pa.h"},
    };
    for (const Absent& c : cases) {
        FillSimulation(c.chemType);
        Print();
        EXPECT_FALSE(Find(c.page, c.text)) << c.text << " printed for type " << c.chemType;
    }
    // A type that is none of the three prints the type 3 coefficients.
    FillSimulation(4);
    Print();
    EXPECT_TRUE(Find(1, "Water-Air"));
}

// Every row the chemical's list gives its type stands on page 1: a chemical row's caption with its
// value in column 39 and its second value, where it has one, in column 61; a coefficient's name
// with its dimensionless value in column 47 and, where the type has them, its value in L/kg in
// column 79.
TEST_F(ReportLayout, EveryChemicalRowOfTheTypeIsPrinted)
{
    for (float type : {1.0f, 2.0f, 3.0f}) {
        FillSimulation(type);
        Print();
        // True when the line of `first` holds an item in column `col`.
        const auto holds = [this](const char* first, int col) {
            const std::vector<Drawn> line = LineOf(1, QString::fromUtf8(first));
            return std::any_of(line.begin(), line.end(), [col](const Drawn& d) {
                return std::abs(d.left - ColX(col)) < 0.01;
            });
        };
        const TypeRows& typeRows = RowsOfType(type);
        std::vector<ChemRow> rows(CommonChemRows.begin(), CommonChemRows.end());
        rows.insert(rows.end(), typeRows.own.begin(), typeRows.own.end());
        for (const ChemRow& row : rows) {
            SCOPED_TRACE(std::string(row.caption) + ", type " + std::to_string(int(type)));
            ASSERT_TRUE(Find(1, QString::fromUtf8(row.caption)));
            EXPECT_TRUE(holds(row.caption, 39));
            EXPECT_EQ(holds(row.caption, 61), row.second.of != nullptr);
        }
        for (const CoefRow& row : typeRows.coefficients.rows) {
            SCOPED_TRACE(std::string(row.name) + ", type " + std::to_string(int(type)));
            ASSERT_TRUE(Find(1, QString::fromUtf8(row.name)));
            EXPECT_TRUE(holds(row.name, 47));
            EXPECT_EQ(holds(row.name, 79), typeRows.coefficients.perKgColumn);
        }
    }
}

// Lines advance by the height of their font; the identity lines and the date are left out when
// empty or not chosen, so that two blank lines stand before the names.
TEST_F(ReportLayout, LinesAdvanceByTheHeightOfTheirFont)
{
    FillSimulation(2);
    Print();
    const double h10 = LineHeight(10), h12 = LineHeight(12);
    const double italicsLine = Top(*Find(1, "Input values are in italics."));
    EXPECT_NEAR(Top(*Find(1, "Version 3.00, September 2005.")), 1000 + LineHeight(14), 0.5);
    EXPECT_NEAR(Top(*Find(1, "CHEMICAL NAME:")), italicsLine + 6 * h10, 0.5);
    // Names at 12 pt, two blank 12 pt lines, the head, a blank 12 pt line, then 10 pt again.
    EXPECT_NEAR(Top(*Find(1, "Chemical Type ")), italicsLine + 6 * h10 + 6 * h12, 0.5);
    // A type 2 chemical: "Data Temperature", two blank lines, "Half-Lives".
    EXPECT_NEAR(Top(*Find(1, "Half-Lives")), Top(*Find(1, "Data Temperature")) + 3 * h10, 0.5);
    EXPECT_TRUE(Find(1, "Half-Lives")->underline);
    EXPECT_FALSE(Find(1, "h")->underline);

    SimulationId = {};
    Print(false);
    EXPECT_FALSE(Find(1, "Simulation ID:  "));
    EXPECT_FALSE(Find(1, "Date:  12/16/26"));
    EXPECT_NEAR(Top(*Find(1, "CHEMICAL NAME:")), italicsLine + 3 * h10, 0.5);
}

TEST_F(ReportLayout, UserTextsPrintAsTyped)
{
    FillSimulation(1);
    SimulationId.SimName = "R&D && co";
    SimulationId.SimComments = "50% <b>more</b>";
    ChemParams.ChemName = "A very long chemical name that runs on past the end of its column";
    Print();
    const std::vector<Drawn> id = LineOf(1, "Simulation ID:  ");
    ASSERT_EQ(id.size(), 2u);
    EXPECT_EQ(id[1].text, "R&D && co");
    EXPECT_TRUE(id[1].italic);
    EXPECT_NEAR(id[1].left, id[0].right, 0.01); // joined to its label
    EXPECT_TRUE(Find(1, "50% <b>more</b>"));
    EXPECT_TRUE(Find(1, QString::fromStdString(ChemParams.ChemName))); // not cut
}

TEST_F(ReportLayout, TotalSharesAreZeroWithoutLosses)
{
    FillSimulation(1);
    MassBalance.TotalAdvRateKg = 0;
    MassBalance.TotalReactRateKg = 0;
    MassBalance.TotalLossRateKg = 0;
    Print();
    std::vector<double> totalLines;
    for (const Drawn& d : device->Items())
        if (d.page == 3 && d.text == " TOTAL")
            totalLines.push_back(d.baseline);
    ASSERT_EQ(totalLines.size(), 2u);
    std::vector<QString> totals;
    for (const Drawn& d : device->Items())
        if (d.page == 3 && std::abs(d.left - ColX(112)) < 0.01 &&
            (d.baseline == totalLines[0] || d.baseline == totalLines[1]))
            totals.push_back(d.text);
    EXPECT_EQ(totals, (std::vector<QString>{"0", "0"}));
    // The soil row of the advection table is seven upright dashes.
    const std::vector<Drawn> soil = LineOf(3, "Soil");
    ASSERT_EQ(soil.size(), 8u);
    for (size_t i = 1; i < soil.size(); ++i) {
        EXPECT_EQ(soil[i].text, "-");
        EXPECT_FALSE(soil[i].italic);
    }
}

// The frame itself: column 1 is the left edge, a passed column goes to the next line, pieces
// advance by their width; the same twips whatever the device's resolution.
TEST(ReportPrinterFrame, ColumnsAndPiecesInTwipsAtAnyResolution)
{
    for (int dpi : {300, 1200}) {
        RecordingDevice device(Paper(QPageSize::Letter));
        device.setResolution(dpi);
        ReportPrinter p(device);
        QString error;
        ASSERT_TRUE(p.Begin(&error));
        p.SetY(1000);
        p.Col(1);
        EXPECT_DOUBLE_EQ(p.X(), 0);
        p.Text("abc");
        const double width = QFontMetricsF(ReportPrinter::ReportFont(10)).horizontalAdvance("abc");
        EXPECT_NEAR(p.X(), width, 1e-9);
        p.SetItalic(true);
        p.Text("d");
        p.SetItalic(false);
        p.Col(2); // passed: next line
        EXPECT_NEAR(p.Y(), 1000 + p.LineHeight(), 1e-9);
        EXPECT_NEAR(p.X(), ReportPrinter::ColumnWidth(10), 1e-9);
        p.Text("e");
        ASSERT_TRUE(p.End(&error));

        const std::vector<Drawn>& items = device.Items();
        ASSERT_EQ(items.size(), 3u) << dpi;
        EXPECT_NEAR(items[0].left, 0, 0.5) << dpi;
        EXPECT_NEAR(items[1].left, width, 0.5) << dpi;
        EXPECT_TRUE(items[1].italic);
        EXPECT_FALSE(items[2].italic);
        EXPECT_NEAR(items[2].left, 904.0 / 2048 * 200, 0.5) << dpi;
        EXPECT_NEAR(Top(items[2]), 1000 + LineHeight(10), 0.5) << dpi;
        EXPECT_DOUBLE_EQ(items[0].points, 10) << dpi;
    }
}

// A printer that cannot begin a page or end the job fails the report with the reason.
TEST(ReportPrinterFrame, APrinterFailingMidJobFailsTheReport)
{
    using Failure = FailingPrinter::Failure;
    const std::pair<Failure, const char*> cases[] = {
        {Failure::NewPage, "The printer could not start a new page."},
        {Failure::End, "The printer could not complete the print job."},
    };
    FillSimulation(1);
    for (const auto& [failure, reason] : cases) {
        SCOPED_TRACE(reason);
        FailingPrinter printer(failure);
        QString error;
        EXPECT_FALSE(
            PrintReport(printer, SharedRecords(), true, QDateTime::currentDateTime(), &error));
        EXPECT_EQ(error, reason);
    }
    FailingPrinter printer(Failure::None);
    EXPECT_TRUE(PrintReport(printer, SharedRecords(), true, QDateTime::currentDateTime(), nullptr));
    ResetModelState();
}

} // namespace

// On the loss tables' page, texts that stand side by side on a line keep at least a blank of
// the report's columns (its average character) between them.
TEST_F(ReportLayout, LossTablesKeepABlankBetweenTexts)
{
    const double blank = ColX(2);
    for (float type : {1.0f, 2.0f}) {
        FillSimulation(type);
        Print();
        std::vector<Drawn> items;
        for (const Drawn& d : device->Items())
            if (d.page == 3 && !d.text.trimmed().isEmpty())
                items.push_back(d);
        for (const Drawn& a : items)
            for (const Drawn& b : items) {
                if (a.baseline != b.baseline || b.left <= a.left)
                    continue;
                const QString leading = b.text.left(b.text.size() - b.text.trimmed().size());
                // The font is sized in twips.
                const double start =
                    b.left +
                    QFontMetricsF(ReportPrinter::ReportFont(10)).horizontalAdvance(leading);
                EXPECT_GE(start - a.right, blank)
                    << a.text.toStdString() << " / " << b.text.toStdString();
            }
    }
}
