/*
 * Adds the --pile-caps section to the harness output and holds helpers that --pile-cap-alone
 * shares. PileCapsSection turns pile, bar, cover, weight and mode arguments into a
 * parameters-window entry. When the run succeeded, it drives RunPileCapStep with
 * HarnessPileWindows standing in for the step's windows and a ScriptedPrompt recording the boxes.
 * HarnessPileWindows stores the checked entry into the session's footing choice and then runs the
 * design in grouped or every-column mode. The section then writes FootingDoneFlag, the pile-cap
 * run (or null) and the message boxes shown.
 */
#include "tests/harness/pile_caps_section.h"

#include <optional>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "common/scripted_prompt.h"
#include "footing/pile/pilecatalogue.h"
#include "footing/pile/pilechain.h"
#include "footing/pile/pileparams.h"
#include "footing/pile/pilerun.h"

namespace dorvek {

const char* const kPileCapsUsage =
    "--pile-caps [pile=<row>|typed=<name>:<size>:<safe>] [safe=<t>] [cover=<m>] [weight=<percent>] "
    "[bar=<RB|DB><mm>] [mode=<grouped|every>]: the footing step on piles (defaults row 1 at its safe "
    "load, 0.075, 20, the column bar kind with 12, grouped); adds FootingDoneFlag, PileCaps (null when "
    "none) and PileCapMessages, the messages shown in order";

// Any status without its own case, NotDesigned included, is written as "NotDesigned".
const char* PileCapStatusName(PileCapStatus s) {
    switch (s) {
        case PileCapStatus::Designed: return "Designed";
        case PileCapStatus::LoadCheckFailed: return "LoadCheckFailed";
        case PileCapStatus::BarsTooSmall: return "BarsTooSmall";
        default: return "NotDesigned";
    }
}

namespace {

// The windows of the pile-cap step as the harness answers them: the parameters once with
// the options' values, then the design in the chosen mode; any later showing exits.
class HarnessPileWindows : public PileCapWindows {
public:
    HarnessPileWindows(Project& p, Prompt& prompt, PileParamsEntry entry, bool grouped)
        : p_(p), prompt_(prompt), entry_(std::move(entry)), grouped_(grouped) {}
    // Answers only the first showing. A later showing, or an entry that CheckPileParameters
    // rejects, returns false; a rejected entry also shows the bad-input message.
    bool showParameters() override {
        if (shown_++ > 0) return false;
        FillPileChoiceDefaults(p_.session().Footing);
        const std::optional<PileParamsAccepted> a = CheckPileParameters(entry_);
        if (!a) {
            prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
            return false;
        }
        // A typed pile leaves PileTypeIndex as FillPileChoiceDefaults set it.
        if (!entry_.Manual) p_.session().Footing.PileTypeIndex = entry_.Row;
        StorePileChoice(*a, p_.session().Footing);
        return true;
    }
    // The grouping flag goes into the session before the design runs. The design's bool maps to
    // Designed, or to Exit when it fails.
    CountOutcome showCount(const PileCountTables& counts) override {
        p_.session().GroupedFootingDesign = grouped_;
        return RunPileCapDesign(p_, counts, grouped_, PileCapSettingsOf(p_.session().Footing), prompt_)
                   ? CountOutcome::Designed
                   : CountOutcome::Exit;
    }

private:
    Project& p_;
    Prompt& prompt_;
    PileParamsEntry entry_;
    bool grouped_;
    int shown_ = 0;
};

}  // namespace

// A value beyond 16 bits makes toInt16 throw, giving nullopt. For example pile=1e300 becomes row 0
// and is then rejected as out of range.
std::optional<int16_t> WholeArg(const std::string& v) {
    try {
        return toInt16(readLeadingNumber(v));
    } catch (const RunError&) {
        return std::nullopt;
    }
}

// Only Message entries are written, with a comma before every one but the first. No messages gives
// "[]".
void WriteMessages(Writer& w, const ScriptedPrompt& prompt) {
    w.out += '[';
    bool first = true;
    for (const ScriptedPrompt::Asked& a : prompt.asked) {
        if (a.kind != ScriptedPrompt::Asked::Message) continue;
        if (!first) w.out += ',';
        first = false;
        w.out += "{\"text\": ";
        w.value(a.text);
        w.out += ", \"title\": ";
        w.value(a.title);
        w.out += "}";
    }
    w.out += ']';
}

// Returns false only on a wrong argument. When runOk is false the step is skipped, but the section
// is still written from whatever results the project already holds.
bool PileCapsSection(Project& p, bool runOk, const HarnessArgs& args, Writer& w, std::string& error) {
    std::vector<std::pair<std::string, std::string>> kv;
    if (!ParseKeyValues(args, {"pile", "typed", "safe", "cover", "weight", "bar", "mode"}, kv, error)) return false;
    PileParamsEntry e;
    e.Row = 1;
    e.Cover = "0.075";
    e.Percent = "20";
    // The bar kind defaults to the column's main bar kind, not a fixed RB or DB.
    e.BarType = p.model().Parameters.ColMainType;
    e.BarDia = kPileDefaultBarDia;
    bool grouped = true, safeGiven = false;
    for (const auto& [key, v] : kv) {
        if (PileChoiceArg(key, v, e, safeGiven, error)) {
            if (!error.empty()) return false;
        } else if (key == "cover") {
            e.Cover = v;
        } else if (key == "weight") {
            e.Percent = v;
        } else if (key == "mode") {
            // Any mode other than the two names stops the harness, e.g. mode=all.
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
        p.session().FootingKind = FootingType::PileCap;
        // The flag is cleared before the step, so it is true afterwards only if the step sets it.
        // With more than five piles it stays false.
        p.results().FootingDoneFlag = false;
        HarnessPileWindows windows(p, prompt, e, grouped);
        RunPileCapStep(p, prompt, windows);
    }
    w.key("FootingDoneFlag");
    w.value(p.results().FootingDoneFlag);
    w.key("PileCaps");
    const PileCapRun& run = p.results().PileCaps;
    // With no run, PileCaps is null rather than an empty object.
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
    WriteMessages(w, prompt);
    return true;
}

}  // namespace dorvek
