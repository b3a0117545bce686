// The charts of the computed distribution over the four bulk compartments (Air, Water, Soil,
// Sediment), shared by the charts window and the printed chart page.
#pragma once

#include "model/model.h"

#include <QString>

class QChart;
class QFont;

// What a chart shows: the concentrations or the amounts as bars, or each compartment's share
// of the total amount as a pie.
enum class ChartData { Concentration, Amount, Percent };

// "Concentration (g/m3)" (with the cubed sign), "Amount (kg)" or "Relative Amount (%)".
QString ChartTitle(ChartData data, const SimulationRecords& r);

// Empties the chart and fills it from the records with the chosen data. Bars: one bar per
// compartment, no legend, a value axis from 0 whose range and labels follow the values, the
// labels in one number form (ScaleTexts, model/convert.h). Pie: one slice per compartment in the
// compartment's own colour, the legend naming them, no slice labels; when every share is 0 the pie
// has no slices. Title and value-axis title in Liberation Serif 14 pt. A value axis states the true
// values however small they are.
void FillChart(QChart* chart, ChartData data, const SimulationRecords& r);

// Sets the names of the chart's legend in `font`, with the pie's markers as tall as the names.
void SetLegendFont(QChart* chart, const QFont& font);
