// The simulation identity dialog, the about box and the calculation text, driven offscreen.
#include "app/frmAbout.h"
#include "app/frmCalcs.h"
#include "app/frmMain.h"
#include "app/frmSimID.h"
#include "help/frmHelp2.h"
#include "help/frmHelp3.h"
#include "help/helpviewers.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/titlestrip.h"
#include "report/frmPrint.h"
#include "report/printerseam.h"
#include "tests/app/mainfixture.h"
#include "tests/support/fakeprintsystem.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace
{

// Its UnloadDialogs names only the identity, about and calculation windows; the one test that
// loads the print window unloads that window itself.
class Dialogs : public MainWindowTest
{
protected:
    void UnloadDialogs() override
    {
        Form<frmSimID>::Unload();
        Form<frmAbout>::Unload();
        Form<frmCalcs>::Unload();
    }
};

TEST_F(Dialogs, IdentityKeysMoveTheFocusAndEnterAccepts)
{
    // One key pressed in one of the identity boxes and where the focus must end.
    struct Case {
        const char* what;
        QLineEdit* frmSimID::*from;
        Qt::Key key;
        QWidget* (*expected)(frmSimID*); // focus afterwards; nullptr when the dialog accepted
    };
    const Case cases[] = {
        {"Down in the name", &frmSimID::txtSimName, Qt::Key_Down,
         [](frmSimID* w) -> QWidget* { return w->txtComments; }},
        {"Up in the name", &frmSimID::txtSimName, Qt::Key_Up,
         [](frmSimID* w) -> QWidget* { return w->txtSimName; }},
        {"Up in the comments", &frmSimID::txtComments, Qt::Key_Up,
         [](frmSimID* w) -> QWidget* { return w->txtSimName; }},
        {"Down in the comments", &frmSimID::txtComments, Qt::Key_Down,
         [](frmSimID* w) -> QWidget* { return w->cmdSimOK; }},
        {"Enter in the name", &frmSimID::txtSimName, Qt::Key_Return, nullptr},
        {"Enter in the comments", &frmSimID::txtComments, Qt::Key_Return, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name is set to "old" so that a key that does not accept leaves it unchanged, while
        // an accepting Enter stores the empty box text instead.
        SimulationId.SimName = "old";
        // Each case gets a new dialog, since the previous one was unloaded and its deletion
        // flushed at the end of the loop.
        frmSimID* w = Form<frmSimID>::Get();
        w->show();
        // The dialog must be the active window for setFocus and the key click to reach the box.
        QApplication::setActiveWindow(w);
        (w->*c.from)->setFocus();
        QTest::keyClick(w->*c.from, c.key);
        if (c.expected) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->focusWidget(), c.expected(w));
            EXPECT_EQ(SimulationId.SimName, "old");
        } else {
            // Both boxes empty is accepted: step 2 opens and the first marker shows the check.
            EXPECT_TRUE(w->isHidden());
            // The new dialog's name box is empty even though SimulationId holds "old", so
            // accepting stores "".
            EXPECT_EQ(SimulationId.SimName, "");
            EXPECT_TRUE(main->cmdChemP->isEnabled());
            EXPECT_TRUE(main->Image1ShowsCheck());
            EXPECT_EQ(main->focusWidget(), main->cmdChemP);
        }
        Form<frmSimID>::Unload();
        // The deferred delete runs here, so the next Form<frmSimID>::Get builds a new dialog
        // instead of returning the hidden one.
        FlushDeletes();
    }
}

TEST_F(Dialogs, IdentityKeepsItsTextsUntilNewSimulation)
{
    frmSimID* w = Form<frmSimID>::Get();
    w->txtSimName->setText("Run 3");
    w->txtComments->setText("river");
    w->cmdSimOK->click();
    EXPECT_EQ(SimulationId.SimName, "Run 3");
    EXPECT_EQ(SimulationId.SimComments, "river");
    // Get returns the same dialog with its text, because OK hid it rather than unloading it.
    EXPECT_EQ(Form<frmSimID>::Get()->txtSimName->text(), "Run 3") << "hidden, not unloaded";
    EXPECT_EQ(w->lblSimID->text(), "Enter your name and/or a unique simulation identifier");
    EXPECT_EQ(w->lblAddComments->text(), "Additional description/comments");
}

// The identity boxes of both dialogs hold one line: a line break pasted or set becomes a blank.
TEST_F(Dialogs, IdentityBoxesTurnLineBreaksIntoBlanks)
{
    frmSimID* id = Form<frmSimID>::Get();
    // The print window is unloaded at the end of this test, since the fixture's UnloadDialogs does
    // not name it.
    frmPrint* print = Form<frmPrint>::Get(SharedRecords(), SimulationId);
    const std::pair<const char*, QLineEdit*> boxes[] = {{"identity name", id->txtSimName},
                                                        {"identity comments", id->txtComments},
                                                        {"print identifier", print->txtSimID},
                                                        {"print comments", print->txtComments}};
    for (const auto& [what, box] : boxes) {
        SCOPED_TRACE(what);
        box->setText("ab");
        box->setCursorPosition(1);
        // The clipboard mixes a bare \n with \r\n; each break, one character or two, becomes a
        // single blank.
        QApplication::clipboard()->setText("line1\nline2\r\nline3");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // "a" + "line1 line2 line3" + "b": the paste goes in at the cursor, between the two
        // letters.
        EXPECT_EQ(box->text(), "aline1 line2 line3b");
        // The cursor stands after the pasted text: 1 for "a" plus the 17 characters of "line1
        // line2 line3" gives 18.
        EXPECT_EQ(box->cursorPosition(), 18);
        // setText converts too, not only a paste; a bare \r also becomes one blank.
        box->setText("one\rtwo");
        EXPECT_EQ(box->text(), "one two");
    }
    id->cmdSimOK->click();
    // The comments box still holds the "one two" set in the loop's last pass, and OK stores it.
    EXPECT_EQ(SimulationId.SimComments, "one two");
    Form<frmPrint>::Unload();
}

TEST_F(Dialogs, IdentityHelpGreysTheStripUntilTheViewerCloses)
{
    frmSimID* w = Form<frmSimID>::Get();
    w->show();
    bool greyWhileOpen = false;
    QWidget* focusWhileOpen = nullptr;
    // The hook runs while the help viewer is modal, so it records the strip and focus during that
    // time, then closes the viewer with Command1.
    WhenModalOf<frmHelp2>([&](frmHelp2* h) {
        greyWhileOpen = w->lblUseID->IsGrey();
        focusWhileOpen = w->focusWidget();
        h->Command1->click();
    });
    w->cmdSimHelp_Click();
    EXPECT_TRUE(greyWhileOpen);
    EXPECT_EQ(focusWhileOpen, w->cmdSimOK);
    EXPECT_FALSE(w->lblUseID->IsGrey());
    EXPECT_EQ(w->focusWidget(), w->cmdSimOK);
}

TEST_F(Dialogs, AboutBoxClosesToHelpEvenAfterNewFeatures)
{
    // The inner hook is registered before cmdNew is clicked, so the help viewer that the button
    // opens is closed at once, and the about box must still give the focus back to Command1.
    WhenModalOf<frmAbout>([](frmAbout* a) {
        WhenModalOf<frmHelp3>([](frmHelp3* h) { h->cmdClose->click(); });
        a->cmdNew->click();
        EXPECT_EQ(a->focusWidget(), a->Command1);
        a->Command1->click();
    });
    main->cmdAbout_Click();
    FlushDeletes();
    // After the about box closes, the deferred delete has run and the form counts as unloaded.
    EXPECT_FALSE(Form<frmAbout>::Loaded());
    EXPECT_EQ(main->focusWidget(), main->cmdHelp);
    // No hourglass stays shown after the about box and the help viewer have closed.
    EXPECT_FALSE(HourglassShown());
}

// Enter presses the button that has the focus in the main window, the about box and the
// calculation text, none of which has a default button.
TEST_F(Dialogs, EnterPressesTheFocusedButton)
{
    bool aboutOpened = false;
    WhenModalOf<frmAbout>([&](frmAbout* a) {
        aboutOpened = true;
        a->Command1->setFocus();
        QTest::keyClick(a->Command1, Qt::Key_Return);
    });
    main->cmdAbout->setFocus();
    // Return goes to the focused button itself, so the about box opens from the key and not from a
    // click.
    QTest::keyClick(main->cmdAbout, Qt::Key_Return);
    FlushDeletes();
    EXPECT_TRUE(aboutOpened);
    EXPECT_FALSE(Form<frmAbout>::Loaded());
    EXPECT_EQ(main->focusWidget(), main->cmdHelp);

    // The calculation text is shown without a modal hook; Return on its focused Close button must
    // unload it.
    frmCalcs* c = Form<frmCalcs>::Get();
    c->show();
    c->cmdClose->setFocus();
    QTest::keyClick(c->cmdClose, Qt::Key_Return);
    FlushDeletes();
    EXPECT_FALSE(Form<frmCalcs>::Loaded());
}

TEST_F(Dialogs, AboutBoxShowsOwnerAndVersion)
{
    ProgramSetup.OwnerText = "owner";
    ProgramSetup.VersionText = "Version 3.00";
    frmAbout* a = Form<frmAbout>::Get();
    // Label1 carries the program name whatever owner and version text are set.
    EXPECT_EQ(a->Label1->text(), "Tarnel");
    EXPECT_EQ(a->Label7->text(), "owner\nVersion 3.00");
    EXPECT_TRUE(a->Label4->text().startsWith("Based on the following publication:\n"));
    // Five line breaks mean six lines.
    EXPECT_EQ(a->Label5->text().count('\n'), 5) << "six lines";
    EXPECT_FALSE(a->Image1->pixmap().isNull());
}

TEST_F(Dialogs, CalculationTextClosesToNewSimulationOrAbout)
{
    // The focus after closing depends only on whether the outputs are enabled: New Simulation when
    // they are, About when they are not.
    for (bool computed : {false, true}) {
        SCOPED_TRACE(computed ? "simulation tools enabled" : "simulation tools disabled");
        main->SetOutputsEnabled(computed);
        frmCalcs* c = Form<frmCalcs>::Get();
        EXPECT_TRUE(c->RichTextBox1->toPlainText().startsWith("How Tarnel computes"));
        c->cmdClose->click();
        FlushDeletes();
        EXPECT_FALSE(Form<frmCalcs>::Loaded());
        EXPECT_EQ(main->focusWidget(), computed ? main->cmdNewSm : main->cmdAbout);
    }
}

// Its file missing, or not RTF at all: the viewer names the file in one line, as the calculation
// text (not as a help file).
TEST_F(Dialogs, CalculationTextNamesAFileThatCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The help folder points at an empty temporary folder, so Calcs2.rtf is at first absent.
    SetHelpFolder(dir.path());
    // Its destructor runs even when an ASSERT leaves the test early, so the help folder always
    // goes back to the program's own.
    struct BackToTheProgramsFolder {
        ~BackToTheProgramsFolder() { SetHelpFolder(QString()); }
    } back;
    const QString path = dir.filePath(QStringLiteral("Calcs2.rtf"));
    // A null content leaves the file absent; in the second pass plain text is written into it.
    for (const char* content : {static_cast<const char*>(nullptr), "not an rtf file"}) {
        SCOPED_TRACE(content ? "not RTF" : "missing");
        if (content) {
            // The QFile closes at the end of this block, so the text is on disk before the form
            // loads.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        frmCalcs* c = Form<frmCalcs>::Get();
        EXPECT_EQ(c->RichTextBox1->toPlainText().toStdString(),
                  "The calculation text " + path.toStdString() + " could not be read.");
        Form<frmCalcs>::Unload();
        FlushDeletes();
    }
}

QString PdfText(const QString& pdf)
{
    QProcess p;
    // pdftotext with -layout keeps the page's columns, and "-" sends the text to standard output,
    // which is read once the tool ends or after 30 s; no output gives an empty string.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One field of the PDF's information, e.g. "Title".
QString PdfInfo(const QString& pdf, const QString& field)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(30000);
    // (?m) makes ^ and $ match at each line, so for a "Title:" line the capture is the text after
    // the spaces following the colon.
    return QRegularExpression("(?m)^" + field + ":\\s+(.*)$")
        .match(QString::fromUtf8(p.readAllStandardOutput()))
        .captured(1);
}

QString PrintedText(frmCalcs* c, const QString& pdf)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // PrintTo must report success before its PDF is read back.
    EXPECT_TRUE(c->PrintTo(printer));
    return PdfText(pdf);
}

TEST_F(Dialogs, CalculationTextPrintsAllOrTheSelection)
{
    QTemporaryDir dir;
    frmCalcs* c = Form<frmCalcs>::Get();
    const QString all = PrintedText(c, dir.filePath("all.pdf"));
    EXPECT_TRUE(all.contains("How Tarnel computes the steady state"));
    EXPECT_TRUE(all.contains("Residence times"));

    QTextCursor cur = c->RichTextBox1->textCursor();
    const int at = int(c->RichTextBox1->toPlainText().indexOf("Soil has no advective flow."));
    ASSERT_GE(at, 0);
    cur.setPosition(at);
    // 27 characters cover exactly "Soil has no advective flow.", so only that sentence is
    // selected.
    cur.setPosition(at + 27, QTextCursor::KeepAnchor);
    c->RichTextBox1->setTextCursor(cur);
    const QString part = PrintedText(c, dir.filePath("part.pdf"));
    EXPECT_TRUE(part.simplified().startsWith("Soil has no advective flow.")) << part.toStdString();
    // "Residence" appears elsewhere in the full text, so its absence shows that only the selection
    // was printed.
    EXPECT_FALSE(part.contains("Residence"));
}

// The calculation text prints through the print jobs' printer and print system: the queue is
// asked first, the job is checked once sent, and a job that is refused or fails is reported.
TEST_F(Dialogs, CalculationTextPrintsAsAJobOfItsOwn)
{
    QTemporaryDir dir;
    QString file;
    bool noPrinter = false;
    FakePrintSystem* fake = nullptr;
    // `file`, `noPrinter` and `fake` are captured by reference and set anew for each case before
    // the click; the new printer is also handed to the fake print system.
    SetPrinterSource([&](PrintPart part, QString* error) -> std::unique_ptr<QPrinter> {
        EXPECT_EQ(part, PrintPart::Calculations);
        if (noPrinter) {
            *error = "No default printer is installed.";
            return nullptr;
        }
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        fake->printer = printer.get();
        return printer;
    });
    struct Case {
        const char* what;
        QueueState state;
        bool takesJobs;
        bool noPrinter;
        bool writable;      // the job's file can be written
        const char* reason; // nullptr when printed
    };
    // The "unwritable" case points the job at a subfolder that does not exist, so drawing the job
    // fails.
    const Case cases[] = {
        {"printed", {true, true, false, {}}, true, false, true, nullptr},
        {"refused",
         {true, false, false, "Rejecting Jobs"},
         true,
         false,
         true,
         "The printer \"Office\" does not accept jobs: Rejecting Jobs."},
        {"stopped",
         {true, true, true, {}},
         true,
         false,
         true,
         "The printer \"Office\" is stopped."},
        {"lost",
         {true, true, false, {}},
         false,
         false,
         true,
         "The print system did not take the job for the printer \"Office\"."},
        {"no printer", {}, true, true, true, "No default printer is installed."},
        {"unwritable",
         {true, true, false, {}},
         true,
         false,
         false,
         "The printer could not complete the print job."},
    };
    frmCalcs* c = Form<frmCalcs>::Get();
    c->show();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new fake print system per case, so no queue state or job carries over from the case
        // before.
        auto system = std::make_unique<FakePrintSystem>();
        fake = system.get();
        fake->state = k.state;
        fake->takesJobs = k.takesJobs;
        SetPrintSystem(std::move(system));
        noPrinter = k.noPrinter;
        // The file name follows the case name, e.g. "printed.pdf", so each case's file is checked
        // on its own.
        file = dir.filePath(k.writable ? QString(k.what) + ".pdf" : "missing/job.pdf");
        // Messages from earlier cases are cleared, so Shown() holds only this case's messages.
        MsgBoxLog::Clear();
        c->cmdPrint->setFocus();
        c->cmdPrint_Click();
        if (k.reason) {
            // Exactly one message per failure, with the reason after a fixed first line.
            ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
            EXPECT_EQ(MsgBoxLog::Shown()[0].title, "Print Error");
            EXPECT_EQ(MsgBoxLog::Shown()[0].style, 48);
            EXPECT_EQ(MsgBoxLog::Shown()[0].text,
                      "The calculation text could not be printed:\r\n" + std::string(k.reason));
        } else {
            EXPECT_TRUE(MsgBoxLog::Shown().empty());
            EXPECT_EQ(PdfInfo(file, "Title"), "Tarnel - Calculations");
            EXPECT_TRUE(PdfText(file).contains("How Tarnel computes the steady state"));
        }
        // A queue that refuses the job gets nothing drawn.
        EXPECT_EQ(QFile::exists(file),
                  !k.noPrinter && k.writable && k.state.accepting && !k.state.stopped);
        // Whether printed or refused, the hourglass is gone and the focus is back on Close.
        EXPECT_FALSE(HourglassShown());
        EXPECT_EQ(c->focusWidget(), c->cmdClose);
    }
    // Both sources are cleared so that later tests get the defaults.
    SetPrinterSource(nullptr);
    SetPrintSystem(nullptr);
}

} // namespace
