/*
 * Runs the one-footing designer's Compute for the harness and writes what happened as JSON
 * members. The entry starts as the window shows it when it first opens. Each key=value argument
 * replaces one entry, and the answers list is queued on a ScriptedPrompt that replies to the input
 * boxes in turn. Afterwards every box the prompt was shown is written in order, with each input
 * box paired with its queued answer. Then come the end state, the warning and, only for a finished
 * design, the result record.
 */
#include "tests/harness/single_footing_mode.h"

#include <cstdlib>

#include "common/scripted_prompt.h"
#include "footing/spread/singlefooting.h"

namespace dorvek {

const char* const kSingleFootingUsage =
    "--single [load=<t>] [qa=<t/sq.m>] [a=<m>] [b=<m>] [cover=<m>] [shape=<square|rectangle>] "
    "[x=<RB|DB><mm>] [y=<RB|DB><mm>] [w=] [fcu=] [fyRB=] [fyDB=] [CF=] [SF=] [answers=<a1,a2,...>]: "
    "Compute of the one-footing designer from the entries as typed (defaults: what the window shows "
    "when it first opens), the input boxes answered in turn (\"cancel\" cancels one; no answer left "
    "cancels); adds SingleFootingConstants, SingleFootingBoxes, SingleFootingEnd, SingleFootingWarning "
    "and SingleFootingResult (null without a design)";

// A record that gains a field must be written below too.
static_assert(sizeof(SingleFootingResult) == 132, "write the new SingleFootingResult field");

// Hands each field of the record to f as a member name and value, in the order they are written.
// The static_assert on the record's 132 bytes stops the build when the struct grows, so a new
// field must be added here.
template <class F> void fields(const SingleFootingResult& r, F&& f) {
    f("Rectangular", r.Rectangular); f("AxialLoad", r.AxialLoad); f("AllowableBearing", r.AllowableBearing);
    f("ColumnSideX", r.ColumnSideX); f("ColumnSideY", r.ColumnSideY); f("Cover", r.Cover);
    f("SideX", r.SideX); f("SideY", r.SideY); f("EffectiveDepth", r.EffectiveDepth); f("Thickness", r.Thickness);
    f("DesignLoad", r.DesignLoad); f("SoilPressure", r.SoilPressure); f("vcb", r.vcb); f("vcp", r.vcp);
    f("Mx", r.Mx); f("My", r.My); f("MRx", r.MRx); f("MRy", r.MRy);
    f("BondShearX", r.BondShearX); f("BondShearY", r.BondShearY);
    f("ShearStressX", r.ShearStressX); f("ShearStressY", r.ShearStressY); f("PunchStress", r.PunchStress);
    f("Asx", r.Asx); f("Asy", r.Asy); f("ux", r.ux); f("uy", r.uy); f("Sox", r.Sox); f("Soy", r.Soy);
    f("nX", r.nX); f("nY", r.nY); f("LongBarType", r.LongBarType); f("LongBarDia", r.LongBarDia);
    f("ShortBarType", r.ShortBarType); f("ShortBarDia", r.ShortBarDia);
}

template <class F> void fields(const FootingMaterial& m, F&& f) {
    f("fc", m.fc); f("n", m.n); f("fsRB", m.fsRB); f("kRB", m.kRB); f("jRB", m.jRB); f("RRB", m.RRB);
    f("fsDB", m.fsDB); f("kDB", m.kDB); f("jDB", m.jDB); f("RDB", m.RDB); f("vcb", m.vcb); f("vcp", m.vcp);
    f("fcu", m.fcu);
}

namespace {

// Spells each end state as it is printed under SingleFootingEnd. The final empty string is reached
// only by a value outside the five cases.
const char* EndName(SingleFootingEnd end) {
    switch (end) {
        case SingleFootingEnd::Designed: return "Designed";
        case SingleFootingEnd::CheckFailed: return "CheckFailed";
        case SingleFootingEnd::Cancelled: return "Cancelled";
        case SingleFootingEnd::InputRefused: return "InputRefused";
        case SingleFootingEnd::Failed: return "Failed";
    }
    return "";
}

const char* IconName(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None: return "none";
        case MsgIcon::Critical: return "critical";
        case MsgIcon::Exclamation: return "exclamation";
        case MsgIcon::Information: return "information";
    }
    return "";
}

}  // namespace

// Returns false with error set only for an argument that cannot be read. Once the compute has run
// it returns true whatever the end, and ok alone tells whether a design was reached.
bool SingleFootingMode(const HarnessArgs& args, Project& p, Writer& w, bool& ok, std::string& error) {
    std::vector<std::pair<std::string, std::string>> kv;
    if (!ParseKeyValues(args, {"load", "qa", "a", "b", "cover", "shape", "x", "y", "w", "fcu", "fyRB", "fyDB", "CF",
                               "SF", "answers"},
                        kv, error))
        return false;
    // What the window shows when it opens.
    const SingleFootingForm form = LoadSingleFooting(p);
    // Positional initialisation, so the order must match SingleFootingEntry's leading members.
    // Both bar layers start with the form's bar kind and the session's long-bar diameter.
    SingleFootingEntry e{form.Load, form.Bearing, form.ColumnX, form.ColumnY, form.Cover, form.w, form.fcu,
                         form.fyRB, form.fyDB,  form.CF,      form.SF};
    e.LongBarType = e.ShortBarType = form.BarKind;
    e.LongBarDia = e.ShortBarDia = p.session().Footing.FootLongBarDia;
    ScriptedPrompt prompt;
    // Keys are applied in the order given, so a repeated key keeps its last value, except answers,
    // whose pieces are appended each time. The first bad value ends the loop at the error check.
    for (const auto& [key, value] : kv) {
        if (key == "load") e.Load = value;
        else if (key == "qa") e.Bearing = value;
        else if (key == "a") e.ColumnX = value;
        else if (key == "b") e.ColumnY = value;
        else if (key == "cover") e.Cover = value;
        else if (key == "w") e.w = value;
        else if (key == "fcu") e.fcu = value;
        else if (key == "fyRB") e.fyRB = value;
        else if (key == "fyDB") e.fyDB = value;
        else if (key == "CF") e.CF = value;
        else if (key == "SF") e.SF = value;
        else if (key == "shape") {
            if (value != "square" && value != "rectangle") error = "shape is square or rectangle: " + value;
            e.Rectangular = value == "rectangle";
        } else if (key == "x" && !ParseBarArgument(value, e.LongBarType, e.LongBarDia)) {
            error = "x takes RB or DB and a diameter: " + value;
        } else if (key == "y" && !ParseBarArgument(value, e.ShortBarType, e.ShortBarDia)) {
            error = "y takes RB or DB and a diameter: " + value;
        } else if (key == "answers") {
            // Splits on commas and keeps empty pieces. For example, "1.8,cancel,0.15" queues 1.8,
            // a cancel and 0.15, while "1.8," queues 1.8 and an empty answer.
            std::size_t from = 0;
            for (;;) {
                const std::size_t comma = value.find(',', from);
                const std::string a = value.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
                prompt.inputAnswers.push_back(a == "cancel" ? std::nullopt : std::optional<std::string>(a));
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
        }
        if (!error.empty()) return false;
    }
    // Copied before the compute so that each input box can be paired afterwards with the answer it
    // was given; the pairing below reads this copy.
    const std::deque<std::optional<std::string>> answers = prompt.inputAnswers;

    const SingleFootingOutcome o = ComputeSingleFooting(p, e, prompt);
    ok = o.End == SingleFootingEnd::Designed;

    w.key("SingleFootingConstants", true);
    // A refused input has no constants, so this member is null.
    if (o.End == SingleFootingEnd::InputRefused) w.out += "null";
    else w.value(o.Constants);
    w.key("SingleFootingBoxes");
    w.out += '[';
    // Counts input boxes only, because message boxes take no answer. With answers 1.8,0.10 and a
    // message as the third box, the two input boxes get 1.8 and 0.10. A box beyond the queued
    // answers, or one answered cancel, shows a null Answer.
    std::size_t input = 0;
    for (std::size_t k = 0; k < prompt.asked.size(); ++k) {
        const ScriptedPrompt::Asked& a = prompt.asked[k];
        // Each box goes on its own indented line. The newline before the closing bracket is added
        // only when a box was shown, so an empty list prints as [].
        w.out += k == 0 ? "\n  " : ",\n  ";
        if (a.kind == ScriptedPrompt::Asked::Input) {
            w.out += "{\"Kind\":\"input\",\"Prompt\":";
            w.value(a.text);
            w.out += ",\"Title\":";
            w.value(a.title);
            w.out += ",\"Default\":";
            w.value(a.defaultText);
            w.out += ",\"Answer\":";
            if (input < answers.size() && answers[input]) w.value(*answers[input]);
            else w.out += "null";  // cancelled
            ++input;
        } else {
            w.out += "{\"Kind\":\"message\",\"Text\":";
            w.value(a.text);
            w.out += ",\"Title\":";
            w.value(a.title);
            w.out += ",\"Icon\":";
            w.value(IconName(a.icon));
        }
        w.out += '}';
    }
    if (!prompt.asked.empty()) w.out += '\n';
    w.out += ']';
    w.key("SingleFootingEnd");
    w.value(EndName(o.End));
    w.key("SingleFootingWarning");
    w.value(o.Warning);
    w.key("SingleFootingResult");
    if (ok) w.value(o.Result);
    else w.out += "null";
    return true;
}

}  // namespace dorvek
