/*
 * Writes the project's result tables as one JSON object, and the short object used when a run
 * fails. Each fields overload names a record's members for the Writer's value and records calls,
 * in declaration order. The size checks tie each overload to its record's layout. ResultsJson
 * writes the tables under fixed keys in a fixed order, opening with the flagged first key and
 * ending with the closing brace.
 */
#include "tests/harness/result_json.h"

#include "tests/harness/json_writer.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace dorvek {

// The fields overloads live in dorvek itself, where the writer finds them by the
// records' namespace.

// A result record that gains a field must be written below too: these sizes stop the
// build until it is.
static_assert(sizeof(DesignParameters) == 56, "write the new DesignParameters field");
static_assert(sizeof(SlabResult) == 128, "write the new SlabResult field");
static_assert(sizeof(BeamLine) == 136, "write the new BeamLine field");
static_assert(sizeof(BeamAnalysisResult) == 184, "write the new BeamAnalysisResult field");
static_assert(sizeof(BeamDesignResult) == 296, "write the new BeamDesignResult field");
static_assert(sizeof(BeamSupports) == 80, "write the new BeamSupports field");
static_assert(sizeof(ColumnLoad) == 8, "write the new ColumnLoad field");
static_assert(sizeof(ColumnDesignResult) == 96, "write the new ColumnDesignResult field");
static_assert(sizeof(NodeCoord) == 8, "write the new NodeCoord field");

// The fields of each record, in declaration order.
template <class F> void fields(const DesignParameters& d, F&& f) {
    // The k, j, R and fs constants are written once for each bar kind, RB and DB, so the DB ones
    // are not taken as a copy of the RB ones.
    f("fc", d.fc); f("n", d.n);
    f("kRB", d.kRB); f("jRB", d.jRB); f("RRB", d.RRB);
    f("kDB", d.kDB); f("jDB", d.jDB); f("RDB", d.RDB);
    f("fsRB", d.fsRB); f("fsDB", d.fsDB);
    f("fsColRB", d.fsColRB); f("fsColDB", d.fsColDB);
    f("vcb", d.vcb); f("vcp", d.vcp);
}
template <class F> void fields(const SlabResult& r, F&& f) {
    f("Load", r.Load); f("LengthX", r.LengthX); f("LengthY", r.LengthY); f("Thickness", r.Thickness);
    f("EdgeCase", r.EdgeCase); f("SpanType", r.SpanType);
    f("As", r.As); f("Spacing", r.Spacing);
}
// NodeCoord needs its own overload because BeamLine writes its Coords through it.
template <class F> void fields(const NodeCoord& c, F&& f) { f("X", c.X); f("Y", c.Y); }
template <class F> void fields(const BeamLine& b, F&& f) {
    f("NodeCount", b.NodeCount); f("SegmentCount", b.SegmentCount);
    f("SegLoad", b.SegLoad); f("NodeNo", b.NodeNo); f("Coords", b.Coords);
    f("NodeStatus", b.NodeStatus); f("NodeLoad", b.NodeLoad); f("Vertical", b.Vertical);
}
template <class F> void fields(const BeamAnalysisResult& b, F&& f) {
    f("SpanCount", b.SpanCount); f("LeftOverhang", b.LeftOverhang); f("RightOverhang", b.RightOverhang);
    f("SpanLength", b.SpanLength); f("MLeft", b.MLeft); f("MRight", b.MRight); f("MMax", b.MMax);
    f("XMax", b.XMax); f("VLeft", b.VLeft); f("VRight", b.VRight); f("Analysed", b.Analysed);
}
template <class F> void fields(const BeamDesignResult& b, F&& f) {
    f("SpanCount", b.SpanCount);
    f("AsBotLeft", b.AsBotLeft); f("AsTopLeft", b.AsTopLeft); f("AsBotRight", b.AsBotRight);
    f("AsTopRight", b.AsTopRight); f("AsBotMid", b.AsBotMid); f("AsTopMid", b.AsTopMid);
    f("StirLeft6", b.StirLeft6); f("StirLeft9", b.StirLeft9); f("StirLeft12", b.StirLeft12);
    f("StirRight6", b.StirRight6); f("StirRight9", b.StirRight9); f("StirRight12", b.StirRight12);
}
template <class F> void fields(const BeamSupports& b, F&& f) {
    f("SupportCount", b.SupportCount); f("SupportNode", b.SupportNode);
    f("SupportStatus", b.SupportStatus); f("Reaction", b.Reaction);
}
template <class F> void fields(const ColumnLoad& c, F&& f) { f("Node", c.Node); f("Load", c.Load); }
template <class F> void fields(const ColumnDesignResult& c, F&& f) {
    f("Node", c.Node); f("P", c.P); f("AsReq", c.AsReq);
    f("BarCount", c.BarCount); f("Pg", c.Pg); f("TieSpacing", c.TieSpacing);
}

// Keys come out in this fixed order every time, whether or not a table has rows.
std::string ResultsJson(const Project& p) {
    const DesignTables& t = p.results();
    Writer w;
    // The true on the first key opens the object that the brace written at the end closes.
    w.key("DesignParameters", true);
    w.value(t.Design);
    w.key("SlabResults");
    w.records(t.SlabResults);
    w.key("BeamLines");
    w.records(t.BeamLines);
    w.key("BeamAnalysisResults");
    w.records(t.BeamAnalysisResults);
    w.key("BeamDesignResults");
    w.records(t.BeamDesignResults);
    w.key("BeamReactions");
    w.records(t.BeamReactions);
    w.key("ColumnCount");
    w.value(t.ColumnCount);
    w.key("ColumnLoads");
    w.records(t.ColumnLoads);
    w.key("ColumnResults");
    w.records(t.ColumnResults);
    w.key("ResultsValid");
    // ResultsValid is read from the same tables as t, after every table has been written.
    w.value(p.results().ResultsValid);
    w.out += "\n}\n";
    return w.out;
}

// The message goes through value so that its text is escaped. ResultsValid is written as false, so
// a reader can check the same key on success and on failure.
std::string RunFailureJson(const std::string& message) {
    Writer w;
    w.out += "{\"error\": ";
    w.value(message);
    w.out += ", \"ResultsValid\": false}\n";
    return w.out;
}

}  // namespace dorvek
