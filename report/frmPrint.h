// The print dialog: the simulation's identity once more, the date choice and the parts to print.
// Print stores the identity, then prints each ticked part of the records as a job of its own
// (report, diagram, charts), each named for its part and the simulation; a job that fails is
// reported with the parts already printed, which are unticked, and stops the printing, and the
// dialog stays open.
#pragma once

#include "model/model.h"
#include "platform/dialogbase.h"

#include <array>

class OrlaCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QString;
class TitleStrip;

class frmPrint : public DialogBase
{
    Q_OBJECT
public:
    // Handed the records it prints and the identification it edits, which those records read.
    frmPrint(const SimulationRecords& records, SimulationIdRec& identification);

    void cmdPS_Print_Click();
    void cmdPS_Canc_Click();
    void cmdPS_Help_Click();

    // Each prints its part as one job on `printer`; false, with the reason, when it failed.
    bool PrintSim(QPrinter& printer, QString* error);
    bool PrintDiag(QPrinter& printer, QString* error);
    bool PrintCharts(QPrinter& printer, QString* error);

    TitleStrip* lblTitle = nullptr;
    QLabel* lblChemName = nullptr;
    QLabel* lblEnvName = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QLabel*, 2> Label1{};
    QLineEdit* txtSimID = nullptr;
    QLineEdit* txtComments = nullptr;
    OrlaCheckBox* chkDate = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblDateTime = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<OrlaCheckBox*, 3> chkPrint{};
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* cmdPS_Print = nullptr;
    QPushButton* cmdPS_Canc = nullptr;
    QPushButton* cmdPS_Help = nullptr;

private:
    const SimulationRecords records_;
    SimulationIdRec& identification_;

    bool DateTicked() const;
};
