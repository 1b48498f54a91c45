// The window side of the grid: what a GridView shows of a Grid and what a click tells.
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <vector>

#include <gtest/gtest.h>

#include "common/grid.h"
#include "common/ui/gridview.h"

using namespace dorvek;

namespace {

// Five rows (a header and four records) of four columns, two of them fixed.
Grid recordGrid() {
    Grid g;
    g.setRows(5);
    g.setCols(4);
    g.setFixedCols(2);
    for (int c = 0; c < 4; ++c) {
        g.setText(0, c, "h" + std::to_string(c));
        g.setAlignment(0, c, kAlignCenterBottom);
        g.setColWidth(c, 900 + 150 * c);
    }
    for (int r = 1; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            g.setText(r, c, std::to_string(10 * r + c));
            g.setAlignment(r, c, kAlignCenterCenter);
        }
    g.select(4, 3);
    return g;
}

// The cells a signal of two ints reported, in order.
struct Cells {
    std::vector<std::pair<int, int>> seen;
    void operator()(int r, int c) { seen.emplace_back(r, c); }
};

void clickAt(QWidget* w, QPoint p) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

}  // namespace

TEST(GridView, HeaderRowStaysAboveTheRecordsAndFixedColumnsCannotBeSelected) {
    Grid g = recordGrid();
    GridView v;
    v.showGrid(g);
    QAbstractItemModel* m = v.model();
    ASSERT_EQ(m->rowCount(), 4);  // the header row is not a scrolling row
    EXPECT_EQ(m->columnCount(), 4);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "h2");
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignHCenter | Qt::AlignBottom);
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), "11");
    EXPECT_EQ(m->flags(m->index(0, 1)), Qt::NoItemFlags);
    EXPECT_TRUE(m->flags(m->index(0, 2)) & Qt::ItemIsSelectable);
    EXPECT_EQ(m->data(m->index(3, 3), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignHCenter | Qt::AlignVCenter);
    // Widths in twips, 15 to a pixel.
    EXPECT_EQ(v.columnWidth(0), 60);
    EXPECT_EQ(v.columnWidth(3), 90);
    // The grid's current cell is the view's.
    EXPECT_EQ(v.currentIndex(), m->index(3, 3));
}

TEST(GridView, AnEditedCellShowsItsNewTextAlone) {
    Grid g = recordGrid();
    GridView v;
    v.showGrid(g);
    std::vector<QModelIndex> changed;
    int resets = 0;
    QObject::connect(v.model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex&) { changed.push_back(from); });
    QObject::connect(v.model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    g.setText(2, 3, "1.5m");
    v.showCell(2, 3);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], v.model()->index(1, 3));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(v.model()->data(v.model()->index(1, 3)).toString(), "1.5m");
}

TEST(GridView, ClicksReportGridCellsHeaderAndFixedCellsIncluded) {
    Grid g = recordGrid();
    GridView v;
    v.resize(600, 300);
    v.show();
    v.showGrid(g);
    QApplication::processEvents();
    Cells clicked, moved;
    QObject::connect(&v, &GridView::cellClicked, [&](int r, int c) { clicked(r, c); });
    QObject::connect(&v, &GridView::currentMoved, [&](int r, int c) { moved(r, c); });
    using Seen = std::vector<std::pair<int, int>>;

    clickAt(v.viewport(), v.cellRect(2, 2).center());
    EXPECT_EQ(clicked.seen, (Seen{{2, 2}}));
    EXPECT_EQ(moved.seen, (Seen{{2, 2}}));  // an ordinary cell becomes the view's current cell

    clickAt(v.viewport(), v.cellRect(3, 0).center());  // fixed: reported, not selected
    clickAt(v.horizontalHeader()->viewport(), v.cellRect(0, 3).center());
    EXPECT_EQ(clicked.seen, (Seen{{2, 2}, {3, 0}, {0, 3}}));
    EXPECT_EQ(moved.seen, (Seen{{2, 2}}));  // the header neither selects its column nor a cell
}

TEST(GridView, ATableWithoutRecordsShowsTheHeaderAlone) {
    Grid g;
    g.setCols(3);
    g.setRows(1);
    g.setText(0, 2, "h");
    GridView v;
    v.showGrid(g);
    EXPECT_EQ(v.model()->rowCount(), 0);
    EXPECT_EQ(v.model()->headerData(2, Qt::Horizontal).toString(), "h");
    EXPECT_FALSE(v.currentIndex().isValid());
}
