#pragma once
// The harness option --pile-caps: the footing step of a run with footings on piles, done
// through the step's own sequence with the parameters window's Next and the pile-count
// window's design answered from the arguments.
#include <cstdint>
#include <optional>
#include <string>

#include "common/scripted_prompt.h"
#include "common/numtext.h"
#include "footing/pile/pilecatalogue.h"
#include "model/records.h"

#include "tests/harness/harness_sections.h"

namespace dorvek {

extern const char* const kPileCapsUsage;

// A record that gains a field must be written below too.
static_assert(sizeof(PileFootingResult) == 200, "write the new PileFootingResult field");
static_assert(sizeof(PileFootingColumn) == 120, "write the new PileFootingColumn field");

const char* PileCapStatusName(PileCapStatus s);

// The fields of the pile-cap records as the harness writes them.
template <class F> void fields(const PileFootingResult& r, F&& f) {
    f("ColA", r.ColA); f("ColB", r.ColB); f("Name", r.Name); f("Node", r.Node);
    f("EstLoad", r.EstLoad); f("DesignLoad", r.DesignLoad); f("AllowLoad", r.AllowLoad);
    f("PileType", r.PileType); f("PileCount", r.PileCount);
    f("CapWidth", r.CapWidth); f("CapLength", r.CapLength); f("EdgeDist", r.EdgeDist);
    f("Spacing", r.Spacing); f("T", r.T); f("Mc", r.Mc); f("M", r.M); f("vp", r.vp); f("vb", r.vb);
    f("Bars", r.Bars); f("Bars2", r.Bars2); f("TieText", r.TieText); f("AsReq", r.AsReq);
    f("PerimReq", r.PerimReq); f("Status", PileCapStatusName(r.Status));
    f("BarType", r.BarType); f("BarDia", r.BarDia); f("PileSafeLoad", r.PileSafeLoad);
    f("PileSize", r.PileSize); f("Cover", r.Cover); f("vcb", r.vcb); f("vcp", r.vcp);
}
template <class F> void fields(const PileFootingColumn& c, F&& f) {
    f("Name", c.Name); f("Node", c.Node); f("GroupEstLoad", c.GroupEstLoad);
    f("GroupActualLoad", c.GroupActualLoad); f("GroupAllowLoad", c.GroupAllowLoad);
    f("DesignLoad", c.DesignLoad); f("ColumnLoad", c.ColumnLoad); f("PileType", c.PileType);
    f("PileCount", c.PileCount); f("CapWidth", c.CapWidth); f("CapLength", c.CapLength);
    f("EdgeDist", c.EdgeDist); f("Spacing", c.Spacing); f("T", c.T); f("Group", c.Group);
    f("Governing", c.Governing);
}

// A whole-number argument within 16 bits.
std::optional<int16_t> WholeArg(const std::string& v);

// The pile choice and bars of an entry (a window's fields Manual, Row, CatalogueSafe,
// TypedName, TypedSize, TypedSafe, BarType, BarDia) from pile=<row>, typed=<name>:<size>:<safe>,
// safe=<t> and bar=<RB|DB><mm>. True when `key` is one of them, with `error` set when its
// value is wrong; `safeGiven` is set by safe=.
template <class Entry>
bool PileChoiceArg(const std::string& key, const std::string& v, Entry& e, bool& safeGiven, std::string& error) {
    if (key == "pile") {
        const std::optional<int16_t> row = WholeArg(v);
        e.Row = row ? *row : 0;
        if (e.Row < 1 || e.Row > kPileRowCount) error = "pile row outside 1.." + numberText(kPileRowCount);
    } else if (key == "typed") {
        const auto a = v.find(':'), b = v.rfind(':');
        if (a == std::string::npos || a == b) {
            error = "typed=<name>:<size>:<safe>";
            return true;
        }
        e.Manual = true;
        e.TypedName = v.substr(0, a);
        e.TypedSize = v.substr(a + 1, b - a - 1);
        e.TypedSafe = v.substr(b + 1);
    } else if (key == "safe") {
        e.CatalogueSafe = v;
        safeGiven = true;
    } else if (key == "bar") {
        const std::string kind = v.substr(0, 2);
        const std::optional<int16_t> dia = WholeArg(v.size() > 2 ? v.substr(2) : std::string());
        if ((kind != "RB" && kind != "DB") || !dia) {
            error = "bar=<RB|DB><mm>";
            return true;
        }
        e.BarType = kind == "RB" ? kBarRB : kBarDB;
        e.BarDia = *dia;
    } else {
        return false;
    }
    return true;
}

// The message boxes shown, in order: [{"text": ..., "title": ...}, ...].
void WriteMessages(Writer& w, const ScriptedPrompt& prompt);

bool PileCapsSection(Project& p, bool runOk, const HarnessArgs& args, Writer& w, std::string& error);

}  // namespace dorvek
