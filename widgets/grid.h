// The grid of the result and parameter windows: a QTableWidget laid out in twips, with row 0 and
// column 0 as ordinary cells (drawn in the button-face colour, like headings), no headers, no
// editing, no selection, no focus and no scroll bars.
//
// Sizes are kept in twips and turned into pixels from the running sums, so the columns (rows)
// always add up to the width (height) the same twips give: a grid whose columns add up to its
// width shows its last column whole. A grid is never drawn smaller than its columns and rows
// need, so no cell is cut off when a set size is a little short.
//
// Grid::Write takes the widget-free table of cell texts that the text builders produce.
#pragma once

#include "model/gridtexts.h"

#include <QTableWidget>
#include <cstdint>
#include <string>
#include <vector>

class Grid : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultRowHeightTwips = 240;

    explicit Grid(QWidget* parent = nullptr);

    // Number of rows and columns; cells kept keep their texts.
    void SetRows(int rows);
    void SetCols(int cols);
    void SetColWidth(int col, int twips);
    void SetRowHeight(int row, int twips);
    int RowHeightTwips(int row) const;
    // Place inside the parent, and the grid's own width and height, in twips.
    void MoveTwips(int left, int top);
    void SetWidthTwips(int twips);
    void SetHeightTwips(int twips);
    // Alignment of every cell of a column (default: left, centred vertically).
    void SetColAlignment(int col, Qt::Alignment alignment);
    void SetColRight(int col) { SetColAlignment(col, Qt::AlignRight | Qt::AlignVCenter); }

    void SetText(int row, int col, const QString& text);
    void SetText(int row, int col, const std::string& text);
    QString Text(int row, int col) const;
    // Writes every cell of `texts` that lies inside the grid; with a filter, only the cells for
    // which it returns true.
    void Write(const GridTexts& texts);
    template <class Filter> void Write(const GridTexts& texts, Filter keep)
    {
        for (int r = 0; r < texts.Rows(); ++r)
            for (int c = 0; c < texts.Cols(); ++c)
                if (keep(r, c))
                    SetText(r, c, texts.At(r, c));
    }

    // Background of the cells outside row 0 and column 0.
    void SetBackColour(const QColor& colour);
    QColor BackColour() const;

private:
    void Relayout();
    QTableWidgetItem* Cell(int row, int col);

    std::vector<int> colTwips_;
    std::vector<int> rowTwips_;
    std::vector<Qt::Alignment> colAlign_;
    int widthTwips_ = 0;
    int heightTwips_ = 0;
};
