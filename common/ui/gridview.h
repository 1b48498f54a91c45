#pragma once
// The window side of the table grid (common/grid.h): a table view showing a Grid. It
// reads the cells straight from the Grid, so filling a grid of thousands of rows costs
// one reset and one repaint, not one per cell. The first fixed row is the header that
// stays in view while the rows scroll; the fixed columns show grey and cannot be selected.
#include <QAbstractTableModel>
#include <QTableView>

#include "common/grid.h"

namespace dorvek {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    // Shows `grid` (or nothing): the whole table is read again.
    void setGrid(const Grid* grid);
    const Grid* grid() const { return grid_; }
    // The grid row shown as row 0 of the view (the header row is not a view row).
    int firstRow() const { return grid_ && grid_->fixedRows() > 0 ? 1 : 0; }
    void cellChanged(int gridRow, int col);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const Grid* grid_ = nullptr;
};

// Qt alignment flags of a grid alignment value; the general alignment puts numbers
// right and other texts left.
Qt::Alignment qtAlignment(GridAlignment a, const std::string& text);

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    // Shows the whole grid: shape, column widths, texts, alignments and the current cell.
    // The grid must outlive the view, or be taken away (clearGrid) before it goes.
    void showGrid(const Grid& grid);
    // The face of the cells and the header; the rows take its height.
    void setGridFont(const QFont& f);
    void clearGrid();
    // The text of one cell changed.
    void showCell(int row, int col);
    // The grid's current cell changed by the program.
    void showCurrent();
    const Grid* grid() const { return model_.grid(); }
    // The view rectangle of a grid cell (header cells in the header), for tests and tools.
    QRect cellRect(int row, int col) const;

signals:
    // A click on a cell, in grid rows and columns (the header row is row 0); fixed cells
    // included: what the click selects is the grid's business (Grid::click).
    void cellClicked(int row, int col);
    // The current cell moved by the keyboard.
    void currentMoved(int row, int col);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    GridModel model_;
    bool syncing_ = false;
};

}  // namespace dorvek
