// beam_harness: reads one Wexa_Beam beam as JSON, stores it as the beam-shape and load
// dialogs do, runs the calculation and prints its results as JSON. `--help` documents
// both formats.
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "beamcalc/beamshape.h"
#include "beamcalc/messages.h"
#include "beamcalc/solver.h"
#include "common/checked.h"
#include "common/runerror.h"
#include "common/scripted_prompt.h"
#include "tests/harness/json_reader.h"
#include "tests/harness/json_writer.h"

using namespace dorvek;
using namespace dorvek::beam;

namespace {

// Printed to standard output for --help, and to standard error with exit status 2 when the
// argument count is wrong.
constexpr const char* kHelp = R"(usage: beam_harness <beam.json>     (- reads standard input)
       beam_harness --help

Input: one JSON object.
  "spans"          array of 1 to 20 interior spans, left to right (spans 1..n)
  "leftOverhang"   a span (span 0); absent or null for none
  "rightOverhang"  a span (span n + 1); absent or null for none
A span is an object:
  "L"        length, m
  "uniform"  array of at most 5 uniform loads {"w": T/m, "a": m, "b": m}: intensity,
             start from the span's left end and loaded length (stored with
             c = L - a - b, as the uniform-load dialog stores its end distance)
  "point"    array of at most 5 point loads {"P": t, "d": m from the span's left end}
Loads are kept in the order given; "uniform" and "point" may be left out. Other
member names are refused.

Output: one JSON object.
  "solved"     true when the calculation ran
  "messages"   the message boxes shown, in order: {"number", "title", "text"}; a
               refused beam shows message 4 (a span length not above 0), 9 (a span
               above 10000 m), 10 (a span below 0.01 m) or 3 (no load); a calculation
               that leaves the number range shows the run-failure text with
               "number": 0
When "solved" is true, also (every array has n + 2 elements, element i belonging to
span index i: 0 the left overhang, 1..n the interior spans, n + 1 the right overhang):
  "NumSpan", "BeamType"   n and the type: 1 none, 2 left, 3 right, 4 both overhangs
  "Msup"       T-m, moment at the support at the right end of span i (element 0: the
               first support); sagging positive
  "Vend"       t, [shear just inside the left end, just inside the right end]
  "Reaction"   t, reaction of support i, at the left end of span i (element 0 is 0);
               upward positive
  "Mmax"       T-m, largest moment of interior span i (0 for the overhangs)
  "XMmax"      m, its distance from the span's left end
  "Rmax", "Vmax", "MnegMin", "MposMax"   the reaction and end shear of largest
               magnitude (with sign), the smallest support moment, the largest span
               moment (never below 0)
Numbers are the stored 32-bit values with 9 significant digits.
Exit status: 0 when the document was printed, solved or refused; 2 when the input
cannot be read or is not in this format (the reason on standard error).
)";

// The reason a document was refused. It is thrown by bad() and caught in main, which prints it to
// standard error and exits with 2.
struct FormatError {
    std::string what;
};

// Never returns, so callers need no return statement on the path after it.
[[noreturn]] void bad(const std::string& what) { throw FormatError{what}; }

// The value must be a JSON number that fits a 32-bit float. A RunError from toSingle, such as for
// the 1e39 point load in the tests, becomes a format error that names the member.
float single(const JsonValue* v, const std::string& where) {
    if (!v || v->kind() != JsonValue::Number) bad(where + ": a number is needed");
    try {
        return toSingle(v->number());
    } catch (const RunError&) {
        bad(where + ": out of range");
    }
}

// Only refuses members outside the list; a member that is missing passes. Callers catch a missing
// member afterwards, for example through single() getting a null pointer.
void onlyMembers(const JsonValue& o, std::initializer_list<const char*> names, const std::string& where) {
    if (o.kind() != JsonValue::Object) bad(where + ": an object is needed");
    for (const auto& [key, value] : o.members()) {
        bool known = false;
        for (const char* n : names) known = known || key == n;
        if (!known) bad(where + ": unknown member \"" + key + "\"");
    }
}

// An absent or null list returns a static empty vector, so the returned reference stays valid.
// More than kLoadSlots entries are refused before any load is read.
const std::vector<JsonValue>& loadList(const JsonValue& span, const char* name, const std::string& where) {
    static const std::vector<JsonValue> none;
    const JsonValue* list = span.find(name);
    if (!list || list->isNull()) return none;
    if (list->kind() != JsonValue::Array) bad(where + "." + name + ": an array is needed");
    if (list->array().size() > static_cast<size_t>(kLoadSlots))
        bad(where + "." + name + ": at most " + std::to_string(kLoadSlots) + " loads");
    return list->array();
}

// Loads read before the beam shape is stored. They are kept until storeLoads can use the stored
// span length.
struct SpanLoads {
    std::vector<std::array<float, 3>> uniform;  // w, a, b
    std::vector<PloadData> point;
};

// Uniform loads are read before point loads, each in document order. The index in an error path is
// the count already read, which equals the element's position in the array.
SpanLoads readLoads(const JsonValue& span, const std::string& where) {
    SpanLoads loads;
    for (const JsonValue& u : loadList(span, "uniform", where)) {
        const std::string at = where + ".uniform[" + std::to_string(loads.uniform.size()) + "]";
        onlyMembers(u, {"w", "a", "b"}, at);
        loads.uniform.push_back({single(u.find("w"), at + ".w"), single(u.find("a"), at + ".a"),
                                 single(u.find("b"), at + ".b")});
    }
    for (const JsonValue& p : loadList(span, "point", where)) {
        const std::string at = where + ".point[" + std::to_string(loads.point.size()) + "]";
        onlyMembers(p, {"P", "d"}, at);
        loads.point.push_back(PloadData{single(p.find("P"), at + ".P"), single(p.find("d"), at + ".d")});
    }
    return loads;
}

// The loads into slots 1.. of span i, whose length is stored.
void storeLoads(const SpanLoads& loads, int i, Varibles& v, const std::string& where) {
    // The stored length is used, so this must run after StoreBeamShape has accepted the shape.
    const float L = v.Span[i].L;
    int j = 0;
    for (const auto& [w, a, b] : loads.uniform) {
        float c;
        try {
            // The end distance is computed in double before narrowing. For example L 5, a 0, b 5
            // gives c 0.
            c = toSingle(static_cast<double>(L) - a - b);
        } catch (const RunError&) {
            bad(where + ".uniform: out of range");
        }
        // Pre-increment fills slots from 1, so the first load goes to slot 1 and slot 0 stays
        // unused.
        v.Uload[i][++j] = MakeUniformLoad(L, w, a, c);
    }
    v.NumUload[i] = static_cast<int16_t>(j);
    j = 0;
    for (const PloadData& p : loads.point) v.Pload[i][++j] = p;
    v.NumPload[i] = static_cast<int16_t>(j);
}

void writeMessages(Writer& w, const ScriptedPrompt& prompt) {
    w.key("messages");
    w.out += '[';
    for (size_t k = 0; k < prompt.asked.size(); ++k) {
        const auto& a = prompt.asked[k];
        const std::string prefix = kTitleNumberedError;
        int number = 0;
        // Only titles that start with the numbered-error prefix get a number. For example the
        // prefix followed by "4" gives 4, since atoi stops at the first non-digit. Any other
        // title, such as the run-failure text, gives 0.
        if (a.title.rfind(prefix, 0) == 0) number = std::atoi(a.title.c_str() + prefix.size());
        // Each element goes on its own indented line; an empty list prints as "[]".
        w.out += k ? ",\n  " : "\n  ";
        w.out += "{\"number\": ";
        w.value(number);
        w.out += ", \"title\": ";
        w.value(a.title);
        w.out += ", \"text\": ";
        w.value(a.text);
        w.out += '}';
    }
    w.out += prompt.asked.empty() ? "]" : "\n]";
}

template <class F>
void spanArray(Writer& w, const char* name, int n, F item) {
    w.key(name);
    w.out += '[';
    for (int i = 0; i <= n + 1; ++i) {
        if (i) w.out += ',';
        item(i);
    }
    w.out += ']';
}

// The whole document is checked and every number is read before anything is stored. A format error
// therefore throws before any text is returned, and nothing reaches standard output.
std::string run(const JsonValue& doc) {
    onlyMembers(doc, {"spans", "leftOverhang", "rightOverhang"}, "beam");
    const JsonValue* spans = doc.find("spans");
    if (!spans || spans->kind() != JsonValue::Array || spans->array().empty() ||
        spans->array().size() > static_cast<size_t>(kMaxSpans))
        bad("spans: an array of 1 to " + std::to_string(kMaxSpans) + " spans is needed");
    const int n = static_cast<int>(spans->array().size());
    const JsonValue* left = doc.find("leftOverhang");
    const JsonValue* right = doc.find("rightOverhang");
    // A null overhang counts as absent, as the help allows.
    const bool hasLeft = left && !left->isNull(), hasRight = right && !right->isNull();
    const int type = hasLeft ? (hasRight ? kBothOverhangs : kLeftOverhang) : (hasRight ? kRightOverhang : kNoOverhang);

    // Span k's object, in span index order.
    auto spanObject = [&](int k) -> const JsonValue& {
        return k == 0 ? *left : k == n + 1 ? *right : spans->array()[k - 1];
    };
    auto where = [&](int k) {
        return k == 0 ? std::string("leftOverhang")
                      : k == n + 1 ? std::string("rightOverhang") : "spans[" + std::to_string(k - 1) + "]";
    };
    SpanRange used;
    SpansInUse(type, n, used);
    SpanLengths lengths;
    Fixed<SpanLoads, 0, kLastSpanIndex> loads;
    for (int k = used.first; k <= used.last; ++k) {
        onlyMembers(spanObject(k), {"L", "uniform", "point"}, where(k));
        const JsonValue* L = spanObject(k).find("L");
        if (!L || L->kind() != JsonValue::Number) bad(where(k) + ".L: a number is needed");
        // Lengths are passed on unchecked here. A length the beam-shape store refuses appears as a
        // message in the output, with exit status 0, not as a format error.
        lengths[k] = L->number();
        loads[k] = readLoads(spanObject(k), where(k));
    }

    Varibles v;
    ScriptedPrompt prompt;
    Writer w;
    bool solved = false;
    // Loads are stored only after the shape is accepted, because storeLoads reads the stored span
    // lengths.
    if (StoreBeamShape(v, n, type, lengths, prompt)) {
        for (int k = used.first; k <= used.last; ++k) storeLoads(loads[k], k, v, where(k));
        // Only a Solved outcome prints results. Any other outcome leaves just the messages that
        // were recorded.
        solved = BeamSolution(v, prompt) == SolveOutcome::Solved;
    }
    w.key("solved", true);
    w.value(solved);
    writeMessages(w, prompt);
    if (solved) {
        w.key("NumSpan");
        w.value(v.NumSpan);
        w.key("BeamType");
        w.value(v.BeamType);
        spanArray(w, "Msup", n, [&](int i) { w.value(v.Msup[i]); });
        spanArray(w, "Vend", n, [&](int i) { w.value(v.Vend[i]); });
        spanArray(w, "Reaction", n, [&](int i) { w.value(v.Reaction[i]); });
        spanArray(w, "Mmax", n, [&](int i) { w.value(v.Mmax[i]); });
        spanArray(w, "XMmax", n, [&](int i) { w.value(v.XMmax[i]); });
        w.key("Rmax");
        w.value(v.Rmax);
        w.key("Vmax");
        w.value(v.Vmax);
        w.key("MnegMin");
        w.value(v.MnegMin);
        w.key("MposMax");
        w.value(v.MposMax);
    }
    return w.out + "\n}\n";
}

}  // namespace

// Exit status 0 means a document was printed or help was asked for. Status 2 means bad arguments,
// an unreadable file, text that is not JSON, or a document in the wrong format.
int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << kHelp;
        return 0;
    }
    if (argc != 2) {
        std::cerr << kHelp;
        return 2;
    }
    std::string text;
    // "-" reads the document from standard input.
    if (std::strcmp(argv[1], "-") == 0) {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << argv[1] << "\n";
            return 2;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    JsonValue doc;
    std::string error;
    if (!ParseJson(text, doc, error)) {
        std::cerr << "not JSON: " << error << "\n";
        return 2;
    }
    // run builds the whole text before anything is written, so a format error leaves standard
    // output empty.
    try {
        std::cout << run(doc);
    } catch (const FormatError& e) {
        std::cerr << e.what << "\n";
        return 2;
    }
    std::cout.flush();
    return 0;
}
