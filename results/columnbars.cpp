/*
 * Maps a column bar kind to the four BarCount and Pg elements and size labels that the column
 * tables show, and finds a column's section through its node record, giving null for out-of-range
 * indexes.
 */
#include "results/columnbars.h"

namespace dorvek {

ColumnBarSizes ColumnBarSizesOf(int kind) {
    if (kind == kBarRB) return {{1, 2, 4, 6}, {"RB 12", "RB 15", "RB 19", "RB 25"}, true};
    if (kind == kBarDB) return {{1, 3, 5, 6}, {"DB 12", "DB 16", "DB 20", "DB 25"}, true};
    return {{1, 0, 0, 6}, {"", "", "", ""}, false};
}

const ColumnSectionType* ColumnSectionAt(const Project& p, int node) {
    if (node < 0 || node > p.model().NodeRecords.count()) return nullptr;
    const int type = p.model().NodeRecords[node].ColSecType;
    if (type < 0 || type > p.model().ColumnSectionTypes.count()) return nullptr;
    return &p.model().ColumnSectionTypes[type];
}

}  // namespace dorvek
