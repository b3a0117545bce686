#include "platform/twips.h"
#include "widgets/grid.h"

#include <QHeaderView>
#include <QImage>
#include <gtest/gtest.h>

namespace
{
// Bottom (right) edge of the last row (column) inside the viewport.
int LastRowBottom(const Grid& g)
{
    return g.rowViewportPosition(g.rowCount() - 1) + g.rowHeight(g.rowCount() - 1);
}
int LastColRight(const Grid& g)
{
    return g.columnViewportPosition(g.columnCount() - 1) + g.columnWidth(g.columnCount() - 1);
}
} // namespace

// Twips that do not divide into whole pixels still add up: 1600 + 5 x 1200 = 7600 wide and
// 9 x 250 + 100 + 250 = 2600 high fill the grid exactly, the last row and column whole.
TEST(Grid, SizesRoundAtRunningSumsSoTheLastCellFits)
{
    Grid g;
    g.SetRows(11);
    g.SetCols(6);
    g.SetColWidth(0, 1600);
    for (int c = 1; c < 6; ++c)
        g.SetColWidth(c, 1200);
    for (int r = 0; r < 11; ++r)
        g.SetRowHeight(r, r == 9 ? 100 : 250);
    g.SetWidthTwips(7600);
    g.SetHeightTwips(2600);
    g.show();

    EXPECT_EQ(g.width(), 507);
    EXPECT_EQ(g.height(), 173);
    EXPECT_EQ(LastColRight(g), g.viewport()->width());
    EXPECT_EQ(LastRowBottom(g), g.viewport()->height());
    EXPECT_EQ(g.rowHeight(9), 7); // the thin spacer row is not widened to a minimum
}

// A set height a little short of the rows (nine rows less 25 twips) leaves no row cut off.
TEST(Grid, NeverSmallerThanItsRowsAndColumns)
{
    Grid g;
    g.SetRows(9);
    g.SetCols(2);
    g.SetColWidth(0, 1500);
    g.SetColWidth(1, 1500);
    g.SetWidthTwips(2990);
    g.SetHeightTwips(g.RowHeightTwips(0) * 9 - 25);
    g.show();
    EXPECT_LE(LastRowBottom(g), g.viewport()->height());
    EXPECT_LE(LastColRight(g), g.viewport()->width());
    // A larger set size is kept as it is.
    g.SetWidthTwips(4500);
    EXPECT_EQ(g.width(), 300);
}

TEST(Grid, CellsAreOrdinaryReadOnlyAndUnselectable)
{
    Grid g;
    g.SetRows(2);
    g.SetCols(2);
    g.SetText(0, 0, std::string("corner"));
    g.SetText(1, 1, QStringLiteral("1.00"));
    g.SetText(5, 5, QStringLiteral("outside")); // ignored

    EXPECT_EQ(g.Text(0, 0), "corner");
    EXPECT_EQ(g.Text(1, 1), "1.00");
    EXPECT_TRUE(g.horizontalHeader()->isHidden() && g.verticalHeader()->isHidden());
    EXPECT_EQ(g.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(g.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(g.selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(g.editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            if (const QTableWidgetItem* it = g.item(r, c)) {
                EXPECT_EQ(it->flags(), Qt::ItemIsEnabled) << r << "," << c;
            }
}

// Alignment set on a column reaches the cells already written and those written later, row 0
// included; the other columns stay left-aligned.
TEST(Grid, ColumnAlignmentCoversEveryCellOfTheColumn)
{
    Grid g;
    g.SetRows(3);
    g.SetCols(3);
    g.SetText(1, 1, std::string("before"));
    g.SetColRight(1);
    g.SetText(2, 1, std::string("after"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Qt::Alignment(g.item(r, 1)->textAlignment()), right) << r;
    g.SetText(1, 2, std::string("text"));
    EXPECT_EQ(Qt::Alignment(g.item(1, 2)->textAlignment()), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST(Grid, FixedRowAndColumnKeepTheButtonFace)
{
    Grid g;
    g.SetRows(2);
    g.SetCols(2);
    g.SetText(1, 1, std::string("x"));
    g.SetBackColour(Qt::red);
    EXPECT_EQ(g.BackColour(), QColor(Qt::red));
    EXPECT_EQ(g.item(1, 1)->background().style(), Qt::NoBrush); // drawn in the background
    EXPECT_EQ(g.item(0, 1)->background().color(), g.palette().button().color());
    EXPECT_EQ(g.item(1, 0)->background().color(), g.palette().button().color());
}

TEST(Grid, WriteCopiesTextsThroughAFilter)
{
    GridTexts t(2, 2);
    t.Set(0, 1, "a");
    t.Set(1, 1, "b");
    t.Set(3, 3, "ignored");
    EXPECT_EQ(t.At(3, 3), "");
    Grid g;
    g.SetRows(2);
    g.SetCols(2);
    g.Write(t, [](int r, int) { return r == 1; });
    EXPECT_EQ(g.Text(0, 1), "");
    EXPECT_EQ(g.Text(1, 1), "b");
    g.Write(t);
    EXPECT_EQ(g.Text(0, 1), "a");
}

// A left-aligned caption that only just fits its column shows whole: the cell draws exactly as
// the same cell of a column twice as wide.
TEST(Grid, LeftAlignedTextThatJustFitsIsNotClipped)
{
    const QString caption = QStringLiteral("  Susp. Particles");
    auto cellImage = [&](int colTwips, int width) {
        Grid g;
        g.SetRows(2);
        g.SetCols(2);
        g.SetColWidth(0, 600);
        g.SetColWidth(1, colTwips);
        g.SetWidthTwips(600 + colTwips);
        g.SetText(1, 1, caption);
        g.show();
        const QRect cell(g.columnViewportPosition(1), g.rowViewportPosition(1), width,
                         g.rowHeight(1) - 1);
        return g.viewport()->grab(cell).toImage();
    };
    const int narrow = TwipsToPixels(1250) - 1; // the cell less its grid line
    EXPECT_EQ(cellImage(1250, narrow), cellImage(2500, narrow));
}
