/*
 * Runs the print dialog: it shows the computed chemical and environment names and lets the user
 * edit the simulation identifier and comments and tick any of the tables, the diagram page and the
 * chart page. Print copies the edited identification into the caller's record, then sends each
 * ticked part as its own job in the order tables, diagram, charts, through PrintSim, PrintDiag or
 * PrintCharts, each told whether the date box is ticked. At the first part that cannot be printed
 * it names what was sent and what is still pending and stays open. Once every ticked part is sent
 * it closes as Accepted; Cancel closes as Rejected.
 */
#include "report/frmPrint.h"

#include "help/helpviewers.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/qtext.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "report/datetext.h"
#include "report/printerseam.h"
#include "report/printpages.h"
#include "report/reportpages.h"
#include "widgets/OrlaCheckBox.h"
#include "widgets/controls.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include <string>
#include <vector>

namespace
{

// A name in a smaller font where it is wider than the label, never below a readable size.
QLabel* NameLabel(QWidget* parent, int top)
{
    // Both name labels share left edge, width and height; only the top differs.
    auto* label = new FitLabel(parent);
    label->SetSmallestPoints(SmallestNamePoints);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(SansFont(9.75, true));
    PlaceTwips(label, 360, top, 5655, 255);
    return label;
}

OrlaCheckBox* CheckBox(QWidget* parent, int left, int top, int value)
{
    // A value of 1 is ticked and 0 unticked, as the dialog reads them.
    auto* box = new OrlaCheckBox(parent);
    box->setBackColor(0xFFFFFF);
    box->setValue(uint8_t(value));
    PlaceTwips(box, left, top, 255, 255);
    return box;
}

QPushButton* Button(QWidget* parent, const QString& caption, int left)
{
    // All three buttons share the same top and size; only the left edge differs.
    return controls::MakeButton(parent, caption, true, left, 5040, 975, 375);
}

} // namespace

frmPrint::frmPrint(const SimulationRecords& records, SimulationIdRec& identification)
    : records_(records), identification_(identification)
{
    using controls::MakeLabel;
    // The hourglass stays until the dialog is built and filled, where RestorePointer ends it.
    SetHourglass();
    setFont(SansFont());
    SetSizeTwips(6420, 5550);

    lblTitle = new TitleStrip(QStringLiteral("Print Simulation"), this);
    lblTitle->setFont(SansFont(9.75, true));
    PlaceTwips(lblTitle, 0, 0, 6495, 255);
    lblChemName = NameLabel(this, 480);
    lblEnvName = NameLabel(this, 960);

    Frame3 = controls::MakeFrame(this, QString(), false, 360, 1440, 5655, 2415);
    Label1[0] = MakeLabel(Frame3, QStringLiteral("Simulation Identifier"), 360, 240, 2895, 255);
    txtSimID = controls::MakeBox(Frame3, 360, 600, 5055, 285);
    Label1[1] = MakeLabel(Frame3, QStringLiteral("Additional Comments"), 360, 960, 2895, 255);
    txtComments = controls::MakeBox(Frame3, 360, 1200, 5055, 285);
    controls::KeepOnOneLine(txtSimID);
    controls::KeepOnOneLine(txtComments);
    // The date box starts ticked, while the three part boxes start unticked.
    chkDate = CheckBox(Frame3, 360, 1800, 1);
    Label2 = MakeLabel(Frame3, QStringLiteral("Print Date and Time"), 600, 1800, 1455, 255);
    lblDateTime = MakeLabel(Frame3, QString(), 2400, 1800, 3015, 255);

    Frame2 = controls::MakeFrame(this, QStringLiteral("Print - select all the items to print"),
                                 true, 360, 3960, 5655, 855);
    const int boxLeft[3] = {720, 2400, 4080};
    for (int i = 0; i < 3; ++i)
        chkPrint[size_t(i)] = CheckBox(Frame2, boxLeft[i], 360, 0);
    Label3 = MakeLabel(Frame2, QStringLiteral("Tables"), 960, 360, 735, 255);
    Label4 = MakeLabel(Frame2, QStringLiteral("Diagram"), 2640, 360, 1095, 255);
    Label5 = MakeLabel(Frame2, QStringLiteral("Charts"), 4320, 360, 975, 255);

    cmdPS_Print = Button(this, QStringLiteral("&Print"), 2640);
    cmdPS_Print->setDefault(true);
    cmdPS_Canc = Button(this, QStringLiteral("&Cancel"), 3840);
    cmdPS_Help = Button(this, QStringLiteral("&Help"), 5040);

    connect(cmdPS_Print, &QPushButton::clicked, this, &frmPrint::cmdPS_Print_Click);
    connect(cmdPS_Canc, &QPushButton::clicked, this, &frmPrint::cmdPS_Canc_Click);
    connect(cmdPS_Help, &QPushButton::clicked, this, &frmPrint::cmdPS_Help_Click);
    // Closing by the cancel route takes the same path as the Cancel button, so the result is
    // Rejected.
    SetCancelHandler([this] { cmdPS_Canc_Click(); });
    RegisterHelpStrip("PRINT", lblTitle);

    CentreOnScreen();
    // The names are shown as computed; the identification is the dialog's to edit.
    lblChemName->setText(Q(records_.chem.ChemName));
    lblEnvName->setText(Q(records_.env.EnvName));
    txtSimID->setText(Q(identification_.SimName));
    txtComments->setText(Q(identification_.SimComments));
    // Only the time the dialog opened; each printed part takes the current time again when it is
    // printed.
    const QDateTime now = QDateTime::currentDateTime();
    lblDateTime->setText("Date:  " + DateText(now.date()) + "      Time:  " + TimeText(now.time()));
    txtSimID->setFocus();
    RestorePointer();
}

bool frmPrint::DateTicked() const
{
    // Any value other than 1 counts as not ticked.
    return chkDate->Value() == 1;
}

bool frmPrint::PrintSim(QPrinter& printer, QString* error)
{
    // The report is handed the time directly, while the diagram and chart pages read the clock
    // themselves.
    return PrintReport(printer, records_, DateTicked(), QDateTime::currentDateTime(), error);
}

bool frmPrint::PrintDiag(QPrinter& printer, QString* error)
{
    return PrintDiagramPage(printer, records_, DateTicked(), error);
}

bool frmPrint::PrintCharts(QPrinter& printer, QString* error)
{
    return PrintChartPage(printer, records_, DateTicked(), error);
}

void frmPrint::cmdPS_Print_Click()
{
    SetHourglass();
    // Stored first, so that even a refused attempt keeps the edited identity.
    identification_.SimName = txtSimID->text().toStdString();
    identification_.SimComments = txtComments->text().toStdString();
    // With nothing ticked, the identity is still stored, the dialog stays open, and the message
    // box's answer is kept as text in WorkflowState.MsgAnswer.
    if (chkPrint[0]->Value() == 0 && chkPrint[1]->Value() == 0 && chkPrint[2]->Value() == 0) {
        RestorePointer();
        const int answer = MsgBox(MessageTable.MsgSelectPrintOption, MessageTable.StyleExclamation,
                                  MessageTable.TtlPrintError);
        WorkflowState.MsgAnswer = std::to_string(answer);
        return;
    }

    struct Job {
        PrintPart part;
        const char* name; // as the failure message names it
        bool (frmPrint::*print)(QPrinter&, QString*);
    };
    // Each job's index matches its box in chkPrint: 0 tables, 1 diagram, 2 charts.
    const Job jobs[3] = {
        {PrintPart::Report, PartReport, &frmPrint::PrintSim},
        {PrintPart::Diagram, PartDiagramPage, &frmPrint::PrintDiag},
        {PrintPart::Charts, PartChartPage, &frmPrint::PrintCharts},
    };
    std::vector<std::string> sent;
    for (int i = 0; i < 3; ++i) {
        if (chkPrint[size_t(i)]->Value() != 1)
            continue;
        const Job& job = jobs[i];
        QString reason;
        // A null printer means no printer could be had for this part; `reason` then says why, and
        // it is reported the same way as a failed send.
        std::unique_ptr<QPrinter> printer = PrinterForJob(job.part, &reason);
        // Calls this dialog's member for the part, so SendJob needs only a printer and an error
        // slot.
        const auto draw = [&](QPrinter& p, QString* error) { return (this->*job.print)(p, error); };
        if (!printer ||
            !SendJob(*printer, JobTitle(job.part, identification_.SimName), draw, &reason)) {
            // Jobs already sent stay sent and are unticked, so that Print again sends only the
            // rest; nothing further is printed and the dialog stays open.
            std::vector<std::string> pending;
            // Only parts after the failed one and still ticked count as pending; the failed part
            // is named separately.
            for (int j = i + 1; j < 3; ++j) {
                if (chkPrint[size_t(j)]->Value() == 1)
                    pending.push_back(jobs[j].name);
            }
            RestorePointer();
            MsgBox(MsgPartNotPrinted(job.name, reason.toStdString(), sent, pending),
                   MessageTable.StyleExclamation, MessageTable.TtlPrintError);
            return;
        }
        // Unticked only once sent, so a later failure leaves exactly the unsent parts ticked.
        chkPrint[size_t(i)]->setValue(0);
        sent.push_back(job.name);
    }
    RestorePointer();
    // The result is set before unloading, so it is in place when the dialog closes.
    setResult(Accepted);
    Form<frmPrint>::Unload();
}

void frmPrint::cmdPS_Canc_Click()
{
    setResult(Rejected);
    Form<frmPrint>::Unload();
}

void frmPrint::cmdPS_Help_Click()
{
    // The title strip is greyed while the help viewer opens at the PRINT topic, the same topic the
    // strip was registered with.
    lblTitle->SetGrey();
    WorkflowState.HelpTopic = "PRINT";
    ShowHelpViewer();
}
