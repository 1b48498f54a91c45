/*
 * Keeps the cells in one row-major vector of rows x cols entries, beside a vector of column
 * widths. Every change of shape goes through reshape, which checks the counts, moves the remaining
 * cells into their new places and keeps the current cell inside. Each cell access first checks its
 * indices with checkCell, so an index outside the grid raises RunError before the vector is
 * touched.
 */
#include "common/grid.h"

#include <algorithm>

#include "common/runerror.h"
#include "common/table.h"

namespace dorvek {

namespace {
// More cells than any table of the program fills; a count beyond it is bad data.
constexpr long long kMaxCells = 20'000'000;
}  // namespace

Grid::Grid() {
    // This runs while the fixed counts are still 0, because reshape refuses a shape smaller than
    // the fixed part.
    reshape(2, 2);
    fixedRows_ = fixedCols_ = 1;
    row_ = col_ = 1;
}

void Grid::reshape(int rows, int cols) {
    if (rows < 0) raiseSubscript(rows, 0, kMaxCells);
    if (cols < 0) raiseSubscript(cols, 0, kMaxCells);
    // The product is taken in long long, so a request such as 50000 x 50000 cannot overflow int
    // before the limit is checked.
    if (static_cast<long long>(rows) * cols > kMaxCells)
        raiseRunError(RunErrorKind::Overflow, "grid of " + std::to_string(rows) + " x " + std::to_string(cols) + " cells");
    if (rows < fixedRows_ || cols < fixedCols_)
        raiseRunError(RunErrorKind::InvalidCall, "grid smaller than its fixed part");
    // The old cells are read through at(), which still uses the old cols_. That is why rows_ and
    // cols_ may change only after this copy.
    std::vector<Cell> fresh(static_cast<std::size_t>(rows) * cols);
    const int keepRows = std::min(rows, rows_), keepCols = std::min(cols, cols_);
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepCols; ++c)
            fresh[static_cast<std::size_t>(r) * cols + c] = std::move(cells_[at(r, c)]);
    cells_.swap(fresh);
    widths_.resize(static_cast<std::size_t>(cols), kGridDefaultColWidth);
    rows_ = rows;
    cols_ = cols;
    // With no rows or no columns, the current index clamps to 0.
    row_ = std::clamp(row_, 0, std::max(rows_ - 1, 0));
    col_ = std::clamp(col_, 0, std::max(cols_ - 1, 0));
}

void Grid::setRows(int n) { reshape(n, cols_); }
void Grid::setCols(int n) { reshape(rows_, n); }

void Grid::setFixedRows(int n) {
    // A fixed count equal to the row count is accepted, so every row may be fixed.
    if (n < 0 || n > rows_) raiseSubscript(n, 0, rows_);
    fixedRows_ = n;
}

void Grid::setFixedCols(int n) {
    if (n < 0 || n > cols_) raiseSubscript(n, 0, cols_);
    fixedCols_ = n;
}

void Grid::checkCell(int row, int col) const {
    if (row < 0 || row >= rows_) raiseSubscript(row, 0, rows_ - 1);
    if (col < 0 || col >= cols_) raiseSubscript(col, 0, cols_ - 1);
}

void Grid::select(int row, int col) {
    checkCell(row, col);
    row_ = row;
    col_ = col;
}

void Grid::click(int row, int col) {
    checkCell(row, col);
    if (!isFixed(row, col)) select(row, col);
}

const std::string& Grid::text(int row, int col) const {
    checkCell(row, col);
    return cells_[at(row, col)].text;
}

void Grid::setText(int row, int col, std::string text) {
    checkCell(row, col);
    cells_[at(row, col)].text = std::move(text);
}

GridAlignment Grid::alignment(int row, int col) const {
    checkCell(row, col);
    return cells_[at(row, col)].alignment;
}

void Grid::setAlignment(int row, int col, GridAlignment a) {
    checkCell(row, col);
    cells_[at(row, col)].alignment = a;
}

int Grid::colWidth(int col) const {
    if (col < 0 || col >= cols_) raiseSubscript(col, 0, cols_ - 1);
    return widths_[static_cast<std::size_t>(col)];
}

void Grid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_) raiseSubscript(col, 0, cols_ - 1);
    widths_[static_cast<std::size_t>(col)] = std::max(twips, 0);
}

Grid MakeGrid(const std::vector<GridColumn>& columns, int rows, GridAlignment header, GridAlignment cells) {
    // The fresh grid already has one fixed row and one fixed column. An empty column list or a
    // negative row count therefore makes the shape change raise RunError.
    Grid g;
    g.setCols(static_cast<int>(columns.size()));
    g.setRows(rows + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    int c = 0;
    for (const GridColumn& col : columns) {
        g.setColWidth(c, col.twips);
        g.setText(0, c, col.header);
        g.setAlignment(0, c, header);
        // Data rows are 1..rows; the fixed first column gets the data alignment as well.
        for (int r = 1; r <= rows; ++r) g.setAlignment(r, c, cells);
        ++c;
    }
    return g;
}

}  // namespace dorvek
