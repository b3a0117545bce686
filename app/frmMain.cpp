/*
 * Builds the main window in code and takes a simulation through it: four input steps unlocked one
 * after another, Compute, five output views, and the tools for the calculation text, a new
 * simulation, printing, saving and the program. Construction runs in a fixed order: shared window
 * setup and the message table, the frames and buttons, their handlers, the layout for the desktop
 * size, the enabled start state, the step markers and the start-up values. Progress lives in the
 * controls: accepting a step's modal window shows its marker and enables the next button. Compute
 * leaves the outputs enabled only when the model's results are usable. Each output window is given
 * the same SimulationRecords held in records_.
 */
#include "app/frmMain.h"

#include "app/frmAbout.h"
#include "app/frmCalcs.h"
#include "app/frmSimID.h"
#include "app/frmSplash.h"
#include "chemical/chemsnapshot.h"
#include "chemical/frmChemProp.h"
#include "environment/envsnapshot.h"
#include "environment/frmEmis.h"
#include "environment/frmEnvProp.h"
#include "help/helpviewers.h"
#include "model/engine.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/accesskeys.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/keepshown.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "report/csvexport.h"
#include "report/frmPrint.h"
#include "views/frmCharts.h"
#include "views/frmChemPara.h"
#include "views/frmDiagram.h"
#include "views/frmEnvPara.h"
#include "views/frmResults.h"
#include "widgets/controls.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdint>
#include <limits>

namespace
{

// Client size of the restored window, in twips.
constexpr int DesignWidth = 9660;
constexpr int DesignHeight = 6390;

// A control's top-left corner in twips, converted to pixels when a layout is applied.
struct Point {
    int left, top;
};

// Positions (twips) of fmInputs, cmdRunSm, fmOutpt, fmCalc, Frame3 and Frame2 by desktop size.
struct Layout {
    // The desktop size in the form ScreenResolution writes it, compared as text.
    const char* resolution;
    // Corners in the order of the controls array in ResolutionDisplay; the two orders must match.
    std::array<Point, 6> at;
};

// The design positions, used for 640x480 and for any size not found in Layouts; the search runs
// over Layouts only, so its own resolution text is never compared.
constexpr Layout DesignLayout{
    "", {{{105, 315}, {3360, 3045}, {4680, 315}, {7500, 360}, {7500, 1740}, {7500, 4080}}}};

// Larger desktops move the groups right and down: Compute, for example, is at 3360,3045 twips by
// design and at 5500,5430 on 1024x768.
constexpr std::array<Layout, 5> Layouts{{
    {"640x480", DesignLayout.at},
    {"800x600",
     {{{840, 1440}, {4200, 3800}, {5520, 1440}, {9000, 1540}, {9000, 2955}, {9000, 5400}}}},
    {"1024x768",
     {{{1400, 2660}, {5500, 5430}, {7500, 2660}, {12000, 2660}, {12000, 4095}, {12000, 6615}}}},
    {"1152x864",
     {{{2100, 3250}, {6200, 5900}, {8500, 3250}, {13500, 3250}, {13500, 4685}, {13500, 7205}}}},
    {"1280x1024",
     {{{3000, 4500}, {7150, 7000}, {9500, 4500}, {14300, 4500}, {14300, 5935}, {14300, 8455}}}},
}};

// Function-local static holding the replacement for the save dialog; while it is empty,
// cmdFile_Click runs the dialog itself. Being static, it holds for every frmMain.
frmMain::SaveNameSource& saveNameSource()
{
    static frmMain::SaveNameSource source;
    return source;
}

// Passes the caption, converted from UTF-8, and the bold flag on to controls::MakeWrapButton.
QPushButton* MakeMainButton(QWidget* parent, const char* caption, int left, int top, int width,
                            int height, bool bold)
{
    return controls::MakeWrapButton(parent, QString::fromUtf8(caption), bold, left, top, width,
                                    height);
}

// The two big frames have a bold 12-point caption.
QGroupBox* MakeMainFrame(QWidget* parent, const char* caption, int left, int top, int width,
                         int height, bool big)
{
    return controls::MakeFrame(parent, QString::fromUtf8(caption), big, left, top, width, height,
                               big ? 12 : 8.25);
}

// A 480-twip square label that scales whatever pixmap it gets later; used for the step markers and
// the two hidden picture holders.
QLabel* MakeImage(QWidget* parent, int left, int top)
{
    auto* l = new QLabel(parent);
    l->setScaledContents(true);
    PlaceTwips(l, left, top, 480, 480);
    return l;
}

} // namespace

// With no primary screen the rectangle is empty and the text is "0x0", which matches no layout, so
// the design layout stays.
std::string ScreenResolution()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->geometry() : QRect();
    return std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// A parentless Qt::Window, so the main window is a top-level window of its own.
frmMain::frmMain() : QWidget(nullptr, Qt::Window)
{
    SetHourglass();
    SetUpWindow();
    BuildInputs();
    BuildOutputs();
    BuildTools();
    ConnectHandlers();
    ResolutionDisplay();
    SetStartState();
    LoadStepMarkers();
    ProgInitialize();
    RestorePointer();
}

// What every window of the program relies on (the access keys, the message boxes' width and the
// message table), then the window's own title, font, icon, place and size.
void frmMain::SetUpWindow()
{
    InstallAccessKeys();
    FitMessageBoxTitles();
    setWindowTitle(QStringLiteral("Tarnel"));
    setFont(SansFont());
    // The window's icon is the one the splash loaded; the main window loads no icon of its own.
    if (Form<frmSplash>::Loaded())
        setWindowIcon(Form<frmSplash>::Get()->windowIcon());
    InitMessages();
    move(0, 0);
    // The design size for now; ShowAtStart sets the final size and place when the window is shown.
    resize(TwipsToPixels(DesignWidth), TwipsToPixels(DesignHeight));
}

// The four input steps with their markers.
void frmMain::BuildInputs()
{
    fmInputs = MakeMainFrame(this, "MODEL INPUT", 105, 315, 3015, 5700, true);
    cmdUseID = MakeMainButton(fmInputs, "Simulation &ID", 720, 783, 1935, 495, true);
    cmdChemP = MakeMainButton(fmInputs, "&Chemical Properties", 720, 2061, 1935, 495, true);
    cmdEnvP = MakeMainButton(fmInputs, "En&vironmental Properties", 720, 3339, 1935, 495, true);
    cmdEmis = MakeMainButton(fmInputs, "&Emissions and Inflows", 720, 4680, 1935, 495, true);
    Image1 = MakeImage(fmInputs, 120, 783);
    Image2 = MakeImage(fmInputs, 120, 2061);
    Image3 = MakeImage(fmInputs, 120, 3339);
    Image4 = MakeImage(fmInputs, 120, 4617);
    Image6 = MakeImage(fmInputs, 135, 270);
    Image7 = MakeImage(fmInputs, 840, 360);
    // Image6 and Image7 only hold the check and point pictures for the visible markers to copy
    // from; they are never shown.
    Image6->hide();
    Image7->hide();
}

// Compute and the five output views.
void frmMain::BuildOutputs()
{
    cmdRunSm = MakeMainButton(this, "Comp&ute       -->", 3360, 3045, 975, 615, true);

    fmOutpt = MakeMainFrame(this, "MODEL OUTPUT", 4680, 315, 2655, 5700, true);
    cmdChemParam = MakeMainButton(fmOutpt, "Che&mical Parameters", 360, 600, 1935, 495, true);
    cmdSimParam = MakeMainButton(fmOutpt, "E&nvironmental Parameters", 360, 1560, 1935, 495, true);
    cmdResults = MakeMainButton(fmOutpt, "&Results", 360, 2640, 1935, 495, true);
    cmdDiag = MakeMainButton(fmOutpt, "Dia&gram", 360, 3720, 1935, 495, true);
    cmdCharts = MakeMainButton(fmOutpt, "Char&ts", 360, 4800, 1935, 495, true);
}

// The calculation text and the simulation and program tools.
void frmMain::BuildTools()
{
    fmCalc = MakeMainFrame(this, "Calculations", 7500, 360, 2055, 1005, false);
    cmdCalcs = MakeMainButton(fmCalc, "&Display", 360, 360, 1335, 375, false);

    Frame3 = MakeMainFrame(this, "Simulation Tools", 7500, 1740, 2055, 1935, false);
    cmdNewSm = MakeMainButton(Frame3, "&New Simulation", 360, 360, 1335, 375, false);
    cmdPrint = MakeMainButton(Frame3, "&Print Simulation", 360, 840, 1335, 375, false);
    cmdFile = MakeMainButton(Frame3, "&Save To File", 360, 1320, 1335, 375, false);

    Frame2 = MakeMainFrame(this, "Program Tools", 7500, 4080, 2055, 1935, false);
    cmdAbout = MakeMainButton(Frame2, "&About ...", 360, 375, 1335, 375, false);
    cmdHelp = MakeMainButton(Frame2, "&Help", 360, 855, 1335, 375, false);
    cmdQuit = MakeMainButton(Frame2, "&Quit", 360, 1320, 1335, 375, false);
}

void frmMain::ConnectHandlers()
{
    connect(cmdUseID, &QPushButton::clicked, this, &frmMain::cmdUseID_Click);
    connect(cmdChemP, &QPushButton::clicked, this, &frmMain::cmdChemP_Click);
    connect(cmdEnvP, &QPushButton::clicked, this, &frmMain::cmdEnvP_Click);
    connect(cmdEmis, &QPushButton::clicked, this, &frmMain::cmdEmis_Click);
    connect(cmdRunSm, &QPushButton::clicked, this, &frmMain::cmdRunSm_Click);
    connect(cmdChemParam, &QPushButton::clicked, this, &frmMain::cmdChemParam_Click);
    connect(cmdSimParam, &QPushButton::clicked, this, &frmMain::cmdSimParam_Click);
    connect(cmdResults, &QPushButton::clicked, this, &frmMain::cmdResults_Click);
    connect(cmdDiag, &QPushButton::clicked, this, &frmMain::cmdDiag_Click);
    connect(cmdCharts, &QPushButton::clicked, this, &frmMain::cmdCharts_Click);
    connect(cmdCalcs, &QPushButton::clicked, this, &frmMain::cmdCalcs_Click);
    connect(cmdNewSm, &QPushButton::clicked, this, &frmMain::cmdNewSm_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMain::cmdPrint_Click);
    connect(cmdFile, &QPushButton::clicked, this, &frmMain::cmdFile_Click);
    connect(cmdAbout, &QPushButton::clicked, this, &frmMain::cmdAbout_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &frmMain::cmdQuit_Click);
}

// The step markers: the hidden check and point pictures, the point beside the first step.
void frmMain::LoadStepMarkers()
{
    Image6->setPixmap(QPixmap(ImageFile(QStringLiteral("Check.ico"))));
    Image7->setPixmap(QPixmap(ImageFile(QStringLiteral("Point.ico"))));
    // Image1 starts with the point picture, marking step 1 as the one to do next; Image2 to Image4
    // get the check picture but stay hidden until their step is accepted.
    Image1->setPixmap(Image7->pixmap());
    Image2->setPixmap(Image6->pixmap());
    Image3->setPixmap(Image6->pixmap());
    Image4->setPixmap(Image6->pixmap());
    Image1->show();
    Image2->hide();
    Image3->hide();
    Image4->hide();
}

void frmMain::ProgInitialize()
{
    const std::string folder = ProgramFolder().toStdString();
    // Both databases sit in DataFile under the program folder.
    ProgramSetup.ChemDBPath = folder + "/DataFile/TnChemDB.db";
    ProgramSetup.EnvDBPath = folder + "/DataFile/TnEnvDB.db";
    ProgramSetup.DegreeSign = "\u00B0";
    ProgramSetup.CubedSign = "\u00B3";
    ProgramSetup.MicroSign = "\u00B5";
    WorkflowState.StoreFormValues = false;
    WorkflowState.RestoreFormValues = false;
    WorkflowState.HelpTopic.clear();
    WorkflowState.DBOperation.clear();
    // The file counter starts at 1, so the first name Save To File suggests is Sim1.
    WorkflowState.SimFileNo = 1;
}

void frmMain::ResolutionDisplay(const std::string& resolution)
{
    // Starts from the design layout; the first entry of Layouts whose text matches replaces it.
    // For example, "800x600" moves fmInputs to 840,1440 twips, while "1366x768" matches nothing
    // and keeps 105,315.
    const Layout* layout = &DesignLayout;
    for (const Layout& l : Layouts) {
        if (resolution == l.resolution) {
            layout = &l;
            break;
        }
    }
    // Same order as Layout::at: entry i of the layout places controls[i].
    QWidget* const controls[6] = {fmInputs, cmdRunSm, fmOutpt, fmCalc, Frame3, Frame2};
    for (int i = 0; i < 6; ++i)
        controls[i]->move(TwipsToPixels(layout->at[i].left), TwipsToPixels(layout->at[i].top));
}

void frmMain::ShowAtStart()
{
    // Fill the desktop's work area first, so the window covers the screen even where no window
    // manager carries out the maximise.
    move(0, 0);
    resize(TwipsToPixels(DesignWidth), TwipsToPixels(DesignHeight));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void frmMain::changeEvent(QEvent* event)
{
    // The base handler runs for every change; only window-state changes are looked at further.
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Restored from maximised, the window manager gives back the size the window had before,
    // the whole work area, with the title bar above the screen: the window takes its design
    // size at the top left instead, title bar included. Placed once the window manager's own
    // change has arrived; the frame's corner is placed, as the frame of the restored window
    // differs from the maximised one's.
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if ((before & Qt::WindowMaximized) && windowState() == Qt::WindowNoState) {
        QTimer::singleShot(0, this, [this] {
            // By the time the queued call runs, the state may have changed again or the native
            // window may be gone; in either case nothing is moved.
            if (windowState() != Qt::WindowNoState || !windowHandle())
                return;
            resize(TwipsToPixels(DesignWidth), TwipsToPixels(DesignHeight));
            windowHandle()->setFramePosition(QPoint(0, 0));
        });
    }
}

void frmMain::SetStartState()
{
    // Only step 1 is open at start; Calculations and the program tools stay usable at all times.
    fmInputs->setEnabled(true);
    cmdUseID->setEnabled(true);
    cmdChemP->setEnabled(false);
    cmdEnvP->setEnabled(false);
    cmdEmis->setEnabled(false);
    cmdRunSm->setEnabled(false);
    SetOutputsEnabled(false);
    fmCalc->setEnabled(true);
    cmdCalcs->setEnabled(true);
    Frame2->setEnabled(true);
    cmdAbout->setEnabled(true);
    cmdHelp->setEnabled(true);
    cmdQuit->setEnabled(true);
}

void frmMain::SetOutputsEnabled(bool enabled)
{
    // The frames and their buttons are set one by one, so each button's own enabled flag follows
    // its frame's.
    for (QWidget* w : {static_cast<QWidget*>(fmOutpt), static_cast<QWidget*>(cmdChemParam),
                       static_cast<QWidget*>(cmdSimParam), static_cast<QWidget*>(cmdResults),
                       static_cast<QWidget*>(cmdDiag), static_cast<QWidget*>(cmdCharts),
                       static_cast<QWidget*>(Frame3), static_cast<QWidget*>(cmdNewSm),
                       static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(cmdFile)})
        w->setEnabled(enabled);
}

bool frmMain::Image1ShowsCheck() const
{
    // A QPixmap copied from Image6 shares its cache key, so equal keys tell that Image1 holds the
    // check picture. A null check picture never counts as shown.
    const QPixmap check = Image6->pixmap();
    return !check.isNull() && Image1->pixmap().cacheKey() == check.cacheKey();
}

void frmMain::SetSaveNameSource(SaveNameSource source)
{
    // Replaces the source for every later save; an empty function brings back the real dialog.
    saveNameSource() = std::move(source);
}

// ---- the input steps ----

void frmMain::OpeningStep()
{
    // Opening any input step disables the outputs and simulation tools, so they stay closed until
    // Compute runs again.
    SetHourglass();
    SetOutputsEnabled(false);
}

void frmMain::StepReturned(int result, QLabel* marker, QPushButton* next)
{
    // Only QDialog::Accepted counts as acceptance; any other result of ShowModal is treated as
    // cancelled.
    if (result == QDialog::Accepted) {
        next->setEnabled(true);
        marker->show();
        next->setFocus();
    } else if (marker->isVisibleTo(this)) {
        next->setFocus();
    }
}

void frmMain::cmdUseID_Click()
{
    OpeningStep();
    RestorePointer();
    // The result of step 1 is not handed to StepReturned; its marker and the next button are left
    // to the window itself.
    Form<frmSimID>::Get()->ShowModal();
}

void frmMain::cmdChemP_Click()
{
    OpeningStep();
    // A visible marker means the step was accepted before; StoreFormValues is set and the step's
    // values are stored before its window opens again.
    if (!Image2->isHidden()) {
        WorkflowState.StoreFormValues = true;
        StoreRestoreChemProp();
    }
    RestorePointer();
    StepReturned(Form<frmChemProp>::Get()->ShowModal(), Image2, cmdEnvP);
}

void frmMain::cmdEnvP_Click()
{
    OpeningStep();
    // Same as the chemical step: an accepted step first stores its values.
    if (!Image3->isHidden()) {
        WorkflowState.StoreFormValues = true;
        StoreRestoreEnvProp();
    }
    RestorePointer();
    StepReturned(Form<frmEnvProp>::Get()->ShowModal(), Image3, cmdEmis);
}

void frmMain::cmdEmis_Click()
{
    OpeningStep();
    // Same again for emissions; accepting this step enables Compute.
    if (!Image4->isHidden()) {
        WorkflowState.StoreFormValues = true;
        StoreRestoreEmis();
    }
    RestorePointer();
    StepReturned(Form<frmEmis>::Get()->ShowModal(), Image4, cmdRunSm);
}

// ---- Compute and the outputs ----

void frmMain::cmdRunSm_Click()
{
    SetHourglass();
    // The outputs are enabled before ComputeModel runs and disabled again if it fails.
    SetOutputsEnabled(true);
    const ComputeStatus status = ComputeModel();
    if (status != ComputeStatus::Ok) {
        // Results that are not numbers are never shown: the outputs stay disabled.
        SetOutputsEnabled(false);
        RestorePointer();
        const std::string text =
            status == ComputeStatus::BadChemType ? MsgComputeBadChemType() : MsgComputeNotFinite;
        MsgBox(text, MessageTable.StyleExclamation, TtlCannotCompute);
        cmdRunSm->setFocus();
        return;
    }
    cmdChemParam->setFocus();
    RestorePointer();
}

void frmMain::cmdChemParam_Click()
{
    SetHourglass();
    // Each output window is opened with records_; accepting it moves the focus on to the next
    // output, and cancelling leaves the focus where it was.
    if (Form<frmChemPara>::Get(records_)->ShowModal() == QDialog::Accepted)
        cmdSimParam->setFocus();
    RestorePointer();
}

void frmMain::cmdSimParam_Click()
{
    SetHourglass();
    if (Form<frmEnvPara>::Get(records_)->ShowModal() == QDialog::Accepted)
        cmdResults->setFocus();
    RestorePointer();
}

void frmMain::cmdResults_Click()
{
    SetHourglass();
    RestorePointer();
    if (Form<frmResults>::Get(records_)->ShowModal() == QDialog::Accepted)
        cmdDiag->setFocus();
}

void frmMain::cmdDiag_Click()
{
    SetHourglass();
    RestorePointer();
    if (Form<frmDiagram>::Get(records_)->ShowModal() == QDialog::Accepted)
        cmdCharts->setFocus();
}

void frmMain::cmdCharts_Click()
{
    // Charts is the last output, so accepting it moves the focus to the calculation text.
    if (Form<frmCharts>::Get(records_)->ShowModal() == QDialog::Accepted)
        cmdCalcs->setFocus();
}

void frmMain::cmdCalcs_Click()
{
    SetHourglass();
    RestorePointer();
    Form<frmCalcs>::Get()->ShowModal();
}

// ---- simulation tools ----

void frmMain::cmdNewSm_Click()
{
    const int answer = MsgBox(MessageTable.MsgNewSimulation, MessageTable.StyleQuestionOKCancel,
                              MessageTable.TtlNewSimulation);
    // Only an answer of 1 goes on; any other answer, such as a cancel, is stored as "2" and leaves
    // the simulation as it is.
    WorkflowState.MsgAnswer = answer == 1 ? "1" : "2";
    if (WorkflowState.MsgAnswer != "1") {
        cmdPrint->setFocus();
        return;
    }
    SetHourglass();
    // Back to the start state of the inputs: only step 1 is enabled, its marker shows the point
    // again and the other markers are hidden.
    cmdUseID->setEnabled(true);
    cmdChemP->setEnabled(false);
    cmdEmis->setEnabled(false);
    cmdEnvP->setEnabled(false);
    cmdRunSm->setEnabled(false);
    SetOutputsEnabled(false);
    Image1->setPixmap(Image7->pixmap());
    Image2->hide();
    Image3->hide();
    Image4->hide();
    // The input windows and the print window are unloaded, so the next simulation opens them anew
    // instead of reusing this one's.
    Form<frmSimID>::Unload();
    Form<frmChemProp>::Unload();
    Form<frmEnvProp>::Unload();
    Form<frmEmis>::Unload();
    Form<frmPrint>::Unload();
    cmdUseID->setFocus();
    RestorePointer();
}

void frmMain::cmdPrint_Click()
{
    SetHourglass();
    RestorePointer();
    // Printed or cancelled, the focus goes on to Save To File.
    Form<frmPrint>::Get(records_, SimulationId)->ShowModal();
    cmdFile->setFocus();
}

bool frmMain::SaveFile(const QString& fileName)
{
    QString reason;
    bool written = false;
    {
        // The guard limits the busy pointer to the write, so the pointer is back to normal before
        // any message box.
        HourglassGuard busy;
        written = WriteSimulationCsv(records_, fileName, &reason);
    }
    if (!written) {
        // The file name is shown with the platform's separators.
        MsgBox(MsgNotSaved(QDir::toNativeSeparators(fileName).toStdString(), reason.toStdString()),
               MessageTable.StyleExclamation, TtlSaveToFile);
    }
    return written;
}

void frmMain::cmdFile_Click()
{
    const QString folder = ProgramFolder();
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setWindowTitle(QStringLiteral("Save Simulation Data"));
    dialog.setNameFilter(QStringLiteral("CSV (*.csv)"));
    dialog.setDirectory(folder);
    // The suggested name is Sim followed by the counter, for example Sim3; setDefaultSuffix adds
    // .csv when the name typed has no suffix.
    dialog.selectFile(QStringLiteral("Sim") +
                      QString::fromStdString(std::to_string(WorkflowState.SimFileNo)));
    KeepShownWhileWaiting(&dialog);

    QString fileName;
    // A save-name source that is set answers in place of the dialog; otherwise the dialog runs
    // modally and its first selected file is taken.
    if (saveNameSource())
        fileName = saveNameSource()(dialog);
    else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        fileName = dialog.selectedFiles().constFirst();
    // The window manager may leave the focus nowhere when the dialog closes (it does after the
    // replace question): the main window takes it back, whatever follows.
    activateWindow();
    if (fileName.isEmpty())
        return; // cancelled: nothing written, the counter and the focus stay

    // A failed write, already reported by SaveFile, leaves the counter as it is, so the same name
    // is offered again.
    if (!SaveFile(fileName))
        return;
    // The counter is a 16-bit integer: at its top the add fails and the command ends quietly.
    if (WorkflowState.SimFileNo == std::numeric_limits<int16_t>::max())
        return;
    // After Sim3.csv is written, for example, the next name suggested is Sim4.
    WorkflowState.SimFileNo = static_cast<int16_t>(WorkflowState.SimFileNo + 1);
    cmdAbout->setFocus();
}

// ---- program tools ----

void frmMain::cmdAbout_Click()
{
    SetHourglass();
    RestorePointer();
    Form<frmAbout>::Get()->ShowModal();
}

void frmMain::cmdHelp_Click()
{
    SetHourglass();
    // As in the about box, the help topic is passed through WorkflowState and is set before the
    // viewer opens.
    WorkflowState.HelpTopic = "MAIN";
    RestorePointer();
    ShowHelpViewer();
}

bool frmMain::Quit()
{
    const int answer =
        MsgBox(MsgQuitPrompt, MessageTable.StyleQuestionOKCancel, MessageTable.TtlProgramExit);
    // As with New Simulation, only an answer of 1 ends the program; any other answer keeps it
    // running.
    WorkflowState.MsgAnswer = answer == 1 ? "1" : "2";
    if (WorkflowState.MsgAnswer != "1")
        return false;
    // The program ends at once; the hidden input windows end with it.
    Form<frmMain>::Unload();
    QCoreApplication::exit(0);
    return true;
}

void frmMain::cmdQuit_Click()
{
    // The result is not needed here; it only matters to closeEvent.
    Quit();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The system box's close acts as Quit and asks the same question.
    if (Quit())
        event->accept();
    else
        event->ignore();
}
