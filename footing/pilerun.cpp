/*
 * Designs pile caps for a frame, either one per column or one per pile group. Both solvers build a
 * CapSource per cap and pass it to FillCap, which copies the settings into the result and calls
 * DesignPileCap. The grouped path then copies each group's cap back onto its member columns.
 * RunPileCapDesign builds everything in a local run and moves it into the project only after every
 * cap is filled, so a RunError leaves the project's previous caps and done flag untouched.
 */
#include "footing/pilerun.h"

#include <algorithm>
#include <vector>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek {

namespace {

// The column (or governing column) a cap is designed for.
struct CapSource {
    int16_t node = 0;
    float columnLoad = 0;  // t
    float estLoad = 0;     // t
    // Piles chosen by the pile-count tables; a count outside 1..kMostPiles leaves the cap listed
    // but not designed.
    int16_t count = 0;
    float a = 0, b = 0;    // m, sides the checks use
    float widthB = 0;      // m, side along Y the two-pile width must hold
};

// Resets the result first, so a cap that stops at the count check keeps default design values and
// status, with only its name, loads, settings and allowable load set. The cap number e gives the
// name: 1 gives F1, 2 gives F2. A status other than Designed shows its message, yet the working
// values are still copied.
void FillCap(const PileCapJob& job, int e, const CapSource& src, PileFootingResult& r,
             Prompt& prompt) {
    const PileCapSettings& s = job.settings;
    r = PileFootingResult{};
    r.Name = "F" + numberText(e);
    r.Node = src.node;
    r.EstLoad = src.estLoad;
    r.ColA = src.a;
    r.ColB = src.b;
    r.PileType = s.PileTypeName;
    r.PileCount = src.count;
    // The allowable load is piles times safe load, multiplied in double and stored as a 32-bit
    // real: 4 piles at 25 t give 100 t.
    r.AllowLoad = toSingle(static_cast<double>(src.count) * s.PileSafeLoad);
    r.BarType = s.BarType;
    r.BarDia = s.BarDia;
    r.PileSafeLoad = s.PileSafeLoad;
    r.PileSize = s.PileSize;
    r.Cover = s.Cover;
    r.vcb = job.k.vcb;
    r.vcp = job.k.vcp;
    if (src.count < 1 || src.count > kMostPiles) return;  // listed, not designed

    PileCapInputs in;
    in.P = src.columnLoad;
    in.Pd = src.estLoad;
    in.Pa = r.AllowLoad;
    in.PileSize = s.PileSize;
    in.Cover = s.Cover;
    in.ColA = src.a;
    in.ColB = src.b;
    in.WidthColB = src.widthB;
    in.k = job.k;
    const PileCapWorking w = DesignPileCap(src.count, in);
    // The message is shown for each cap as it is designed, so a run with several failing caps
    // shows several messages.
    if (w.Status != PileCapStatus::Designed)
        prompt.message(PileCapStatusMessage(w.Status), std::string(), MsgIcon::Critical);
    r.DesignLoad = w.DesignLoad;
    r.CapWidth = w.CapWidth;
    r.CapLength = w.CapLength;
    r.EdgeDist = w.EdgeDist;
    r.Spacing = w.Spacing;
    r.T = w.T;
    r.Mc = w.Mc;
    r.M = w.M;
    r.vp = w.vp;
    r.vb = w.vb;
    r.AsReq = w.AsReq;
    r.PerimReq = w.PerimReq;
    r.Bars = w.Bars;
    r.Bars2 = w.Bars2;
    r.TieText = w.TieText;
    r.Status = w.Status;
}

}  // namespace

// Takes the pile-cap cover and the long-bar kind and diameter of the shared settings as the caps'
// cover and bar.
PileCapSettings PileCapSettingsOf(const FootingSettings& s) {
    return PileCapSettings{s.PileTypeName, s.PileSafeLoad, s.PileSize, s.PileCapCover, s.FootLongBarType,
                           s.FootLongBarDia};
}

// Goes from the node record to its section type, then reads sides A and B from that type.
void ColumnSidesAt(const Project& p, int node, float& a, float& b) {
    const ColumnSectionType& t = p.ColumnSectionTypes[p.NodeRecords[node].ColSecType];
    a = t.SideA;
    b = t.SideB;
}

// Cap i uses column i's load, the estimated load and pile count at index i of the count tables,
// and the column's own sides; the two-pile width side is its b.
void SolveFPAll(const PileCapJob& job, PileCapRun& run, Prompt& prompt) {
    const Table<ColumnLoad>& loads = job.p.Results.ColumnLoads;
    for (int i = 1; i <= run.ColumnCount; ++i) {
        CapSource src;
        src.node = loads[i].Node;
        src.columnLoad = loads[i].Load;
        src.estLoad = job.counts.DesignLoads[i];
        src.count = job.counts.PileCounts[i];
        ColumnSidesAt(job.p, src.node, src.a, src.b);
        src.widthB = src.b;
        FillCap(job, i, src, run.PileFootingResults[i], prompt);
    }
}

void SolveFPGroup(const PileCapJob& job, PileCapRun& run, Prompt& prompt) {
    const Table<PileFootingColumn>& cols = job.counts.PileFootingColumns;
    // Index 0 stays unused so groups are addressed by their 1-based number; a negative group count
    // still yields one slot.
    std::vector<CapSource> groups(static_cast<std::size_t>(std::max<int>(run.PileGroupCount, 0)) + 1);
    std::vector<bool> seen(groups.size(), false);
    // One pass: the governing member's loads, the smallest sides and the largest b.
    for (int k = 1; k <= run.ColumnCount; ++k) {
        const PileFootingColumn& c = cols[k];
        // A group number outside 1..PileGroupCount is raised before it can index the vector.
        if (c.Group < 1 || c.Group > run.PileGroupCount) raiseSubscript(c.Group, 1, run.PileGroupCount);
        CapSource& g = groups[static_cast<std::size_t>(c.Group)];
        float a = 0, b = 0;
        ColumnSidesAt(job.p, c.Node, a, b);
        // The first member seen sets the sides; later members keep the smaller a and b and the
        // larger widthB. Example: members 0.3 x 0.4 and 0.25 x 0.5 give a 0.25, b 0.4, widthB 0.5.
        if (!seen[static_cast<std::size_t>(c.Group)]) {
            g.a = a;
            g.b = b;
            g.widthB = b;
            seen[static_cast<std::size_t>(c.Group)] = true;
        } else {
            g.a = std::min(g.a, a);
            g.b = std::min(g.b, b);
            g.widthB = std::max(g.widthB, b);
        }
        // Only a governing member sets the node, loads and count. If several are marked, the last
        // in column order wins. A group with none keeps count 0 and is listed undesigned.
        if (c.Governing == 1) {
            g.node = c.Node;
            g.columnLoad = c.ColumnLoad;
            g.estLoad = c.DesignLoad;
            g.count = c.PileCount;
        }
    }
    // Cap g is written at result index g, so results 1..PileGroupCount are filled and any further
    // entries of the column-sized table stay default.
    for (int g = 1; g <= run.PileGroupCount; ++g)
        FillCap(job, g, groups[static_cast<std::size_t>(g)], run.PileFootingResults[g], prompt);
}

// Must run after SolveFPGroup: each column reads the result at its Group index, so it needs the
// group results filled.
void TransferVariables(PileCapRun& run) {
    for (int j = 1; j <= run.ColumnCount; ++j) {
        PileFootingColumn& c = run.PileFootingColumns[j];
        const PileFootingResult& r = run.PileFootingResults[c.Group];
        c.Name = r.Name;
        c.GroupEstLoad = r.EstLoad;
        c.GroupActualLoad = r.DesignLoad;
        c.GroupAllowLoad = r.AllowLoad;
        c.PileType = r.PileType;
        c.PileCount = r.PileCount;
        c.CapLength = r.CapLength;
        c.CapWidth = r.CapWidth;
        c.EdgeDist = r.EdgeDist;
        c.Spacing = r.Spacing;
        c.T = r.T;
    }
}

bool RunPileCapDesign(Project& p, const PileCountTables& counts, bool grouped,
                      const PileCapSettings& settings, Prompt& prompt) {
    try {
        PileCapRun run;
        run.Grouped = grouped;
        run.ColumnCount = p.Results.ColumnCount;
        run.PileGroupCount = counts.PileGroupCount;
        run.PileFootingColumns = counts.PileFootingColumns;
        run.PileFootingResults.reset(run.ColumnCount);
        // The design constants are solved once from fcu, the results' Design and the chosen bar,
        // and every cap shares them.
        const PileCapJob job{p, counts, settings,
                             SolveParameter(p.Parameters.fcu, p.Results.Design, settings.BarType,
                                            settings.BarDia)};
        if (grouped) {
            SolveFPGroup(job, run, prompt);
            TransferVariables(run);
        } else {
            SolveFPAll(job, run, prompt);
        }
        p.PileCaps = std::move(run);
    } catch (const RunError&) {
        prompt.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        return false;
    }
    // Set only on success; a failed run leaves the flag as it was.
    p.FootingDoneFlag = true;
    return true;
}

}  // namespace dorvek
