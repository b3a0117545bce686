/*
 * Checks FillChart, which draws the global PartitionResults into a QChart as a bar chart of
 * concentrations or amounts, or as a pie of percentage shares. The fixture resets the model state,
 * sets the sign used in the concentration title and fills the result arrays. Some tests fill one
 * chart twice to check that a redraw replaces the earlier series and axes. Two helpers read back
 * the single bar set and the single vertical value axis, and give empty or null when the chart
 * holds anything else.
 */
#include "platform/charts.h"

#include "model/model.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace
{
class ChartsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetModelState();
        // This is set after the reset, which leaves ProgramSetup at its default, because the
        // expected concentration title ends in this sign.
        ProgramSetup.CubedSign = "\u00B3";
        PartitionResultsRec& p = PartitionResults;
        // Tiny concentrations, large amounts, shares of all seven compartments (so the four
        // charted ones add up to less than 100); the other three compartments are never charted.
        p.ConcG = {0, 2e-9, 4e-8, 1e-7, 3e-7, 9, 9, 9};
        // The expected bars are entries 1 to 4. A chart that read slot 0 or slots 5 to 7 would
        // show a 0 or a 9 there.
        p.AmountKg = {0, 1200, 45000, 98000, 3000, 9, 9, 9};
        p.AmountPct = {0, 10, 20, 30, 15, 9, 9, 9};
    }
    std::unique_ptr<QChart> chart = std::make_unique<QChart>();
};

std::vector<double> BarValues(QChart* chart)
{
    auto* bars = qobject_cast<QBarSeries*>(chart->series().value(0));
    // This returns empty for a pie, an empty chart or several bar sets, because value(0) gives
    // null when there are no series. The comparison then fails instead of crashing.
    if (!bars || bars->count() != 1)
        return {};
    std::vector<double> v;
    for (int i = 0; i < bars->barSets()[0]->count(); ++i)
        v.push_back(bars->barSets()[0]->at(i));
    return v;
}

QValueAxis* ValueAxis(QChart* chart)
{
    const auto axes = chart->axes(Qt::Vertical);
    // This is null unless there is exactly one vertical axis, so an axis left over from an earlier
    // fill also fails.
    return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes[0]) : nullptr;
}
} // namespace

TEST_F(ChartsTest, BarsShowTheFourCompartmentsWithAnAxisFromZero)
{
    struct Case {
        ChartData data;
        const char* title;
        std::vector<double> values;
    };
    const Case cases[] = {
        {ChartData::Amount, "Amount (kg)", {1200, 45000, 98000, 3000}},
        // The same chart switched from large to tiny values rescales its axis.
        {ChartData::Concentration, "Concentration (g/m\u00B3)", {2e-9, 4e-8, 1e-7, 3e-7}},
    };
    for (const Case& c : cases) {
        FillChart(chart.get(), c.data);
        EXPECT_EQ(chart->title().toStdString(), c.title);
        EXPECT_EQ(chart->titleFont().family(), "Liberation Serif");
        EXPECT_EQ(chart->titleFont().pointSizeF(), 14);
        EXPECT_FALSE(chart->legend()->isVisible());
        ASSERT_EQ(chart->series().size(), 1) << c.title;
        EXPECT_EQ(BarValues(chart.get()), c.values) << c.title;

        const auto bottom = chart->axes(Qt::Horizontal);
        ASSERT_EQ(bottom.size(), 1);
        auto* names = qobject_cast<QBarCategoryAxis*>(bottom[0]);
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(names->categories(), QStringList({"Air", "Water", "Soil", "Sediment"}));

        QValueAxis* axis = ValueAxis(chart.get());
        ASSERT_NE(axis, nullptr) << c.title;
        // In both cases the largest value is in slot 2 or 3 (98000 and 3e-7). The axis may round
        // up past it, but by no more than a factor of two.
        const double largest = c.values[2] > c.values[3] ? c.values[2] : c.values[3];
        EXPECT_EQ(axis->min(), 0) << c.title;
        EXPECT_GE(axis->max(), largest) << c.title;
        EXPECT_LE(axis->max(), 2 * largest) << c.title;
        EXPECT_TRUE(axis->isTitleVisible());
        EXPECT_EQ(axis->titleFont().family(), "Liberation Serif");
        EXPECT_EQ(axis->titleFont().pointSizeF(), 14);
    }
}

TEST_F(ChartsTest, PieShowsTheSharesWithALegendAndNoSliceLabels)
{
    FillChart(chart.get(), ChartData::Concentration);
    // Filling with concentrations first checks that switching to the pie removes the bar chart's
    // series and axes.
    FillChart(chart.get(), ChartData::Percent);
    EXPECT_EQ(chart->title(), "Relative Amount (%)");
    EXPECT_TRUE(chart->legend()->isVisible());
    EXPECT_TRUE(chart->axes().isEmpty()); // the bar chart's axes are gone
    ASSERT_EQ(chart->series().size(), 1);
    auto* pie = qobject_cast<QPieSeries*>(chart->series()[0]);
    ASSERT_NE(pie, nullptr);
    const QStringList names{"Air", "Water", "Soil", "Sediment"};
    const std::array<double, 4> shares{10, 20, 30, 15};
    ASSERT_EQ(pie->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pie->slices()[i]->label(), names[i]);
        EXPECT_EQ(pie->slices()[i]->value(), shares[size_t(i)]);
        EXPECT_FALSE(pie->slices()[i]->isLabelVisible());
    }
}

TEST_F(ChartsTest, AllZeroDataDrawsEmptyCharts)
{
    // With all zeros, the bars stay at zero, but the axis still gets a positive maximum. The pie
    // gets no slices at all.
    PartitionResults = {};
    for (ChartData data : {ChartData::Concentration, ChartData::Amount}) {
        FillChart(chart.get(), data);
        EXPECT_EQ(BarValues(chart.get()), std::vector<double>(4, 0.0));
        QValueAxis* axis = ValueAxis(chart.get());
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->min(), 0);
        EXPECT_GT(axis->max(), 0);
    }
    FillChart(chart.get(), ChartData::Percent);
    auto* pie = qobject_cast<QPieSeries*>(chart->series().value(0));
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->count(), 0);
}
