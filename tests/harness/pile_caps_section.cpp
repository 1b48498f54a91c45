#include "tests/harness/pile_caps_section.h"

#include <optional>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "common/scripted_prompt.h"
#include "footing/pilecatalogue.h"
#include "footing/pilechain.h"
#include "footing/pileparams.h"
#include "footing/pilerun.h"

namespace dorvek {

const char* const kPileCapsUsage =
    "--pile-caps [pile=<row>|typed=<name>:<size>:<safe>] [safe=<t>] [cover=<m>] [weight=<percent>] "
    "[bar=<RB|DB><mm>] [mode=<grouped|every>]: the footing step on piles (defaults row 1 at its safe "
    "load, 0.075, 20, the column bar kind with 12, grouped); adds FootingDoneFlag, PileCaps (null when "
    "none) and PileCapMessages, the messages shown in order";

// A record that gains a field must be written below too.
static_assert(sizeof(PileFootingResult) == 200, "write the new PileFootingResult field");
static_assert(sizeof(PileFootingColumn) == 120, "write the new PileFootingColumn field");

const char* PileCapStatusName(PileCapStatus s) {
    switch (s) {
        case PileCapStatus::Designed: return "Designed";
        case PileCapStatus::LoadCheckFailed: return "LoadCheckFailed";
        case PileCapStatus::BarsTooSmall: return "BarsTooSmall";
        default: return "NotDesigned";
    }
}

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

namespace {

// The windows of the pile-cap step as the harness answers them: the parameters once with
// the options' values, then the design in the chosen mode; any later showing exits.
class HarnessPileWindows : public PileCapWindows {
public:
    HarnessPileWindows(Project& p, Prompt& prompt, PileParamsEntry entry, bool grouped)
        : p_(p), prompt_(prompt), entry_(std::move(entry)), grouped_(grouped) {}
    bool showParameters() override {
        if (shown_++ > 0) return false;
        FillPileChoiceDefaults(p_.Footing);
        const std::optional<PileParamsAccepted> a = CheckPileParameters(entry_);
        if (!a) {
            prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
            return false;
        }
        if (!entry_.Manual) p_.Footing.PileTypeIndex = entry_.Row;
        StorePileChoice(*a, p_.Footing);
        return true;
    }
    CountOutcome showCount(const PileCountTables& counts) override {
        p_.GroupedFootingDesign = grouped_;
        return RunPileCapDesign(p_, counts, grouped_, PileCapSettingsOf(p_.Footing), prompt_) ? CountOutcome::Designed
                                                                                             : CountOutcome::Exit;
    }

private:
    Project& p_;
    Prompt& prompt_;
    PileParamsEntry entry_;
    bool grouped_;
    int shown_ = 0;
};

// A whole-number argument within 16 bits.
std::optional<int16_t> WholeArg(const std::string& v) {
    try {
        return toInt16(readLeadingNumber(v));
    } catch (const RunError&) {
        return std::nullopt;
    }
}

}  // namespace

bool PileCapsSection(Project& p, bool runOk, const HarnessArgs& args, Writer& w, std::string& error) {
    std::vector<std::pair<std::string, std::string>> kv;
    if (!ParseKeyValues(args, {"pile", "typed", "safe", "cover", "weight", "bar", "mode"}, kv, error)) return false;
    PileParamsEntry e;
    e.Row = 1;
    e.Cover = "0.075";
    e.Percent = "20";
    e.BarType = p.Parameters.ColMainType;
    e.BarDia = kPileDefaultBarDia;
    bool grouped = true, safeGiven = false;
    for (const auto& [key, v] : kv) {
        if (key == "pile") {
            const std::optional<int16_t> row = WholeArg(v);
            e.Row = row ? *row : 0;
            if (e.Row < 1 || e.Row > kPileRowCount) {
                error = "pile row outside 1.." + numberText(kPileRowCount);
                return false;
            }
        } else if (key == "typed") {
            const auto a = v.find(':'), b = v.rfind(':');
            if (a == std::string::npos || a == b) {
                error = "typed=<name>:<size>:<safe>";
                return false;
            }
            e.Manual = true;
            e.TypedName = v.substr(0, a);
            e.TypedSize = v.substr(a + 1, b - a - 1);
            e.TypedSafe = v.substr(b + 1);
        } else if (key == "safe") {
            e.CatalogueSafe = v;
            safeGiven = true;
        } else if (key == "cover") {
            e.Cover = v;
        } else if (key == "weight") {
            e.Percent = v;
        } else if (key == "bar") {
            const std::string kind = v.substr(0, 2);
            const std::optional<int16_t> dia = WholeArg(v.size() > 2 ? v.substr(2) : std::string());
            if ((kind != "RB" && kind != "DB") || !dia) {
                error = "bar=<RB|DB><mm>";
                return false;
            }
            e.BarType = kind == "RB" ? kBarRB : kBarDB;
            e.BarDia = *dia;
        } else if (key == "mode") {
            if (v != "grouped" && v != "every") {
                error = "mode=<grouped|every>";
                return false;
            }
            grouped = v == "grouped";
        }
    }
    if (!safeGiven) e.CatalogueSafe = formatFixed(PileRow(e.Row).SafeLoad, 2);

    ScriptedPrompt prompt;
    if (runOk) {
        // The footing step of a run on piles.
        p.FootingKind = FootingType::PileCap;
        p.FootingDoneFlag = false;
        HarnessPileWindows windows(p, prompt, e, grouped);
        RunPileCapStep(p, prompt, windows);
    }
    w.key("FootingDoneFlag");
    w.value(p.FootingDoneFlag);
    w.key("PileCaps");
    const PileCapRun& run = p.PileCaps;
    if (!run.exists()) {
        w.out += "null";
    } else {
        w.out += "{\"Grouped\": ";
        w.value(run.Grouped);
        w.out += ", \"ColumnCount\": ";
        w.value(run.ColumnCount);
        w.out += ", \"PileGroupCount\": ";
        w.value(run.PileGroupCount);
        w.out += ",\n\"PileFootingColumns\": ";
        w.records(run.PileFootingColumns);
        w.out += ",\n\"PileFootingResults\": ";
        w.records(run.PileFootingResults);
        w.out += "}";
    }
    w.key("PileCapMessages");
    w.out += '[';
    bool first = true;
    for (const ScriptedPrompt::Asked& a : prompt.asked) {
        if (!first) w.out += ',';
        first = false;
        w.out += "{\"text\": ";
        w.value(a.text);
        w.out += ", \"title\": ";
        w.value(a.title);
        w.out += "}";
    }
    w.out += ']';
    return true;
}

}  // namespace dorvek
