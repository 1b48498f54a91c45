/*
 * Checks the Grid table model: its shape of rows, columns and fixed rows and columns, cell text
 * and alignment, column widths, and the current cell moved by select and click. MakeGrid builds a
 * grid whose header row comes from (width, caption) pairs. Out-of-range indexes and impossible
 * shapes raise RunError kinds, and a refused reshape leaves the grid as it was. numbered fills
 * every cell with "r,c", so the cells that survive a reshape can be recognised.
 */
#include <gtest/gtest.h>

#include "common/grid.h"
#include "common/runerror.h"

using namespace dorvek;

namespace {

// A 4 x 3 grid with one fixed row and column, every cell holding "r,c".
Grid numbered() {
    // A fresh Grid is 2 x 2; setRows and setCols grow it to 4 x 3 before any cell is written.
    Grid g;
    g.setRows(4);
    g.setCols(3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) g.setText(r, c, std::to_string(r) + "," + std::to_string(c));
    return g;
}

// Same contract as kindOf in the checked tests, taking any callable.
RunErrorKind kindOf(auto&& f) {
    try {
        f();
    } catch (const RunError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no RunError";
    return RunErrorKind::BadData;
}

}  // namespace

TEST(Grid, FreshGridIsTwoByTwoWithOneFixedRowAndColumn) {
    const Grid g;
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cols(), 2);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.currentText(), "");
    EXPECT_EQ(g.colWidth(1), kGridDefaultColWidth);
}

// Growing keeps text, alignment and widths and leaves the new cells empty; shrinking drops the
// cells past the new size, so row 3 of a 3-row grid raises.
TEST(Grid, ReshapeKeepsTheCellsThatRemainAndEmptiesNewOnes) {
    Grid g = numbered();
    g.setColWidth(2, 1500);
    g.setAlignment(2, 2, kAlignCenterBottom);
    g.setRows(6);
    g.setCols(4);
    EXPECT_EQ(g.text(3, 2), "3,2");
    EXPECT_EQ(g.alignment(2, 2), kAlignCenterBottom);
    EXPECT_EQ(g.colWidth(2), 1500);
    EXPECT_EQ(g.text(5, 3), "");
    EXPECT_EQ(g.text(3, 3), "");
    g.setRows(3);
    g.setCols(3);
    EXPECT_EQ(g.text(2, 2), "2,2");
    EXPECT_THROW(g.text(3, 0), RunError);
}

// After select(3, 2), setRows(2) pulls the current row to the last row, 1, and keeps column 2;
// with one row left the current cell moves into the header row.
TEST(Grid, ShrinkingMovesTheCurrentCellInside) {
    Grid g = numbered();
    g.select(3, 2);
    g.setRows(2);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 2);
    // A table of no records: the header row alone, current cell in it.
    g.setRows(1);
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.currentText(), "0,2");
}

// A click inside a fixed row or column is ignored; with two fixed columns, column 1 is fixed.
// select still reaches fixed cells.
TEST(Grid, AClickOnAFixedCellLeavesTheCurrentCell) {
    Grid g = numbered();
    g.setFixedCols(2);
    g.select(2, 2);
    g.click(0, 2);  // header
    g.click(3, 1);  // second fixed column
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 2);
    g.click(3, 2);
    EXPECT_EQ(g.currentText(), "3,2");
    // The program selects header cells to write them.
    g.select(0, 1);
    g.setCurrentText("head");
    EXPECT_EQ(g.text(0, 1), "head");
}

// Indexes are checked against the current 4 x 3 shape: rows 0 to 3, columns 0 to 2, and at most 3
// fixed columns.
TEST(Grid, BadIndexesAndShapesRaise) {
    Grid g = numbered();
    EXPECT_EQ(kindOf([&] { g.select(4, 0); }), RunErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(kindOf([&] { g.setText(0, -1, "x"); }), RunErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(kindOf([&] { g.click(-1, 1); }), RunErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(kindOf([&] { g.setColWidth(3, 100); }), RunErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(kindOf([&] { g.setRows(-1); }), RunErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(kindOf([&] { g.setFixedCols(4); }), RunErrorKind::SubscriptOutOfRange);
    g.setFixedRows(3);
    // Two rows cannot hold three fixed rows, so this shape raises InvalidCall.
    EXPECT_EQ(kindOf([&] { g.setRows(2); }), RunErrorKind::InvalidCall);
    // One of the two calls raises Overflow; afterwards rows() is still 4.
    EXPECT_EQ(kindOf([&] { g.setCols(70000); g.setRows(70000); }), RunErrorKind::Overflow);
    EXPECT_EQ(g.rows(), 4);  // a refused shape changes nothing
}

// MakeGrid(columns, dataRows, headerAlign, dataAlign) gives dataRows + 1 rows and one fixed row
// and column, taking widths and captions per column; a zero width and an empty caption are
// accepted.
TEST(MakeGrid, HeadersWidthsAndAlignmentsOverOneFixedRowAndColumn) {
    const Grid g = MakeGrid({{600, "เสาที่"}, {1450, "As #1"}, {0, ""}}, 2, kAlignCenterBottom, kAlignRightCenter);
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    const char* headers[] = {"เสาที่", "As #1", ""};
    const int widths[] = {600, 1450, 0};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(g.text(0, c), headers[c]);
        EXPECT_EQ(g.colWidth(c), widths[c]);
        EXPECT_EQ(g.alignment(0, c), kAlignCenterBottom);
        // The fixed column's data cells take the data alignment too; data cells start empty.
        for (int r = 1; r < 3; ++r) {
            EXPECT_EQ(g.alignment(r, c), kAlignRightCenter) << r << "," << c;
            EXPECT_EQ(g.text(r, c), "");
        }
    }
}

// Zero data rows leaves the header row alone: one row, which is also the fixed row.
TEST(MakeGrid, NoDataRowsIsTheHeaderRowAlone) {
    const Grid g = MakeGrid({{1200, "ช่วงที่"}, {1125, "ตำแหน่ง"}}, 0, kAlignCenterCenter, kAlignRightCenter);
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.text(0, 1), "ตำแหน่ง");
    EXPECT_EQ(g.alignment(0, 1), kAlignCenterCenter);
}

// A negative row count and an empty column list both raise.
TEST(MakeGrid, NegativeRowsOrNoColumnsRaiseRunError) {
    EXPECT_THROW(MakeGrid({{600, "เสาที่"}}, -1, kAlignCenterCenter, kAlignCenterCenter), RunError);
    EXPECT_THROW(MakeGrid({}, 2, kAlignCenterCenter, kAlignCenterCenter), RunError);
}
