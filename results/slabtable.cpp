#include "results/slabtable.h"

#include <algorithm>
#include <array>

#include "common/numtext.h"
#include "results/slabpositions.h"

namespace dorvek {

namespace {

constexpr int kColumns = 7;
constexpr const char* kSlabNumber = "หมายเลขพื้น";

struct Header {
    const char* text;
    int width;  // twips
};

// Shape, headers (centred at the bottom) and widths; one fixed row and column.
void setUp(Grid& g, int rows, const std::array<Header, kColumns>& headers) {
    g.setCols(kColumns);
    g.setRows(rows + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int c = 0; c < kColumns; ++c) {
        g.setText(0, c, headers[static_cast<std::size_t>(c)].text);
        g.setColWidth(c, headers[static_cast<std::size_t>(c)].width);
        g.setAlignment(0, c, kAlignCenterBottom);
    }
}

}  // namespace


SlabResultGrids SlabResultTables(const Project& p) {
    const int rows = std::max(0, std::min<int>({p.Heading.SlabCount, p.Slabs.count(), p.Results.SlabResults.count()}));
    SlabResultGrids out;
    setUp(out.Slabs, rows,
          {{{kSlabNumber, 1000}, {"ชนิด", 1000}, {"ความต่อเนื่อง", 2100}, {"ระยะด้าน X (m)", 1300},
            {"ระยะด้าน Y (m)", 1300}, {"ความหนา (m)", 1250}, {"ระยะหุ้มเหล็กเสริม (m)", 1750}}});
    setUp(out.Steel, rows,
          {{{kSlabNumber, 1000}, {"As #1", 1450}, {"As #2", 1450}, {"As #3", 1450}, {"As #4", 1450},
            {"As #5", 1450}, {"As #6", 1450}}});
    setUp(out.Bars, rows,
          {{{kSlabNumber, 1000}, {"Use ST #1", 1450}, {"Use ST #2", 1450}, {"Use ST #3", 1450},
            {"Use ST #4", 1450}, {"Use ST #5", 1450}, {"Use ST #6", 1450}}});

    const ParameterBlock& par = p.Parameters;
    const std::string cover = formatFixed(par.Cover, 3);
    for (int i = 1; i <= rows; ++i) {
        const uint8_t kind = p.Slabs[i].SlabKind;
        const SlabResult& r = p.Results.SlabResults[i];
        const std::string number = numberText(i);
        for (Grid* g : {&out.Slabs, &out.Steel, &out.Bars}) {
            g->setText(i, 0, number);
            for (int c = 0; c < kColumns; ++c) g->setAlignment(i, c, kAlignCenterCenter);
        }
        if (const char* direction = PrecastDirectionText(kind)) {
            out.Slabs.setText(i, 1, kPrecastSlabText);
            out.Slabs.setText(i, 2, direction);
            continue;
        }
        if (kind != kSlabCastInPlace) continue;
        out.Slabs.setText(i, 1, r.SpanType);
        out.Slabs.setText(i, 2, r.EdgeCase);
        out.Slabs.setText(i, 3, formatFixed(r.LengthX, 2));
        out.Slabs.setText(i, 4, formatFixed(r.LengthY, 2));
        out.Slabs.setText(i, 5, formatFixed(r.Thickness, 2));
        out.Slabs.setText(i, 6, cover);
        for (int n = 1; n <= 6; ++n) {
            const int e = SlabPositionElement(n);
            out.Steel.setText(i, n, formatFixed(r.As[e], 3));
            out.Bars.setText(i, n, SlabBarText(par.SlabMainType, par.SlabMainDia, r.Spacing[e]));
        }
    }
    return out;
}

}  // namespace dorvek
