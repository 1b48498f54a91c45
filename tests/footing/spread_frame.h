#pragma once
// A frame as the footing step finds it after a run: loaded columns on nodes along X, each
// on its own column section, the design constants of the default parameters, and the
// footing settings as the parameters window stores them on Next.
#include <vector>

#include "model/paramfile.h"
#include "model/project.h"
#include "solver/constants.h"

namespace dorvek::test {

struct FrameColumn {
    float load;  // t
    float a, b;  // m, column sides along X and Y
};

inline Project SpreadFootingFrame(const std::vector<FrameColumn>& columns, float qa = 6, float cover = 0.075f,
                                  float weightFraction = 0.2f) {
    Project p;
    const int n = static_cast<int>(columns.size());
    p.change([&](Model& m) {
        m.Heading.NodeCount = m.Heading.NodeRecordCount = static_cast<int16_t>(n);
        m.Heading.ColSecTypeCount = static_cast<int16_t>(n);
        AllocateModelTables(m);
        m.Parameters = DefaultParameters();
        for (int i = 1; i <= n; ++i) {
            const FrameColumn& c = columns[static_cast<std::size_t>(i - 1)];
            m.Nodes[i] = {4.0f * static_cast<float>(i - 1), 0.0f};
            m.NodeRecords[i].X = m.Nodes[i].X;
            m.NodeRecords[i].Status = kNodeColumn;
            m.NodeRecords[i].ColSecType = static_cast<int16_t>(i);
            m.ColumnSectionTypes[i].SideA = c.a;
            m.ColumnSectionTypes[i].SideB = c.b;
        }
    });
    ComputeDesignConstants(p.model().Parameters, p.results().Design);
    p.results().ColumnCount = static_cast<int16_t>(n);
    p.results().ColumnLoads.reset(n);
    for (int i = 1; i <= n; ++i)
        p.results().ColumnLoads[i] = {static_cast<int16_t>(i), columns[static_cast<std::size_t>(i - 1)].load};
    FootingSettings& s = p.session().Footing;
    s.AllowableBearing = qa;
    s.FootingCover = cover;
    s.FootingWeightFraction = weightFraction;
    s.FootLongBarType = s.FootShortBarType = kBarDB;
    s.FootLongBarDia = s.FootShortBarDia = 12;
    return p;
}

// The two columns worked by hand: 22 t on 0.25 x 0.25 m and 25 t on 0.30 x 0.40 m.
inline Project HandWorkedFrame() { return SpreadFootingFrame({{22, 0.25f, 0.25f}, {25, 0.30f, 0.40f}}); }

}  // namespace dorvek::test
