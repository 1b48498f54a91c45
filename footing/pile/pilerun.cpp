/*
 * Runs the pile-cap design of a whole frame. RunPileCapDesign refuses a column without piles, then
 * builds the run in a local. For every footing, SolveFPAll designs one cap per column. For groups,
 * SolveFPGroup designs one cap per group, and TransferVariables then copies each group's cap to
 * its members. Both paths end in DesignCapRecord, which fills one record and calls DesignPileCap.
 * Any RunError aborts the whole run, and only a completed run is moved into the project, so a
 * failure leaves the earlier results and FootingDoneFlag as they were.
 */
#include "footing/pile/pilerun.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek {

std::string PileCapFailureText(const std::string& name, const std::string& cause) {
    std::string text = std::string(kMsgBadInput) + "\r\nฐานราก " + name;
    // An empty cause, from a failure of arithmetic rather than of a rule, leaves just the input
    // error and the footing's name.
    if (!cause.empty()) text += " : " + cause;
    return text;
}

std::string PileCapFailureText(const RunError& e) {
    // Only PileCapFailed carries a footing name; any other RunError, such as a column side looked
    // up outside its tables, gives the input error alone.
    if (const auto* f = dynamic_cast<const PileCapFailed*>(&e)) return PileCapFailureText(f->name(), f->cause());
    return kMsgBadInput;
}

void DesignCapRecord(const std::string& name, const PileCapSource& src, const PileCapSettings& s,
                     const PileCapConstants& k, PileFootingResult& r, Prompt& prompt) {
    // The record is cleared first, so it keeps nothing from an earlier run.
    r = PileFootingResult{};
    r.Name = name;
    r.Node = src.node;
    r.EstLoad = src.estLoad;
    r.ColA = src.a;
    r.ColB = src.b;
    r.PileType = s.PileTypeName;
    r.PileCount = src.count;
    // The product is taken in double and stored back as a 32-bit real; for example, 4 piles of 25
    // t give 100 t.
    r.AllowLoad = toSingle(static_cast<double>(src.count) * s.PileSafeLoad);
    r.BarType = s.BarType;
    r.BarDia = s.BarDia;
    r.PileSafeLoad = s.PileSafeLoad;
    r.PileSize = s.PileSize;
    r.Cover = s.Cover;
    r.vcb = k.vcb;
    r.vcp = k.vcp;
    // A count of 0 or above kMostPiles leaves the record with its inputs only, its design values
    // still cleared.
    if (src.count < 1 || src.count > kMostPiles) return;  // listed, not designed

    PileCapInputs in;
    in.P = src.columnLoad;
    in.Pd = src.estLoad;
    in.Pa = r.AllowLoad;
    in.PileSize = s.PileSize;
    in.Cover = s.Cover;
    in.ColA = src.a;
    in.ColB = src.b;
    in.HoldColA = src.holdA;
    in.HoldColB = src.holdB;
    in.k = k;
    PileCapWorking w;
    // A refusal by a rule keeps its cause, and any other RunError becomes PileCapFailed with an
    // empty cause; both carry the cap's name.
    try {
        w = DesignPileCap(src.count, in);
    } catch (const PileCapRefused& e) {
        throw PileCapFailed(name, e.cause());
    } catch (const RunError&) {
        throw PileCapFailed(name, std::string());
    }
    // A stopped design, from its load or bar check, raises nothing: its message is shown now, the
    // run goes on, and the values it did reach are still copied.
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

PileCapSettings PileCapSettingsOf(const FootingSettings& s) {
    return PileCapSettings{s.PileTypeName, s.PileSafeLoad, s.PileSize, s.PileCapCover, s.FootLongBarType,
                           s.FootLongBarDia};
}

void ColumnSidesAt(const Project& p, int node, float& a, float& b) {
    const ColumnSectionType& t = p.model().ColumnSectionTypes[p.model().NodeRecords[node].ColSecType];
    a = t.SideA;
    b = t.SideB;
}

void SolveFPAll(const PileCapJob& job, PileCapRun& run, Prompt& prompt) {
    const Table<ColumnLoad>& loads = job.p.results().ColumnLoads;
    for (int i = 1; i <= run.ColumnCount; ++i) {
        PileCapSource src;
        src.node = loads[i].Node;
        src.columnLoad = loads[i].Load;
        src.estLoad = job.counts.DesignLoads[i];
        src.count = job.counts.PileCounts[i];
        ColumnSidesAt(job.p, src.node, src.a, src.b);
        DesignCapRecord("F" + numberText(i), src, job.settings, job.k, run.PileFootingResults[i], prompt);
    }
}

void SolveFPGroup(const PileCapJob& job, PileCapRun& run, Prompt& prompt) {
    const Table<PileFootingColumn>& cols = job.counts.PileFootingColumns;
    // Index 0 is left unused, so groups are addressed 1..PileGroupCount; a negative count gives a
    // vector of one.
    std::vector<PileCapSource> groups(static_cast<std::size_t>(std::max<int>(run.PileGroupCount, 0)) + 1);
    std::vector<bool> seen(groups.size(), false);
    // One pass: the governing member's loads, the smallest sides and the largest.
    for (int k = 1; k <= run.ColumnCount; ++k) {
        const PileFootingColumn& c = cols[k];
        // A member whose group lies outside 1..PileGroupCount raises before groups is indexed.
        if (c.Group < 1 || c.Group > run.PileGroupCount) raiseSubscript(c.Group, 1, run.PileGroupCount);
        PileCapSource& g = groups[static_cast<std::size_t>(c.Group)];
        float a = 0, b = 0;
        ColumnSidesAt(job.p, c.Node, a, b);
        // The first member seeds all four sides. Later members shrink a and b to the group's
        // smallest and grow holdA and holdB to its largest. For example, members of 0.3x0.4 and
        // 0.5x0.3 are checked as 0.3x0.3, and the plan must hold 0.5x0.4.
        if (!seen[static_cast<std::size_t>(c.Group)]) {
            g.a = g.holdA = a;
            g.b = g.holdB = b;
            seen[static_cast<std::size_t>(c.Group)] = true;
        } else {
            g.a = std::min(g.a, a);
            g.b = std::min(g.b, b);
            g.holdA = std::max(g.holdA, a);
            g.holdB = std::max(g.holdB, b);
        }
        // Only a member with Governing 1 sets the loads and the count. If several have it, the
        // last in column order wins. If none has it, the group keeps count 0, and DesignCapRecord
        // lists it without designing.
        if (c.Governing == 1) {
            g.node = c.Node;
            g.columnLoad = c.ColumnLoad;
            g.estLoad = c.DesignLoad;
            g.count = c.PileCount;
        }
    }
    // Group caps go to PileFootingResults[1..PileGroupCount] of a table sized for ColumnCount.
    for (int g = 1; g <= run.PileGroupCount; ++g)
        DesignCapRecord("F" + numberText(g), groups[static_cast<std::size_t>(g)], job.settings, job.k,
                        run.PileFootingResults[g], prompt);
}

void TransferVariables(PileCapRun& run) {
    for (int j = 1; j <= run.ColumnCount; ++j) {
        PileFootingColumn& c = run.PileFootingColumns[j];
        // Each column reads its group's record, so this must run after SolveFPGroup has filled
        // them.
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
        // This check comes before anything else, so when a column has no piles no cap is designed
        // and nothing is changed.
        if (const std::optional<ColumnWithoutPiles> none = FirstColumnWithoutPiles(p.results().ColumnLoads, counts)) {
            prompt.message(ColumnWithoutPilesText(*none), kTitleError, MsgIcon::Critical);
            return false;
        }
        PileCapRun run;
        run.Grouped = grouped;
        run.ColumnCount = p.results().ColumnCount;
        run.PileGroupCount = counts.PileGroupCount;
        // The members are copied into the run, so TransferVariables fills the run's copy and not
        // the counts passed in.
        run.PileFootingColumns = counts.PileFootingColumns;
        run.PileFootingResults.reset(run.ColumnCount);
        // The constants are solved once per run from the project's fc' and design constants; a
        // RunError from SolveParameter is caught below like any other.
        const PileCapJob job{p, counts, settings,
                             SolveParameter(p.model().Parameters.fcu, p.results().Design, settings.BarType,
                                            settings.BarDia)};
        if (grouped) {
            SolveFPGroup(job, run, prompt);
            TransferVariables(run);
        } else {
            SolveFPAll(job, run, prompt);
        }
        // The run is published only here, after every cap has completed.
        p.results().PileCaps = std::move(run);
    } catch (const RunError& e) {
        prompt.message(PileCapFailureText(e), kTitleError, MsgIcon::Critical);
        return false;
    }
    // The flag is set only on success, since every failure path returns before it.
    p.results().FootingDoneFlag = true;
    return true;
}

}  // namespace dorvek
