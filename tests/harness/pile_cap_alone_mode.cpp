/*
 * Runs the one-cap designer's Compute on values given as key=value arguments and writes what it
 * produced as one JSON object. PileCapAloneMode starts an entry from the window's opening values
 * and lets PileChoiceArg take pile, typed, safe and bar. It reads the remaining keys as text boxes
 * or 32-bit material numbers. It then loads the designer and settings and calls ComputePileCap
 * with a CountAnswerPrompt, which answers the count box at most once. Constants, smallest count,
 * messages and result are written in that order, with null where the outcome lacks them.
 */
#include "tests/harness/pile_cap_alone_mode.h"

#include <optional>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "common/scripted_prompt.h"
#include "footing/pile/pilealone.h"
#include "footing/pile/pilecatalogue.h"
#include "tests/harness/pile_caps_section.h"

namespace dorvek {

// The defaults listed here must stay in step with those PileCapAloneMode sets before reading the
// arguments.
const char* const kPileCapAloneUsage =
    "--pile-cap-alone [load=<t>] [a=<m>] [b=<m>] [cover=<m>] [pile=<row>|typed=<name>:<size>:<safe>] "
    "[safe=<t>] [bar=<RB|DB><mm>] [w=] [fcu=] [fyRB=] [fyDB=] [CF=] [SF=] [count=<n>]: the one-cap "
    "designer's Compute (defaults as the window opens: 20, 0.20, 0.20, 0.075, row 1 at its safe load, "
    "DB12, 2.323, 173, 2400, 3000, 0.375, 0.5, the count box's own answer); writes PileCapConstants and "
    "SmallestCount (null until worked), PileCapMessages and PileCapResult (null without a designed cap)";

namespace {

// The count box answered once, with `count` or the box's own answer; any later box is
// cancelled.
class CountAnswerPrompt : public ScriptedPrompt {
public:
    explicit CountAnswerPrompt(std::optional<std::string> count) : count_(std::move(count)) {}
    // The base input is called for every box first, so whatever the base keeps of a box is kept
    // here as well; only then is the answer chosen.
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override {
        ScriptedPrompt::input(prompt, title, defaultText);
        // The post-increment lets only the first call through. With count=6 the designer refuses
        // the answer and asks again, the second call gets nullopt, and no cap is designed.
        if (answered_++ > 0) return std::nullopt;
        // Without count= the box's own default text is returned, the same as pressing OK on the
        // untouched box.
        return count_ ? count_ : std::optional<std::string>(defaultText);
    }

private:
    std::optional<std::string> count_;
    int answered_ = 0;
};

}  // namespace

// Found by the writer through the record's namespace.
template <class F> void fields(const PileAloneConstants& c, F&& f) {
    // fc, n and k come from the record itself, while fs, j, R, vcb, vcp, Pi and the bar values
    // come from its cap member.
    f("fc", c.fc); f("n", c.n); f("fs", c.cap.fs); f("k", c.k); f("j", c.cap.j); f("R", c.cap.R);
    f("vcb", c.cap.vcb); f("vcp", c.cap.vcp); f("Pi", c.cap.Pi); f("BarDiaCm", c.cap.BarDiaCm);
    f("BarArea", c.cap.BarArea); f("BarPerimeter", c.cap.BarPerimeter);
}

// Returns false with error set only for an unknown key, a wrong pile, typed or bar value, or a
// material number beyond float range. A design the designer refuses still returns true, with its
// message in the output.
bool PileCapAloneMode(const HarnessArgs& args, std::string& out, std::string& error) {
    std::vector<std::pair<std::string, std::string>> kv;
    if (!ParseKeyValues(args, {"load", "a", "b", "cover", "pile", "typed", "safe", "bar", "w", "fcu", "fyRB", "fyDB",
                               "CF", "SF", "count"},
                        kv, error))
        return false;
    // The entry starts as the window opens, so any argument left out keeps its window value.
    PileAloneEntry e;
    e.Load = "20.00";
    e.SideA = e.SideB = "0.20";
    e.Cover = "0.075";
    e.Row = 1;
    e.BarType = kBarDB;
    e.BarDia = 12;
    e.Material = {2.323f, 173, 2400, 3000, 0.375f, 0.5f};
    bool safeGiven = false;
    std::optional<std::string> count;
    for (const auto& [key, v] : kv) {
        // PileChoiceArg returns true for the keys it owns and sets error only when their value is
        // wrong. Those keys therefore never reach the branches below.
        if (PileChoiceArg(key, v, e, safeGiven, error)) {
            if (!error.empty()) return false;
            continue;
        }
        if (key == "load") e.Load = v;
        else if (key == "a") e.SideA = v;
        else if (key == "b") e.SideB = v;
        else if (key == "cover") e.Cover = v;
        else if (key == "count") count = v;
        else {
            // A material box: its number as the box reads it.
            float value = 0;
            try {
                // readLeadingNumber reads the number at the start of the text, and toSingle throws
                // RunError outside float range. fcu=0 passes here; ComputePileCap is what refuses
                // it, with the bad-input message.
                value = toSingle(readLeadingNumber(v));
            } catch (const RunError&) {
                error = key + " beyond the range of a 32-bit real";
                return false;
            }
            // ParseKeyValues admits only the listed keys and the others are handled above. Any key
            // that reaches the last arm of this chain is therefore SF.
            PileCapMaterial& m = e.Material;
            (key == "w" ? m.w : key == "fcu" ? m.fcu : key == "fyRB" ? m.fyRB : key == "fyDB" ? m.fyDB
                                                     : key == "CF"   ? m.CF
                                                                     : m.SF) = value;
        }
    }
    // Without safe=, a catalogue pile takes its row's safe load as two-decimal text, e.g. 7.5
    // becomes "7.50". A typed pile carries its own safe load in TypedSafe.
    if (!safeGiven && !e.Manual) e.CatalogueSafe = formatFixed(PileRow(e.Row).SafeLoad, 2);

    PileCapDesigner d;
    FootingSettings s;
    LoadPileCapDesigner(d, s);
    CountAnswerPrompt prompt(count);
    const PileAloneOutcome o = ComputePileCap(e, d, s, prompt);

    Writer w;
    // The true marks the opening key of the object, which is closed by the brace written at the
    // end.
    w.key("PileCapConstants", true);
    if (o.Constants) w.value(*o.Constants);
    else w.out += "null";
    // SmallestCount is null whenever Constants is, because both hang on the same outcome field.
    w.key("SmallestCount");
    if (o.Constants) w.value(o.SmallestCount);
    else w.out += "null";
    w.key("PileCapMessages");
    // Only message boxes are written; the count input boxes are left out of the list.
    WriteMessages(w, prompt);
    w.key("PileCapResult");
    // The result is read from the designer d, which ComputePileCap fills, and not from the
    // outcome.
    if (o.Designed) w.value(d.PileCapResult);
    else w.out += "null";
    w.out += "\n}\n";
    out = std::move(w.out);
    return true;
}

}  // namespace dorvek
