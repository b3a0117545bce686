#include "widgets/charts.h"

#include "model/model.h"
#include "tests/support/chartlegend.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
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
        ProgramSetup.CubedSign = "\u00B3";
        PartitionResultsRec& p = PartitionResults;
        // Tiny concentrations, large amounts, shares of all seven compartments (so the four
        // charted ones add up to less than 100); the other three compartments are never charted.
        p.ConcG = {0, 2e-9, 4e-8, 1e-7, 3e-7, 9, 9, 9};
        p.AmountKg = {0, 1200, 45000, 98000, 3000, 9, 9, 9};
        p.AmountPct = {0, 10, 20, 30, 15, 9, 9, 9};
    }
    std::unique_ptr<QChart> chart = std::make_unique<QChart>();
};

std::vector<double> BarValues(QChart* chart)
{
    auto* bars = qobject_cast<QBarSeries*>(chart->series().value(0));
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
    return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes[0]) : nullptr;
}

// A chart of the charts window's size, laid out as when it is shown.
struct LaidOutChart {
    explicit LaidOutChart(ChartData data) : view(new QChart)
    {
        view.resize(449, 345);
        FillChart(view.chart(), data, SharedRecords());
        view.chart()->resize(view.size());
        QCoreApplication::sendPostedEvents();
        view.chart()->layout()->activate();
    }
    // The numbers the chart draws as text (the value axis's labels), top to bottom.
    std::vector<std::string> NumberLabels() const
    {
        std::vector<std::pair<double, QString>> found;
        for (QGraphicsItem* item : view.scene()->items()) {
            QString text;
            if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item))
                text = rich->toPlainText();
            else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                text = simple->text();
            bool number = false;
            text.toDouble(&number);
            if (item->isVisible() && number)
                found.push_back({item->sceneBoundingRect().top(), text});
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> labels;
        for (const auto& f : found)
            labels.push_back(f.second.toStdString());
        return labels;
    }
    mutable QChartView view;
};

// Colour difference as a reader sees it: the distance of two colours in CIE L*a*b* (D65).
double Difference(const QColor& x, const QColor& y)
{
    const auto lab = [](const QColor& c) {
        const auto lin = [](double v) {
            return v > 0.04045 ? std::pow((v + 0.055) / 1.055, 2.4) : v / 12.92;
        };
        const double r = lin(c.redF()), g = lin(c.greenF()), b = lin(c.blueF());
        const double X = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
        const double Y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        const double Z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
        const auto f = [](double t) {
            return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
        };
        return std::array<double, 3>{116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
    };
    const auto p = lab(x), q = lab(y);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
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
        FillChart(chart.get(), c.data, SharedRecords());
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
    FillChart(chart.get(), ChartData::Concentration, SharedRecords());
    FillChart(chart.get(), ChartData::Percent, SharedRecords());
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
    PartitionResults = {};
    for (ChartData data : {ChartData::Concentration, ChartData::Amount}) {
        FillChart(chart.get(), data, SharedRecords());
        EXPECT_EQ(BarValues(chart.get()), std::vector<double>(4, 0.0));
        QValueAxis* axis = ValueAxis(chart.get());
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->min(), 0);
        EXPECT_GT(axis->max(), 0);
    }
    FillChart(chart.get(), ChartData::Percent, SharedRecords());
    auto* pie = qobject_cast<QPieSeries*>(chart->series().value(0));
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->count(), 0);
}

// The value axis states the true values for any positive range, in one number form: Qt draws
// nothing for a span of 1E-12 or less, so such values are drawn scaled and labelled with what
// they stand for.
TEST_F(ChartsTest, ValueAxisLabelsStateTheTrueValuesOfAnyRange)
{
    struct Case {
        double largest;
        std::vector<std::string> labels; // top to bottom; empty: only checked for consistency
    };
    const Case cases[] = {
        {2e6, {"2.0e+06", "1.5e+06", "1.0e+06", "5.0e+05", "0.0e+00"}},
        {98000, {"100000", "80000", "60000", "40000", "20000", "0"}},
        {1.5e-4, {"1.5e-04", "1.0e-04", "5.0e-05", "0.0e+00"}},
        {3e-7, {"3e-07", "2e-07", "1e-07", "0e+00"}},
        {1.5e-12, {"1.5e-12", "1.0e-12", "5.0e-13", "0.0e+00"}},
        {1e-12, {"1e-12", "8e-13", "6e-13", "4e-13", "2e-13", "0e+00"}},
        {4.64783e-21, {"5e-21", "4e-21", "3e-21", "2e-21", "1e-21", "0e+00"}},
        {7e-30, {}},
        {3e-310, {}}, // below the smallest normal double
    };
    for (const Case& c : cases) {
        const std::string name = QString::number(c.largest).toStdString();
        PartitionResults.ConcG = {0, c.largest / 4, c.largest / 2, c.largest, c.largest / 3};
        LaidOutChart laid(ChartData::Concentration);
        const std::vector<std::string> labels = laid.NumberLabels();
        if (!c.labels.empty()) {
            EXPECT_EQ(labels, c.labels) << name;
        }
        ASSERT_GE(labels.size(), 3u) << name;
        // The top label is a round value at or above the largest, and the bars stand in the
        // same proportion to the axis as the true values to that label.
        const double top = QString::fromStdString(labels.front()).toDouble();
        EXPECT_EQ(QString::fromStdString(labels.back()).toDouble(), 0) << name;
        EXPECT_GE(top, c.largest * (1 - 1e-9)) << name;
        EXPECT_LE(top, 2 * c.largest) << name;
        QValueAxis* axis = ValueAxis(laid.view.chart());
        ASSERT_NE(axis, nullptr) << name;
        const std::vector<double> bars = BarValues(laid.view.chart());
        ASSERT_EQ(bars.size(), 4u) << name;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(bars[i] / axis->max(), PartitionResults.ConcG[i + 1] / top, 1e-9)
                << name << " bar " << i;
    }
}

// Each compartment has its own colour whatever the shares, every two of them far apart, and its
// legend marker is as tall as the letters of its name.
TEST_F(ChartsTest, PieSlicesHaveFixedColoursAReaderTellsApart)
{
    std::vector<QColor> first;
    for (const std::array<double, 8>& shares :
         {std::array<double, 8>{0, 10, 20, 30, 15}, std::array<double, 8>{0, 90, 1, 2, 7}}) {
        PartitionResults.AmountPct = shares;
        LaidOutChart laid(ChartData::Percent);
        auto* pie = qobject_cast<QPieSeries*>(laid.view.chart()->series().value(0));
        ASSERT_NE(pie, nullptr);
        ASSERT_EQ(pie->count(), 4);
        std::vector<QColor> colours;
        for (QPieSlice* slice : pie->slices())
            colours.push_back(slice->color());
        if (first.empty())
            first = colours;
        EXPECT_EQ(colours, first);
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = i + 1; j < 4; ++j)
                EXPECT_GE(Difference(colours[i], colours[j]), 40)
                    << i << " and " << j << ": " << colours[i].name().toStdString() << " "
                    << colours[j].name().toStdString();
    }
    LaidOutChart laid(ChartData::Percent);
    QLegend* legend = laid.view.chart()->legend();
    ExpectLargeLegendMarkers(legend, legend->font());
}
