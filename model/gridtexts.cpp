/*
 * Keeps the cells row by row in one vector sized rows times columns; negative sizes clamp to zero,
 * which gives an empty table.
 */
#include "model/gridtexts.h"

#include <algorithm>

namespace
{
const std::string kEmpty;
}

GridTexts::GridTexts(int rows, int cols)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)), cells_(size_t(rows_) * size_t(cols_))
{
}

const std::string& GridTexts::At(int row, int col) const
{
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_)
        return kEmpty;
    // Row-major slot: in a 3-column table, cell (2, 1) is slot 2 * 3 + 1 = 7.
    return cells_[size_t(row) * size_t(cols_) + size_t(col)];
}

void GridTexts::Set(int row, int col, std::string text)
{
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_)
        return;
    cells_[size_t(row) * size_t(cols_) + size_t(col)] = std::move(text);
}
