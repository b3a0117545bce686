// The printed flow diagram: the diagram's values over a larger drawing of the model environment,
// with the simulation's identification and, when asked for, the date and time of printing. It is
// built, printed and deleted by PrintDiagramPage and never shown.
#pragma once

#include <QString>
#include <QWidget>

class QDateTime;
class QLabel;
class QSvgRenderer;

class frmDiagPrt : public QWidget
{
public:
    // Builds the page and fills every label from the records; the date line, stamped `now`, is
    // shown only `withDate`.
    frmDiagPrt(bool withDate, const QDateTime& now);

    // False when the drawing could not be read; the page would then print its labels alone.
    bool PictureLoaded() const;

    QLabel* Label19;
    QLabel* Label6;
    QLabel* lblPrint;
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
    QLabel* Label13; // advection from water
    QLabel* Label12; // reaction in water
    QLabel* Label14;
    QLabel* lblInflowRateWat;
    QLabel* Label8;
    QLabel* Label2;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* lblDate;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* picture_;
};
