// The environmental parameters window: the environment's name above one grid of its volumes,
// densities, organic carbon and residence times. Loading it fills the grid from the records it is
// handed; O&K unloads it.
#pragma once

#include "model/model.h"
#include "platform/dialogbase.h"

class Grid;
class QGroupBox;
class QLabel;
class QPushButton;
class TitleStrip;

class frmEnvPara : public DialogBase
{
    Q_OBJECT
public:
    explicit frmEnvPara(const SimulationRecords& records, QWidget* parent = nullptr);

    void LoadGrdEnvProp();

    void cmdSP_OK_Click();
    void cmdSP_Help_Click();

    void Activate() override;

    TitleStrip* lblTitle = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label3 = nullptr;
    Grid* grdEnvProp = nullptr;
    QPushButton* cmdSP_OK = nullptr;
    QPushButton* cmdSP_Help = nullptr;

private:
    const SimulationRecords records_;
};
