// The charts window: the concentrations or amounts in air, water, soil and sediment as a bar
// chart, or their shares of the total amount as a pie, chosen by three options, from the records
// it is handed.
#pragma once

#include "model/model.h"
#include "platform/dialogbase.h"

#include <array>

class QChartView;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TitleStrip;

class frmCharts : public DialogBase
{
    Q_OBJECT
public:
    explicit frmCharts(const SimulationRecords& records, QWidget* parent = nullptr);

    // 0 concentrations and 1 amounts on the bar chart, 2 shares on the pie; any other index
    // draws nothing.
    void optResult_Click(int index);
    void cmd_Help_Click();
    void cmd_OK_Click();

    TitleStrip* lblTitle = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 3> optResult{};
    std::array<QChartView*, 2> ChartTn{}; // 0 the bar chart, 1 the pie
    QPushButton* cmd_OK = nullptr;
    QPushButton* cmd_Help = nullptr;

private:
    const SimulationRecords records_;
};
