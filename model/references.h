#pragma once
// Checked reading of the references between the model's records: a node by its number,
// the section type a beam line is built of (its end nodes: BeamLineEnds, model/rules.h). A
// reference outside its table raises RunError; the procedure that owns the failure path
// (a run, a plan layer) shows its message. Also the section type of a column node.
#include "model/project.h"

namespace dorvek {

// Whether `n` names a node of the plan: 1..NodeCount and within the node table, or also
// 0 where the caller takes node 0 for the origin (the plan drawings and the slab edges).
// Inline: the plan drawings look up every node they draw.
inline bool NodeInPlan(const Project& p, long long n, bool zeroIsOrigin = false) {
    return n >= (zeroIsOrigin ? 0 : 1) && n <= p.model().Heading.NodeCount && n <= p.model().Nodes.count();
}
[[noreturn]] void RaiseNotInPlan(const Project& p, long long n);
// The point of node n, m; raises BadData where NodeInPlan is false.
inline const NodeCoord& PlanNode(const Project& p, long long n, bool zeroIsOrigin = false) {
    if (!NodeInPlan(p, n, zeroIsOrigin)) RaiseNotInPlan(p, n);
    return p.model().Nodes[n];
}

// The section type the whole beam line is built of: that of its first section. Raises
// SubscriptOutOfRange when the type lies outside 0..BeamSecTypeCount (type 0 is the
// empty slot 0).
const BeamSectionType& BeamLineSection(const Project& p, int line);

// The column section type of node n: that of its node record. Raises SubscriptOutOfRange
// when the type lies outside 0..ColSecTypeCount.
const ColumnSectionType& NodeColumnSection(const Project& p, int node);

}  // namespace dorvek
