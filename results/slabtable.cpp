/*
 * Fills three grids, one row per slab, writing the slab number into every grid. A precast row gets
 * its kind and direction in the first grid only, and a cast-in-place row gets its results in all
 * three. Rows of any other kind keep just their numbers.
 */
#include "results/slabtable.h"

#include <algorithm>
#include <vector>

#include "common/numtext.h"
#include "results/slabpositions.h"

namespace dorvek {

namespace {

constexpr const char* kSlabNumber = "หมายเลขพื้น";

// Headers centred at the bottom, data cells centred.
Grid slabGrid(const std::vector<GridColumn>& columns, int rows) {
    return MakeGrid(columns, rows, kAlignCenterBottom, kAlignCenterCenter);
}

}  // namespace


SlabResultGrids SlabResultTables(const Project& p) {
    // The row count is the least of SlabCount, Slabs.count() and SlabResults.count(), and never
    // below 0: SlabCount 8, 8 slabs and 5 results give 5 rows.
    const int rows = std::max(0, std::min<int>({p.model().Heading.SlabCount, p.model().Slabs.count(), p.results().SlabResults.count()}));
    SlabResultGrids out;
    out.Slabs = slabGrid({{1000, kSlabNumber}, {1000, "ชนิด"}, {2100, "ความต่อเนื่อง"}, {1300, "ระยะด้าน X (m)"},
                          {1300, "ระยะด้าน Y (m)"}, {1250, "ความหนา (m)"}, {1750, "ระยะหุ้มเหล็กเสริม (m)"}},
                         rows);
    out.Steel = slabGrid({{1000, kSlabNumber}, {1450, "As #1"}, {1450, "As #2"}, {1450, "As #3"}, {1450, "As #4"},
                          {1450, "As #5"}, {1450, "As #6"}},
                         rows);
    out.Bars = slabGrid({{1000, kSlabNumber}, {1450, "Use ST #1"}, {1450, "Use ST #2"}, {1450, "Use ST #3"},
                         {1450, "Use ST #4"}, {1450, "Use ST #5"}, {1450, "Use ST #6"}},
                        rows);

    const ParameterBlock& par = p.model().Parameters;
    // Cover is one model value, formatted once and written into every cast-in-place row.
    const std::string cover = formatFixed(par.Cover, 3);
    for (int i = 1; i <= rows; ++i) {
        const uint8_t kind = p.model().Slabs[i].SlabKind;
        const SlabResult& r = p.results().SlabResults[i];
        const std::string number = numberText(i);
        for (Grid* g : {&out.Slabs, &out.Steel, &out.Bars}) g->setText(i, 0, number);
        // Precast rows stop here, so their steel and bar grid rows hold the number only.
        if (const char* direction = PrecastDirectionText(kind)) {
            out.Slabs.setText(i, 1, kPrecastSlabText);
            out.Slabs.setText(i, 2, direction);
            continue;
        }
        // Rows of a kind that is neither precast nor cast in place stay blank after their number.
        if (kind != kSlabCastInPlace) continue;
        out.Slabs.setText(i, 1, r.SpanType);
        out.Slabs.setText(i, 2, r.EdgeCase);
        out.Slabs.setText(i, 3, formatFixed(r.LengthX, 2));
        out.Slabs.setText(i, 4, formatFixed(r.LengthY, 2));
        out.Slabs.setText(i, 5, formatFixed(r.Thickness, 2));
        out.Slabs.setText(i, 6, cover);
        // Column n holds position n, read from element SlabPositionElement(n) of As and Spacing.
        for (int n = 1; n <= 6; ++n) {
            const int e = SlabPositionElement(n);
            out.Steel.setText(i, n, formatFixed(r.As[e], 3));
            out.Bars.setText(i, n, SlabBarText(par.SlabMainType, par.SlabMainDia, r.Spacing[e]));
        }
    }
    return out;
}

}  // namespace dorvek
