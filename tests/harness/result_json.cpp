#include "tests/harness/result_json.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace dorvek {

namespace {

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

class Writer {
public:
    std::string out;

    void value(float v) {
        if (!std::isfinite(v)) {  // JSON has no infinities; a run never stores them
            out += "null";
            return;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
        out += buf;
    }
    void value(int16_t v) { out += std::to_string(v); }
    void value(bool v) { out += v ? "true" : "false"; }
    void value(const std::string& s) {
        out += '"';
        for (unsigned char c : s) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
        out += '"';
    }
    template <class T, int Lo, int Hi> void value(const Fixed<T, Lo, Hi>& a) {
        out += '[';
        for (int i = Lo; i <= Hi; ++i) {
            if (i > Lo) out += ',';
            value(a[i]);
        }
        out += ']';
    }
    // Inner tables: every slot from 0.
    template <class T> void value(const Table<T>& t) {
        if (!t.allocated()) {
            out += "null";
            return;
        }
        out += '[';
        for (int i = 0; i <= t.count(); ++i) {
            if (i > 0) out += ',';
            value(t[i]);
        }
        out += ']';
    }
    // Records.
    template <class R>
        requires requires(const R& r) { fields(r, [](const char*, const auto&) {}); }
    void value(const R& r) {
        out += '{';
        bool first = true;
        fields(r, [&](const char* name, const auto& v) {
            if (!first) out += ',';
            first = false;
            value(std::string(name));
            out += ':';
            value(v);
        });
        out += '}';
    }
    // Record tables: records 1..count, one per line.
    template <class R> void records(const Table<R>& t) {
        if (!t.allocated()) {
            out += "null";
            return;
        }
        out += '[';
        for (int i = 1; i <= t.count(); ++i) {
            out += i > 1 ? ",\n  " : "\n  ";
            value(t[i]);
        }
        out += t.count() > 0 ? "\n]" : "]";
    }
    void key(const char* name, bool first = false) {
        out += first ? "{\n\"" : ",\n\"";
        out += name;
        out += "\": ";
    }
};

}  // namespace

std::string ResultsJson(const Project& p) {
    const DesignTables& t = p.Results;
    Writer w;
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
    w.value(p.ResultsValid);
    w.out += "\n}\n";
    return w.out;
}

std::string RunFailureJson(const std::string& message) {
    Writer w;
    w.out += "{\"error\": ";
    w.value(message);
    w.out += ", \"ResultsValid\": false}\n";
    return w.out;
}

}  // namespace dorvek
