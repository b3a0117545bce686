// The chemical parameters window: the chemical's name above two tabs, its properties and
// half-lives, and its partition coefficients, each grid laid out by the chemical type. Loading it
// fills both grids from the records it is handed; O&K unloads it.
#pragma once

#include "model/model.h"
#include "platform/dialogbase.h"

class Grid;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TitleStrip;

class frmChemPara : public DialogBase
{
    Q_OBJECT
public:
    explicit frmChemPara(const SimulationRecords& records, QWidget* parent = nullptr);

    void LoadGrdChemProp_T1();
    void LoadGrdChemProp_T23();
    void LoadGrdPartCoef_T3();
    void LoadGrdPartCoef_T2();
    void LoadGrdPartCoef_T1();

    void cmdCP_Help_Click();
    void cmdCP_OK_Click();

    void Activate() override;

    TitleStrip* lblTitle = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblChemName = nullptr;
    QTabWidget* SSTab1 = nullptr;
    Grid* grdChemProp = nullptr;
    Grid* grdPartCoef = nullptr;
    QPushButton* cmdCP_OK = nullptr;
    QPushButton* cmdCP_Help = nullptr;

private:
    const SimulationRecords records_;
};
