/*
 * Writes the SlabSteps member for each slab from 1 to the heading's SlabCount. Each entry holds
 * the state of the slab's step sheet and the sheet's lines as texts. It also holds the step
 * values, but only for a cast-in-place slab whose sheet is shown, and null otherwise.
 */
#include "tests/harness/slab_steps_section.h"

#include "results/slabpositions.h"
#include "results/slabsteps.h"
#include "results/stepsheet.h"

namespace dorvek {

const char* const kSlabStepsUsage =
    "--slab-steps: the step-by-step design sheet of every slab; adds SlabSteps, one entry per slab with "
    "its State (Shown, RunFirst, Failed), its Lines (a tab before a piece placed at its own x) and, for a "
    "cast-in-place slab shown, its Steps (positions #1 to #6 in the sheet's order)";

namespace {

const char* stateName(SheetState s) {
    switch (s) {
        case SheetState::Shown: return "Shown";
        case SheetState::RunFirst: return "RunFirst";
        case SheetState::Failed: return "Failed";
    }
    return "";
}

// Six values of the run's positions in the order of the sheet's #1 to #6.
template <class T>
void positions(Writer& w, const Fixed<T, 1, 6>& v) {
    w.out += '[';
    // SlabPositionElement maps sheet position n to the run's index, so the array follows the
    // sheet's order rather than the run's.
    for (int n = 1; n <= 6; ++n) {
        if (n > 1) w.out += ',';
        w.value(v[SlabPositionElement(n)]);
    }
    w.out += ']';
}

void steps(Writer& w, const SlabSteps& v) {
    // first makes member open the object with { on its first call and put a comma before each
    // later member. S is always written, so the closing brace below always follows an opened
    // object.
    bool first = true;
    auto member = [&w, &first](const char* name) {
        w.out += first ? "{\"" : ",\"";
        first = false;
        w.out += name;
        w.out += "\":";
    };
    auto number = [&](const char* name, auto x) {
        member(name);
        w.value(x);
    };
    auto six = [&](const char* name, const auto& x) {
        member(name);
        positions(w, x);
    };
    number("S", v.S);
    number("L", v.L);
    number("m", v.m);
    number("d", v.d);
    six("C", v.C);
    number("Cmax", v.Cmax);
    number("j", v.j);
    number("R", v.R);
    number("fs", v.fs);
    number("Mmax", v.Mmax);
    number("dreq", v.dreq);
    six("M", v.M);
    six("As", v.As);
    number("AsMin", v.AsMin);
    w.out += '}';
}

}  // namespace

// The run flag is not read; any argument at all is refused with an error.
bool SlabStepsSection(const Project& p, bool, const HarnessArgs& args, Writer& w, std::string& error) {
    if (!args.empty()) {
        error = "takes no arguments";
        return false;
    }
    w.key("SlabSteps");
    w.out += '[';
    for (int i = 1; i <= p.model().Heading.SlabCount; ++i) {
        const StepSheet sheet = SlabStepSheet(p, i);
        w.out += i > 1 ? ",\n  " : "\n  ";
        w.out += "{\"Slab\":";
        w.value(i);
        w.out += ",\"State\":";
        w.value(stateName(sheet.state));
        w.out += ",\"Lines\":[";
        for (std::size_t k = 0; k < sheet.lines.size(); ++k) {
            if (k > 0) w.out += ',';
            w.value(SheetLineText(sheet.lines[k]));
        }
        w.out += "],\"Steps\":";
        // Only a shown cast-in-place slab gets step values. A precast slab, or a sheet in RunFirst
        // or Failed, gets null Steps.
        const bool cast = p.model().Slabs[i].SlabKind == kSlabCastInPlace;
        if (sheet.state == SheetState::Shown && cast) steps(w, *ComputeSlabSteps(p, i));
        else w.out += "null";
        w.out += '}';
    }
    // With no slabs the array prints as [] with no line break.
    w.out += p.model().Heading.SlabCount > 0 ? "\n]" : "]";
    return true;
}

}  // namespace dorvek
