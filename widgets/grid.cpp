/*
 * Implements Grid. Every setter that changes a count or a size stores twips and calls Relayout.
 * Relayout creates the row-0 and column-0 cells, turns the twip spans into pixels through
 * SpanPixels, and resizes the widget to at least its content. Cells are made lazily by Cell, which
 * gives a new item its column's stored alignment and, in row 0 or column 0, the button-face brush.
 * SetText and Write go through Cell, while Text only reads items that already exist. CellDelegate
 * replaces the default drawing so that cell text is inset by two pixels and never shortened with
 * an ellipsis.
 */
#include "widgets/grid.h"

#include "platform/fonts.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace
{

// Draws a cell's background and its text two pixels in from the cell's edges, never elided; the
// view draws the grid lines.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Fills only where the item carries a brush (Cell gives one to row 0 and column 0); other
    // cells keep what the view painted beneath them.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QVariant back = index.data(Qt::BackgroundRole);
        if (back.canConvert<QBrush>())
            painter->fillRect(option.rect, back.value<QBrush>());
        const QVariant align = index.data(Qt::TextAlignmentRole);
        // An item with no alignment of its own is drawn left and centred vertically, the same as
        // the column default.
        const Qt::Alignment a =
            align.isValid() ? Qt::Alignment(align.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        // Left-aligned text may run on to the cell's right edge, so a caption that only just
        // fits its column is not clipped.
        const int right = (a & Qt::AlignRight) ? -2 : 0;
        // TextSingleLine keeps a line break in the text from starting a second line; without
        // TextDontClip, drawText clips at the rectangle rather than spilling into the next cell.
        painter->drawText(option.rect.adjusted(2, 0, right, 0), int(a) | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

// Pixel sizes of consecutive spans given in twips, rounded at the running sums so that the
// pixels add up to the rounded total.
std::vector<int> SpanPixels(const std::vector<int>& twips)
{
    // Worked example: if TwipsToPixels gave 15 twips per pixel, spans of 100, 100 and 100 twips
    // have running sums 0, 100, 200 and 300, which become 0, 7, 13 and 20 pixels, so the spans are
    // 7, 6 and 7 and add up to 20; rounding each span alone would give 21.
    std::vector<int> px(twips.size());
    int sum = 0;
    for (size_t i = 0; i < twips.size(); ++i) {
        const int start = TwipsToPixels(sum);
        sum += twips[i];
        px[i] = TwipsToPixels(sum) - start;
    }
    return px;
}
} // namespace

Grid::Grid(QWidget* parent) : QTableWidget(parent)
{
    // Headers are hidden and their sections fixed with a one-pixel minimum, so Relayout's pixel
    // sizes are applied as given, even very small ones.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setMinimumSectionSize(1);
        h->setSectionResizeMode(QHeaderView::Fixed);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setAutoScroll(false);
    setFont(SansFont(8.25));
    setItemDelegate(new CellDelegate(this));
}

void Grid::SetRows(int rows)
{
    // Negative counts become zero. New rows get the default height, and resize keeps existing
    // entries, so heights already set survive when the grid grows.
    rows = std::max(rows, 0);
    setRowCount(rows);
    rowTwips_.resize(size_t(rows), DefaultRowHeightTwips);
    Relayout();
}

void Grid::SetCols(int cols)
{
    cols = std::max(cols, 0);
    setColumnCount(cols);
    // New columns start zero twips wide and take no space until SetColWidth gives them a width.
    colTwips_.resize(size_t(cols), 0);
    colAlign_.resize(size_t(cols), Qt::AlignLeft | Qt::AlignVCenter);
    Relayout();
}

void Grid::SetColWidth(int col, int twips)
{
    // Columns outside the current count are ignored, so widths must be set after SetCols.
    if (col < 0 || col >= int(colTwips_.size()))
        return;
    colTwips_[size_t(col)] = std::max(twips, 0);
    Relayout();
}

void Grid::SetRowHeight(int row, int twips)
{
    if (row < 0 || row >= int(rowTwips_.size()))
        return;
    rowTwips_[size_t(row)] = std::max(twips, 0);
    Relayout();
}

int Grid::RowHeightTwips(int row) const
{
    // A row outside the grid reports the default height instead of failing.
    if (row < 0 || row >= int(rowTwips_.size()))
        return DefaultRowHeightTwips;
    return rowTwips_[size_t(row)];
}

void Grid::MoveTwips(int left, int top)
{
    move(ClientOrigin(parentWidget()) + QPoint(TwipsToPixels(left), TwipsToPixels(top)));
}

void Grid::SetWidthTwips(int twips)
{
    widthTwips_ = std::max(twips, 0);
    Relayout();
}

void Grid::SetHeightTwips(int twips)
{
    heightTwips_ = std::max(twips, 0);
    Relayout();
}

void Grid::SetColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= int(colAlign_.size()))
        return;
    colAlign_[size_t(col)] = alignment;
    // This updates existing items only; items that Cell makes later take colAlign_ when they are
    // created.
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col))
            it->setTextAlignment(alignment);
}

QTableWidgetItem* Grid::Cell(int row, int col)
{
    // Returns null outside the grid, so SetText and Write drop any cell beyond the current size
    // without error.
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return nullptr;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled);
        it->setTextAlignment(colAlign_[size_t(col)]);
        if (row == 0 || col == 0)
            it->setBackground(palette().button());
        setItem(row, col, it);
    }
    return it;
}

void Grid::SetText(int row, int col, const QString& text)
{
    if (QTableWidgetItem* it = Cell(row, col))
        it->setText(text);
}

void Grid::SetText(int row, int col, const std::string& text)
{
    SetText(row, col, QString::fromStdString(text));
}

QString Grid::Text(int row, int col) const
{
    // Reads without creating an item: a cell never written, or one outside the grid, yields an
    // empty string.
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void Grid::Write(const GridTexts& texts)
{
    // The filter keeps every cell; Cell drops the ones outside the grid.
    Write(texts, [](int, int) { return true; });
}

void Grid::SetBackColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
    // The viewport gets the palette too, since it paints the area behind the cells.
    viewport()->setPalette(p);
}

QColor Grid::BackColour() const
{
    return palette().color(QPalette::Base);
}

void Grid::Relayout()
{
    // Fixed cells exist from the start so that row 0 and column 0 show their colour even when
    // nothing is written into them.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if ((r == 0 || c == 0) && !item(r, c))
                Cell(r, c);

    const std::vector<int> colPx = SpanPixels(colTwips_);
    const std::vector<int> rowPx = SpanPixels(rowTwips_);
    int contentW = 0;
    int contentH = 0;
    for (size_t c = 0; c < colPx.size(); ++c) {
        setColumnWidth(int(c), colPx[c]);
        contentW += colPx[c];
    }
    for (size_t r = 0; r < rowPx.size(); ++r) {
        setRowHeight(int(r), rowPx[r]);
        contentH += rowPx[r];
    }
    // The grid is never smaller than its content: if the columns add up to 1000 twips and the set
    // width is 990, the width follows the columns.
    resize(std::max(TwipsToPixels(widthTwips_), contentW),
           std::max(TwipsToPixels(heightTwips_), contentH));
}
