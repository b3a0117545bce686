// The main window driven offscreen: start state, layouts, the step sequence with its enable and
// focus rules, New Simulation, Quit and Save To File.
#include "core/frmMain.h"
#include "core/frmSimID.h"
#include "core/model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Runs every pending deleteLater deletion, for all receivers, so that forms unloaded in TearDown
// or a test are really destroyed before the next test builds them again.
void Flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class MainWindow : public ::testing::Test
{
protected:
    // Each test starts from a reset model and a scripted message log, with the main window shown
    // and made active so that its enabling and focus changes take effect offscreen.
    void SetUp() override
    {
        ResetModelState();
        MsgBoxLog::StartScript();
        main = Form<frmMain>::Get();
        main->show();
        QApplication::setActiveWindow(main);
    }
    void TearDown() override
    {
        // The save-name source is set through a static call, so it is cleared here; otherwise one
        // test's source would carry into the next.
        frmMain::SetSaveNameSource(nullptr);
        MsgBoxLog::StopScript();
        // Unloads the identity window before the main window; Flush then deletes both.
        Form<frmSimID>::Unload();
        Form<frmMain>::Unload();
        Flush();
    }

    // Which of the step, Compute, output and tool buttons can be used, as a string of 0/1 in
    // the order UseID ChemP EnvP Emis RunSm | five outputs | Calcs | NewSm Print File | tools.
    std::string Usable() const
    {
        // Builds one character per widget in list order, so a mismatch points at a position. For
        // example, at start "10000000001000111" means UseID (1st), Calcs (11th) and About, Help
        // and Quit (15th to 17th) are usable.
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
        // Gives P or C for the first marker, then one character each for Image2 to Image4: '-'
        // when hidden, 'C' when shown. "P---" is the start state.
        std::string s = main->Image1ShowsCheck() ? "C" : "P";
        for (QLabel* l : {main->Image2, main->Image3, main->Image4})
            s += l->isHidden() ? '-' : 'C';
        return s;
    }

    frmMain* main = nullptr;
};

TEST_F(MainWindow, StartsWithOnlyIdentityDisplayAndProgramTools)
{
    EXPECT_EQ(Usable(), "10000000001000111");
    EXPECT_EQ(Markers(), "P---");
    EXPECT_EQ(main->windowTitle(), "Tarnel");
    EXPECT_EQ(WorkflowState.SimFileNo, 1);
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    EXPECT_EQ(ProgramSetup.ChemDBPath, folder + "/DataFile/TnChemDB.db");
    EXPECT_EQ(ProgramSetup.EnvDBPath, folder + "/DataFile/TnEnvDB.db");
    EXPECT_EQ(ProgramSetup.DegreeSign, "\u00B0");
    EXPECT_EQ(ProgramSetup.CubedSign, "\u00B3");
    EXPECT_EQ(ProgramSetup.MicroSign, "\u00B5");
    EXPECT_TRUE(main->Image6->isHidden());
    EXPECT_TRUE(main->Image7->isHidden());
    // The icons must have loaded even though both labels start hidden.
    EXPECT_FALSE(main->Image6->pixmap().isNull()) << "Images/Check.ico did not load";
    EXPECT_FALSE(main->Image7->pixmap().isNull()) << "Images/Point.ico did not load";
}

TEST_F(MainWindow, LayoutFollowsTheDesktopSize)
{
    // Positions are given in twips and turned into pixels by px below.
    struct Case {
        const char* resolution;
        QPoint inputs, compute, outputs, calc, simTools, progTools; // twips
    };
    // This is the design layout, expected for any resolution text that has no layout of its own.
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
        // Only positions change between layouts; the inputs frame keeps its 3015 by 5700 twip size
        // in every case.
        EXPECT_EQ(main->fmInputs->size(), QSize(TwipsToPixels(3015), TwipsToPixels(5700)));
    }
    // The desktop's resolution text takes the same "WxH" form as the case keys, with no spaces.
    const std::string screen = ScreenResolution();
    EXPECT_NE(screen.find('x'), std::string::npos);
    EXPECT_EQ(screen.find(' '), std::string::npos);
}

} // namespace
