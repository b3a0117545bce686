// A window's grid against the table its builder gives.
#pragma once

#include "tests/model/tableexpect.h"
#include "widgets/grid.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QString>

#include <string>

inline void ExpectGridShows(Grid* g, const GridTexts& t, const char* what)
{
    ASSERT_EQ(g->rowCount(), t.Rows()) << what;
    ASSERT_EQ(g->columnCount(), t.Cols()) << what;
    for (int r = 0; r < t.Rows(); ++r)
        for (int c = 0; c < t.Cols(); ++c)
            EXPECT_EQ(g->Text(r, c).toStdString(), t.At(r, c))
                << what << " row " << r << " col " << c;
}

// Every text of the grid ends short of its column line, its ink two pixels clear of it as the
// right-aligned numbers stand, and texts side by side in a row stand at least a blank's width
// apart.
inline void ExpectTextsClearOfLines(Grid* g, const std::string& what)
{
    const QImage drawn = g->viewport()->grab().toImage();
    const QFontMetrics metrics(g->font());
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    for (int r = 0; r < g->rowCount(); ++r) {
        int previousEnd = -1; // where the text before in the row ends
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString text = g->Text(r, c);
            if (text.trimmed().isEmpty())
                continue;
            // Drawn 2 pixels in from the cell's left side, or from its right side when
            // right-aligned; the column line is the cell's last pixel.
            const int left = g->columnViewportPosition(c);
            const int line = left + g->columnWidth(c) - 1;
            const int width = metrics.horizontalAdvance(text);
            const bool right = g->item(r, c)->textAlignment() & Qt::AlignRight;
            const int start = right ? line - 1 - width : left + 2;
            const int leading =
                text.size() - QString(text).remove(QRegularExpression("^ +")).size();
            const std::string cell = what + ": " + text.toStdString();
            EXPECT_LT(start + width, line) << cell;
            const QRect area = g->visualItemRect(g->item(r, c));
            for (int x = line - 2; x < line; ++x)
                for (int y = area.top(); y <= area.bottom(); ++y)
                    ASSERT_GE(qGray(drawn.pixel(x, y)), 128)
                        << cell << ": ink " << line - x << " pixel(s) before the column line";
            if (previousEnd >= 0) {
                EXPECT_GE(start + leading * blank - previousEnd, blank) << cell;
            }
            previousEnd = start + width;
        }
    }
}
