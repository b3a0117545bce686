/*
 * Draws the partition results of four compartments into a Qt chart. `FillChart` first removes the
 * chart's series and axes, then sets the title. It draws the percentages as a pie and the
 * concentrations or amounts as bars with a category axis and a value axis. `Values` reads the
 * global `PartitionResults` for the compartments in `charted`, in the same order as `Names`, so
 * the two lists must stay aligned.
 */
#include "platform/charts.h"

#include "model/model.h"
#include "platform/fonts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QStringList>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace
{
// The order here must match `Names()`, which labels value i.
constexpr std::array<int, 4> charted{Air, Water, Soil, Sediment};

QStringList Names()
{
    return {"Air", "Water", "Soil", "Sediment"};
}

std::array<double, 4> Values(ChartData data)
{
    const PartitionResultsRec& p = PartitionResults;
    // Any choice other than Concentration or Amount reads the percentages.
    const CompDouble& source = data == ChartData::Concentration ? p.ConcG
                               : data == ChartData::Amount      ? p.AmountKg
                                                                : p.AmountPct;
    std::array<double, 4> v{};
    for (size_t i = 0; i < charted.size(); ++i)
        v[i] = source[size_t(charted[i])];
    return v;
}

void Clear(QChart* chart)
{
    // `FillChart` runs again on the same chart, so without this clearing, series and axes would
    // pile up.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        // `removeAxis` gives the axis back to the caller, so it is deleted here.
        delete axis;
    }
}

void FillPie(QChart* chart, const std::array<double, 4>& values)
{
    auto* pie = new QPieSeries;
    double sum = 0;
    for (double v : values)
        sum += v;
    // With nothing to share the circle out, the pie stays empty.
    if (sum > 0) {
        const QStringList names = Names();
        for (size_t i = 0; i < values.size(); ++i)
            pie->append(names[qsizetype(i)], values[i])->setLabelVisible(false);
    }
    chart->addSeries(pie);
    chart->legend()->setVisible(true);
}

void FillBars(QChart* chart, const std::array<double, 4>& values)
{
    auto* set = new QBarSet(QString());
    for (double v : values)
        set->append(v);
    auto* bars = new QBarSeries;
    bars->append(set);
    chart->addSeries(bars);

    auto* categories = new QBarCategoryAxis;
    categories->append(Names());
    categories->setLabelsFont(SansFont(8.25)); // small enough for "Sediment" on the page
    chart->addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);

    // The range starts at 0 and is rounded up to a round number above the largest value; "%g"
    // keeps the tick labels of very small or very large values short and readable.
    const double largest = *std::max_element(values.begin(), values.end());
    auto* axis = new QValueAxis;
    // When all values are zero, the range 0 to 1 keeps the axis valid.
    axis->setRange(0, largest > 0 ? largest : 1);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setLabelsFont(SansFont(8.25));
    axis->setTitleFont(SerifFont(14));
    axis->setTitleVisible(true);
    chart->addAxis(axis, Qt::AlignLeft);
    bars->attachAxis(axis);

    // The single set has no name, so a legend would show nothing useful.
    chart->legend()->setVisible(false);
}
} // namespace

QString ChartTitle(ChartData data)
{
    switch (data) {
    case ChartData::Concentration:
        return QStringLiteral("Concentration (g/m") +
               QString::fromStdString(ProgramSetup.CubedSign) + QStringLiteral(")");
    case ChartData::Amount:
        return QStringLiteral("Amount (kg)");
    case ChartData::Percent:
        break;
    }
    // Percent, and any value outside the listed enumerators, reaches this return.
    return QStringLiteral("Relative Amount (%)");
}

void FillChart(QChart* chart, ChartData data)
{
    Clear(chart);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(ChartTitle(data));
    chart->setTitleFont(SerifFont(14));
    if (data == ChartData::Percent)
        FillPie(chart, Values(data));
    else
        FillBars(chart, Values(data));
}
