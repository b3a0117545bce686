// The print dialog: what Print stores and refuses, the jobs it sends and their order, and how a
// job that cannot be printed is reported.
#include "app/frmMain.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "report/frmPrint.h"
#include "report/printerseam.h"
#include "tests/report/fixture.h"
#include "tests/support/fakeprintsystem.h"
#include "tests/support/scratchdb.h"
#include "widgets/OrlaCheckBox.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{

QString Output(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PrintDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        FillSimulation(1);
        MsgBoxLog::StartScript();
        main = Form<frmMain>::Get();
        main->show();
        main->SetOutputsEnabled(true); // as after Compute
        // Each job prints to a PDF file of its own, numbered in the order the jobs come.
        SetPrinterSource([this](PrintPart part, QString* error) -> std::unique_ptr<QPrinter> {
            jobs.push_back(part);
            if (noPrinterFor == part) {
                *error = "No default printer is installed.";
                return nullptr;
            }
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file.isEmpty() ? JobFile(jobs.size()) : file);
            if (system)
                system->printer = printer.get();
            return printer;
        });
        dialog = Form<frmPrint>::Get(SharedRecords(), SimulationId);
        dialog->show();
    }
    void TearDown() override
    {
        SetPrinterSource(nullptr);
        SetPrintSystem(nullptr);
        MsgBoxLog::StopScript();
        Form<frmPrint>::Unload();
        Form<frmMain>::Unload();
        FlushDeletes();
        ResetModelState();
    }
    QString JobFile(size_t n) const { return dir.filePath(QString("job%1.pdf").arg(n)); }
    void Tick(int part) { dialog->chkPrint[size_t(part)]->setValue(1); }
    void TickAll()
    {
        for (int part : {0, 1, 2})
            Tick(part);
    }
    std::vector<int> Ticked() const
    {
        std::vector<int> ticked;
        for (OrlaCheckBox* box : dialog->chkPrint)
            ticked.push_back(box->Value());
        return ticked;
    }
    // Hands the print code a print system of the test's own.
    FakePrintSystem& UseFakePrintSystem()
    {
        auto fake = std::make_unique<FakePrintSystem>();
        system = fake.get();
        SetPrintSystem(std::move(fake));
        return *system;
    }

    QTemporaryDir dir;
    frmMain* main = nullptr;
    frmPrint* dialog = nullptr;
    std::vector<PrintPart> jobs;
    std::optional<PrintPart> noPrinterFor; // the source has no printer for this part
    QString file;                          // the file every job writes, when not numbered
    FakePrintSystem* system = nullptr;
};

QString Title(const QString& pdf)
{
    return QRegularExpression("Title:\\s+([^\\n]*)\\n").match(Output("pdfinfo", {pdf})).captured(1);
}

TEST_F(PrintDialog, OpensWithTheSimulationAndTheDesignChoices)
{
    EXPECT_EQ(dialog->lblChemName->text(), "Naphthalene");
    EXPECT_EQ(dialog->lblEnvName->text(), "Region A");
    EXPECT_EQ(dialog->txtSimID->text(), "Lake run");
    EXPECT_EQ(dialog->txtComments->text(), "First try");
    EXPECT_TRUE(dialog->lblDateTime->text().startsWith("Date:  "));
    EXPECT_TRUE(dialog->lblDateTime->text().contains("      Time:  "));
    EXPECT_EQ(dialog->chkDate->Value(), 1);
    for (OrlaCheckBox* box : dialog->chkPrint)
        EXPECT_EQ(box->Value(), 0);
    EXPECT_TRUE(dialog->cmdPS_Print->isDefault());
    EXPECT_FALSE(HourglassShown());
}

TEST_F(PrintDialog, NothingTickedStoresTheIdentityAndRefuses)
{
    dialog->txtSimID->setText("Edited");
    dialog->txtComments->clear();
    dialog->cmdPS_Print_Click();
    EXPECT_EQ(SimulationId.SimName, "Edited");
    EXPECT_EQ(SimulationId.SimComments, "");
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Print Error");
    EXPECT_EQ(MsgBoxLog::Shown()[0].text,
              "Please check the desired print option before clicking the Print button.");
    EXPECT_EQ(MsgBoxLog::Shown()[0].style, 48);
    EXPECT_EQ(WorkflowState.MsgAnswer, "1");
    EXPECT_TRUE(jobs.empty());
    EXPECT_FALSE(HourglassShown());
    EXPECT_TRUE(Form<frmPrint>::Loaded());
    EXPECT_EQ(dialog->txtSimID->text(), "Edited");
}

// Cancel and Esc close the dialog without writing the boxes back and return Rejected.
TEST_F(PrintDialog, CancelAndEscLeaveTheIdentity)
{
    for (bool escape : {false, true}) {
        if (!Form<frmPrint>::Loaded()) {
            dialog = Form<frmPrint>::Get(SharedRecords(), SimulationId);
            dialog->show();
        }
        dialog->setResult(QDialog::Accepted); // as a stale result would be
        dialog->txtSimID->setText("Not kept");
        if (escape)
            QTest::keyClick(dialog->txtSimID, Qt::Key_Escape);
        else
            dialog->cmdPS_Canc->click();
        EXPECT_FALSE(Form<frmPrint>::Loaded()) << escape;
        EXPECT_EQ(SimulationId.SimName, "Lake run") << escape;
        EXPECT_EQ(dialog->result(), QDialog::Rejected) << escape;
        FlushDeletes();
    }
    EXPECT_TRUE(jobs.empty());
}

TEST_F(PrintDialog, EachTickedPartIsAJobOfItsOwnInTheFixedOrder)
{
    for (int part : {2, 0, 1})
        Tick(part);
    dialog->chkDate->setValue(0);
    dialog->txtSimID->setText("A & B");
    dialog->cmdPS_Print_Click();
    EXPECT_EQ(jobs,
              (std::vector<PrintPart>{PrintPart::Report, PrintPart::Diagram, PrintPart::Charts}));
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    EXPECT_FALSE(Form<frmPrint>::Loaded());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(HourglassShown());

    // The report's job: three pages in Liberation Sans, with the identity as typed and no date.
    const QString report = JobFile(1);
    EXPECT_TRUE(Output("pdfinfo", {report}).contains(QRegularExpression("Pages:\\s+3\\n")));
    const QString fonts = Output("pdffonts", {report});
    EXPECT_TRUE(fonts.contains("LiberationSans ")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("LiberationSans-Italic")) << fonts.toStdString();
    const QString text = Output("pdftotext", {"-layout", report, "-"});
    EXPECT_TRUE(text.contains(QRegularExpression("Simulation ID:\\s+A & B\\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Input values are in italics."));
    EXPECT_TRUE(text.contains("Page 3 of 3"));
    EXPECT_FALSE(text.contains("Date:"));

    // The diagram's and the charts' jobs are the real pages.
    const QString diagram = Output("pdftotext", {"-layout", JobFile(2), "-"});
    EXPECT_TRUE(diagram.contains("SIMULATION ID:")) << diagram.toStdString();
    const QString charts = Output("pdftotext", {"-layout", JobFile(3), "-"});
    EXPECT_TRUE(charts.contains("Relative Amount (%)")) << charts.toStdString();

    // Each job is named for its part and the simulation, in characters safe in a file name.
    EXPECT_EQ(Title(JobFile(1)), "Tarnel - Report - A B");
    EXPECT_EQ(Title(JobFile(2)), "Tarnel - Diagram - A B");
    EXPECT_EQ(Title(JobFile(3)), "Tarnel - Charts - A B");
}

TEST_F(PrintDialog, OnlyTheChartPartIsOneJob)
{
    Tick(2);
    dialog->txtSimID->setText(" /:* ");
    dialog->cmdPS_Print_Click();
    EXPECT_EQ(jobs, std::vector<PrintPart>{PrintPart::Charts});
    EXPECT_FALSE(Form<frmPrint>::Loaded());
    EXPECT_EQ(Title(JobFile(1)), "Tarnel - Charts");
}

// A job that cannot be printed is named with its reason, with the parts printed before it and
// those not attempted; nothing after it is printed and the dialog stays open with its contents.
TEST_F(PrintDialog, AFailedJobIsReportedAndStopsThePrinting)
{
    struct Case {
        std::optional<PrintPart> noPrinterFor;
        const char* file;            // every job's file, when not numbered
        std::vector<PrintPart> jobs; // the jobs asked for
        std::vector<int> ticked;     // afterwards
        const char* text;
    };
    const Case cases[] = {
        {PrintPart::Report,
         "",
         {PrintPart::Report},
         {1, 1, 1},
         "The report could not be printed:\r\nNo default printer is installed.\r\n\r\n"
         "Not attempted: the diagram page and the chart page."},
        {std::nullopt,
         "missing/job.pdf",
         {PrintPart::Report},
         {1, 1, 1},
         "The report could not be printed:\r\nThe printer did not accept the print job.\r\n\r\n"
         "Not attempted: the diagram page and the chart page."},
        // The PDF writer takes a file it cannot write as printed.
        {std::nullopt,
         "/dev/full",
         {PrintPart::Report},
         {1, 1, 1},
         "The report could not be printed:\r\nThe file /dev/full was not written completely.\r\n"
         "\r\nNot attempted: the diagram page and the chart page."},
        {PrintPart::Diagram,
         "",
         {PrintPart::Report, PrintPart::Diagram},
         {0, 1, 1},
         "The diagram page could not be printed:\r\nNo default printer is installed.\r\n\r\n"
         "Already sent to the printer: the report (no longer ticked).\r\nNot attempted: the chart "
         "page."},
        {PrintPart::Charts,
         "",
         {PrintPart::Report, PrintPart::Diagram, PrintPart::Charts},
         {0, 0, 1},
         "The chart page could not be printed:\r\nNo default printer is installed.\r\n\r\n"
         "Already sent to the printer: the report and the diagram page (no longer ticked)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MsgBoxLog::Clear();
        jobs.clear();
        QFile::remove(JobFile(1));
        noPrinterFor = c.noPrinterFor;
        file = QString(c.file).startsWith("missing") ? dir.filePath(c.file) : c.file;
        TickAll();
        dialog->txtComments->setText("Kept");
        dialog->cmdPS_Print_Click();
        EXPECT_EQ(jobs, c.jobs);
        EXPECT_EQ(QFile::exists(JobFile(1)), c.jobs.size() > 1); // the report sent before
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
        EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Print Error");
        EXPECT_EQ(MsgBoxLog::Shown()[0].style, 48);
        EXPECT_EQ(MsgBoxLog::Shown()[0].text, c.text);
        EXPECT_FALSE(HourglassShown());
        ASSERT_TRUE(Form<frmPrint>::Loaded());
        EXPECT_EQ(dialog->txtComments->text(), "Kept");
        EXPECT_EQ(Ticked(), c.ticked);
        EXPECT_EQ(SimulationId.SimComments, "Kept");
    }
}

// Print after a failure sends only the parts not yet printed.
TEST_F(PrintDialog, PrintAgainSendsOnlyWhatIsLeft)
{
    TickAll();
    noPrinterFor = PrintPart::Diagram;
    dialog->cmdPS_Print_Click();
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    jobs.clear();
    noPrinterFor.reset();
    dialog->cmdPS_Print_Click();
    EXPECT_EQ(jobs, (std::vector<PrintPart>{PrintPart::Diagram, PrintPart::Charts}));
    EXPECT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_FALSE(Form<frmPrint>::Loaded());
}

// The print system is asked before each job whether the printer takes it, and afterwards whether
// the job arrived; a refusal names the printer and the reason, and nothing is drawn for it.
TEST_F(PrintDialog, APrinterThatRefusesTheJobIsReported)
{
    struct Case {
        QueueState state;
        bool reachable;
        bool takesJobs;
        const char* reason;
    };
    const Case cases[] = {
        {{false, false, false, {}},
         true,
         true,
         "The printer \"Office\" is not known to the print system."},
        {{true, false, false, "Out of paper"},
         true,
         true,
         "The printer \"Office\" does not accept jobs: Out of paper."},
        {{true, false, false, {}}, true, true, "The printer \"Office\" does not accept jobs."},
        {{true, true, true, "Paused"}, true, true, "The printer \"Office\" is stopped: Paused."},
        {{},
         false,
         true,
         "The print system could not be asked about the printer \"Office\": Connection refused."},
        {{true, true, false, {}},
         true,
         false,
         "The print system did not take the job for the printer \"Office\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        FakePrintSystem& fake = UseFakePrintSystem();
        fake.state = c.state;
        fake.reachable = c.reachable;
        fake.takesJobs = c.takesJobs;
        MsgBoxLog::Clear();
        jobs.clear();
        QFile::remove(JobFile(1));
        TickAll();
        dialog->cmdPS_Print_Click();
        EXPECT_EQ(jobs, std::vector<PrintPart>{PrintPart::Report});
        EXPECT_EQ(QFile::exists(JobFile(1)), !c.takesJobs); // drawn only when the queue took it
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
        EXPECT_EQ(MsgBoxLog::Shown()[0].text,
                  "The report could not be printed:\r\n" + std::string(c.reason) +
                      "\r\n\r\nNot attempted: the diagram page and the chart page.");
        EXPECT_EQ(Ticked(), (std::vector<int>{1, 1, 1}));
    }

    // A queue that takes the jobs: all three are sent, each checked as it arrives.
    UseFakePrintSystem();
    MsgBoxLog::Clear();
    dialog->cmdPS_Print_Click();
    EXPECT_TRUE(MsgBoxLog::Shown().empty());
    EXPECT_FALSE(Form<frmPrint>::Loaded());
}

TEST_F(PrintDialog, NewSimulationUnloadsIt)
{
    MsgBoxLog::StartScript({1});
    main->cmdNewSm_Click();
    EXPECT_FALSE(Form<frmPrint>::Loaded());
}

} // namespace
