#pragma once
// The table grid of the editors, result tables and footing windows, without a window
// system: its shape (rows, columns, the fixed header rows and columns), the text and
// alignment of every cell, the column widths and the current cell. The windows show it
// through GridView (common/ui/gridview.h); the computing side fills and reads it here.
//
// Rows and columns are numbered from 0; the fixed part is the first FixedRows rows and
// the first FixedCols columns. Every index is checked: a cell outside the grid raises
// RunError (SubscriptOutOfRange), as a bad Row or Col did on the original control.
#include <cstdint>
#include <string>
#include <vector>

namespace dorvek {

// Cell alignment values of the grid: horizontal left/centre/right by vertical
// top/centre/bottom, and the general alignment (text left, numbers right).
enum GridAlignment : uint8_t {
    kAlignLeftTop = 0,
    kAlignLeftCenter = 1,
    kAlignLeftBottom = 2,
    kAlignCenterTop = 3,
    kAlignCenterCenter = 4,
    kAlignCenterBottom = 5,
    kAlignRightTop = 6,
    kAlignRightCenter = 7,
    kAlignRightBottom = 8,
    kAlignGeneral = 9,
};

class Grid {
public:
    // Two rows and two columns, one of each fixed, the current cell (1, 1): a fresh grid.
    Grid();

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

    // A new shape keeps the cells that remain (their text, alignment and the widths of
    // the columns that remain); new cells are empty. The current cell is moved inside.
    // A negative count, or a fixed part larger than the grid, raises RunError.
    void setRows(int n);
    void setCols(int n);
    void setFixedRows(int n);
    void setFixedCols(int n);

    // The current cell. Setting it from the program may select any cell, fixed ones
    // included (that is how headers are written).
    int row() const { return row_; }
    int col() const { return col_; }
    void select(int row, int col);
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    // A click of the user on a cell: a cell outside the fixed part becomes current; a
    // fixed cell cannot be selected and leaves the current cell as it was.
    void click(int row, int col);

    const std::string& text(int row, int col) const;
    void setText(int row, int col, std::string text);
    const std::string& currentText() const { return text(row_, col_); }
    void setCurrentText(std::string text) { setText(row_, col_, std::move(text)); }

    GridAlignment alignment(int row, int col) const;
    void setAlignment(int row, int col, GridAlignment a);

    // Column width in twips (15 per pixel on the screen).
    int colWidth(int col) const;
    void setColWidth(int col, int twips);

private:
    struct Cell {
        std::string text;
        GridAlignment alignment = kAlignGeneral;
    };
    void reshape(int rows, int cols);
    void checkCell(int row, int col) const;
    std::size_t at(int row, int col) const { return static_cast<std::size_t>(row) * cols_ + col; }

    int rows_ = 0, cols_ = 0;
    int fixedRows_ = 0, fixedCols_ = 0;
    int row_ = 0, col_ = 0;
    std::vector<Cell> cells_;
    std::vector<int> widths_;
};

// Default column width of a fresh column, twips.
inline constexpr int kGridDefaultColWidth = 960;

// One column of a table grid: its width in twips and its header text.
struct GridColumn {
    int twips;
    std::string header;
};

// The shape every table grid shares: one fixed row and one fixed column, the columns
// with their widths and headers, `rows` data rows under the header, the header row with
// `header` alignment and every data cell with `cells` alignment.
Grid MakeGrid(const std::vector<GridColumn>& columns, int rows, GridAlignment header, GridAlignment cells);

}  // namespace dorvek
