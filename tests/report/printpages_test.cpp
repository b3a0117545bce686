// The printed diagram and chart pages, printed to PDF and read back as text: what each page
// says, where its parts land on the paper, and a job that cannot start.
#include "environment/frmEnvProp.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/programfolder.h"
#include "report/frmChartPrint.h"
#include "report/printpages.h"
#include "tests/report/fixture.h"
#include "tests/support/chartlegend.h"
#include "tests/support/failingprinter.h"
#include "widgets/charts.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{

using PrintPage = std::function<bool(QPrinter&, const SimulationRecords&, bool, QString*)>;

QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PrintedPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        FillSimulation(1);
        ChemParams.ChemName = "Salt & Pepper";
        PartitionResults.FugacityMicro = 1.234568f;
        // The diagram page prints the environment window's name box, the chart page the
        // accepted environment's name.
        ProgramSetup.EnvDBPath = TARNEL_BIN_DIR "/DataFile/TnEnvDB.db";
        Form<frmEnvProp>::Get()->cboEnvName->setEditText(QStringLiteral("Region A (box)"));
    }
    void TearDown() override
    {
        SetDrawingFolder(QString());
        Form<frmEnvProp>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetModelState();
        QLocale::setDefault(QLocale::system());
    }

    // Prints one page to a PDF of the given paper; true when the job succeeded.
    bool Print(const PrintPage& page, bool withDate, QPageSize::PageSizeId paper = QPageSize::A4)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(paper));
        printer.setOutputFileName(Pdf());
        QString error;
        const bool ok = page(printer, SharedRecords(), withDate, &error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    }
    QString Pdf() const { return dir_.filePath(QStringLiteral("page.pdf")); }
    QString Text() const { return RunTool(QStringLiteral("pdftotext"), {"-layout", Pdf(), "-"}); }
    int Pages() const
    {
        const QString info = RunTool(QStringLiteral("pdfinfo"), {Pdf()});
        return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(info)
            .captured(1)
            .toInt();
    }
    // The box, in points, of the first word that is `word`.
    QRectF WordBox(const QString& word) const
    {
        const QString html = RunTool(QStringLiteral("pdftotext"), {"-bbox", Pdf(), "-"});
        const QRegularExpression re(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">") +
            QRegularExpression::escape(word) + QStringLiteral("</word>"));
        const QRegularExpressionMatch m = re.match(html);
        EXPECT_TRUE(m.hasMatch()) << word.toStdString();
        return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    // The top left corner, in points, of the first word that is `word`.
    QPointF WordAt(const QString& word) const { return WordBox(word).topLeft(); }
    // The page as the paper shows it, `dotsPerPoint` pixels to the point, in grey.
    QImage Paper(int dotsPerPoint) const
    {
        const QString base = dir_.filePath(QStringLiteral("paper"));
        RunTool(QStringLiteral("pdftoppm"), {"-r", QString::number(72 * dotsPerPoint), "-gray",
                                             "-png", "-singlefile", Pdf(), base});
        return QImage(base + QStringLiteral(".png"));
    }

    // Every word of the page with its box in the page's own twips (20 twips to the point at the
    // design size), placed by the identification, whose label stands at 360, 960.
    struct Word {
        QString text;
        QRectF box;
    };
    std::vector<Word> Words() const
    {
        const QString html = RunTool(QStringLiteral("pdftotext"), {"-bbox", Pdf(), "-"});
        const QRegularExpression re(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
        std::vector<Word> words;
        for (const QRegularExpressionMatch& m : re.globalMatch(html)) {
            const QPointF min(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF max(m.captured(3).toDouble(), m.captured(4).toDouble());
            words.push_back({m.captured(5), QRectF(min * 20, max * 20)});
        }
        const auto anchor = std::find_if(words.begin(), words.end(), [](const Word& w) {
            return w.text == QStringLiteral("SIMULATION");
        });
        EXPECT_NE(anchor, words.end());
        if (anchor == words.end())
            return {};
        const QPointF shift = QPointF(360, 960) - anchor->box.topLeft();
        for (Word& w : words)
            w.box.translate(shift);
        return words;
    }

    QTemporaryDir dir_;
};

bool Contains(const QString& text, const QString& pattern)
{
    return QRegularExpression(pattern).match(text).hasMatch();
}

TEST_F(PrintedPage, DiagramPageShowsTheIdentityAndTheDiagramValues)
{
    ASSERT_TRUE(Print(PrintDiagramPage, true));
    EXPECT_EQ(Pages(), 1);
    const QString text = Text();
    for (const char* pattern :
         {"Tarnel", "Version 3\\.00", "SIMULATION ID: +Lake run", "Additional Comments: +First try",
          "Chemical:", "Salt & Pepper", "Environment:", "Region A \\(box\\)",
          "Fugacity = 1\\.23 µPa", "Total Inflow & Outflow Rates = 1001 kg/h",
          "Total Mass = 12346 kg", "Chemical Residence Time", "Total = 100 h", "Reaction = 167 h",
          "Advection = 25\\d h", "Date: \\S+, +Time: \\d+:\\d\\d:\\d\\d"})
        EXPECT_TRUE(Contains(text, QString::fromUtf8(pattern))) << pattern << "\n"
                                                                << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("&&")));
}

TEST_F(PrintedPage, ChartPageShowsTheIdentityAndAllThreeCharts)
{
    ASSERT_TRUE(Print(PrintChartPage, true));
    EXPECT_EQ(Pages(), 1);
    const QString text = Text();
    for (const char* pattern :
         {"Tarnel", "Version 3\\.00", "Simulation Identifier: +Lake run",
          "Additional Information: +First try", "Date: \\S+, +Time: \\d+:\\d\\d:\\d\\d",
          "Salt & Pepper +in +Region A\\s", "Concentration \\(g/m³\\)", "Amount \\(kg\\)",
          "Relative Amount \\(%\\)", "Air", "Water", "Soil", "Sediment"})
        EXPECT_TRUE(Contains(text, QString::fromUtf8(pattern))) << pattern << "\n"
                                                                << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("&&")));
}

// A long identifier or comment prints on its one line, ending at a word break: nothing of the
// rest reaches the paper, neither as text nor as the top of a further line in the blank band
// under it (the date is not printed, so the band runs down to the chemical's line).
TEST_F(PrintedPage, ChartPageIdentityLinesHoldOneLineOnly)
{
    std::string longText;
    for (int i = 0; i < 12; ++i)
        longText += "Lake Erie run with high loads ";
    longText += "Lastword";
    const struct {
        std::string name, comments;
        const char* line; // the first word of the line that is too long
    } cases[] = {{longText, "", "Simulation"}, {"Lake run", longText, "Additional"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SimulationId.SimName = c.name;
        SimulationId.SimComments = c.comments;
        ASSERT_TRUE(Print(PrintChartPage, false));
        const QString text = Text();
        EXPECT_TRUE(Contains(text, QStringLiteral("%1.*Lake Erie run with").arg(c.line)))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Lastword"))) << text.toStdString();

        constexpr int dots = 4;
        const QImage paper = Paper(dots);
        ASSERT_FALSE(paper.isNull());
        const int top = int(WordBox(QString::fromUtf8(c.line)).bottom() * dots) + 2;
        const int bottom = int(WordBox(QStringLiteral("Salt")).top() * dots) - 2;
        ASSERT_LT(top, bottom);
        int marks = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < paper.width(); ++x)
                marks += qGray(paper.pixel(x, y)) < 200;
        EXPECT_EQ(marks, 0) << "dark dots between " << top << " and " << bottom;
    }
}

// Values whose range Qt would take as empty are stated on the axes all the same; the pie has the
// window's colours and markers as tall as the names beside them.
TEST_F(PrintedPage, ChartPageStatesTinyValuesAndTellsTheSlicesApart)
{
    PartitionResults.ConcG = {0, 2.5e-13, 5e-13, 1e-12, 1e-13};
    PartitionResults.AmountKg = {0, 4e-21, 1e-21, 2e-22, 3e-23};
    ASSERT_TRUE(Print(PrintChartPage, false));
    const QString text = Text();
    for (const char* label : {"1e-12", "8e-13", "2e-13", "4e-21", "3e-21", "1e-21"})
        EXPECT_TRUE(Contains(text, QStringLiteral("(^|\\s)%1\\s").arg(label)))
            << label << "\n"
            << text.toStdString();

    frmChartPrint page(SharedRecords(), false, QDateTime::currentDateTime());
    QChart window;
    FillChart(&window, ChartData::Percent, SharedRecords());
    auto* printed = qobject_cast<QPieSeries*>(page.ChartTn[2]->chart()->series().value(0));
    auto* shown = qobject_cast<QPieSeries*>(window.series().value(0));
    ASSERT_TRUE(printed && shown);
    ASSERT_EQ(printed->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(printed->slices()[i]->color(), shown->slices()[i]->color()) << i;
    ExpectLargeLegendMarkers(page.ChartTn[2]->chart()->legend(), SansFont(7.5));
}

// The page's value axes are labelled as the window's: where one tick needs an exponent, all of
// that axis's ticks have one, with the same number of digits.
TEST_F(PrintedPage, ChartPageWritesEachAxisInOneNumberForm)
{
    PartitionResults.ConcG = {0, 1.5e-4, 5e-5, 1e-4, 2e-5};
    PartitionResults.AmountKg = {0, 2e6, 1e6, 4e5, 3e5};
    ASSERT_TRUE(Print(PrintChartPage, false));
    const QString text = Text();
    const auto word = [](const char* label) {
        return QStringLiteral("(^|\\s)%1\\s").arg(QRegularExpression::escape(label));
    };
    for (const char* label : {"1.5e-04", "1.0e-04", "5.0e-05", "2.0e+06", "1.5e+06", "5.0e+05"})
        EXPECT_TRUE(Contains(text, word(label))) << label << "\n" << text.toStdString();
    for (const char* other : {"0.0001", "500000", "1e-04", "2e+06"})
        EXPECT_FALSE(Contains(text, word(other))) << other << "\n" << text.toStdString();
}

// Each value stands in its own label: the water's advection above and right of its reaction.
TEST_F(PrintedPage, DiagramValuesStandInTheirLabels)
{
    ASSERT_TRUE(Print(PrintDiagramPage, false, QPageSize::A3));
    const std::vector<Word> words = Words();
    const struct {
        const char* value;
        QPointF label; // left, top
    } cases[] = {{"6.00", {10320, 3000}},
                 {"(10.0", {10320, 3000 + 195}},
                 {"60.0", {9720, 3960}},
                 {"(12.0", {9720, 3960 + 195}}};
    for (const auto& c : cases) {
        const auto w = std::find_if(words.begin(), words.end(), [&](const Word& word) {
            return word.text == QString::fromUtf8(c.value);
        });
        ASSERT_NE(w, words.end()) << c.value;
        EXPECT_NEAR(w->box.left(), c.label.x(), 20) << c.value;
        EXPECT_NEAR(w->box.top(), c.label.y(), 20) << c.value;
    }
}

// The names stand whole on one line inside their labels, the chemical's above the environment's.
TEST_F(PrintedPage, DiagramNamesStandOnOneLineInTheirLabels)
{
    const struct {
        const char* chemical;
        const char* environment;
    } cases[] = {{"Example Type 2 Chemical", "Evaluative Environment"},
                 {"Benzene", "Evaluative Environment (1 km2)"}};
    const struct {
        QRectF label;
        bool chemical;
    } labels[] = {{QRectF(3960, 240, 2895, 375), true}, {QRectF(4200, 600, 2535, 375), false}};
    for (const auto& c : cases) {
        ChemParams.ChemName = c.chemical;
        Form<frmEnvProp>::Get()->cboEnvName->setEditText(QString::fromUtf8(c.environment));
        ASSERT_TRUE(Print(PrintDiagramPage, false, QPageSize::A3));
        const std::vector<Word> words = Words();
        for (const auto& l : labels) {
            const QString name = QString::fromUtf8(l.chemical ? c.chemical : c.environment);
            // The words that start in the label's columns, above the next label's.
            std::vector<Word> inside;
            for (const Word& w : words)
                if (w.box.left() >= l.label.left() - 1 && w.box.left() < l.label.right() &&
                    w.box.top() >= l.label.top() - 20 && w.box.top() < l.label.top() + 300)
                    inside.push_back(w);
            QStringList texts;
            for (const Word& w : inside) {
                texts << w.text;
                EXPECT_NEAR(w.box.top(), inside.front().box.top(), 1) << w.text.toStdString();
                EXPECT_LE(w.box.right(), l.label.right()) << w.text.toStdString();
                EXPECT_LE(w.box.bottom(), l.label.bottom()) << w.text.toStdString();
            }
            EXPECT_EQ(texts.join(' ').toStdString(), name.toStdString());
        }
    }
}

// A long identity and comments wrap, inside a word where it has no blank, and shrink until all
// of them stand in the header's free corner, clear of the air inflow's label.
TEST_F(PrintedPage, DiagramIdentityStandsWholeInTheHeader)
{
    SimulationId.SimName = std::string(40, 'W');
    SimulationId.SimComments =
        "The third run of the lake model, with the river inflow doubled and the sediment burial "
        "halved, to compare with the first run of last week and with the field data of 2004";
    ASSERT_TRUE(Print(PrintDiagramPage, false, QPageSize::A3));
    const QRectF inflowLabel(2640, 1440, 1335, 270);
    QString block;
    for (const Word& w : Words()) {
        if (w.box.top() < 900 || w.box.top() > 3000 || w.box.left() > 4800 ||
            w.text == QStringLiteral("1.00") || w.text == QStringLiteral("kg/h") ||
            w.text == QStringLiteral("EMISSION"))
            continue;
        block += w.text;
        const std::string what = w.text.toStdString();
        EXPECT_LE(w.box.right(), 360 + 3855) << what;
        EXPECT_FALSE(w.box.intersects(inflowLabel)) << what;
        EXPECT_LE(w.box.bottom(), 2640) << what;
    }
    QString expected =
        QStringLiteral("SIMULATION ID:  ") + QString::fromStdString(SimulationId.SimName) +
        QStringLiteral("Additional Comments:  ") + QString::fromStdString(SimulationId.SimComments);
    expected.remove(' ');
    EXPECT_EQ(block.toStdString(), expected.toStdString());
}

// Without comments and without the date, both pages keep their identifier prefix alone.
TEST_F(PrintedPage, EmptyIdentityAndNoDate)
{
    SimulationId.SimName.clear();
    SimulationId.SimComments.clear();
    const struct {
        PrintPage page;
        const char* identifier;
        const char* comments;
    } cases[] = {{PrintDiagramPage, "SIMULATION ID:", "Additional Comments"},
                 {PrintChartPage, "Simulation Identifier:", "Additional Information"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Print(c.page, false));
        const QString text = Text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.identifier))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.comments))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Date:"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Time:"))) << text.toStdString();
    }
}

// On paper that holds it the diagram page prints at its design size (15 twips = 1/96 inch, so
// 20 twips = 1 point): the "Chemical:" caption stands 1920 twips right of and 120 twips below the
// title. On smaller paper the page shrinks to the printable width, keeping its proportions.
TEST_F(PrintedPage, DiagramPageAtDesignSizeOrShrunkToFit)
{
    ASSERT_TRUE(Print(PrintDiagramPage, false, QPageSize::A3));
    QPointF title = WordAt(QStringLiteral("Tarnel"));
    QPointF caption = WordAt(QStringLiteral("Chemical:"));
    EXPECT_NEAR(caption.x() - title.x(), 96.0, 1.0);

    QPrinter a6(QPrinter::HighResolution);
    a6.setPageSize(QPageSize(QPageSize::A6));
    const double shrink = a6.pageRect(QPrinter::Point).width() / (11475 / 20.0);
    ASSERT_LT(shrink, 1.0);
    ASSERT_TRUE(Print(PrintDiagramPage, false, QPageSize::A6));
    const QPointF smallTitle = WordAt(QStringLiteral("Tarnel"));
    const QPointF smallCaption = WordAt(QStringLiteral("Chemical:"));
    EXPECT_NEAR(smallCaption.x() - smallTitle.x(), 96.0 * shrink, 1.0);
    EXPECT_NEAR((smallCaption.y() - smallTitle.y()) / (smallCaption.x() - smallTitle.x()),
                (caption.y() - title.y()) / (caption.x() - title.x()), 0.02);
}

// A drawing that cannot be read fails the diagram job instead of printing the labels alone.
TEST_F(PrintedPage, DiagramWithoutItsDrawingIsReported)
{
    const QTemporaryDir noDrawings;
    SetDrawingFolder(noDrawings.path());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Pdf());
    QString error;
    const bool printed = PrintDiagramPage(printer, SharedRecords(), true, &error);
    EXPECT_FALSE(printed);
    EXPECT_TRUE(error.contains(QStringLiteral("TndiagP.svg"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintedPage, JobThatCannotStartIsReported)
{
    for (const PrintPage& page : {PrintPage(PrintDiagramPage), PrintPage(PrintChartPage)}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir_.filePath(QStringLiteral("missing/folder/page.pdf")));
        QString error;
        EXPECT_FALSE(page(printer, SharedRecords(), true, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

// A printer whose job ends in error fails each page's job.
TEST_F(PrintedPage, JobThatCannotEndIsReported)
{
    for (const PrintPage& page : {PrintPage(PrintDiagramPage), PrintPage(PrintChartPage)}) {
        for (const auto failure : {FailingPrinter::Failure::End, FailingPrinter::Failure::None}) {
            FailingPrinter printer(failure);
            QString error;
            const bool ended = failure == FailingPrinter::Failure::None;
            EXPECT_EQ(page(printer, SharedRecords(), true, &error), ended) << error.toStdString();
            EXPECT_EQ(error, ended ? "" : "The printer could not complete the print job.");
        }
    }
}

} // namespace
