// The printed flow diagram: the diagram's values over a larger drawing of the model environment,
// with the simulation's identification and, when asked for, the date and time of printing. It is
// built, printed and deleted by PrintDiagramPage and never shown.
#pragma once

#include "model/model.h"

#include <QString>
#include <QWidget>

class QDateTime;
class QLabel;
class QSvgRenderer;

class frmDiagPrt : public QWidget
{
public:
    // Builds the page and fills every label from `records`; the date line, stamped `now`, is
    // shown only `withDate`.
    frmDiagPrt(const SimulationRecords& records, bool withDate, const QDateTime& now);

    // False when the drawing could not be read; the page would then print its labels alone.
    bool PictureLoaded() const;

    QLabel* Label19 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblPrint = nullptr;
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
    QLabel* Label13 = nullptr; // advection from water
    QLabel* Label12 = nullptr; // reaction in water
    QLabel* Label14 = nullptr;
    QLabel* lblInflowRateWat = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* lblDate = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* picture_ = nullptr;
};
