#include "report/frmChartPrint.h"

#include "report/pagerender.h"
#include "report/printpages.h"

#include "model/model.h"
#include "platform/fonts.h"
#include "platform/qtext.h"
#include "platform/twips.h"
#include "widgets/charts.h"
#include "widgets/controls.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegend>

namespace
{

QChartView* MakeChart(QWidget* page, ChartData data, const SimulationRecords& r, int left, int top)
{
    auto* view = new QChartView(page);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    PlaceTwips(view, left, top, 4335, 4095);
    QChart* chart = view->chart();
    FillChart(chart, data, r);
    // The page's charts are smaller than the charts window's: narrower margins, smaller axis
    // labels and the pie's legend beside the pie keep every compartment's name whole.
    chart->setMargins(QMargins(4, 4, 4, 4));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(SansFont(7.5));
        axis->setTruncateLabels(false);
    }
    SetLegendFont(chart, SansFont(7.5));
    if (data == ChartData::Percent)
        chart->legend()->setAlignment(Qt::AlignRight);
    // The chart lays itself out when its view is resized and its layout runs, which would wait
    // for a window that is shown: done here, so the recorded image holds the whole chart.
    chart->resize(view->size());
    QCoreApplication::sendPostedEvents();
    chart->layout()->activate();
    return view;
}

} // namespace

frmChartPrint::frmChartPrint(const SimulationRecords& r, bool withDate, const QDateTime& now)
    : QWidget(nullptr)
{
    SetUpPage(this, 9810, 10740);

    Label19[0] = controls::MakeWrapLabel(this, 240, 0, 1005, 360, SansFont(13.5, true));
    Label19[1] = controls::MakeWrapLabel(this, 240, 360, 780, 240, SansFont(9.75, true));
    // One line each: a long identifier or comment ends at the last word break that fits.
    lblPrint[0] = controls::MakeWholeLinesLabel(this, 240, 720, 9285, 255, SansFont(9.75));
    lblPrint[1] = controls::MakeWholeLinesLabel(this, 240, 960, 9285, 255, SansFont());
    lblDate = controls::MakeWrapLabel(this, 240, 1200, 4335, 255, SansFont());
    // The two names stand whole: smaller, and on two lines, where they are too wide for one.
    FitLabel* names = controls::MakeFitWrapLabel(this, 240, 1680, 9255, 345, SansFont(9.75),
                                                 Qt::AlignHCenter, false, true);
    names->SetSmallestPoints(SmallestNamePoints, SmallestPrintedNamePoints);
    Label1 = names;
    Label19[0]->setText(QStringLiteral("Tarnel"));

    Label1->setText(Q(r.chem.ChemName) + QStringLiteral("  in  ") + Q(r.env.EnvName));
    Label19[1]->setText(Q(r.setup.VersionText));
    // The two top labels fit their texts.
    for (QLabel* label : Label19) {
        label->setWordWrap(false);
        label->adjustSize();
    }
    lblPrint[0]->setText(QStringLiteral("Simulation Identifier:  ") + Q(r.sim.SimName));
    lblPrint[1]->setText(r.sim.SimComments.empty()
                             ? QString()
                             : QStringLiteral("Additional Information:  ") + Q(r.sim.SimComments));
    lblDate->setVisible(withDate);
    if (withDate)
        lblDate->setText(PrintedDateLine(now));

    // The place under the amount chart stays empty.
    ChartTn[0] = MakeChart(this, ChartData::Concentration, r, 360, 2160);
    ChartTn[1] = MakeChart(this, ChartData::Amount, r, 5040, 2160);
    ChartTn[2] = MakeChart(this, ChartData::Percent, r, 360, 6480);
}

bool PrintChartPage(QPrinter& printer, const SimulationRecords& records, bool withDate,
                    QString* error)
{
    frmChartPrint page(records, withDate, QDateTime::currentDateTime());
    return PrintWindowPage(page, printer, error);
}
