// The main window: the four input steps, Compute, the five output views, the calculation text
// and the simulation and program tools. The state of a simulation is the state of its controls:
// which buttons and frames are enabled, which step markers are visible and which picture the
// first marker shows.
#pragma once

#include "model/model.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

class QFileDialog;
class QGroupBox;
class QLabel;
class QPushButton;

// The desktop size in pixels as "<width>x<height>", e.g. "1024x768".
std::string ScreenResolution();

class frmMain : public QWidget
{
    Q_OBJECT
public:
    frmMain();

    // Start-up values of ProgramSetup and WorkflowState; run once by the load.
    void ProgInitialize();
    // Moves the two large frames, Compute and the right-hand frames to the layout of the
    // desktop size; any size that is not listed keeps the design layout.
    void ResolutionDisplay(const std::string& resolution = ScreenResolution());
    // Writes the simulation as a comma-separated file under the hourglass. On failure a message
    // box names the file and the reason; returns true only when the file was written completely.
    bool SaveFile(const QString& fileName);

    // Shows the window as the splash's timer does: restored at the top left with the design
    // size, then maximised.
    void ShowAtStart();

    // Click handlers of every button.
    void cmdUseID_Click();
    void cmdChemP_Click();
    void cmdEnvP_Click();
    void cmdEmis_Click();
    void cmdRunSm_Click();
    void cmdChemParam_Click();
    void cmdSimParam_Click();
    void cmdResults_Click();
    void cmdDiag_Click();
    void cmdCharts_Click();
    void cmdCalcs_Click();
    void cmdNewSm_Click();
    void cmdPrint_Click();
    void cmdFile_Click();
    void cmdAbout_Click();
    void cmdHelp_Click();
    void cmdQuit_Click();

    // Enables or disables the outputs (fmOutpt and its five buttons) and the simulation tools
    // (Frame3 and its three buttons), frame and buttons alike.
    void SetOutputsEnabled(bool enabled);

    // True while Image1 shows the check picture (step 1 accepted).
    bool Image1ShowsCheck() const;

    // The save dialog's answer: given the dialog as Save To File set it up, returns the chosen
    // file name, or an empty text when cancelled. Tests replace it; nullptr restores the dialog.
    using SaveNameSource = std::function<QString(QFileDialog&)>;
    static void SetSaveNameSource(SaveNameSource source);

    QGroupBox* fmInputs = nullptr;
    QPushButton* cmdUseID = nullptr;
    QPushButton* cmdChemP = nullptr;
    QPushButton* cmdEnvP = nullptr;
    QPushButton* cmdEmis = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image6 = nullptr; // hidden: holds the check picture
    QLabel* Image7 = nullptr; // hidden: holds the point picture
    QPushButton* cmdRunSm = nullptr;
    QGroupBox* fmOutpt = nullptr;
    QPushButton* cmdChemParam = nullptr;
    QPushButton* cmdSimParam = nullptr;
    QPushButton* cmdResults = nullptr;
    QPushButton* cmdDiag = nullptr;
    QPushButton* cmdCharts = nullptr;
    QGroupBox* fmCalc = nullptr;
    QPushButton* cmdCalcs = nullptr;
    QGroupBox* Frame3 = nullptr;
    QPushButton* cmdNewSm = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdFile = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* cmdAbout = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdQuit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The simulation's records, handed to every output the window opens.
    const SimulationRecords records_ = SharedRecords();

    void SetUpWindow();
    void BuildInputs();
    void BuildOutputs();
    void BuildTools();
    void ConnectHandlers();
    void LoadStepMarkers();
    void SetStartState();
    // Asks the Quit question; on OK unloads the window and ends the program.
    bool Quit();
    void OpeningStep();
    // What follows when a step's window returns: accepted, the next button is enabled, the
    // marker shown and the next button focused; cancelled, the next button takes the focus only
    // when the step was accepted before.
    void StepReturned(int result, QLabel* marker, QPushButton* next);
};
