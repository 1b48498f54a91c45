#pragma once
// What the column results table and the printed column results share: the four main-bar
// sizes a column bar kind shows, and the section of a column at its node.
#include "model/project.h"

namespace dorvek {

// The bar-size elements (of BarCount, Pg and the first half of TieSpacing; a 9 mm tie
// takes the element six places on) a column steel kind shows, with their names: RB 12,
// 15, 19, 25 mm; DB 12, 16, 20, 25 mm. Another kind shows the 12 and 25 mm elements
// only (element 0 marks a size left out) and names none.
struct ColumnBarSizes {
    int element[4];
    const char* label[4];
    bool known;  // the kind is RB or DB
};
ColumnBarSizes ColumnBarSizesOf(int kind);

// The section of the column at plan node `node`: null when the node record or its
// section type lies outside its table (an editor closed by its frame keeps its edits).
const ColumnSectionType* ColumnSectionAt(const Project& p, int node);

}  // namespace dorvek
