// The print dialog: what Print stores and refuses, the jobs it sends and their order, and how a
// job that cannot be printed is reported.
#include "app/frmMain.h"
#include "model/model.h"
#include "platform/OrlaCheckBox.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "report/frmPrint.h"
#include "report/printerseam.h"
#include "tests/report/fixture.h"
#include "tests/support/scratchdb.h"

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
            printer->setOutputFileName(failing ? dir.filePath("missing/job.pdf")
                                               : JobFile(jobs.size()));
            return printer;
        });
        dialog = Form<frmPrint>::Get();
        dialog->show();
    }
    void TearDown() override
    {
        SetPrinterSource(nullptr);
        MsgBoxLog::StopScript();
        Form<frmPrint>::Unload();
        Form<frmMain>::Unload();
        FlushDeletes();
        ResetModelState();
    }
    QString JobFile(size_t n) const { return dir.filePath(QString("job%1.pdf").arg(n)); }
    void Tick(int part) { dialog->chkPrint[size_t(part)]->setValue(1); }

    QTemporaryDir dir;
    frmMain* main = nullptr;
    frmPrint* dialog = nullptr;
    std::vector<PrintPart> jobs;
    std::optional<PrintPart> noPrinterFor; // the source has no printer for this part
    bool failing = false;                  // the printer given cannot start the job
};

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

// Cancel and Esc close the dialog without writing the boxes back; the focus goes to Save To File.
TEST_F(PrintDialog, CancelAndEscLeaveTheIdentity)
{
    for (bool escape : {false, true}) {
        if (!Form<frmPrint>::Loaded()) {
            dialog = Form<frmPrint>::Get();
            dialog->show();
        }
        main->cmdNewSm->setFocus();
        dialog->txtSimID->setText("Not kept");
        if (escape)
            QTest::keyClick(dialog->txtSimID, Qt::Key_Escape);
        else
            dialog->cmdPS_Canc->click();
        EXPECT_FALSE(Form<frmPrint>::Loaded()) << escape;
        EXPECT_EQ(SimulationId.SimName, "Lake run") << escape;
        EXPECT_EQ(main->focusWidget(), main->cmdFile) << escape;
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
    EXPECT_EQ(main->focusWidget(), main->cmdFile);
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
}

TEST_F(PrintDialog, OnlyTheChartPartIsOneJob)
{
    Tick(2);
    dialog->cmdPS_Print_Click();
    EXPECT_EQ(jobs, std::vector<PrintPart>{PrintPart::Charts});
    EXPECT_FALSE(Form<frmPrint>::Loaded());
}

// A job that cannot be printed is named with its reason; the jobs before it stay sent, nothing
// after it is printed and the dialog stays open with its contents.
TEST_F(PrintDialog, AFailedJobIsReportedAndStopsThePrinting)
{
    struct Case {
        std::optional<PrintPart> noPrinterFor;
        bool failing;
        std::vector<PrintPart> jobs; // the jobs asked for
        const char* text;
    };
    const Case cases[] = {
        {PrintPart::Report,
         false,
         {PrintPart::Report},
         "The report could not be printed:\r\nNo default printer is installed."},
        {std::nullopt,
         true,
         {PrintPart::Report},
         "The report could not be printed:\r\nThe printer did not accept the print job."},
        {PrintPart::Diagram,
         false,
         {PrintPart::Report, PrintPart::Diagram},
         "The diagram page could not be printed:\r\nNo default printer is installed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MsgBoxLog::Clear();
        jobs.clear();
        QFile::remove(JobFile(1));
        noPrinterFor = c.noPrinterFor;
        failing = c.failing;
        for (int part : {0, 1, 2})
            Tick(part);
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
        EXPECT_EQ(dialog->chkPrint[1]->Value(), 1);
        EXPECT_EQ(SimulationId.SimComments, "Kept");
    }
}

TEST_F(PrintDialog, NewSimulationUnloadsIt)
{
    MsgBoxLog::StartScript({1});
    main->cmdNewSm_Click();
    EXPECT_FALSE(Form<frmPrint>::Loaded());
}

} // namespace
