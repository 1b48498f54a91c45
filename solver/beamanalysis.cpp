#include <algorithm>
#include <string>
#include <vector>

#include "common/runerror.h"
#include "solver/beamline_geometry.h"
#include "solver/beamsolvers.h"
#include "solver/stages.h"

namespace dorvek {

namespace {

// A node of a carrying line (status 3) and where it sits.
struct CarryingNode {
    int line = 0;
    int pos = 0;
};

// Which carrying nodes every resting support hands its reaction to, and how many
// hand-overs each line still waits for before it can be analysed.
struct TransferPlan {
    // Carrying nodes by plan node number, in line order then position order.
    std::vector<int> start;  // start[node] .. start[node + 1] - 1 index `nodes`
    std::vector<CarryingNode> nodes;
    std::vector<int> pending;       // by line: hand-overs not yet made
    std::vector<char> received;     // by index of `nodes`: a reaction has arrived
};

std::string LineText(int line) { return "beam line " + std::to_string(line); }

TransferPlan PlanTransfers(const Project& p, int beams) {
    const auto& lines = p.results().BeamLines;
    const auto& supports = p.results().BeamReactions;
    TransferPlan plan;

    int maxNode = 0;
    for (int i = 1; i <= beams; ++i) {
        const BeamLine& bl = lines[i];
        for (int w = 1; w <= bl.NodeCount; ++w)
            if (bl.NodeStatus[w] == kStatusCarries) maxNode = std::max<int>(maxNode, bl.NodeNo[w]);
    }
    plan.start.assign(static_cast<std::size_t>(maxNode) + 2, 0);
    for (int i = 1; i <= beams; ++i) {
        const BeamLine& bl = lines[i];
        for (int w = 1; w <= bl.NodeCount; ++w)
            if (bl.NodeStatus[w] == kStatusCarries && bl.NodeNo[w] >= 0) ++plan.start[bl.NodeNo[w] + 1];
    }
    for (std::size_t n = 1; n < plan.start.size(); ++n) plan.start[n] += plan.start[n - 1];
    plan.nodes.resize(static_cast<std::size_t>(plan.start.back()));
    std::vector<int> fill(plan.start.begin(), plan.start.end() - 1);
    for (int i = 1; i <= beams; ++i) {
        const BeamLine& bl = lines[i];
        for (int w = 1; w <= bl.NodeCount; ++w)
            if (bl.NodeStatus[w] == kStatusCarries && bl.NodeNo[w] >= 0)
                plan.nodes[static_cast<std::size_t>(fill[bl.NodeNo[w]]++)] = {i, w};
    }

    plan.pending.assign(static_cast<std::size_t>(beams) + 1, 0);
    plan.received.assign(plan.nodes.size(), 0);
    std::vector<char> served(plan.nodes.size(), 0);
    for (int i = 1; i <= beams; ++i) {
        const BeamSupports& sup = supports[i];
        for (int l = 1; l <= sup.SupportCount; ++l) {
            if (sup.SupportStatus[l] != kStatusRests) continue;
            const int node = sup.SupportNode[l];
            int carriers = 0;
            if (node >= 0 && node <= maxNode)
                for (int c = plan.start[node]; c < plan.start[node + 1]; ++c) {
                    if (plan.nodes[c].line == i) continue;
                    ++carriers;
                    ++plan.pending[plan.nodes[c].line];
                    served[c] = 1;
                }
            // Its reaction would go nowhere.
            if (carriers == 0)
                raiseRunError(RunErrorKind::BadData, LineText(i) + " rests at node " +
                                                 std::to_string(node) + " on no other line");
        }
    }
    // A line said to carry another at a node where nothing rests on it waits for a
    // reaction that never comes.
    for (std::size_t c = 0; c < plan.nodes.size(); ++c)
        if (!served[c])
            raiseRunError(RunErrorKind::BadData,
                  LineText(plan.nodes[c].line) + " carries no line at node " +
                      std::to_string(lines[plan.nodes[c].line].NodeNo[plan.nodes[c].pos]));
    return plan;
}

// Hands every reaction of a line where it rests on a crossing line to the carrying
// nodes of the other lines there. Several lines resting on one node add up.
void HandOver(Project& p, TransferPlan& plan, int i) {
    const BeamSupports& sup = p.results().BeamReactions[i];
    for (int l = 1; l <= sup.SupportCount; ++l) {
        if (sup.SupportStatus[l] != kStatusRests) continue;
        const int node = sup.SupportNode[l];
        for (int c = plan.start[node]; c < plan.start[node + 1]; ++c) {
            const CarryingNode& cn = plan.nodes[c];
            if (cn.line == i) continue;
            float& held = p.results().BeamLines[cn.line].NodeLoad[cn.pos];
            held = plan.received[c] ? toSingle(double(held) + sup.Reaction[l]) : sup.Reaction[l];
            plan.received[c] = 1;
            --plan.pending[cn.line];
        }
    }
}

}  // namespace

void BeamAnalysis(Project& p, const StatusFn& status) {
    const int beams = p.model().Heading.BeamCount;
    auto& results = p.results().BeamAnalysisResults;
    auto& supports = p.results().BeamReactions;

    for (int i = 1; i <= beams; ++i) results[i].Analysed = false;
    for (int i = 1; i <= beams; ++i) {
        BeamSupports& sup = supports[i];
        for (int k = 1; k <= sup.SupportCount; ++k) sup.Reaction[k] = 0;
    }
    // The scan needs a first line.
    if (beams < 1) raiseRunError(RunErrorKind::BadData, "no beam lines");
    // Loads of a line with fewer than two supports would go nowhere.
    for (int i = 1; i <= beams; ++i)
        if (results[i].SpanCount < 1)
            raiseRunError(RunErrorKind::BadData, LineText(i) + " has fewer than two supports");

    TransferPlan plan = PlanTransfers(p, beams);

    // Visit the lines cyclically; a line is analysed at the first visit after every
    // line resting on it has handed over its reactions.
    int analysed = 0;
    int idle = 0;
    for (int i = 1;; i = i % beams + 1) {
        BeamAnalysisResult& r = results[i];
        if (!r.Analysed && plan.pending[i] == 0) {
            if (status) status("วิเคราะห์คานหมายเลข " + std::to_string(i));
            if (r.SpanCount == 1)
                SimpleBeam(p, i);
            else
                ContinuousBeam(p, i);
            FindMatVzero(p, i);
            BeamSupports& sup = supports[i];
            for (int k = 1; k <= sup.SupportCount; ++k)
                sup.Reaction[k] = toSingle(double(r.VLeft[k]) - r.VRight[k - 1]);
            HandOver(p, plan, i);
            r.Analysed = true;
            ++analysed;
            idle = 0;
        } else {
            ++idle;
        }
        if (analysed == beams) break;
        // A whole cycle without progress: the remaining lines rest on one another.
        if (idle >= beams) {
            int waiting = i;
            for (int k = 1; k <= beams; ++k)
                if (!results[k].Analysed) {
                    waiting = k;
                    break;
                }
            raiseRunError(RunErrorKind::BadData,
                  LineText(waiting) + " waits for lines that rest on one another");
        }
    }
}

}  // namespace dorvek
