// Checks of a chart's legend shared by the tests of the charts window and the chart page.
#pragma once

#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QLegend>
#include <gtest/gtest.h>

#include <functional>

// Every legend marker of a laid-out chart is a square at least 0.8 of the line height of the
// names' font, so a reader matches a slice to its name.
inline void ExpectLargeLegendMarkers(QLegend* legend, const QFont& namesFont)
{
    const double line = QFontMetricsF(namesFont).height();
    int markers = 0;
    std::function<void(QGraphicsItem*)> visit = [&](QGraphicsItem* item) {
        for (QGraphicsItem* child : item->childItems()) {
            if (auto* box = dynamic_cast<QGraphicsRectItem*>(child); box && box->isVisible()) {
                ++markers;
                EXPECT_GE(box->rect().width(), 0.8 * line);
                EXPECT_GE(box->rect().height(), 0.8 * line);
            }
            visit(child);
        }
    };
    visit(legend);
    EXPECT_EQ(markers, 4);
}
