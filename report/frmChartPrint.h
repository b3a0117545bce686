// The printed chart page: the simulation's identity over the three charts of the charts window,
// the concentration and amount bars side by side and the pie of the shares under the first. It is
// built, printed and deleted by PrintChartPage and never shown.
#pragma once

#include "model/model.h"

#include <QWidget>

class QChartView;
class QDateTime;
class QLabel;

class frmChartPrint : public QWidget
{
public:
    // Builds the page and fills every label and chart from `records`; the date line, stamped
    // `now`, is shown only `withDate`.
    frmChartPrint(const SimulationRecords& records, bool withDate, const QDateTime& now);

    QLabel* Label19[2];
    QLabel* lblPrint[2];
    QLabel* lblDate = nullptr;
    QLabel* Label1 = nullptr;
    QChartView* ChartTn[3];
};
