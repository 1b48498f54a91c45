#pragma once
// The one way the tests build a project: nodes, node roles, section types, beam lines,
// walls and slabs are added one by one, and build() sizes every table of the model from
// what was added. No rule of the model is checked, so a test can build the faulty data
// it needs. Plain model code: every test folder can use it.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/codepage.h"
#include "model/paramfile.h"
#include "model/project.h"

namespace dorvek::test {

// The parameters of the worked examples: w 2.323, fc' 173, fy 2400 / 3000, CF 0.375,
// SF 0.5, SFc 0.4; slab bars RB 9 mm, cover 0.025 m, continuity 20 %.
inline ParameterBlock ExampleParameters() {
    ParameterBlock b = DefaultParameters();
    b.PercentCont = 20;
    return b;
}

// A slab's kind and what the slab design reads of it; the thickness 0 lets the design
// choose.
struct SlabSpec {
    uint8_t kind = kSlabCastInPlace;
    float thickness = 0;    // m
    float live = 0.2f;      // t/sq.m
    float addDead = 0.1f;   // t/sq.m
};

// A beam record of one section from node `first` to node `last`.
inline BeamRecord OneSectionBeam(int first, int last, int section = 1) {
    BeamRecord b;
    b.SectionCount = 1;
    b.Node[0] = static_cast<int16_t>(first);
    b.Node[1] = static_cast<int16_t>(last);
    b.SecType[1] = static_cast<int16_t>(section);
    return b;
}

class ProjectBuilder {
public:
    // A plan of the nodes given (their records beside them, status 0) with `slabs`,
    // `beams` and `walls` zero records for a test to fill.
    static Project Plan(std::initializer_list<std::pair<float, float>> nodes, int slabs = 0, int beams = 0,
                        int walls = 0) {
        ProjectBuilder f;
        for (const auto& [x, y] : nodes) f.node(x, y);
        for (int k = 0; k < slabs; ++k) f.blankSlab();
        for (int k = 0; k < beams; ++k) f.blankBeam();
        for (int k = 0; k < walls; ++k) f.blankWall();
        return f.build();
    }

    // -- nodes: numbered 1, 2, ... in the order they are added --

    // A new node at (x, y), m, with a node record of status 0 and no load.
    int node(float x, float y) {
        coords_.push_back({x, y});
        records_.push_back({x, y, 0, kNodeCrossing, 0});
        return static_cast<int>(coords_.size());
    }
    // The node added last at (x, y) by nodeAt, or a new one there.
    int nodeAt(float x, float y) {
        auto [it, added] = byPosition_.try_emplace({x, y}, 0);
        if (added) it->second = node(x, y);
        return it->second;
    }
    // A column at node n carrying its own point load (t) on column section type `section`.
    void column(int n, float pointLoad = 0, int16_t section = 1) {
        NodeRecord& r = record(n);
        r.Status = kNodeColumn;
        r.PointLoad = pointLoad;
        r.ColSecType = section;
    }
    void pointLoad(int n, float t) { record(n).PointLoad = t; }
    // Status 0 or 2 of a beam crossing (1 is a column, see column()).
    void status(int n, uint8_t s) { record(n).Status = s; }
    NodeRecord& record(int n) { return records_.at(static_cast<std::size_t>(n) - 1); }
    const NodeCoord& position(int n) const { return coords_.at(static_cast<std::size_t>(n) - 1); }
    int nodeCount() const { return static_cast<int>(coords_.size()); }

    // -- section types: numbered 1, 2, ... Without any, build() gives one beam section
    // type of 0.20 x 0.40 m with 0.03 m covers and one column section type of
    // 0.30 x 0.30 m. --

    int beamSection(const BeamSectionType& t) {
        beamSections_.push_back(t);
        return static_cast<int>(beamSections_.size());
    }
    int columnSection(const ColumnSectionType& t) {
        columnSections_.push_back(t);
        return static_cast<int>(columnSections_.size());
    }

    // -- beam lines, walls, slabs: numbered 1, 2, ... --

    // A beam line of one section from node `first` to node `last`.
    int beam(int first, int last, int section = 1) {
        beams_.push_back(OneSectionBeam(first, last, section));
        chains_.emplace_back();
        return static_cast<int>(beams_.size());
    }
    int beamCount() const { return static_cast<int>(beams_.size()); }
    // A record that stays zero, for a test to fill or to leave broken.
    int blankBeam() {
        beams_.emplace_back();
        chains_.emplace_back();
        return static_cast<int>(beams_.size());
    }
    // A beam line through `nodes` in order, as the load takedown hands it to the beam
    // analysis: build() also writes its entry of Results.BeamLines with the status of
    // every position (0 free, 1 column, 2 rests on the crossing line, 3 carries it) and
    // the uniform load of every segment, t/m. A position of status 1 makes its node a
    // column; the load held there is the node's point load.
    int line(std::vector<int> nodes, std::vector<int16_t> statuses, std::vector<float> segLoads) {
        for (std::size_t k = 0; k < nodes.size(); ++k)
            if (statuses[k] == kStatusColumn) column(nodes[k], record(nodes[k]).PointLoad);
        const int n = beam(nodes.front(), nodes.back());
        chains_.back() = {std::move(nodes), std::move(statuses), std::move(segLoads)};
        return n;
    }
    // The same along x at height y through the positions xs, on the nodes found there.
    int lineAlongX(const std::vector<float>& xs, std::vector<int16_t> statuses, std::vector<float> segLoads,
                   float y = 0) {
        std::vector<int> nodes;
        for (float x : xs) nodes.push_back(nodeAt(x, y));
        return line(std::move(nodes), std::move(statuses), std::move(segLoads));
    }

    void wall(int first, int last, float load) {
        walls_.push_back({static_cast<int16_t>(first), static_cast<int16_t>(last), load});
    }
    int blankWall() {
        walls_.emplace_back();
        return static_cast<int>(walls_.size());
    }

    // A slab on corner nodes I, J, K, L (counter-clockwise from lower left).
    int slab(int i, int j, int k, int l, const SlabSpec& slabData = {}) {
        slabs_.push_back({static_cast<int16_t>(i), static_cast<int16_t>(j), static_cast<int16_t>(k),
                          static_cast<int16_t>(l), slabData.addDead, slabData.live, slabData.thickness, slabData.kind});
        designLoads_.push_back(0);
        return static_cast<int>(slabs_.size());
    }
    // A slab from (x0, y0) to (x1, y1) on four nodes of its own: neighbours meet by
    // equal coordinates, not by shared nodes.
    int rectSlab(float x0, float y0, float x1, float y1, const SlabSpec& slabData = {}) {
        const int i = node(x0, y0), j = node(x1, y0), k = node(x1, y1), l = node(x0, y1);
        return slab(i, j, k, l, slabData);
    }
    int blankSlab() {
        slabs_.emplace_back();
        designLoads_.push_back(0);
        return static_cast<int>(slabs_.size());
    }
    SlabRecord& slabRecord(int s) { return slabs_.at(static_cast<std::size_t>(s) - 1); }
    // The design load w of slab s, t/sq.m, as the slab stage would leave it in
    // Results.SlabResults: for tests of the stages after it.
    void designLoad(int s, float w) {
        designLoads_.at(static_cast<std::size_t>(s) - 1) = w;
        withDesignLoads_ = true;
    }

    void heading(const std::string& project, const std::string& engineer, const std::string& floor) {
        heading_.ProjectName = project;
        heading_.EngineerName = engineer;
        heading_.FloorName = floor;
    }

    ParameterBlock parameters = ExampleParameters();

    // The project: the model tables sized by what was added, the node records beside the
    // nodes, the parameters; Results.SlabResults with the design loads when some were
    // given, and Results.BeamLines when beam lines were given by line().
    Project build() const {
        Project p;
        p.change([this](Model& m) { buildModel(m); });
        const HeadingBlock& h = p.model().Heading;
        if (withDesignLoads_) {
            p.results().SlabResults.reset(h.SlabCount);
            for (std::size_t s = 0; s < designLoads_.size(); ++s)
                p.results().SlabResults[static_cast<long long>(s) + 1].Load = designLoads_[s];
        }
        bool chains = false;
        for (const Chain& c : chains_) chains = chains || !c.nodes.empty();
        if (chains) {
            p.results().BeamLines.reset(h.BeamCount);
            for (std::size_t i = 0; i < chains_.size(); ++i)
                if (!chains_[i].nodes.empty())
                    writeChain(p, chains_[i], p.results().BeamLines[static_cast<long long>(i) + 1]);
        }
        return p;
    }

    // The model part of `p` (heading, tables, parameters) replaced by what build() gives,
    // through the change door; its results, flags, settings and listeners stay: a window's
    // project takes a floor.
    void buildInto(Project& p) const {
        p.change([this](Model& m) {
            Model built;
            buildModel(built);
            m.Parameters = built.Parameters;
            ReplaceModel(m, std::move(built));
        });
    }

private:
    struct Chain {
        std::vector<int> nodes;
        std::vector<int16_t> statuses;
        std::vector<float> segLoads;
    };

    // The heading, the tables and the parameters of what was added.
    void buildModel(Model& m) const {
        HeadingBlock& h = m.Heading;
        h.ProjectName = fixedText(heading_.ProjectName, kProjectNameLength);
        h.EngineerName = fixedText(heading_.EngineerName, kEngineerNameLength);
        h.FloorName = fixedText(heading_.FloorName, kFloorNameLength);
        const std::vector<BeamSectionType> beamTypes =
            beamSections_.empty() ? std::vector<BeamSectionType>{{0.20f, 0.40f, 0.03f, 0.03f}} : beamSections_;
        const std::vector<ColumnSectionType> columnTypes =
            columnSections_.empty() ? std::vector<ColumnSectionType>{{0.30f, 0.30f, 0, 0, 0, 0.03f}}
                                    : columnSections_;
        h.NodeCount = static_cast<int16_t>(coords_.size());
        h.NodeRecordCount = h.NodeCount;
        h.SlabCount = static_cast<int16_t>(slabs_.size());
        h.BeamCount = static_cast<int16_t>(beams_.size());
        h.BeamSecTypeCount = static_cast<int16_t>(beamTypes.size());
        h.ColSecTypeCount = static_cast<int16_t>(columnTypes.size());
        h.LineLoadCount = static_cast<int16_t>(walls_.size());
        AllocateModelTables(m);
        fill(m.Nodes, coords_);
        fill(m.NodeRecords, records_);
        fill(m.Slabs, slabs_);
        fill(m.Beams, beams_);
        fill(m.BeamSectionTypes, beamTypes);
        fill(m.ColumnSectionTypes, columnTypes);
        fill(m.LineLoads, walls_);
        m.Parameters = parameters;
    }

    template <class T>
    static void fill(Table<T>& table, const std::vector<T>& rows) {
        for (std::size_t k = 0; k < rows.size(); ++k) table[static_cast<long long>(k) + 1] = rows[k];
    }

    static void writeChain(const Project& p, const Chain& c, BeamLine& bl) {
        const int n = static_cast<int>(c.nodes.size());
        bl.NodeCount = static_cast<int16_t>(n);
        bl.SegmentCount = static_cast<int16_t>(n - 1);
        bl.NodeNo.reset(n);
        bl.Coords.reset(n);
        bl.NodeStatus.reset(n);
        bl.NodeLoad.reset(n);
        bl.SegLoad.reset(n - 1);
        for (int k = 1; k <= n; ++k) {
            const int node = c.nodes[static_cast<std::size_t>(k) - 1];
            bl.NodeNo[k] = static_cast<int16_t>(node);
            bl.Coords[k] = p.model().Nodes[node];
            bl.NodeStatus[k] = c.statuses[static_cast<std::size_t>(k) - 1];
            if (bl.NodeStatus[k] == kStatusColumn) bl.NodeLoad[k] = p.model().NodeRecords[node].PointLoad;
        }
        for (int k = 1; k < n; ++k) bl.SegLoad[k] = c.segLoads[static_cast<std::size_t>(k) - 1];
        bl.Vertical = bl.Coords[1].X == bl.Coords[n].X;
    }

    HeadingBlock heading_;
    std::vector<NodeCoord> coords_;
    std::vector<NodeRecord> records_;
    std::map<std::pair<float, float>, int> byPosition_;
    std::vector<BeamSectionType> beamSections_;
    std::vector<ColumnSectionType> columnSections_;
    std::vector<BeamRecord> beams_;
    std::vector<Chain> chains_;  // beside beams_: empty for a line given by its end nodes
    std::vector<WallLineLoad> walls_;
    std::vector<SlabRecord> slabs_;
    std::vector<float> designLoads_;
    bool withDesignLoads_ = false;
};

}  // namespace dorvek::test
