// The flow diagram window: a drawing of the model environment with the amounts, concentrations,
// loss rates, inflows, totals and residence times of the last Compute laid over it.
#pragma once

#include "platform/dialogbase.h"

class QLabel;
class QPushButton;
class QSvgRenderer;

class frmDiagram : public DialogBase
{
    Q_OBJECT
public:
    explicit frmDiagram(QWidget* parent = nullptr);

    void cmdDiag_OK_Click();
    void cmdDiag_Help_Click();
    // Once the window is on screen: a drawing that could not be read is reported, once.
    void Activate() override;

    // The drawing behind the labels; one that cannot be read leaves the labels on white.
    QSvgRenderer* picture;

    QLabel* Label19;
    QLabel* lblVersionNumber;
    QLabel* Label7;
    QLabel* Label1;
    QLabel* Label9;
    QLabel* Label20;
    QLabel* lblInflowRateAir;
    QLabel* Label3;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label15;
    QLabel* Label5;
    QLabel* Label4;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* lblInflowRateWat;
    QLabel* Label8;
    QLabel* Label2;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QPushButton* cmdDiag_OK;
    QPushButton* cmdDiag_Help;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool pictureReported_ = false;
};
