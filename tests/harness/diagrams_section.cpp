/*
 * Writes the "BeamDiagrams" member of the harness output. For each beam line of the model it
 * rebuilds the shear and moment diagrams on a band taken from a fixed design window size. For
 * every part it writes the kind, entry, shear vertices, moment samples and far-end values as JSON,
 * appending to w.out through the Writer. A line whose rebuild throws gets null Parts, and the loop
 * moves on to the next line. A failed run, or results not marked valid, give null for the whole
 * member.
 */
#include "tests/harness/diagrams_section.h"

#include <exception>

#include "results/shearmoment.h"

namespace dorvek {

const char* const kDiagramsUsage =
    "--diagrams: the diagrams of every beam line on the window's design size (351 px of band): per part "
    "its Kind, Entry, the Shear vertices [m, t] from the rise to the drop, the Moment [m, t-m] at column "
    "0 and at every pixel column, and FarShear and FarMoment rebuilt at its far end; Parts null for a line "
    "the diagrams cannot read; \"BeamDiagrams\" null without a completed run";

namespace {

// BandOf turns this fixed size into the band whose pixel columns set how many moment samples each
// part has, so the output does not depend on any real window.
constexpr int kDesignWidth = 468;   // px: the window's client area at design time
constexpr int kDesignHeight = 644;

const char* KindName(PartKind k) {
    switch (k) {
        case PartKind::LeftOverhang: return "LeftOverhang";
        case PartKind::Span: return "Span";
        case PartKind::RightOverhang: return "RightOverhang";
    }
    // Reached only for a value outside the three enumerators.
    return "?";
}

// [[at, value], ...] of the points first..last.
void Pairs(Writer& w, const std::vector<DiagramPoint>& points, std::size_t first, std::size_t last) {
    w.out += '[';
    // The k < points.size() bound keeps a last index past the end from being read.
    for (std::size_t k = first; k <= last && k < points.size(); ++k) {
        if (k > first) w.out += ',';
        w.out += '[';
        w.value(points[k].at);
        w.out += ',';
        w.value(points[k].value);
        w.out += ']';
    }
    w.out += ']';
}

void Part(Writer& w, const PartDiagram& g) {
    w.out += "{\"Kind\":";
    w.value(KindName(g.part.kind));
    w.out += ",\"Entry\":";
    w.value(g.part.entry);
    // The walk's vertices: all but the rise from the baseline and the drop back to it.
    w.out += ",\"Shear\":";
    // Indices 1 to size-2 drop the first and last points, the rise from the baseline and the drop
    // back to it.
    Pairs(w, g.shear, 1, g.shear.size() - 2);
    w.out += ",\"Moment\":";
    Pairs(w, g.moment, 0, g.moment.size() - 1);
    w.out += ",\"FarShear\":";
    w.value(g.farShear);
    w.out += ",\"FarMoment\":";
    w.value(g.farMoment);
    w.out += '}';
}

}  // namespace

bool DiagramsSection(const Project& p, bool runOk, const HarnessArgs& args, Writer& w, std::string& error) {
    if (!args.empty()) {
        error = "takes no arguments";
        return false;
    }
    w.key("BeamDiagrams");
    // The member is still written as null, so readers always find the key.
    if (!runOk || !p.results().ResultsValid) {
        w.out += "null";
        return true;
    }
    const DiagramBand band = BandOf(kDesignWidth, kDesignHeight);
    w.out += '[';
    for (int line = 1; line <= p.model().Heading.BeamCount; ++line) {
        w.out += line > 1 ? ",\n  " : "\n  ";
        w.out += "{\"Line\":";
        w.value(line);
        w.out += ",\"Parts\":";
        ShearMomentDiagrams d;
        // BuildShearMoment may throw for a line it cannot read; the catch closes that line's
        // object with null Parts so the array stays well formed.
        try {
            d = BuildShearMoment(p, line, band);
        } catch (const std::exception&) {
            w.out += "null}";
            continue;
        }
        w.out += '[';
        for (std::size_t k = 0; k < d.parts.size(); ++k) {
            if (k > 0) w.out += ",\n   ";
            Part(w, d.parts[k]);
        }
        w.out += "]}";
    }
    // A model with no beam lines gives "[]" with no line break inside.
    w.out += p.model().Heading.BeamCount > 0 ? "\n]" : "]";
    return true;
}

}  // namespace dorvek
