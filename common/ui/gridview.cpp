/*
 * Shows a Grid in a Qt table view without copying its cells: GridModel answers each query by
 * reading the Grid directly and shifts rows by firstRow(), so that grid row 0 becomes the
 * horizontal header whenever the grid has fixed rows. GridView owns the model, sets the column
 * widths from the grid in one pass, and turns clicks and keyboard moves back into grid rows and
 * columns. The syncing_ flag separates moves the program makes through showGrid and showCurrent
 * from moves the user makes, so only the user's moves are reported as currentMoved.
 */
#include "common/ui/gridview.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>

#include "common/ui/windowutil.h"

namespace dorvek {

Qt::Alignment qtAlignment(GridAlignment a, const std::string& text) {
    switch (a) {
        case kAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
        case kAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
        case kAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
        case kAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
        case kAlignCenterCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
        case kAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
        case kAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
        case kAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
        case kAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
        default: break;
    }
    // The general alignment is decided by the text: for example " 12.5 " parses after trimming and
    // goes right, while "abc" or an empty text fails to parse and goes left.
    bool number = false;
    QString::fromStdString(text).trimmed().toDouble(&number);
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// ---- model ----

void GridModel::setGrid(const Grid* grid) {
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

void GridModel::cellChanged(int gridRow, int col) {
    if (!grid_) return;
    // Grid rows above firstRow() are shown in the header, not as view rows, so only the header
    // section is repainted.
    if (gridRow < firstRow()) {
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    const QModelIndex i = index(gridRow - firstRow(), col);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !grid_) return 0;
    // For example, 10 grid rows with a fixed header row give 9 view rows.
    return grid_->rows() - firstRow();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !grid_) return 0;
    return grid_->cols();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!grid_ || !index.isValid()) return {};
    // View rows are shifted back to grid rows before every Grid query.
    const int r = index.row() + firstRow(), c = index.column();
    switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(grid_->text(r, c));
        case Qt::TextAlignmentRole: return QVariant::fromValue(qtAlignment(grid_->alignment(r, c), grid_->text(r, c)));
        case Qt::BackgroundRole:
            if (grid_->isFixed(r, c)) return QApplication::palette().brush(QPalette::Button);
            return {};
        case Qt::ForegroundRole:
            // Fixed cells are disabled (never selected) but read as plainly as the others.
            if (grid_->isFixed(r, c)) return QApplication::palette().brush(QPalette::Active, QPalette::ButtonText);
            return {};
        default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers, grids with no header row and out-of-range sections fall back to the base
    // class.
    if (!grid_ || orientation != Qt::Horizontal || firstRow() == 0 || section < 0 || section >= grid_->cols())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(grid_->text(0, section));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(qtAlignment(grid_->alignment(0, section), grid_->text(0, section)));
        default: return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!grid_ || !index.isValid()) return Qt::NoItemFlags;
    // Fixed cells get no flags at all, so the view can neither select them nor make them current.
    if (grid_->isFixed(index.row() + firstRow(), index.column())) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// ---- view ----

GridView::GridView(QWidget* parent) : QTableView(parent) {
    setModel(&model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    // Column widths are set in twips for the narrow face the tables were laid out in;
    // a slightly smaller face keeps the headers within them.
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Called after the vertical header is hidden: the row height still comes from its default
    // section size.
    setGridFont(f);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        // Header clicks are reported as clicks on grid row 0 only when that row is really a
        // header.
        if (grid() && model_.firstRow() > 0) emit cellClicked(0, col);
    });
}

void GridView::setGridFont(const QFont& f) {
    setFont(f);
    horizontalHeader()->setFont(f);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 6);
}

void GridView::showGrid(const Grid& grid) {
    // Resetting the model moves the current index; syncing_ keeps that move from being reported as
    // currentMoved.
    syncing_ = true;
    // Disabling updates makes the reset and all the column widths cost a single repaint.
    setUpdatesEnabled(false);
    model_.setGrid(&grid);
    horizontalHeader()->setVisible(grid.fixedRows() > 0);
    for (int c = 0; c < grid.cols(); ++c) setColumnWidth(c, twipsToPixels(grid.colWidth(c)));
    setUpdatesEnabled(true);
    syncing_ = false;
    showCurrent();
}

void GridView::clearGrid() { model_.setGrid(nullptr); }

void GridView::showCell(int row, int col) { model_.cellChanged(row, col); }

void GridView::showCurrent() {
    const Grid* g = grid();
    if (!g) return;
    syncing_ = true;
    const int viewRow = g->row() - model_.firstRow();
    // A current cell in the header row or in a fixed cell cannot be a view index, so the selection
    // is cleared instead.
    if (viewRow >= 0 && !g->isFixed(g->row(), g->col())) {
        const QModelIndex i = model_.index(viewRow, g->col());
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
        scrollTo(i);
    } else {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    }
    syncing_ = false;
}

QRect GridView::cellRect(int row, int col) const {
    // Uses the same rule as GridModel::firstRow(); header cells are placed in the header's own
    // coordinates, starting at y = 0.
    const int firstRow = grid() && grid()->fixedRows() > 0 ? 1 : 0;
    if (row < firstRow) {
        const QHeaderView* h = horizontalHeader();
        return QRect(h->sectionViewportPosition(col), 0, h->sectionSize(col), h->height());
    }
    return visualRect(model_.index(row - firstRow, col));
}

void GridView::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    const QModelIndex i = indexAt(e->position().toPoint());
    // indexAt gives an invalid index only on empty space; fixed cells are still reported, because
    // the grid decides what a click on them selects.
    if (i.isValid() && e->button() == Qt::LeftButton) emit cellClicked(i.row() + model_.firstRow(), i.column());
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Only moves that neither showGrid nor showCurrent made are reported, converted back to grid
    // rows.
    if (!syncing_ && current.isValid()) emit currentMoved(current.row() + model_.firstRow(), current.column());
}

}  // namespace dorvek
