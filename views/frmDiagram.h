// The flow diagram window: a drawing of the model environment with the amounts, concentrations,
// loss rates, inflows, totals and residence times of the last Compute laid over it, from the
// records it is handed.
#pragma once

#include "model/model.h"
#include "platform/dialogbase.h"

class QLabel;
class QPushButton;
class QSvgRenderer;

class frmDiagram : public DialogBase
{
    Q_OBJECT
public:
    explicit frmDiagram(const SimulationRecords& records, QWidget* parent = nullptr);

    void cmdDiag_OK_Click();
    void cmdDiag_Help_Click();
    // Once the window is on screen: a drawing that could not be read is reported, once.
    void Activate() override;

    // The drawing behind the labels; one that cannot be read leaves the labels on white.
    QSvgRenderer* picture = nullptr;

    QLabel* Label19 = nullptr;
    QLabel* lblVersionNumber = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* lblInflowRateAir = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* lblInflowRateWat = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QPushButton* cmdDiag_OK = nullptr;
    QPushButton* cmdDiag_Help = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SimulationRecords records_;

    void BuildLabels();
    void Form_Load();

    bool pictureReported_ = false;
};
