// The results window: the chemical, the fugacity line and the environment above four tabs of
// grids (mass balance, phase properties, advection, reaction), each with its unit switches.
// Loading it fills every grid from the records it is handed; O&K unloads it.
#pragma once

#include "model/resultsgrids.h"
#include "platform/dialogbase.h"

#include <array>

class Grid;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TitleStrip;

// A unit group: one option for each entry of its switch's table, in the table's order.
template <const auto& Choices> using OptionGroup = std::array<QRadioButton*, Choices.size()>;

class frmResults : public DialogBase
{
    Q_OBJECT
public:
    explicit frmResults(const SimulationRecords& records, QWidget* parent = nullptr);

    void LoadGrdPPC();
    void LoadGrdAdvection();
    void LoadGrdReaction();
    void LoadGrdEmiss();

    // Unit switches: the index of one of the group's options rewrites the cells of the group's
    // grid that depend on it; any other index changes nothing.
    void optUnits_Click(int index);
    void optUnitConcAmt_Click(int index);
    void optUnitAdvResTime_Click(int index);
    void optUnitAdvRate_Click(int index);
    void optUnitReactHalfLife_Click(int index);
    void optUnitReactRate_Click(int index);

    void cmdRE_Help_Click();
    void cmdRE_OK_Click();

    void Activate() override;

    TitleStrip* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblChemName = nullptr;
    QGroupBox* Frame7 = nullptr;
    QLabel* lblFugacity = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* lblEnvName = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdRE_OK = nullptr;
    QPushButton* cmdRE_Help = nullptr;

    std::array<Grid*, 3> grdEmiss{};
    QGroupBox* fmUnitsEmis = nullptr;
    OptionGroup<AmountUnits> optUnits{};

    Grid* grdPPC = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* fmUnitsCA = nullptr;
    OptionGroup<ConcAmtUnits> optUnitConcAmt{};

    Grid* grdAdvection = nullptr;
    QGroupBox* Frame3 = nullptr;
    OptionGroup<AdvResTimeUnits> optUnitAdvResTime{};
    QGroupBox* Frame4 = nullptr;
    OptionGroup<AdvRateUnits> optUnitAdvRate{};

    Grid* grdReaction = nullptr;
    QGroupBox* Frame5 = nullptr;
    OptionGroup<ReactHalfLifeUnits> optUnitReactHalfLife{};
    QGroupBox* Frame6 = nullptr;
    OptionGroup<ReactRateUnits> optUnitReactRate{};

private:
    const SimulationRecords records_;

    void BuildHeader();
    void BuildTabs();
    void ConnectHandlers();
    void Form_Load();
    void SetGridBackground(Grid* grid);
};
