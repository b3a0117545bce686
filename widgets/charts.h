// The charts of the computed distribution over the four bulk compartments (Air, Water, Soil,
// Sediment), shared by the charts window and the printed chart page.
#pragma once

#include "model/model.h"

#include <QString>
#include <QStringList>
#include <vector>

class QChart;
class QFont;

// What a chart shows: the concentrations or the amounts as bars, or each compartment's share
// of the total amount as a pie.
enum class ChartData { Concentration, Amount, Percent };

// "Concentration (g/m3)" (with the cubed sign), "Amount (kg)" or "Relative Amount (%)".
QString ChartTitle(ChartData data, const SimulationRecords& r);

// Empties the chart and fills it from the records with the chosen data. Bars: one bar per
// compartment, no legend, a value axis from 0 whose range and labels follow the values, the
// labels in one number form (AxisLabels). Pie: one slice per compartment in the compartment's
// own colour, the legend naming them, no slice labels; when every share is 0 the pie has no
// slices. Title and value-axis title in Liberation Serif 14 pt. A value axis states the true
// values however small they are.
void FillChart(QChart* chart, ChartData data, const SimulationRecords& r);

// The labels of a value axis's ticks, tick i standing for ticks[i] x 10^power, all in one number
// form: written out in full ("0", "500", "0.25"), or, where any of them needs an exponent (as
// "%g" sees it: below 1E-4 or from 1E+6 on), all in exponent form with as many digits as the
// longest of them needs ("0.0e+00", "5.0e+05", "1.5e+06").
QStringList AxisLabels(const std::vector<double>& ticks, int power = 0);

// Sets the names of the chart's legend in `font`, with the pie's markers as tall as the names.
void SetLegendFont(QChart* chart, const QFont& font);
