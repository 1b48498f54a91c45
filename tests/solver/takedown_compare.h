/*
 * Compares the result tables that two takedown runs leave in two projects and returns a text
 * naming the first difference, or an empty string when they match. Floats count as equal only when
 * their bit patterns are the same, so 0.0 and -0.0 differ while a NaN matches a NaN with the same
 * bits. diffTable walks one table slot by slot with a given equality, and DiffTakedown applies it
 * to beam lines, analysis results, design results and reactions, in that order. A difference in
 * sizes, counts or flags returns at once, while the table checks within one record all run and
 * only the first difference is kept.
 */
#pragma once
// Bit-exact comparison of the tables a takedown writes; names the first difference.
#include <bit>
#include <cstdint>
#include <sstream>
#include <string>

#include "model/project.h"
#include "solver/takedown.h"

namespace dorvek::test {

inline bool sameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

template <class T, class Same>
std::string diffTable(const std::string& name, const Table<T>& a, const Table<T>& b, Same same) {
    // Sizes are compared first, so a table of another size is reported by its slot count rather
    // than by a slot.
    if (a.count() != b.count())
        return name + ": slots " + std::to_string(a.count()) + " vs " + std::to_string(b.count());
    // The loop starts at slot 0 and runs to count() inclusive, so the unused slot 0 is compared
    // too.
    for (int k = 0; k <= a.count(); ++k)
        if (!same(a[k], b[k])) {
            std::ostringstream s;
            s << name << "[" << k << "] differs";
            return s.str();
        }
    return {};
}

inline std::string diffFloats(const std::string& name, const Table<float>& a, const Table<float>& b) {
    return diffTable(name, a, b, [](float x, float y) { return sameBits(x, y); });
}
inline std::string diffInts(const std::string& name, const Table<int16_t>& a, const Table<int16_t>& b) {
    return diffTable(name, a, b, [](int16_t x, int16_t y) { return x == y; });
}
inline bool samePiece(const SegmentLoad& a, const SegmentLoad& b) {
    return a.NodeA == b.NodeA && a.NodeB == b.NodeB && sameBits(a.Load, b.Load);
}

// First difference between the takedown tables of two projects, or "" when identical.
inline std::string DiffTakedown(const Project& x, const Project& y) {
    const DesignTables &a = x.results(), &b = y.results();
    std::string d;
    // Keeps only the first non-empty report; later checks still run but cannot overwrite it.
    auto check = [&](std::string s) {
        if (d.empty()) d = std::move(s);
    };
    if (a.BeamLines.count() != b.BeamLines.count()) return "BeamLines size";
    // The d.empty() test stops the walk after the first line that produced a difference.
    for (int i = 1; i <= a.BeamLines.count() && d.empty(); ++i) {
        const BeamLine &l = a.BeamLines[i], &m = b.BeamLines[i];
        const std::string n = "line " + std::to_string(i) + " ";
        if (l.NodeCount != m.NodeCount || l.SegmentCount != m.SegmentCount || l.Vertical != m.Vertical)
            return n + "counts or direction";
        check(diffInts(n + "NodeNo", l.NodeNo, m.NodeNo));
        check(diffTable(n + "Coords", l.Coords, m.Coords, [](const NodeCoord& u, const NodeCoord& v) {
            return sameBits(u.X, v.X) && sameBits(u.Y, v.Y);
        }));
        check(diffFloats(n + "SegLoad", l.SegLoad, m.SegLoad));
        check(diffInts(n + "NodeStatus", l.NodeStatus, m.NodeStatus));
        check(diffFloats(n + "NodeLoad", l.NodeLoad, m.NodeLoad));
    }
    if (a.BeamAnalysisResults.count() != b.BeamAnalysisResults.count()) return "BeamAnalysisResults size";
    for (int i = 1; i <= a.BeamAnalysisResults.count() && d.empty(); ++i) {
        const BeamAnalysisResult &r = a.BeamAnalysisResults[i], &s = b.BeamAnalysisResults[i];
        const std::string n = "analysis " + std::to_string(i) + " ";
        if (r.SpanCount != s.SpanCount || r.LeftOverhang != s.LeftOverhang ||
            r.RightOverhang != s.RightOverhang || r.Analysed != s.Analysed)
            return n + "span count or flags";
        check(diffFloats(n + "SpanLength", r.SpanLength, s.SpanLength));
        check(diffFloats(n + "MLeft", r.MLeft, s.MLeft));
        check(diffFloats(n + "MRight", r.MRight, s.MRight));
        check(diffFloats(n + "MMax", r.MMax, s.MMax));
        check(diffFloats(n + "XMax", r.XMax, s.XMax));
        check(diffFloats(n + "VLeft", r.VLeft, s.VLeft));
        check(diffFloats(n + "VRight", r.VRight, s.VRight));
    }
    if (a.BeamDesignResults.count() != b.BeamDesignResults.count()) return "BeamDesignResults size";
    for (int i = 1; i <= a.BeamDesignResults.count() && d.empty(); ++i) {
        const BeamDesignResult &r = a.BeamDesignResults[i], &s = b.BeamDesignResults[i];
        // Whole records are compared with their own operator==, so the report names the record but
        // not the field.
        if (!(r == s)) return "design " + std::to_string(i);
    }
    if (a.BeamReactions.count() != b.BeamReactions.count()) return "BeamReactions size";
    for (int i = 1; i <= a.BeamReactions.count() && d.empty(); ++i)
        if (!(a.BeamReactions[i] == b.BeamReactions[i])) return "supports " + std::to_string(i);
    return d;
}

}  // namespace dorvek::test
