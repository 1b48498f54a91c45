#pragma once
// For the tests of the beam analysis and design: the spans, overhangs and supports that
// the load takedown derives from the beam-line chains a ProjectBuilder wrote by line(),
// so that a test starts where the analysis starts; and the balance of a designed floor.
#include "model/project.h"
#include "solver/takedown.h"

namespace dorvek::test {

inline Project ReadyForAnalysis(Project p) {
    FindDataforBeam(p);
    FindNameandStatusReaction(p);
    return p;
}

// Every load of a floor after a run, t: the segment loads of the beam lines over their
// lengths and the point loads of all nodes.
inline double FloorLoad(const Project& p) {
    double loads = 0;
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) {
        const BeamLine& bl = p.results().BeamLines[i];
        for (int k = 1; k < bl.NodeCount; ++k) {
            const double len = bl.Vertical ? bl.Coords[k + 1].Y - bl.Coords[k].Y : bl.Coords[k + 1].X - bl.Coords[k].X;
            loads += double(bl.SegLoad[k]) * len;
        }
    }
    for (int n = 1; n <= p.model().Heading.NodeCount; ++n) loads += p.model().NodeRecords[n].PointLoad;
    return loads;
}

// The loads of all columns after a run, t.
inline double ColumnLoadSum(const Project& p) {
    double sum = 0;
    for (int c = 1; c <= p.results().ColumnCount; ++c) sum += p.results().ColumnLoads[c].Load;
    return sum;
}

}  // namespace dorvek::test
