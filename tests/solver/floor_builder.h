#pragma once
// Small floors for the solver tests: rectangular slabs, each with four nodes of its own
// (neighbours meet by equal coordinates, not by shared nodes).
#include <ostream>
#include <vector>

#include "model/project.h"
#include "solver/stages.h"

namespace dorvek::test {

// The parameters of the worked example: w 2.323, fc' 173, fy 2400 / 3000, CF 0.375,
// SF 0.5, SFc 0.4; slab bars RB 9 mm, cover 0.025 m, continuity 20 %.
inline ParameterBlock ExampleParameters() {
    ParameterBlock b;
    b.w = 2.323f;
    b.fcu = 173;
    b.fyRB = 2400;
    b.fyDB = 3000;
    b.CF = 0.375f;
    b.SF = 0.5f;
    b.SFc = 0.4f;
    b.SlabMainType = kBarRB;
    b.SlabMainDia = 9;
    b.PercentCont = 20;
    b.Cover = 0.025f;
    b.BeamMainType = kBarDB;
    b.BeamTempType = kBarRB;
    b.ColMainType = kBarDB;
    b.ColTempType = kBarRB;
    return b;
}

class Floor {
public:
    Floor() { p.Parameters = ExampleParameters(); }

    // A slab from (x0, y0) to (x1, y1); returns its number.
    int slab(float x0, float y0, float x1, float y1, uint8_t kind = kSlabCastInPlace, float thickness = 0,
             float live = 0.2f, float addDead = 0.1f) {
        const int first = static_cast<int>(nodes_.size()) + 1;
        nodes_.push_back({x0, y0});
        nodes_.push_back({x1, y0});
        nodes_.push_back({x1, y1});
        nodes_.push_back({x0, y1});
        SlabRecord s;
        s.NodeI = static_cast<int16_t>(first);
        s.NodeJ = static_cast<int16_t>(first + 1);
        s.NodeK = static_cast<int16_t>(first + 2);
        s.NodeL = static_cast<int16_t>(first + 3);
        s.LiveLoad = live;
        s.AddDeadLoad = addDead;
        s.Thickness = thickness;
        s.SlabKind = kind;
        slabs_.push_back(s);
        return static_cast<int>(slabs_.size());
    }

    // The model tables from the slabs so far, and the design constants.
    Project& build() {
        p.Heading.NodeCount = static_cast<int16_t>(nodes_.size());
        p.Heading.NodeRecordCount = p.Heading.NodeCount;
        p.Heading.SlabCount = static_cast<int16_t>(slabs_.size());
        AllocateModelTables(p);
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            p.Nodes[static_cast<long long>(i) + 1] = nodes_[i];
            p.NodeRecords[static_cast<long long>(i) + 1].X = nodes_[i].X;
            p.NodeRecords[static_cast<long long>(i) + 1].Y = nodes_[i].Y;
        }
        for (std::size_t i = 0; i < slabs_.size(); ++i) p.Slabs[static_cast<long long>(i) + 1] = slabs_[i];
        PropertySolve(p);
        return p;
    }

    Project p;

private:
    std::vector<NodeCoord> nodes_;
    std::vector<SlabRecord> slabs_;
};

}  // namespace dorvek::test

// Case tables print their name on failure.
template <class T>
    requires requires(const T& t) { t.name; }
void PrintTo(const T& t, std::ostream* os) {
    *os << t.name;
}
