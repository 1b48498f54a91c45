/*
 * Turns the column loads into pile counts: each design load is the load plus an estimated cap
 * weight of fraction × load, divided by the pile's safe load and rounded. InitialDesign then
 * orders the columns by design load and numbers each run of equal count as a group, whose last
 * member governs. FirstColumnWithoutPiles and TooMany check the counts afterwards; every table
 * counts from 1.
 */
#include "footing/pile/pilecount.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "common/checked.h"
#include "common/numtext.h"

namespace dorvek {

void EstimateCapLoads(const Table<ColumnLoad>& loads, int columnCount, float weightFraction,
                      Table<float>& capWeights, Table<float>& designLoads) {
    capWeights.reset(columnCount);
    designLoads.reset(columnCount);
    for (int i = 1; i <= columnCount; ++i) {
        const float P = loads[i].Load;
        // Each product and sum is held as a 32-bit real, and one beyond that range raises
        // RunError. A fraction of 0.1 on 40 t gives 4 t and a design load of 44 t.
        capWeights[i] = toSingle(static_cast<double>(weightFraction) * P);
        designLoads[i] = toSingle(static_cast<double>(capWeights[i]) + P);
    }
}

int16_t PileCountFor(float designLoad, float safeLoad) {
    // For example, 44 t on 20 t piles gives 2.2 + 0.5 = 2.7, which rounds to 3 piles.
    const double sum = cdiv(designLoad, safeLoad) + 0.5;
    // Far beyond five piles either way; the 16-bit count only has to say so.
    if (sum >= 32767.0) return INT16_MAX;
    if (sum <= -32768.0) return INT16_MIN;
    return static_cast<int16_t>(roundHalfEven(static_cast<float>(sum)));
}

bool PileCountTables::TooMany() const {
    for (int i = 1; i <= PileCounts.count(); ++i)
        if (PileCounts[i] > kMostPiles) return true;
    return false;
}

PileCountTables InitialDesign(const Table<ColumnLoad>& loads, int columnCount, float weightFraction,
                         float safeLoad) {
    PileCountTables r;
    EstimateCapLoads(loads, columnCount, weightFraction, r.CapWeights, r.DesignLoads);
    r.PileCounts.reset(columnCount);
    std::vector<PileFootingColumn> cols(static_cast<std::size_t>(columnCount));
    for (int i = 1; i <= columnCount; ++i) {
        r.PileCounts[i] = PileCountFor(r.DesignLoads[i], safeLoad);
        PileFootingColumn& c = cols[static_cast<std::size_t>(i - 1)];
        c.DesignLoad = r.DesignLoads[i];
        c.ColumnLoad = loads[i].Load;
        c.Node = loads[i].Node;
        c.PileCount = r.PileCounts[i];
    }
    // Equal design loads keep the order of the column loads.
    std::stable_sort(cols.begin(), cols.end(),
                     [](const PileFootingColumn& x, const PileFootingColumn& y) {
                         return x.DesignLoad < y.DesignLoad;
                     });
    r.PileFootingColumns.reset(columnCount);
    int16_t group = 0;
    for (int k = 1; k <= columnCount; ++k) {
        PileFootingColumn& c = r.PileFootingColumns[k];
        c = cols[static_cast<std::size_t>(k - 1)];
        // A count unlike the previous column's opens a new group and marks that previous column
        // Governing, the largest design load of its run; sorted counts 2, 2, 3 give groups 1, 1,
        // 2, with the second and third columns governing.
        if (k == 1 || c.PileCount != r.PileFootingColumns[k - 1].PileCount) {
            if (k > 1) r.PileFootingColumns[k - 1].Governing = 1;
            ++group;
        }
        c.Group = group;
    }
    if (columnCount > 0) r.PileFootingColumns[columnCount].Governing = 1;
    r.PileGroupCount = group;
    return r;
}

std::optional<ColumnWithoutPiles> FirstColumnWithoutPiles(const Table<ColumnLoad>& loads, const PileCountTables& t) {
    for (int i = 1; i <= t.PileCounts.count(); ++i) {
        const ColumnLoad& c = loads[i];
        // Written as !(Load > 0) so that a NaN load is refused too; a column's load is checked
        // before its count.
        if (!(c.Load > 0)) return ColumnWithoutPiles{i, c.Node, kMsgPileLoadNotAboveZero};
        if (t.PileCounts[i] < 1) return ColumnWithoutPiles{i, c.Node, kMsgPileSafeLoadGivesNoPile};
    }
    return std::nullopt;
}

std::string ColumnWithoutPilesText(const ColumnWithoutPiles& c) {
    return "ฐานรากของเสาที่ " + numberText(c.column) + " (จุดต่อที่ " + numberText(c.node) + ") : " + c.cause;
}

}  // namespace dorvek
