// A table of cell texts, rows by columns: what the text builders of the grids produce and the
// windows write into their grids.
#pragma once

#include <string>
#include <vector>

class GridTexts
{
public:
    GridTexts() = default;
    GridTexts(int rows, int cols);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // Out-of-range cells read as empty and ignore writes.
    const std::string& At(int row, int col) const;
    void Set(int row, int col, std::string text);

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<std::string> cells_;
};
