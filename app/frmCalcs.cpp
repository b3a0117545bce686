/*
 * Shows the rich-text account of the model's calculations in a read-only editor, with Close and
 * Print below it. The constructor loads the text file from the help folder, with
 * MsgUnreadableCalcText as the message for a file that cannot be shown, and gives the editor the
 * window's background colour. Print asks PrinterForJob for a printer, then SendJob calls PrintTo
 * to draw the text; a failure at either point ends in one message with the reason. Close unloads
 * the window and chooses the main window's focus by whether its simulation tools are enabled.
 */
#include "app/frmCalcs.h"

#include "app/frmMain.h"
#include "help/helpviewers.h"
#include "model/messages.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/titlestrip.h"
#include "platform/twips.h"
#include "report/printerseam.h"
#include "widgets/wrapbutton.h"

#include <QGroupBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <memory>

frmCalcs::frmCalcs()
{
    SetHourglass();
    setFont(SansFont());
    SetSizeTwips(9510, 5745);

    Label1 = new TitleStrip(QStringLiteral("Tarnel Model Calculations"), this);
    Label1->setFont(SansFont(9.75, true));
    PlaceTwips(Label1, 0, 0, 9525, 255);
    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setReadOnly(true);
    PlaceTwips(RichTextBox1, 0, 240, 9495, 4935);
    cmdClose = new WrapButton(QStringLiteral("&Close"), this);
    cmdClose->setFont(SansFont(8.25, true));
    // Neither button is the default: Enter presses the one that has the focus.
    cmdClose->setAutoDefault(true);
    PlaceTwips(cmdClose, 3720, 5280, 975, 375);
    cmdPrint = new WrapButton(QStringLiteral("&Print"), this);
    cmdPrint->setFont(SansFont(8.25, true));
    cmdPrint->setAutoDefault(true);
    PlaceTwips(cmdPrint, 4920, 5280, 975, 375);

    connect(cmdClose, &QPushButton::clicked, this, &frmCalcs::cmdClose_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCalcs::cmdPrint_Click);

    CentreOnScreen();
    ShowRtfFile(RichTextBox1, HelpFolder() + QStringLiteral("/Calcs2.rtf"), MsgUnreadableCalcText);
    // The editor's Base colour is replaced by the window palette's Base colour, so the text's
    // background matches the window's.
    QPalette p = RichTextBox1->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Base));
    RichTextBox1->setPalette(p);
    RestorePointer();
}

bool frmCalcs::PrintTo(QPrinter& printer, QString* error)
{
    // The editor's cursor carries the user's selection; when there is one, only that fragment is
    // printed.
    const QTextCursor selection = RichTextBox1->textCursor();
    if (selection.hasSelection()) {
        // A temporary document receives the selected fragment together with the editor's default
        // font, so text without its own formatting prints in the font it is shown in.
        QTextDocument part;
        part.setDefaultFont(RichTextBox1->document()->defaultFont());
        QTextCursor(&part).insertFragment(selection.selection());
        part.print(&printer);
    } else {
        RichTextBox1->document()->print(&printer);
    }
    // Error or Aborted after drawing counts as failure; the message is written only when the
    // caller passed a pointer for it.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        if (error)
            *error = QString::fromUtf8(MsgJobNotCompleted);
        return false;
    }
    return true;
}

void frmCalcs::cmdPrint_Click()
{
    SetHourglass();
    // The job goes the way of every print of the program: its queue is asked first and the job
    // is checked once sent.
    QString reason;
    // A null printer means no job can start: the && then skips SendJob, and `reason` keeps what
    // PrinterForJob left in it.
    const std::unique_ptr<QPrinter> printer = PrinterForJob(PrintPart::Calculations, &reason);
    // Hands SendJob this window's PrintTo as the step that draws the job.
    const auto draw = [this](QPrinter& p, QString* error) { return PrintTo(p, error); };
    const bool printed =
        printer &&
        SendJob(*printer, JobTitle(PrintPart::Calculations, std::string()), draw, &reason);
    // The pointer is restored before any message box, so the hourglass never shows over it.
    RestorePointer();
    if (!printed)
        MsgBox(MsgCalcsNotPrinted(reason.toStdString()), MessageTable.StyleExclamation,
               MessageTable.TtlPrintError);
    // The focus ends on Close whether or not the job went through.
    cmdClose->setFocus();
}

void frmCalcs::cmdClose_Click()
{
    Form<frmCalcs>::Unload();
    frmMain* main = Form<frmMain>::Get();
    // Frame3 is enabled and disabled together with the outputs by frmMain::SetOutputsEnabled; when
    // it is enabled the focus goes to New Simulation, otherwise to About.
    if (main->Frame3->isEnabled())
        main->cmdNewSm->setFocus();
    else
        main->cmdAbout->setFocus();
}
