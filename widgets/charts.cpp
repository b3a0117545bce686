#include "widgets/charts.h"

#include "model/convert.h"
#include "model/model.h"
#include "platform/fonts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr std::array<int, 4> charted{Air, Water, Soil, Sediment};

QStringList Names()
{
    return {"Air", "Water", "Soil", "Sediment"};
}

// One colour per compartment, the same wherever a pie is drawn: light sky blue, deep blue,
// orange and brown, apart in hue and in lightness, so that neighbouring slices stay apart for
// colour-blind readers and on a grey print too.
constexpr std::array<QRgb, 4> SliceColours{0x9ED6F7, 0x0057A8, 0xE69F00, 0x7F4F24};

std::array<double, 4> Values(ChartData data, const SimulationRecords& r)
{
    const PartitionResultsRec& p = r.part;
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
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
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
        for (size_t i = 0; i < values.size(); ++i) {
            QPieSlice* slice = pie->append(names[qsizetype(i)], values[i]);
            slice->setLabelVisible(false);
            slice->setColor(QColor(SliceColours[i]));
        }
    }
    chart->addSeries(pie);
    chart->legend()->setVisible(true);
    SetLegendFont(chart, chart->legend()->font());
}

// Qt takes a value axis whose span is 1E-12 or less as empty and draws neither ticks, labels nor
// grid lines: such values are drawn multiplied by a power of ten that brings the largest to
// between 1 and 10, on an axis whose ticks are labelled with the true values they stand for.
// Long double holds the factor even for values below the smallest normal double. Every axis has
// its labels written here, so that all of them are in one number form (ScaleTexts).
QCategoryAxis* BarValueAxis(std::array<double, 4>& values, double largest)
{
    auto* axis = new QCategoryAxis;
    axis->setRange(0, largest > 0 ? largest : 1);
    axis->applyNiceNumbers();
    int power = 0;
    if (largest > 0 && qFuzzyIsNull(axis->max() - axis->min())) {
        power = int(std::floor(std::log10(static_cast<long double>(largest))));
        const long double factor = std::pow(10.0L, -power);
        for (double& v : values)
            v = double(v * factor);
        axis->setRange(0, double(largest * factor));
        axis->applyNiceNumbers();
    }
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int ticks = axis->tickCount();
    const double low = axis->min(), step = (axis->max() - low) / (ticks - 1);
    std::vector<double> at;
    for (int i = 0; i < ticks; ++i)
        at.push_back(low + i * step);
    const std::vector<std::string> labels = ScaleTexts(at, power);
    axis->setStartValue(low);
    for (int i = 0; i < ticks; ++i)
        axis->append(QString::fromStdString(labels[size_t(i)]), at[size_t(i)]);
    return axis;
}

void FillBars(QChart* chart, std::array<double, 4> values)
{
    // The range starts at 0 and is rounded up to a round number above the largest value.
    QCategoryAxis* axis = BarValueAxis(values, *std::max_element(values.begin(), values.end()));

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

    axis->setLabelsFont(SansFont(8.25));
    axis->setTitleFont(SerifFont(14));
    axis->setTitleVisible(true);
    chart->addAxis(axis, Qt::AlignLeft);
    bars->attachAxis(axis);

    chart->legend()->setVisible(false);
}
} // namespace

QString ChartTitle(ChartData data, const SimulationRecords& r)
{
    switch (data) {
    case ChartData::Concentration:
        return QStringLiteral("Concentration (g/m") + QString::fromStdString(r.setup.CubedSign) +
               QStringLiteral(")");
    case ChartData::Amount:
        return QStringLiteral("Amount (kg)");
    case ChartData::Percent:
        break;
    }
    return QStringLiteral("Relative Amount (%)");
}

void SetLegendFont(QChart* chart, const QFont& font)
{
    QLegend* legend = chart->legend();
    legend->setFont(font);
    // A marker's square is half the line height of its font: each marker gets a font twice the
    // size, and its name is set back to the legend's size as rich text.
    QFont large = font;
    large.setPointSizeF(font.pointSizeF() * 2);
    const QString name = QStringLiteral("<span style=\"font-size:%1pt\">%2</span>");
    for (QLegendMarker* marker : legend->markers()) {
        if (auto* slice = qobject_cast<QPieLegendMarker*>(marker)) {
            marker->setFont(large);
            marker->setLabel(
                name.arg(font.pointSizeF()).arg(slice->slice()->label().toHtmlEscaped()));
        }
    }
}

void FillChart(QChart* chart, ChartData data, const SimulationRecords& r)
{
    Clear(chart);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(ChartTitle(data, r));
    chart->setTitleFont(SerifFont(14));
    if (data == ChartData::Percent)
        FillPie(chart, Values(data, r));
    else
        FillBars(chart, Values(data, r));
}
