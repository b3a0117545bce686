// The main window driven offscreen: start state, layouts, the step sequence with its enable and
// focus rules, New Simulation, Quit and Save To File.
#include "app/frmMain.h"
#include "app/frmSimID.h"
#include "environment/frmEmis.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "tests/app/mainfixture.h"
#include "tests/support/modal.h"

#include "platform/hourglass.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Adds to the shared fixture: the main window is made active, and the save-name hook is cleared
// after each test.
class MainWindow : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Making the main window active lets the focus moves checked by these tests land on its
        // buttons.
        QApplication::setActiveWindow(main);
    }
    void TearDown() override
    {
        // Clears the hook set by the save tests, whose lambdas capture locals of the test that set
        // them.
        frmMain::SetSaveNameSource(nullptr);
        MainWindowTest::TearDown();
    }

    // Which of the step, Compute, output and tool buttons can be used, as a string of 0/1 in
    // the order UseID ChemP EnvP Emis RunSm | five outputs | Calcs | NewSm Print File | tools.
    std::string Usable() const
    {
        // 17 characters. For example, the start state "10000000001000111" reads: UseID 1; ChemP,
        // EnvP, Emis, RunSm and the five outputs 0; Calcs 1; NewSm, Print, File 0; About, Help,
        // Quit 1.
        std::string s;
        for (QWidget* w :
             {(QWidget*)main->cmdUseID, (QWidget*)main->cmdChemP, (QWidget*)main->cmdEnvP,
              (QWidget*)main->cmdEmis, (QWidget*)main->cmdRunSm, (QWidget*)main->cmdChemParam,
              (QWidget*)main->cmdSimParam, (QWidget*)main->cmdResults, (QWidget*)main->cmdDiag,
              (QWidget*)main->cmdCharts, (QWidget*)main->cmdCalcs, (QWidget*)main->cmdNewSm,
              (QWidget*)main->cmdPrint, (QWidget*)main->cmdFile, (QWidget*)main->cmdAbout,
              (QWidget*)main->cmdHelp, (QWidget*)main->cmdQuit})
            s += w->isEnabled() ? '1' : '0';
        return s;
    }
    std::string Markers() const
    {
        // The first character is C or P for Image1's picture. Each of Image2 to Image4 adds C when
        // shown and '-' when hidden, so "P---" is the start.
        std::string s = main->Image1ShowsCheck() ? "C" : "P";
        for (QLabel* l : {main->Image2, main->Image3, main->Image4})
            s += l->isHidden() ? '-' : 'C';
        return s;
    }
};

TEST_F(MainWindow, StartsWithOnlyIdentityDisplayAndProgramTools)
{
    EXPECT_EQ(Usable(), "10000000001000111");
    EXPECT_EQ(Markers(), "P---");
    EXPECT_EQ(main->windowTitle(), "Tarnel");
    EXPECT_EQ(WorkflowState.SimFileNo, 1);
    // Both database paths are built under the application's own folder, in its DataFile subfolder.
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    EXPECT_EQ(ProgramSetup.ChemDBPath, folder + "/DataFile/TnChemDB.db");
    EXPECT_EQ(ProgramSetup.EnvDBPath, folder + "/DataFile/TnEnvDB.db");
    EXPECT_EQ(ProgramSetup.DegreeSign, "\u00B0");
    EXPECT_EQ(ProgramSetup.CubedSign, "\u00B3");
    EXPECT_EQ(ProgramSetup.MicroSign, "\u00B5");
    EXPECT_TRUE(main->Image6->isHidden());
    EXPECT_TRUE(main->Image7->isHidden());
    // The two images are hidden at start but must still hold a loaded picture.
    EXPECT_FALSE(main->Image6->pixmap().isNull()) << "Images/Check.ico did not load";
    EXPECT_FALSE(main->Image7->pixmap().isNull()) << "Images/Point.ico did not load";
}

TEST_F(MainWindow, LayoutFollowsTheDesktopSize)
{
    struct Case {
        const char* resolution;
        QPoint inputs, compute, outputs, calc, simTools, progTools; // twips
    };
    // Positions used when the resolution string is not one of the four known ones. "1024X768"
    // falls back to these, so the match is exact and case-sensitive.
    const Case design{"",          {105, 315},   {3360, 3045}, {4680, 315},
                      {7500, 360}, {7500, 1740}, {7500, 4080}};
    const Case cases[] = {
        {"800x600",
         {840, 1440},
         {4200, 3800},
         {5520, 1440},
         {9000, 1540},
         {9000, 2955},
         {9000, 5400}},
        {"1024x768",
         {1400, 2660},
         {5500, 5430},
         {7500, 2660},
         {12000, 2660},
         {12000, 4095},
         {12000, 6615}},
        {"1152x864",
         {2100, 3250},
         {6200, 5900},
         {8500, 3250},
         {13500, 3250},
         {13500, 4685},
         {13500, 7205}},
        {"1280x1024",
         {3000, 4500},
         {7150, 7000},
         {9500, 4500},
         {14300, 4500},
         {14300, 5935},
         {14300, 8455}},
        {"640x480", design.inputs, design.compute, design.outputs, design.calc, design.simTools,
         design.progTools},
        {"1366x768", design.inputs, design.compute, design.outputs, design.calc, design.simTools,
         design.progTools},
        {"1024X768", design.inputs, design.compute, design.outputs, design.calc, design.simTools,
         design.progTools},
    };
    // Table values are in twips and are converted to pixels before comparing with pos().
    auto px = [](QPoint t) { return QPoint(TwipsToPixels(t.x()), TwipsToPixels(t.y())); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        main->ResolutionDisplay(c.resolution);
        EXPECT_EQ(main->fmInputs->pos(), px(c.inputs));
        EXPECT_EQ(main->cmdRunSm->pos(), px(c.compute));
        EXPECT_EQ(main->fmOutpt->pos(), px(c.outputs));
        EXPECT_EQ(main->fmCalc->pos(), px(c.calc));
        EXPECT_EQ(main->Frame3->pos(), px(c.simTools));
        EXPECT_EQ(main->Frame2->pos(), px(c.progTools));
        // Only positions move with the resolution; the inputs frame keeps one size.
        EXPECT_EQ(main->fmInputs->size(), QSize(TwipsToPixels(3015), TwipsToPixels(5700)));
    }
    // The live screen's resolution comes back as width, 'x', height, with no spaces.
    const std::string screen = ScreenResolution();
    EXPECT_NE(screen.find('x'), std::string::npos);
    EXPECT_EQ(screen.find(' '), std::string::npos);
}

// A small accepted simulation: a type-2 chemical in a plain environment.
void AcceptedSimulation()
{
    ChemParams.ChemName = "test chemical";
    ChemParams.ChemType = 2;
    ChemParams.MolMass = 200;
    ChemParams.Kaw = 0.01;
    ChemParams.Kqw = 1e5;
    ChemParams.KdSoil = ChemParams.KdSed = ChemParams.KdSusp = ChemParams.KdFish = 10;
    for (int i = 1; i <= 7; ++i) {
        ChemParams.HalfLifeH[i] = 100;
        // Index 0 is not filled; compartments 1 to 7 get volumes from 1e6 up to 7e6.
        EnvParams.Volume[i] = 1e6f * i;
        EnvParams.Density[i] = 1000;
    }
    EnvParams.ResTimeH = {0, 100, 1000, 0, 50000};
    EmisParams.EmisRateKg = 1000;
}

// Accepting steps 2 to 4 as the main window does when their windows return from O&K (the
// windows themselves are driven in stepreturns_test.cpp).
void AcceptStep(frmMain* m, int step)
{
    // Step 2 maps to index 0: enable cmdEnvP, show Image2, focus cmdEnvP. Only steps 2 to 4 are in
    // range.
    QPushButton* next[] = {m->cmdEnvP, m->cmdEmis, m->cmdRunSm};
    QLabel* marker[] = {m->Image2, m->Image3, m->Image4};
    next[step - 2]->setEnabled(true);
    marker[step - 2]->show();
    next[step - 2]->setFocus();
}

void AcceptIdentity(const QString& name, const QString& comments)
{
    // Armed before cmdUseID_Click opens the identity dialog, so it fills the fields and closes it
    // without blocking.
    WhenModalOf<frmSimID>([=](frmSimID* w) {
        w->txtSimName->setText(name);
        w->txtComments->setText(comments);
        QTest::keyClick(w->txtComments, Qt::Key_Return); // Enter presses O&K
    });
}

// Restored from maximised by the window manager, the window takes its design size with its
// frame at the top left of the screen.
TEST_F(MainWindow, RestoredFromMaximisedTakesTheDesignSizeOnTheScreen)
{
    // A window that was never shown, as at start.
    Form<frmMain>::Unload();
    // Lets the unloaded window's deferred deletion run before Get makes a new one that has never
    // been shown.
    FlushDeletes();
    main = Form<frmMain>::Get();
    main->ShowAtStart();
    // ShowAtStart leaves the new window maximised; the loop below restores it from that state.
    ASSERT_TRUE(main->windowState() & Qt::WindowMaximized);
    // A second restore checks that the design size and position are not only applied the first
    // time.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time == 0 ? "first restore" : "restored again");
        main->setWindowState(Qt::WindowNoState);
        // Gives the window system time to apply the state change before size and frame are read.
        QTest::qWait(20);
        // The design size is 9660 by 6390 twips, converted to pixels.
        EXPECT_EQ(main->size(), QSize(TwipsToPixels(9660), TwipsToPixels(6390)));
        EXPECT_EQ(main->frameGeometry().topLeft(), QPoint(0, 0));
        main->setWindowState(Qt::WindowMaximized);
        QTest::qWait(20);
    }
}

TEST_F(MainWindow, StepSequenceEnablesAndMovesTheFocus)
{
    AcceptedSimulation();
    struct Step {
        const char* what;
        std::function<void(frmMain*)> act;
        const char* usable;
        const char* markers;
        // A pointer to the button that should hold the focus; null skips the focus check.
        QPushButton* frmMain::*focus;
    };
    // Each row's strings are checked after its action. Computing enables all 17 buttons.
    // Re-opening identity or emissions, even cancelled, drops back to "11111000001000111":
    // outputs, NewSm, Print and File off, input steps still on.
    const Step steps[] = {
        {"identity",
         [](frmMain* m) {
             AcceptIdentity("Run 7", "lake");
             m->cmdUseID_Click();
         },
         "11000000001000111", "C---", &frmMain::cmdChemP},
        {"chemical", [](frmMain* m) { AcceptStep(m, 2); }, "11100000001000111", "CC--",
         &frmMain::cmdEnvP},
        {"environment", [](frmMain* m) { AcceptStep(m, 3); }, "11110000001000111", "CCC-",
         &frmMain::cmdEmis},
        {"emissions", [](frmMain* m) { AcceptStep(m, 4); }, "11111000001000111", "CCCC",
         &frmMain::cmdRunSm},
        {"compute", [](frmMain* m) { m->cmdRunSm_Click(); }, "11111111111111111", "CCCC",
         &frmMain::cmdChemParam},
        {"re-open identity",
         [](frmMain* m) {
             AcceptIdentity("Run 8", "");
             m->cmdUseID_Click();
         },
         "11111000001000111", "CCCC", &frmMain::cmdChemP},
        {"compute again", [](frmMain* m) { m->cmdRunSm_Click(); }, "11111111111111111", "CCCC",
         &frmMain::cmdChemParam},
        {"re-open emissions",
         [](frmMain* m) {
             WhenModalOf<frmEmis>([](frmEmis* w) { w->cmdE_Canc_Click(); });
             m->cmdEmis_Click();
         },
         "11111000001000111", "CCCC", nullptr},
        {"compute once more", [](frmMain* m) { m->cmdRunSm_Click(); }, "11111111111111111", "CCCC",
         &frmMain::cmdChemParam},
        {"new simulation, cancel",
         [](frmMain* m) {
             // Scripted answer 2 cancels the New Simulation question; the state stays computed and
             // the focus goes to cmdPrint.
             MsgBoxLog::StartScript({2});
             m->cmdNewSm_Click();
         },
         "11111111111111111", "CCCC", &frmMain::cmdPrint},
        {"new simulation, OK",
         [](frmMain* m) {
             MsgBoxLog::StartScript({1});
             m->cmdNewSm_Click();
         },
         "10000000001000111", "P---", &frmMain::cmdUseID},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(main);
        EXPECT_EQ(Usable(), s.usable);
        EXPECT_EQ(Markers(), s.markers);
        if (s.focus) {
            EXPECT_EQ(main->focusWidget(), main->*s.focus);
        }
    }
    // The name and comments come from the last accepted identity, "Run 8" with empty comments.
    EXPECT_EQ(SimulationId.SimName, "Run 8");
    EXPECT_EQ(SimulationId.SimComments, "");
    // New Simulation unloads the identity dialog and clears no record.
    EXPECT_FALSE(Form<frmSimID>::Loaded());
    // Accepting New Simulation leaves the records as they were, so the name is still the last one
    // given.
    EXPECT_EQ(SimulationId.SimName, "Run 8");
    EXPECT_EQ(WorkflowState.MsgAnswer, "1");
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].style, 33);
    EXPECT_EQ(MsgBoxLog::Shown()[0].title, " New Simulation ");
}

TEST_F(MainWindow, ComputeRefusesResultsThatAreNotNumbers)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"chemical type 4", [] { ChemParams.ChemType = 4; }, "chemical type must be 1, 2 or 3"},
        {"zero half-life", [] { ChemParams.HalfLifeH[3] = 0; }, "did not give finite results"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a good computation, so the outputs are enabled before the spoiled
        // compute.
        AcceptedSimulation();
        for (int step = 2; step <= 4; ++step)
            AcceptStep(main, step);
        main->cmdRunSm_Click();
        ASSERT_TRUE(main->cmdResults->isEnabled());
        c.spoil();
        // A fresh script empties the log, so only the refused compute's message is counted.
        MsgBoxLog::StartScript();
        main->cmdRunSm_Click();
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
        EXPECT_EQ(MsgBoxLog::Shown()[0].style, 48);
        EXPECT_NE(MsgBoxLog::Shown()[0].text.find(c.says), std::string::npos);
        // ChemP stays 0 because this test never accepts an identity; AcceptStep only enables EnvP,
        // Emis and RunSm.
        EXPECT_EQ(Usable(), "10111000001000111") << "outputs and simulation tools stay disabled";
        EXPECT_EQ(main->focusWidget(), main->cmdRunSm);
    }
}

TEST_F(MainWindow, QuitAndTheSystemCloseAskTheSameQuestion)
{
    struct Case {
        const char* what;
        bool bySystemBox;
        int answer;
        bool ends;
    };
    const Case cases[] = {
        {"Quit, Cancel", false, 2, false},
        {"close box, Cancel", true, 2, false},
        {"close box, OK", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fetched anew each case because the OK case unloads the main window.
        main = Form<frmMain>::Get();
        main->show();
        // The scripted answer, 1 or 2, decides whether the exit question ends the program.
        MsgBoxLog::StartScript({c.answer});
        if (c.bySystemBox)
            main->close();
        else
            main->cmdQuit_Click();
        ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
        EXPECT_EQ(MsgBoxLog::Shown()[0].text, " Do you wish to exit the Tarnel Program? ");
        EXPECT_EQ(MsgBoxLog::Shown()[0].title, " Program Exit ");
        EXPECT_EQ(MsgBoxLog::Shown()[0].style, 33);
        // The answer is stored as the string "1" or "2".
        EXPECT_EQ(WorkflowState.MsgAnswer, c.answer == 1 ? "1" : "2");
        EXPECT_EQ(Form<frmMain>::Loaded(), !c.ends);
        if (!c.ends) {
            EXPECT_TRUE(main->isVisible());
        } else {
            // The program asked the application to end; the tests run on, and until the
            // application has run once more every window's exec() would end at once.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            // Runs the event loop once so the pending request to end is used up. The queued exit
            // then stops this loop.
            QCoreApplication::exec();
        }
        // Lets the deletions of windows unloaded in this case run before the next case starts.
        FlushDeletes();
    }
}

TEST_F(MainWindow, SaveToFileDialogProposesTheCounterAndCountsOnlyWrittenFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        int16_t counterBefore;
        QString answer; // the dialog's file name; empty = cancelled
        int16_t counterAfter;
        QPushButton* frmMain::*focus;
    };
    // A save with any name, such as "mine.csv", still advances the counter and moves the focus to
    // cmdAbout. At 32767, the int16_t maximum, the file is written but the counter stays and the
    // focus stays on cmdFile. Cancel writes nothing and keeps both.
    const Case cases[] = {
        {"cancel", 1, QString(), 1, &frmMain::cmdFile},
        {"first save", 1, dir.filePath("mine.csv"), 2, &frmMain::cmdAbout},
        {"second save", 2, dir.filePath("Sim2.csv"), 3, &frmMain::cmdAbout},
        {"counter at its top", 32767, dir.filePath("top.csv"), 32767, &frmMain::cmdFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkflowState.SimFileNo = c.counterBefore;
        main->SetOutputsEnabled(true);
        main->cmdFile->setFocus();
        QString proposed, title, suffix, folder;
        QStringList filters;
        bool native = true, confirms = false, saving = false;
        // The hook receives the configured dialog and returns the chosen name in place of showing
        // the dialog.
        frmMain::SetSaveNameSource([&](QFileDialog& d) {
            title = d.windowTitle();
            filters = d.nameFilters();
            suffix = d.defaultSuffix();
            native = !d.testOption(QFileDialog::DontUseNativeDialog);
            confirms = !d.testOption(QFileDialog::DontConfirmOverwrite);
            saving = d.acceptMode() == QFileDialog::AcceptSave;
            folder = d.directory().absolutePath();
            // That line edit is looked for only by name and may be absent, hence the null check
            // before reading the proposed name.
            proposed = d.findChild<QLineEdit*>("fileNameEdit")
                           ? d.findChild<QLineEdit*>("fileNameEdit")->text()
                           : QString();
            return c.answer;
        });
        MsgBoxLog::StartScript();
        main->cmdFile_Click();
        EXPECT_EQ(title, "Save Simulation Data");
        EXPECT_EQ(filters, QStringList{"CSV (*.csv)"});
        EXPECT_EQ(suffix, "csv");
        EXPECT_FALSE(native);
        EXPECT_TRUE(confirms);
        EXPECT_TRUE(saving);
        EXPECT_EQ(folder, QDir(QCoreApplication::applicationDirPath()).absolutePath());
        // The proposed name is "Sim" followed by the counter before saving, e.g. "Sim32767".
        EXPECT_EQ(proposed, "Sim" + QString::number(c.counterBefore));
        EXPECT_TRUE(MsgBoxLog::Shown().empty());
        EXPECT_EQ(WorkflowState.SimFileNo, c.counterAfter);
        EXPECT_EQ(main->focusWidget(), main->*c.focus);
        if (!c.answer.isEmpty()) {
            EXPECT_TRUE(QFile::exists(c.answer));
        }
    }
    // The three cases with a name each wrote one file; the cancel wrote none.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(MainWindow, FailedSaveSaysWhichFileAndKeepsTheCounter)
{
    WorkflowState.SimFileNo = 5;
    main->SetOutputsEnabled(true);
    main->cmdFile->setFocus();
    // A folder that does not exist makes the write fail.
    const QString name = "/nonexistent-folder/Sim5.csv";
    frmMain::SetSaveNameSource([&](QFileDialog&) { return name; });
    MsgBoxLog::StartScript();
    main->cmdFile_Click();
    ASSERT_EQ(MsgBoxLog::Shown().size(), 1u);
    EXPECT_EQ(MsgBoxLog::Shown()[0].style, 48);
    EXPECT_NE(MsgBoxLog::Shown()[0].text.find(name.toStdString()), std::string::npos);
    EXPECT_EQ(WorkflowState.SimFileNo, 5);
    EXPECT_EQ(main->focusWidget(), main->cmdFile);
    // After the failure the hourglass is no longer shown.
    EXPECT_FALSE(HourglassShown());
}

// The file dialog's own question whether to replace a file is widened for its title as the
// program's message boxes are.
TEST_F(MainWindow, ReplaceQuestionOfSaveToFileIsWideEnoughForItsTitle)
{
    QTemporaryDir dir;
    // Created empty beforehand so that saving to it raises the replace question.
    const QString existing = dir.filePath("Sim1.csv");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    main->SetOutputsEnabled(true);
    QString title;
    int width = 0;
    // The outer hook drives the file dialog; the inner one answers the replace question it raises.
    WhenModalOf<QFileDialog>([&](QFileDialog* d) {
        d->setDirectory(dir.path());
        d->selectFile(existing);
        WhenModalOf<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            width = box->width();
            box->button(QMessageBox::No)->click();
        });
        // Calling through QDialog reaches the file dialog's own accept by virtual dispatch.
        // Because the file exists, that accept asks the replace question.
        static_cast<QDialog*>(d)->accept(); // Save, as the dialog's button
        // Rejecting ends the dialog, which cmdFile_Click then treats as a cancelled save.
        d->reject();                        // after No the dialog stays open
    });
    main->cmdFile_Click();
    EXPECT_EQ(title, "Save Simulation Data");
    // The question box must be at least as wide as its title bar needs.
    EXPECT_GE(width, TitleBarWidth(title));
    // Nothing was written, so the counter stays at 1.
    EXPECT_EQ(WorkflowState.SimFileNo, 1);
}

} // namespace
